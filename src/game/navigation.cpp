#include "game/navigation.h"

#include <cstring>

#include "boardview/board2d.h"
#include "boardview/move_entry.h"
#include "engine/search.h"
#include "game/analysis.h"
#include "game/clocks.h"
#include "game/game_generation.h"
#include "game/game_state.h"
#include "game/new_game.h"
#include "game/main_window.h"
#include "game/record.h"

namespace {
Side otherSide(Side s) { return s == White ? Black : White; }

// The line of the last complete move before the position shown; none before move 1 is complete.
void selectLastCompleteMove(TForm1* form) { form->ListBox1->setItemIndex(moveNumber >= 2 ? moveNumber / 2 - 1 : -1); }

// Entry moveNumber on both boards and on screen.
void showRestoredEntry(TForm1* form) {
    restoreGameRecordEntry();
    std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
    placer_pions(form, nullptr);
}

// A search under way was for the position left: it stops at its next check and plays nothing.
void dropSearch() {
    stopSearch = 1;
    discardSearch = 1;
}

// The part of a step back that the step forward shares: moveNumber already names the target.
void showStep(TForm1* form) {
    selectLastCompleteMove(form);
    keepShownNames(form);
    showRestoredEntry(form);
    runningWhiteClock = whiteClock;
    runningBlackClock = blackClock;
    sideToMove = otherSide(sideToMove);
    selectedPiece = 0;
    entryStep = 0;
    showRestoredClocks(form);
    blackTurnStart = whiteTurnStart = nowSeconds();
    // A move display or a half-shown capture of the old position must not finish on this one.
    noteGameChanged();
}
}  // namespace

void keepShownNames(TForm1* form) {
    form->find<TEdit>("Edit2")->setText(form->label("Nom_blanc")->Caption());
    form->find<TEdit>("Edit3")->setText(form->label("Nom_noir")->Caption());
    OKjoueurClick(form, nullptr);
}

void showRestoredClocks(TForm1* form) {
    showClock(form, true, blackClock, false);
    showClock(form, false, whiteClock, false);
}

void reprise(TForm1* form, TObject*) {
    if (moveNumber > 0) {
        dropSearch();
        moveNumber -= 1;
        showStep(form);
    }
    showPieceCounts(form);
    skipPondering = 1;
    computersTurn = 0;
}

void avancer(TForm1* form, TObject*) {
    if (moveNumber >= maxPly) {
        showPieceCounts(form);
        skipPondering = 1;
        return;
    }
    dropSearch();
    ratedMatch = 0;
    moveNumber += 1;
    showStep(form);
    showPieceCounts(form);
    skipPondering = 1;
}

void revenir_debut(TForm1* form, TObject*) {
    dropSearch();
    ratedMatch = 0;
    moveNumber = 0;
    selectedPiece = 0;
    entryStep = 0;
    keepShownNames(form);
    showRestoredEntry(form);
    sideToMove = White;
    whiteSeconds = blackSeconds = whiteMinutes = blackMinutes = 0;
    whiteTurnStart = blackTurnStart = nowSeconds();
    showPieceCounts(form);
    skipPondering = 1;
    noteGameChanged();
}

void Aller_fin(TForm1* form, TObject*) {
    dropSearch();
    ratedMatch = 0;
    moveNumber = std::uint8_t(maxPly);
    keepShownNames(form);
    showRestoredEntry(form);
    sideToMove = sideAfterLastMove;
    selectedPiece = 0;
    entryStep = 0;
    showRestoredClocks(form);
    whiteTurnStart = blackTurnStart = nowSeconds();
    showPieceCounts(form);
    skipPondering = 1;
    noteGameChanged();
}

void revenir_n(TForm1* form, TObject*) {
    const int line = form->ListBox1->ItemIndex();
    if (line < 0) return;
    // Same parity as the ply shown, so the side to move stays right.
    const int target = moveNumber % 2 == 1 ? 2 * line + 1 : 2 * line;
    // A line left from an earlier game lies beyond the record of this one.
    if (target > maxPly) return;
    moveNumber = std::uint8_t(target);
    showRestoredEntry(form);
    selectedPiece = 0;
    showRestoredClocks(form);
    noteGameChanged();
}

void ListBox4Click(TForm1* form, TObject* sender) {
    fin_analyse(form, sender);
    TListBox* report =
        form->item("Damier2D1")->Checked() ? form->find<TListBox>("ListBox6") : Form4->find<TListBox>("ListBox1");
    const int line = report->ItemIndex();
    // Only the low byte of the base is a ply; a line with no ply of this game behind it shows nothing.
    const int target = line + (listingPlyBase & 0xFF);
    if (line < 0 || target > maxPly) return;
    moveNumber = target;
    restoreGameRecordEntry();
    sideToMove = (basePly - moveNumber) % 2 == 0 ? initialSide : otherSide(initialSide);
    std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
    placer_pions(form, sender);
    selectedPiece = 0;
    showRestoredClocks(form);
    noteGameChanged();
}
