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

// A ply above the last, and the leaves counted below it so far.
struct PlyAbove {
    Side side;
    int depth;
    int ply;
    bool bulkCount;
    std::uint64_t leaves;
};

// What is done in each position a ply above the last makes: the count below it.
void countBelow(void* context) {
    PlyAbove& above = *static_cast<PlyAbove*>(context);
    above.leaves += perftAt(Side(1 - above.side), above.depth - 1, above.ply + 1, above.bulkCount);
    currentPly = above.ply;
}

// A ply above the last: its moves are made as the generator finds them, like the last ply's.
__attribute__((noinline)) std::uint64_t perftAbove(Side side, int depth, int ply, bool bulkCount) {
    SavedState saved;
    saveState(saved);
    PlyAbove above{side, depth, ply, bulkCount, 0};
    makeEachMove(side, saved, countBelow, &above);
    return above.leaves;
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
