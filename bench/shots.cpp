// detectShots calls per second on quiet kingless middle-game positions.
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <vector>

#include "engine/movegen.h"
#include "engine/shot_verify.h"
#include "engine/shots.h"

namespace {

std::vector<std::array<std::uint8_t, 51>> positions() {
    allocMoveLists();
    ShotRandom rng{4242};
    std::vector<std::array<std::uint8_t, 51>> out;
    while (out.size() < 256) {
        std::uint8_t sq[51];
        if (fillShotPosition(ShotTerm{}, out.size() % 2 ? Black : White, rng, sq)) {
            std::array<std::uint8_t, 51> a;
            std::memcpy(a.data(), sq, 51);
            out.push_back(a);
        }
    }
    return out;
}

void BM_detectShots(benchmark::State& state) {
    const auto boards = positions();
    size_t i = 0;
    currentPly = 1;
    for (auto _ : state) {
        std::memcpy(board, boards[i].data(), 51);
        benchmark::DoNotOptimize(detectShots(i % 2 ? Black : White));
        i = (i + 1) % boards.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_detectShots);

}  // namespace

BENCHMARK_MAIN();
