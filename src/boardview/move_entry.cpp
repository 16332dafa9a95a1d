#include "boardview/move_entry.h"

#include <QThread>
#include <chrono>
#include <cstring>

#include "boardview/board2d.h"
#include "boardview/position_setup.h"
#include "boardview/square3d.h"
#include "boardview/themes.h"
#include "engine/evaluation.h"
#include "engine/movegen.h"
#include "engine/piecemoves.h"
#include "engine/search.h"
#include "game/clocks.h"
#include "game/game_state.h"
#include "game/handlers.h"
#include "game/end_game.h"
#include "game/record.h"
#include "platform/services.h"

std::int16_t selectedPiece = 0;
std::uint8_t entryPath[maxCaptures + 1] = {};
std::uint8_t entryStep = 0;
std::uint8_t entryAmbiguous = 0;
std::uint8_t squareMark[51] = {};
int legalMoveCount = 0;
std::uint32_t gameGeneration = 0;

namespace {
const char* const captureRuleLabels[3] = {"Label29", "Label30", "Label31"};
// The position the labels were shown for.
struct CaptureRuleShown {
    bool shown = false;
    std::uint32_t generation = 0;
    int ply = 0;
    Side side = White;
} captureRuleShown;

void showCaptureRule(TForm1* form) {
    for (const char* n : captureRuleLabels) form->control(n)->Show();
    captureRuleShown = {true, gameGeneration, moveNumber, sideToMove};
}
}  // namespace

void hideCaptureRuleWhenPassed(TForm1* form) {
    const CaptureRuleShown& s = captureRuleShown;
    if (s.shown && s.generation == gameGeneration && s.ply == moveNumber && s.side == sideToMove) return;
    for (const char* n : captureRuleLabels) form->control(n)->Hide();
    captureRuleShown.shown = false;
}

void noteGameChanged() {
    ++gameGeneration;
    clocksStopped = false;
}

namespace {
const char* const themeItems[8] = {"Damier3D1", "Damier3D2", "Damier3D3", "Damier3D4",
                                   "Damier3D5", "Damier3D6", "Damier3D7", "Damier3D8"};

void clearMarks() { std::memset(squareMark, 0, sizeof squareMark); }

// Drawing every empty square again removes the outlines and the jumped pieces.
void drawEmptySquares(TForm1* form) {
    for (int s = 1; s <= 50; ++s)
        if (board[s] == Empty) drawSquare(form, s, Empty);
}

// Steps 1 and 3 of clic: the clicks the computer's turn lets through.
bool clickAllowed() { return !(computersTurn == 1 && ratedMatch != 0); }
bool clickStopsThinking(TForm1* form) {
    return !(computersTurn == 1 && !form->item("Arretrflexionparclicsouris1")->Checked());
}
void queueClick(int x, int y) {
    pendingClick = 1;
    clickX = x;
    clickY = y;
    stopSearch = 1;
}

// Pumps the messages, then waits until `ms` have passed since `since` on the tick counter,
// pumping on so the window stays alive. False as soon as the game was changed meanwhile.
bool pumpAndWait(const GameSeen& seen, std::int64_t since, int ms) {
    Services& svc = services();
    const auto started = std::chrono::steady_clock::now();
    for (;;) {
        svc.processMessages(false);
        if (seen.changed()) return false;
        if (svc.tickCount() - since >= ms) return true;
        // A tick counter that does not move (scripted) must not hold the move for ever.
        if (std::chrono::steady_clock::now() - started >= std::chrono::milliseconds(ms)) return true;
        QThread::msleep(5);
    }
}

// The moves k among the piece's whose landings 1..n equal entryPath[1..n].
bool landingsMatch(int k, int n) {
    for (int i = 1; i <= n; ++i)
        if (capturePathLanding[k][i] != entryPath[i]) return false;
    return true;
}

// Capture entry, one click (step 11). Returns true when the move is complete, with s its
// destination; false to wait for the next click.
bool captureStep(TForm1* form, int& s) {
    const int m = maxCaptureCount;
    if (squareMark[s] != 0) {
        ++entryStep;
        if (entryStep < m && squareMark[s] < markDestination) {
            clearMarks();
            drawEmptySquares(form);
        }
        if (entryStep <= maxCaptures) entryPath[entryStep] = std::uint8_t(s);
    }
    if (squareMark[s] < markDestination) {
        int candidates[maxCaptureRows];
        int n = 0;
        for (int k = 0; k < legalMoveCount; ++k)
            if (landingsMatch(k, entryStep)) candidates[n++] = k;
        entryAmbiguous = 0;
        for (int i = entryStep + 1; i <= m && n > 0; ++i) {
            squareMark[capturePathLanding[candidates[0]][i]] = markLanding;
            for (int c = 1; c < n; ++c) {
                const int a = capturePathLanding[candidates[c - 1]][i], b = capturePathLanding[candidates[c]][i];
                if (a != b) {
                    squareMark[a] = squareMark[b] = markLanding;
                    entryAmbiguous = 1;
                }
            }
            if (entryAmbiguous) {
                for (int q = 1; q <= 50; ++q)
                    if (squareMark[q] != 0) highlightSquare(form, q, clBlue);
                bool sameDestination = false;
                for (int a = 0; a < n && !sameDestination; ++a)
                    for (int b = a + 1; b < n; ++b)
                        if (moveLists[1][candidates[a]].to == moveLists[1][candidates[b]].to) {
                            sameDestination = true;
                            break;
                        }
                if (!sameDestination)
                    for (int c = 0; c < n; ++c) {
                        const int to = moveLists[1][candidates[c]].to;
                        squareMark[to] = markDestination;
                        highlightSquare(form, to, clFuchsia);
                    }
                break;
            }
            // Every remaining path lands on the same square: take the step for the person.
            const int landing = capturePathLanding[candidates[0]][i];
            ++entryStep;
            if (entryStep != m) squareMark[landing] = 0;
            entryPath[entryStep] = std::uint8_t(landing);
            s = landing;
            lastMove[1] = std::uint8_t(landing);
        }
    }
    const bool complete = (entryStep >= m && squareMark[s] != 0) || squareMark[s] == markDestination;
    if (!complete) return false;
    if (squareMark[s] == markDestination) {
        // A destination was clicked: finish along the path that ends there.
        for (int k = 0; k < legalMoveCount; ++k)
            if (moveLists[1][k].to == s && landingsMatch(k, entryStep - 1)) {
                for (int i = 1; i <= m; ++i) entryPath[i] = capturePathLanding[k][i];
                break;
            }
        entryStep = std::uint8_t(m);
    }
    s = entryPath[m];
    return true;
}

// Takes the captured pieces off the working board and, when asked for, shows the piece's way
// landing by landing. False when a handler run meanwhile replaced the game.
bool playCapture(TForm1* form) {
    const int m = maxCaptureCount;
    board[entryPath[0]] = Empty;
    for (int k = 0; k < legalMoveCount; ++k)
        if (landingsMatch(k, m)) {
            for (int i = 1; i <= m; ++i) board[capturePathJumped[k][i]] = Empty;
            break;
        }
    if (m <= 1 || !form->item("Dcomposerlesprises1")->Checked()) return true;
    drawSquare(form, entryPath[0], Empty);
    std::int64_t stepStart = services().tickCount();
    for (int i = 1; i <= m - 1; ++i) {
        stepStart = services().tickCount();
        drawSquare(form, entryPath[i], selectedPiece);
        const GameSeen seen;
        if (!pumpAndWait(seen, stepStart, stepDisplayMs)) return false;
        drawSquare(form, entryPath[i], Empty);
    }
    drawSquare(form, entryPath[m], selectedPiece);
    const GameSeen seen;
    return pumpAndWait(seen, stepStart, lastStepDisplayMs);
}

// The game under the move was replaced: forget the move, the new game's drawing stands.
void dropEntry() {
    selectedPiece = 0;
    entryStep = 0;
    entryAmbiguous = 0;
    clearMarks();
}

// Step 13: the piece on its square, the move recorded and the turn handed on.
void finishMove(TForm1* form, int s, bool plain) {
    int piece = selectedPiece;
    if (piece == WhiteMan && s >= 1 && s <= 5) piece = WhiteKing;
    if (piece == BlackMan && s >= 46 && s <= 50) piece = BlackKing;
    board[s] = std::uint8_t(piece);
    if (plain) board[entryPath[0]] = Empty;
    lastMove[1] = std::uint8_t(s);
    drawSquare(form, s, piece);
    drawEmptySquares(form);
    clearMarks();
    selectedPiece = 0;
    entryStep = 0;

    std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
    const Side mover = sideToMove;
    sideToMove = mover == White ? Black : White;
    sideAfterLastMove = sideToMove;
    ++moveNumber;
    maxPly = moveNumber;
    if (mover == Black) blackClock = runningBlackClock;
    else whiteClock = runningWhiteClock;
    storeGameRecordEntry();
    listMove(*form->ListBox1, s);

    if (againstComputer == 1) {
        computersTurn = 1;
        std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
        return;
    }
    if (mover == Black) blackClock = runningClock;
    else whiteClock = runningClock;
    if (sideToMove == Black) blackTurnStart = nowSeconds();
    else whiteTurnStart = nowSeconds();
    clocksStopped = false;  // play went on after the end
    showPieceCounts(form);
    legalMoveCount = generateLegalMoves(sideToMove);
    if (legalMoveCount == 0) endGame(form, endNoMoveHuman);
    else endGameWhenRecordFull(form);
}

void setupClick(TForm1* form, int s) {
    drawSquare(form, s, setupPieceType);
    board[s] = std::uint8_t(setupPieceType);
    std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
    ratedMatch = 0;
    storeGameRecordEntry();
    showPieceCounts(form);
    showStaticEvaluations(form);
    noteGameChanged();
}
}  // namespace

int place3dAt(int x, int y) {
    int hit = 0;
    for (int r = 0; r < 10; ++r) {
        const int top = square3dY[5 * r + 1];
        if (!(top < y && y < top + 50)) continue;
        for (int j = 5 * r + 1; j <= 5 * r + 5; ++j)
            if (square3dX[j] < x && x < square3dX[j] + 60) hit = j;
    }
    return hit;
}

void place3dToBoardPoint(int place, int& x, int& y) {
    const int r = (place - 1) / 5, k = (place - 1) % 5;
    x = 96 * (k + 1) - (r % 2 == 1 ? 48 : 0);
    y = 48 * r + 48;
}

int squareAtBoardPoint(int x, int y) {
    if (x < 9 || y < 9) return 0;
    const int c = (x - 9) / 50, r = (y - 9) / 50;
    if (c > 9 || r > 9 || (c + r) % 2 == 0) return 0;
    const int s = c / 2 + 5 * r + 1;
    return boardInverted ? 51 - s : s;
}

void clic(TForm1* form, TObject*, TMouseButton, int x, int y) {
    if (!clickAllowed()) return;
    form->panel("Learn")->Hide();
    if (!clickStopsThinking(form)) return;
    queueClick(x, y);
    if (form->Onglet->ActivePage() != form->find<TTabSheet>("Probleme0")) positionSetupMode = 0;
}

void DamierImage1Click(TForm1* form, TObject*, TMouseButton, int x, int y) {
    if (!clickAllowed() || !clickStopsThinking(form)) return;
    const int place = place3dAt(x, y);
    int bx = -1, by = -1;  // outside the board: move entry drops it
    if (place != 0) place3dToBoardPoint(place, bx, by);
    queueClick(bx, by);
}

void clic1(TForm1* form, int x, int y) {
    const bool cell = x >= 9 && y >= 9;
    const int c = cell ? (x - 9) / 50 : -1, r = cell ? (y - 9) / 50 : -1;
    form->panel("Nulrefus")->Hide();
    if (selectedPiece == 0) showPieceCounts(form);
    if (computersTurn == 1 && positionSetupMode == 0) return;
    board[0] = OffBoard;
    int s = c / 2 + 5 * r + 1;
    if (boardInverted) s = 51 - s;
    if (!cell || s < 1 || s > 50) return;
    if (form->item("Jeuenaveugle1")->Checked())
        for (int n = 0; n < 8; ++n)
            if (form->item(themeItems[n])->Checked()) showBoardBackground(form, n + 1);
    if (c < 0 || c > 9 || r < 0 || r > 9 || (c + r) % 2 == 0) return;

    if (positionSetupMode == 1) {
        setupClick(form, s);
        return;
    }

    // A full record ends the game by its length; no further ply can be kept.
    if (gameRecordFull()) return;
    if (!form->item("Humaincontrehumain1")->Checked()) std::memcpy(board, boardSnapshot, sizeof board);
    stopSearch = 1;
    if (!form->Timer1->Enabled()) {
        whiteTurnStart = blackTurnStart = nowSeconds();
        form->Timer1->setEnabled(true);
        form->item("Pause2")->setChecked(false);
    }

    if (selectedPiece != 0 && s == entryPath[0] && squareMark[s] == 0) {
        // The picked piece clicked again: put it down.
        drawSquare(form, entryPath[0], selectedPiece);
        selectedPiece = 0;
        entryStep = 0;
        drawEmptySquares(form);
        clearMarks();
        return;
    }

    if (selectedPiece == 0) {
        legalMoveCount = generateLegalMoves(sideToMove);
        if (maxCaptureCount != 0) showCaptureRule(form);
        lastMove[0] = std::uint8_t(s);
        bool starts = false;
        for (int k = 0; k < legalMoveCount; ++k)
            if (moveLists[1][k].from == s) starts = true;
        if (!starts) return;
        legalMoveCount = generatePieceMoves(s, sideToMove);
        highlightSquare(form, s, clRed);
        std::memset(entryPath, 0, sizeof entryPath);
        clearMarks();
        entryAmbiguous = 0;
        entryStep = 0;
        entryPath[0] = std::uint8_t(s);
        selectedPiece = board[s];
    }

    if (maxCaptureCount != 0) {
        if (entryStep > maxCaptureCount) return;
        if (!captureStep(form, s)) return;
        if (!playCapture(form)) {
            dropEntry();
            return;
        }
        finishMove(form, s, false);
        return;
    }

    if (entryStep == 0) {
        entryStep = 1;
        for (int k = 0; k < legalMoveCount; ++k) squareMark[moveLists[1][k].to] = markLanding;
        if (legalMoveCount > 1) {
            entryAmbiguous = 1;
            for (int q = 1; q <= 50; ++q)
                if (squareMark[q] != 0) highlightSquare(form, q, clFuchsia);
        } else {
            s = moveLists[1][0].to;
        }
    }
    if (entryStep == 0 || squareMark[s] == 0) return;
    finishMove(form, s, true);
}
