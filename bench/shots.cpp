// detectShots calls per second on quiet kingless middle-game positions, and its share of the time
// evaluate spends on the same positions (evaluate calls it on every kingless board).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/evaluation.h"
#include "engine/makemove.h"
#include "engine/movegen.h"
#include "engine/parameter_tables.h"
#include "engine/positional_sums.h"
#include "engine/search.h"
#include "engine/shot_verify.h"
#include "engine/shots.h"
#include "engine/think.h"

namespace {

struct Prepared {
    std::array<std::uint8_t, 51> squares;
    Side side;
    std::uint8_t counts[5];
    std::uint8_t zones[12];
    std::int32_t positional, tempo;
    std::uint8_t phase, flags[2], table[51];
};

std::vector<Prepared> positions() {
    const auto file = parameterFolder(PROGRAM_DIR) / "defaut_dam.par";
    if (loadParameters(file) != ParameterFileResult::Ok) std::fprintf(stderr, "no %s\n", file.c_str());
    allocMoveLists();
    ShotRandom rng{4242};
    std::vector<Prepared> out;
    while (out.size() < 256) {
        std::uint8_t sq[51];
        const Side side = out.size() % 2 ? Black : White;
        if (!fillShotPosition(ShotTerm{}, side, rng, sq)) continue;
        Prepared p{};
        std::memcpy(p.squares.data(), sq, 51);
        p.side = side;
        // The evaluation's context as think sets it for this position.
        std::memcpy(board, sq, 51);
        countPieces();
        formationFlags[0] = formationFlags[1] = 0;
        choosePhaseAndManTable();
        p.positional = initPieceSquareSum(side);
        p.tempo = initTempoSum(side);
        countZones(side);
        std::memcpy(p.counts, pieceCount, sizeof pieceCount);
        std::memcpy(p.zones, zoneCounts, sizeof zoneCounts);
        p.phase = gamePhase;
        p.flags[0] = formationFlags[0];
        p.flags[1] = formationFlags[1];
        std::memcpy(p.table, manSquareTable, sizeof manSquareTable);
        out.push_back(p);
    }
    return out;
}

void load(const Prepared& p) {
    std::memcpy(board, p.squares.data(), 51);
    std::memcpy(pieceCount, p.counts, sizeof pieceCount);
    std::memcpy(zoneCounts, p.zones, sizeof zoneCounts);
    positionalSum = p.positional;
    tempoSum = p.tempo;
    gamePhase = p.phase;
    formationFlags[0] = p.flags[0];
    formationFlags[1] = p.flags[1];
    std::memcpy(manSquareTable, p.table, sizeof manSquareTable);
}

void BM_detectShots(benchmark::State& state) {
    const auto boards = positions();
    size_t i = 0;
    currentPly = 1;
    for (auto _ : state) {
        std::memcpy(board, boards[i].squares.data(), 51);
        benchmark::DoNotOptimize(detectShots(boards[i].side));
        i = (i + 1) % boards.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_detectShots);

// Both timed over the same boards at a leaf ply (odd: the side asked is the side to move); the
// share is detectShots' time over evaluate's, which includes it.
void BM_shareOfEvaluate(benchmark::State& state) {
    const auto boards = positions();
    madeMoveTo = 0;
    rootMovePiece = 0;
    using Clock = std::chrono::steady_clock;
    Clock::duration inEvaluate{}, inDetect{};
    long rounds = 0;
    for (auto _ : state) {
        currentPly = 3;
        auto t0 = Clock::now();
        for (const auto& p : boards) {
            load(p);
            benchmark::DoNotOptimize(evaluate(p.side, -32000, 32000));
        }
        auto t1 = Clock::now();
        for (const auto& p : boards) {
            load(p);
            benchmark::DoNotOptimize(detectShots(p.side));
        }
        auto t2 = Clock::now();
        inEvaluate += t1 - t0;
        inDetect += t2 - t1;
        ++rounds;
    }
    const double e = std::chrono::duration<double>(inEvaluate).count();
    const double d = std::chrono::duration<double>(inDetect).count();
    state.counters["evaluate/s"] = double(rounds * boards.size()) / e;
    state.counters["detectShots/s"] = double(rounds * boards.size()) / d;
    state.counters["share %"] = 100.0 * d / e;
}
BENCHMARK(BM_shareOfEvaluate);

}  // namespace

BENCHMARK_MAIN();
