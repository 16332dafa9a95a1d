// moves FEN: the legal moves in generation order, "32-28" or "28x19 23" (captured in jump order).
#include <cstdio>
#include <string>

#include "enginetool.h"
#include "engine/movegen.h"

namespace {

// Prints one line per legal move of the position, and returns 2 for a wrong argument count or 1
// when the position cannot be loaded.
int runMoves(const std::vector<std::string>& args) {
    if (args.size() != 1) return 2;
    unsigned char side = 0;
    if (!loadToolPosition(args[0], side)) return 1;
    currentPly = 1;
    const int count = collectMoves(side);
    for (int i = 0; i < count; ++i) {
        const Move& m = moveLists[1][i];
        std::string line = std::to_string(m.from) + (m.captureCount ? "x" : "-") + std::to_string(m.to);
        // A space precedes the first captured square and commas the rest: 23 then 14 gives "
        // 23,14".
        for (int k = 0; k < m.captureCount; ++k) line += (k ? "," : " ") + std::to_string(m.captured[k]);
        std::puts(line.c_str());
    }
    return 0;
}

const EngineToolCommand registered{"moves", "moves FEN", runMoves};

}  // namespace
