// detectShots calls per second on quiet kingless middle-game positions, and its share of the time
// evaluate spends on the same positions (evaluate calls it on every kingless board); and the entry
// the evaluation uses, on the piece sets of boards met in play from the opening.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/evaluation.h"
#include "engine/fen.h"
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

// Kingless boards of random games from the opening, plies 10 to 50: the kind of board a search
// evaluates (a shot is rare there, and most of the rows are ruled out early), with the side to move.
struct SetBoard {
    std::uint64_t white, black;
    Side side;
};
std::vector<SetBoard> boardsOfPlay() {
    allocMoveLists();
    ShotRandom rng{1717};
    std::vector<SetBoard> out;
    while (out.size() < 4096) {
        readFen("W:W31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50:"
                "B1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");
        Side side = White;
        for (int ply = 0; ply < 50; ++ply) {
            const int n = generateLegalMoves(side);
            if (n == 0) break;
            makeMove(rng.below(n));
            side = Side(1 - side);
            if (pieceSets[WhiteKing - 1] | pieceSets[BlackKing - 1]) break;
            if (ply >= 10) out.push_back({pieceSets[WhiteMan - 1], pieceSets[BlackMan - 1], side});
        }
    }
    out.resize(4096);
    return out;
}

void BM_detectShotsOnPieceSets(benchmark::State& state) {
    const auto boards = boardsOfPlay();
    size_t i = 0;
    currentPly = 1;
    for (auto _ : state) {
        const SetBoard& b = boards[i];
        benchmark::DoNotOptimize(detectShotsOnPieceSets(b.side, b.white, b.black));
        i = (i + 1) % boards.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_detectShotsOnPieceSets);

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
