// perft FEN N and divide FEN N: leaf counts through generateMoves and makeMove.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "enginetool.h"
#include "engine/makemove.h"
#include "engine/movegen.h"
#include "engine/perft.h"

namespace {

// The whole word must be a number: "5x" stops strtol at the x and an empty word leaves end at its
// start, so both are refused. A value too big for long comes back clamped and fails the upper
// bound. depth is written only on success.
bool readDepth(const std::string& text, int& depth) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || v < 1 || v > maxSearchPly) {
        std::fprintf(stderr, "enginetool: depth must be 1..%d\n", maxSearchPly);
        return false;
    }
    depth = int(v);
    return true;
}

int runPerft(const std::vector<std::string>& args) {
    int depth = 0;
    unsigned char side = 0;
    // The tests run left to right, so a bad depth is refused before the position is loaded.
    if (args.size() != 2 || !readDepth(args[1], depth) || !loadToolPosition(args[0], side)) return 2;
    const auto start = std::chrono::steady_clock::now();
    const std::uint64_t leaves = perft(side, depth);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%llu\n", static_cast<unsigned long long>(leaves));
    // Timing goes to stderr, which leaves the bare count on stdout for scripts to compare.
    std::fprintf(stderr, "%.3f s, %.1f million leaves/s\n", seconds, seconds > 0 ? leaves / seconds / 1e6 : 0.0);
    return 0;
}

int runDivide(const std::vector<std::string>& args) {
    int depth = 0;
    unsigned char side = 0;
    if (args.size() != 2 || !readDepth(args[1], depth) || !loadToolPosition(args[0], side)) return 2;
    currentPly = 1;
    const int count = generateMoves(side);
    std::uint64_t total = 0;
    SavedState saved;
    saveState(saved);
    for (int i = 0; i < count; ++i) {
        const Move m = moveLists[1][i];
        // makeMove gets only an index, so currentPly has to name the ply 1 list again before each
        // root move.
        currentPly = 1;
        makeMove(i);
        // At depth 1 the root move is itself the leaf. At depth 3 the other side searches 2 more
        // plies, starting from ply 2.
        const std::uint64_t n = depth == 1 ? 1 : perftFromPly(Side(1 - side), depth - 1, 2);
        restoreState(saved);
        std::string line = std::to_string(m.from) + (m.captureCount ? "x" : "-") + std::to_string(m.to);
        // Captures can share both end squares, so the taken squares tell them apart: 32 over 28
        // and 19 to 14 prints as "32x14 28,19".
        for (int k = 0; k < m.captureCount; ++k) line += (k ? "," : " ") + std::to_string(m.captured[k]);
        std::printf("%s: %llu\n", line.c_str(), static_cast<unsigned long long>(n));
        total += n;
    }
    std::printf("total %llu\n", static_cast<unsigned long long>(total));
    return 0;
}

const EngineToolCommand perftCommand{"perft", "perft FEN N", runPerft};
const EngineToolCommand divideCommand{"divide", "divide FEN N", runDivide};

}  // namespace
