#pragma once
// Making a move with incremental sums and keys; the search takes it back by restoring a SavedState.
#include <cstdint>

#include "engine/board.h"
#include "engine/hashtable.h"
#include "engine/learning.h"
#include "engine/movegen.h"

// All sums count from rootSide's view: its pieces positive, the opponent's negative. They live in
// `workingState` (board.h) beside the board.
inline constexpr std::int32_t& positionalSum = workingState.positionalSum;
inline constexpr std::int32_t& tempoSum = workingState.tempoSum;
// [0..4] root side's men by zone, [5..9] opponent's, [10]/[11] men on key squares.
inline constexpr std::uint8_t (&zoneCounts)[12] = workingState.zoneCounts;
inline constexpr std::int32_t& materialBalance = workingState.materialBalance;  // man 1, king 3, promotion 2; 0 at the root
inline constexpr std::int16_t& promotionExtension = workingState.promotionExtension;
extern std::uint8_t madeMoveTo;

// Plays entry `index` of moveLists[currentPly].
void makeMove(int index);
// Plays a move of moveLists[currentPly] given by reference.
void makeMove(const Move& move);

// Everything makeMove changes, except madeMoveTo: the working state and the three keys.
struct SavedState : WorkingState {
    std::uint32_t hashKeys[2];
    std::uint32_t learnIndexKey;
};
inline void saveState(SavedState& saved) {
    static_cast<WorkingState&>(saved) = workingState;
    saved.hashKeys[0] = hashKeys[0];
    saved.hashKeys[1] = hashKeys[1];
    saved.learnIndexKey = learnIndexKey;
}
inline void restoreState(const SavedState& saved) {
    // One base register for the whole copy: without the empty asm the compiler keeps the address of
    // every 16-byte part apart across a loop of restores and spills them.
    WorkingState* state = &workingState;
#if defined(__GNUC__)
    asm("" : "+r"(state));
#endif
    *state = saved;
    hashKeys[0] = saved.hashKeys[0];
    hashKeys[1] = saved.hashKeys[1];
    learnIndexKey = saved.learnIndexKey;
}
