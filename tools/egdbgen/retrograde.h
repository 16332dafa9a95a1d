#pragma once
// Retrograde analysis of the endgame tables with the engine's own move generator and makeMove.
#include <cstdint>
#include <string>

#include "engine/egdb.h"

struct TableStats {
    std::int64_t wins = 0, losses = 0, draws = 0;
    int longestWin = 0;
};

// Fills every table in the engine's arrays, smaller material first. Returns false (with a message
// in `error`) when a value does not fit in a signed byte or a conversion has no table.
bool solveAllTables(TableStats (&stats)[endgameTableCount], std::string& error);
