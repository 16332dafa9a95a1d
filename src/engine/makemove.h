#pragma once
// Making a move with incremental sums and keys; the search takes it back by restoring a SavedState.
#include <cstdint>

#include "engine/board.h"

// All sums count from rootSide's view: its pieces positive, the opponent's negative.
extern std::int32_t positionalSum;
extern std::int32_t tempoSum;
// [0..4] root side's men by zone, [5..9] opponent's, [10]/[11] men on key squares.
extern std::uint8_t zoneCounts[12];
extern std::int32_t materialBalance;  // man 1, king 3, promotion 2; 0 at the root
extern std::int16_t promotionExtension;
extern std::uint8_t madeMoveTo;

// Plays entry `index` of moveLists[currentPly].
void makeMove(int index);

// Everything makeMove changes, except madeMoveTo.
struct SavedState {
    std::uint8_t board[51];
    std::uint8_t pieceCount[5];
    std::uint64_t pieceSets[4];
    std::uint8_t zoneCounts[12];
    std::int32_t positionalSum;
    std::int32_t tempoSum;
    std::int32_t materialBalance;
    std::int16_t promotionExtension;
    std::uint32_t hashKeys[2];
    std::uint32_t learnIndexKey;
};
void saveState(SavedState& saved);
void restoreState(const SavedState& saved);
