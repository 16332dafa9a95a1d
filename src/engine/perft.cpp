#include "engine/perft.h"

#include "engine/makemove.h"
#include "engine/movegen.h"

std::uint64_t perftFromPly(Side side, int depth, int ply, bool bulkCount) {
    currentPly = ply;
    // Ordering does not change a count: the last ply is only counted.
    if (depth == 1 && bulkCount) return std::uint64_t(countMoves(side));
    const int count = generateMoves(side);
    SavedState saved;
    saveState(saved);
    if (depth == 1) {
        // Every leaf made: nothing below it changes currentPly.
        const Move* const list = moveLists[ply];
        for (int i = 0; i < count; ++i) {
            makeMove(list[i]);
            restoreState(saved);
        }
        return std::uint64_t(count);
    }
    std::uint64_t leaves = 0;
    for (int i = 0; i < count; ++i) {
        currentPly = ply;
        makeMove(i);
        leaves += perftFromPly(Side(1 - side), depth - 1, ply + 1, bulkCount);
        restoreState(saved);
    }
    return leaves;
}

std::uint64_t perft(Side side, int depth, bool bulkCount) {
    if (depth <= 0) return 1;
    if (depth > maxSearchPly) depth = maxSearchPly;
    allocMoveLists();
    return perftFromPly(side, depth, 1, bulkCount);
}
