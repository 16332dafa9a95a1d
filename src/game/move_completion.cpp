#include "game/move_completion.h"

#include <QThread>
#include <chrono>
#include <cstring>

#include "boardview/board2d.h"
#include "boardview/main_form.h"
#include "boardview/move_entry.h"
#include "boardview/position_setup.h"
#include "engine/movegen.h"
#include "engine/search.h"
#include "game/clocks.h"
#include "game/end_game.h"
#include "game/game_generation.h"
#include "game/game_state.h"
#include "game/record.h"
#include "game/setup_tab.h"
#include "platform/services.h"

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

namespace {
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

// Takes the captured pieces off the working board and, when asked for, shows the piece's way
// landing by landing. False when a handler run meanwhile replaced the game.
bool playCapture(TForm1* form) {
    const int m = maxCaptureCount;
    takeCapturedPieces();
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

// The piece on its square, the move recorded and the turn handed on.
void finishMove(TForm1* form, int s, bool plain) {
    putPieceDown(form, s, plain);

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
    clocksStopped = false;  // play went on after the end

    // With "Humain contre humain" checked the computer makes no move, whatever againstComputer
    // says after the menus were switched: the other person's turn starts here.
    if (againstComputer == 1 && !form->item("Humaincontrehumain1")->Checked()) {
        computersTurn = 1;
        std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
        return;
    }
    if (mover == Black) blackClock = runningClock;
    else whiteClock = runningClock;
    if (sideToMove == Black) blackTurnStart = nowSeconds();
    else whiteTurnStart = nowSeconds();
    showPieceCounts(form);
    legalMoveCount = generateLegalMoves(sideToMove);
    if (legalMoveCount == 0) endGame(form, endNoMoveHuman);
    else endGameWhenRecordFull(form);
}

void setupClick(TForm1* form, int s) {
    placeSetupPiece(form, s);
    std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
    ratedMatch = 0;
    storeSetupEntry(form);
    showPieceCounts(form);
    showStaticEvaluations(form);
    noteGameChanged();
}
}  // namespace

void clic(TForm1* form, TObject*, TMouseButton, int x, int y) {
    if (!clickAllowed()) return;
    form->panel("Learn")->Hide();
    if (!clickStopsThinking(form)) return;
    queueClick(x, y);
    if (positionSetupMode && form->Onglet->ActivePage() != form->find<TTabSheet>("Probleme0")) {
        positionSetupMode = 0;
        showStoredClocksAfresh(form);
        playFromSetUp(form);
    }
}

void DamierImage1Click(TForm1* form, TObject*, TMouseButton, int x, int y) {
    if (!clickAllowed() || !clickStopsThinking(form)) return;
    const int place = place3dAt(x, y);
    int bx = -1, by = -1;  // outside the board: move entry drops it
    if (place != 0) place3dToBoardPoint(place, bx, by);
    queueClick(bx, by);
}

void clic1(TForm1* form, int x, int y) {
    form->panel("Nulrefus")->Hide();
    if (selectedPiece == 0) showPieceCounts(form);
    if (computersTurn == 1 && positionSetupMode == 0) return;
    board[0] = OffBoard;
    const int s = clickedSquare(form, x, y);
    if (s == 0) return;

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

    if (selectedPiece == 0) {
        legalMoveCount = generateLegalMoves(sideToMove);
        if (maxCaptureCount != 0) showCaptureRule(form);
    }
    const ChosenMove chosen = enterMoveClick(form, s);
    if (chosen.kind == ChosenMove::Capture) {
        if (!playCapture(form)) {
            dropMoveEntry();
            return;
        }
        finishMove(form, chosen.to, false);
    } else if (chosen.kind == ChosenMove::Plain) {
        finishMove(form, chosen.to, true);
    }
}
