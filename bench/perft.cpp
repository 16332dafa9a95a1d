// Perft speed in leaves per second, with and without counting the last ply from its list, and
// the cost of one generateMoves + makeMove.
#include <benchmark/benchmark.h>

#include "engine/fen.h"
#include "engine/makemove.h"
#include "engine/movegen.h"
#include "engine/perft.h"

namespace {

const char* const positions[] = {
    "W:W31-50:B1-20",
    "W:WK46,31,32,33,36,37,38,41,42:BK5,10,13,14,15,18,19,20",  // a king each, many men
    "B:WK48,K49,34,35,40:BK3,K4,11,16,17",                       // two kings each
};
const int depths[] = {8, 9, 6};

void perftBench(benchmark::State& state, bool bulk) {
    const int which = int(state.range(0));
    std::uint64_t leaves = 0;
    for (auto _ : state) {
        const Side side = readFen(positions[which]).value();
        leaves += perft(side, depths[which], bulk);
    }
    state.counters["leaves/s"] = benchmark::Counter(double(leaves), benchmark::Counter::kIsRate);
    state.SetLabel(positions[which]);
}

void BM_PerftBulk(benchmark::State& state) { perftBench(state, true); }
void BM_PerftMakeEveryLeaf(benchmark::State& state) { perftBench(state, false); }
BENCHMARK(BM_PerftBulk)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerftMakeEveryLeaf)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// One generateMoves and one makeMove (taken back by restoring the saved state).
void BM_GenerateAndMake(benchmark::State& state) {
    const Side side = readFen("W:W28,31-35,37-50:B1-17,19,20,23").value();
    allocMoveLists();
    SavedState saved;
    saveState(saved);
    for (auto _ : state) {
        currentPly = 2;
        const int n = generateMoves(side);
        makeMove(n - 1);
        restoreState(saved);
        benchmark::DoNotOptimize(board);
    }
}
BENCHMARK(BM_GenerateAndMake);

}  // namespace

BENCHMARK_MAIN();
