#pragma once
// Search state read by makeMove (the search owns its meaning and updates).
#include <cstdint>

#include "engine/movegen.h"

extern int searchDepth;    // nominal depth of the iteration
extern int rootReduction;  // 0, -1 or -2
// capturePlies[p]: plies 1..p whose list was a capture list.
extern std::uint8_t capturePlies[maxSearchPly + 1];
