// Search speed: nodes per second and the time to reach depths 8, 10 and 12 on ten fixed
// middle-game positions (one core, default parameters, endgame tables not read).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/egdb.h"
#include "engine/enginefiles.h"
#include "engine/fen.h"
#include "engine/hashtable.h"
#include "engine/movegen.h"
#include "engine/parameter_tables.h"
#include "engine/search.h"
#include "engine/think.h"

namespace {

const char* const positions[10] = {
    "W:W27,30,31,32,37,39,40,41,42,43,44,45,46,47,48,49,50:B1,2,3,4,5,6,7,8,11,12,15,16,17,18,19,23",
    "W:W22,28,29,31,34,35,36,39,40,41,42,43,44,45,46,48,49,50:B1,2,3,5,6,7,8,9,10,11,12,13,14,15,16,19,21,25",
    "W:W31,32,36,38,39,40,41,42,43,44,45,46,48,49,50:B1,2,3,4,5,6,7,9,10,11,12,15,17,23,25",
    "W:W28,30,32,33,35,37,38,39,40,41,42,43,44,45,46,47,49,50:B1,2,3,4,5,7,8,9,10,13,14,16,17,19,20,21,23,24",
    "W:W31,32,35,36,37,38,40,41,43,44,45,46,47,48,49,50:B1,2,3,4,5,6,7,8,10,12,13,16,18,20,22,24",
    "W:W26,27,29,32,34,35,37,38,39,40,41,42,43,44,45,46,47,49,50:B1,3,5,6,7,8,9,10,11,12,13,15,16,17,18,19,20,23,25",
    "W:W26,28,30,32,34,35,36,37,38,39,41,42,43,44,45,46,47,48,49:B1,2,5,6,7,8,9,10,11,12,13,15,16,17,18,19,20,23,25",
    "W:W29,30,31,32,33,34,35,36,37,38,40,41,43,46,47,48,49,50:B1,2,3,4,5,6,7,9,10,11,12,14,15,16,18,20,21,23",
    "W:W22,30,32,34,35,36,37,38,39,40,41,42,45,46,47,48,49,50:B1,2,3,4,5,6,7,9,11,12,13,14,15,16,19,20,25,26",
    "W:W28,29,30,31,32,33,34,35,36,37,38,39,40,41,44,46,47,48,49,50:B2,3,5,6,7,8,9,10,11,12,13,14,15,16,18,19,20,21,23,25",
};

void setUpEngine() {
    static bool ready = false;
    if (ready) return;
    ready = true;
    engineFolder = PROGRAM_DIR;
    allocEngineTables();
    allocMoveLists();
    loadParameters(parameterFolder(PROGRAM_DIR) / "defaut_dam.par");
    setEndgameTablesAvailable(false);
    endgameLoaded = true;
}

// One think to a fixed depth per position, from an empty transposition table.
void BM_ThinkToDepth(benchmark::State& state) {
    setUpEngine();
    const int depth = int(state.range(0));
    const int from = int(state.range(1)), to = int(state.range(2));
    ThinkInputs in;
    in.levelTime = 32000;
    in.periodTime = 1000000;
    in.fixedDepth = depth;
    double nodes = 0;
    for (auto _ : state) {
        for (int p = from; p < to; ++p) {
            clearHashTable();
            const auto side = readFen(positions[p]);
            sideToMove = *side;
            moveNumber = 20;
            benchmark::DoNotOptimize(think(*side, in));
            nodes += nodeCount;
        }
    }
    state.counters["nodes/s"] = benchmark::Counter(nodes, benchmark::Counter::kIsRate);
    // The count itself: a speed change must leave it exactly as it was.
    state.counters["nodes"] = nodes;
    state.counters["positions"] = to - from;
}

}  // namespace

// depth, first position, end: the ten positions at depths 8 and 10; depth 12 on each alone.
BENCHMARK(BM_ThinkToDepth)->Args({8, 0, 10})->Args({10, 0, 10})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ThinkToDepth)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int p = 0; p < 10; ++p) b->Args({12, p, p + 1});
    })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK_MAIN();
