#include "engine/perft.h"

#include "engine/makemove.h"
#include "engine/movegen.h"

namespace {

// The last ply with every leaf made.
__attribute__((noinline)) std::uint64_t makeEveryLeaf(Side side) {
    SavedState saved;
    saveState(saved);
    return std::uint64_t(makeEachMove(side, saved));
}

std::uint64_t perftAbove(Side side, int depth, int ply, bool bulkCount);

// The ply test inline, so that the loop above calls the last ply's work directly.
inline std::uint64_t perftAt(Side side, int depth, int ply, bool bulkCount) {
    currentPly = ply;
    // Ordering does not change a count: the last ply is only counted.
    if (depth == 1) return bulkCount ? std::uint64_t(countMoves(side)) : makeEveryLeaf(side);
    return perftAbove(side, depth, ply, bulkCount);
}

// A ply above the last.
__attribute__((noinline)) std::uint64_t perftAbove(Side side, int depth, int ply, bool bulkCount) {
    const int count = generateMoves(side);
    SavedState saved;
    saveState(saved);
    std::uint64_t leaves = 0;
    for (int i = 0; i < count; ++i) {
        currentPly = ply;
        makeMove(i);
        leaves += perftAt(Side(1 - side), depth - 1, ply + 1, bulkCount);
        restoreState(saved);
    }
    return leaves;
}

}  // namespace

std::uint64_t perftFromPly(Side side, int depth, int ply, bool bulkCount) {
    return perftAt(side, depth, ply, bulkCount);
}

std::uint64_t perft(Side side, int depth, bool bulkCount) {
    if (depth <= 0) return 1;
    if (depth > maxSearchPly) depth = maxSearchPly;
    allocMoveLists();
    return perftFromPly(side, depth, 1, bulkCount);
}
