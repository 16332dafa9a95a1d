// Endgame table probes and rules: one pass over the board and one array read each.
#include <benchmark/benchmark.h>

#include "engine/board.h"
#include "engine/egdb.h"
#include "engine/endgame_rules.h"
#include "engine/enginefiles.h"
#include "engine/fen.h"

namespace {

// The static flag makes the load happen on the first call alone. Each benchmark that needs the
// tables can call this before its timed loop, so reading them is not measured.
void loadTables() {
    static bool loaded = false;
    if (loaded) return;
    engineFolder = PROGRAM_DIR;
    loadEndgameDatabases();
    loaded = true;
}

void BM_ProbeThreeKingsVsKing(benchmark::State& state) {
    loadTables();
    // The position is set up once, ahead of the loop, so that parsing the text does not count
    // towards the probe's time.
    readFen("W:WK8,K23,K45:BK2");
    for (auto _ : state) benchmark::DoNotOptimize(probeThreeKingsVsKing(White, 3));
}
BENCHMARK(BM_ProbeThreeKingsVsKing);

void BM_ProbeMirroredManKingVsMan(benchmark::State& state) {
    loadTables();
    readFen("B:W33:B18,K39");
    for (auto _ : state) benchmark::DoNotOptimize(probeManKingVsMan(Black, 5));
}
BENCHMARK(BM_ProbeMirroredManKingVsMan);

void BM_EvalKingManVsTwoMen(benchmark::State& state) {
    loadTables();
    readFen("W:WK46,30:B3,8");
    for (auto _ : state) benchmark::DoNotOptimize(evalKingManVsTwoMen(White, 3));
}
BENCHMARK(BM_EvalKingManVsTwoMen);

// Does not call loadTables itself, so a run filtered to this benchmark reads no tables.
void BM_IsSureKingWin(benchmark::State& state) {
    readFen("W:WK35:B3,4,10,15");
    for (auto _ : state) benchmark::DoNotOptimize(isSureKingWin(4, White));
}
BENCHMARK(BM_IsSureKingWin);

}  // namespace

BENCHMARK_MAIN();
