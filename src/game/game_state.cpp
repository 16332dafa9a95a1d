/*
 * Defines the variables through which the handlers share clocks, level, turn, mode and players,
 * with their values before initialisation. resetGameState assigns these values again by hand,
 * together with some view state, so a changed starting value must be changed in both places. The
 * window pointers are left as they are.
 */
#include "game/game_state.h"

#include <cstring>

#include "game/clocks.h"

std::int32_t whiteClock = 0, blackClock = 0;
std::int32_t whiteTurnStart = 0, blackTurnStart = 0;
std::int32_t whiteMinutes = 0, whiteSeconds = 0, blackMinutes = 0, blackSeconds = 0;
std::int32_t runningClock = 0, runningWhiteClock = 0, runningBlackClock = 0;

std::int32_t levelTime = 0;
std::int32_t periodTime = 0;
std::uint8_t levelId = 0;

int computersTurn = 1;
int computerMoveRequest = 0;
int againstComputer = 1;
// Flipped as 1 - computerIsBlack when sides are swapped, so it must stay 0 or 1.
int computerIsBlack = 0;
int ratedMatch = 0;
int positionSetupMode = 0;
int quitRequested = 0;
int skipPondering = 0;
int gameAnalysisMode = 0;
int replaySameGame = 0;
int bookEnabled = 0;

int chosenMoveIndex = 0;
int infiniteThink = 0;

std::string whiteName, blackName;
int whiteRating = 0, blackRating = 0;

int lastResult = 0;
int highlightFrom = 0, highlightTo = 0;

int pendingClick = 0;
int clickX = 0, clickY = 0;

std::uint8_t languageCode = 0;

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;
TForm6* Form6 = nullptr;
TForm7* Form7 = nullptr;

// The engine's board, moveNumber, sideToMove and maxPly are not reset here.
void resetGameState() {
    std::memset(boardSnapshot, 0, sizeof boardSnapshot);
    // Squares run from 1 to 50; index 0 is none of them and gets its mark after the memset, which
    // would wipe it.
    boardSnapshot[0] = OffBoard;
    whiteClock = blackClock = whiteTurnStart = blackTurnStart = 0;
    whiteMinutes = whiteSeconds = blackMinutes = blackSeconds = 0;
    runningClock = runningWhiteClock = runningBlackClock = 0;
    clocksStopped = false;
    levelTime = periodTime = 0;
    levelId = 0;
    computersTurn = 1;
    computerMoveRequest = 0;
    againstComputer = 1;
    computerIsBlack = 0;
    ratedMatch = positionSetupMode = quitRequested = 0;
    skipPondering = gameAnalysisMode = replaySameGame = bookEnabled = chosenMoveIndex = infiniteThink = 0;
    whiteName.clear();
    blackName.clear();
    whiteRating = blackRating = 0;
    lastResult = 0;
    highlightFrom = highlightTo = 0;
    pendingClick = clickX = clickY = 0;
    boardInverted = squareNumbers = boardTheme = 0;
    whitePieceCount = blackPieceCount = 0;
    languageCode = 0;
}
