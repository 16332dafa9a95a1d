/*
 * Storage for the shared search state, all zero at program start.
 */
#include "engine/searchstate.h"

int searchDepth = 0;
int rootReduction = 0;
std::uint8_t capturePlies[maxSearchPly + 1];
