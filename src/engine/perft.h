#pragma once
// Leaf counts of the move generator, for tests, benchmarks and the engine tool.
#include <cstdint>

#include "engine/board.h"

// Leaves `depth` plies below the position on board with `side` to move. The last ply is counted
// from its list without making its moves unless bulkCount is false. board is left as it was.
std::uint64_t perft(Side side, int depth, bool bulkCount = true);
// The same from list `ply` (the lists of plies ply..ply+depth-1 are used).
std::uint64_t perftFromPly(Side side, int depth, int ply, bool bulkCount = true);
