#pragma once
// Game-wide state of the game flow: clocks, level, who plays, players, the flags that hand
// control between handlers, and the seven windows. The engine's own state (board, sideToMove,
// moveNumber, stopSearch, ...) lives in src/engine; what the board view shows (the shown board,
// its orientation, theme and counts) in boardview/view_state.h.
#include <cstdint>
#include <string>

#include "boardview/view_state.h"
#include "engine/board.h"
#include "platform/program_folder.h"

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;

// Clocks: seconds used per side and the start of each side's current turn (nowSeconds()).
extern std::int32_t whiteClock, blackClock;
extern std::int32_t whiteTurnStart, blackTurnStart;
extern std::int32_t whiteMinutes, whiteSeconds, blackMinutes, blackSeconds;
extern std::int32_t runningClock, runningWhiteClock, runningBlackClock;

// The playing level or time control in force.
extern std::int32_t levelTime;
extern std::int32_t periodTime;
extern std::uint8_t levelId;

// Who plays and in which mode.
extern int computersTurn;        // 1 before the initialisation, so the clock timer does nothing
extern int computerMoveRequest;  // one-shot: force one computer move
extern int againstComputer;
extern int computerIsBlack;
extern int ratedMatch;  // 0 none, 1 running, 5 ended and scored
extern int positionSetupMode;
extern int quitRequested;
extern int skipPondering;
extern int gameAnalysisMode;
extern int replaySameGame;
extern int bookEnabled;
extern int chosenMoveIndex;
extern int infiniteThink;  // thinking on the opponent's time

// Players of the current game.
extern std::string whiteName, blackName;
extern int whiteRating, blackRating;

// 0 Black won, 1 draw, 2 White won, 3 none.
extern int lastResult;
// Squares of the computer's last move, outlined until its next move.
extern int highlightFrom, highlightTo;

// The queued board click (replayed by the main loop as the human's move).
extern int pendingClick;
extern int clickX, clickY;

// 0 French, 1 English, 2 Dutch, 3 Portuguese, 4 Spanish, 5 Italian.
extern std::uint8_t languageCode;

// The seven windows, created once in this order.
extern TForm1* Form1;
extern TForm2* Form2;
extern TForm3* Form3;
extern TForm4* Form4;
extern TForm5* Form5;
extern TForm6* Form6;
extern TForm7* Form7;

// Back to the values that hold before the initialisation (tests start from here).
void resetGameState();
