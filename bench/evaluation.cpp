// Evaluations per second on a fixed set of positions, with the default parameters, at a leaf ply
// (all terms run; the window is wide so the early return never cuts them short), and the calls
// per second of each pattern term alone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/board.h"
#include "engine/eval_terms.h"
#include "engine/evaluation.h"
#include "engine/fen.h"
#include "engine/formations.h"
#include "engine/makemove.h"
#include "engine/movegen.h"
#include "engine/parameter_tables.h"
#include "engine/positional_sums.h"
#include "engine/search.h"
#include "engine/think.h"

namespace {

// The letter before the first colon is the side to move, and prepare reads it directly from the
// text. "B:W27,31-50:B1-20" is therefore timed with Black to move.
const char* const positions[] = {
    "W:W31-50:B1-20",
    "B:W27,31-50:B1-20",
    "W:W28,31,32,33,34,35,36,37,38,40,41,42,43,44,45,46,47,48,49,50:B1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,23",
    "W:W24,27,28,30,32,33,34,35,37,38,39,40,42,43,44,45,47,48:B3,4,6,7,8,9,11,12,13,14,16,17,18,19,20,21,22,26",
    "B:W25,29,30,32,33,34,35,38,39,40,43,44,45,48:B6,7,8,11,12,13,14,16,17,18,19,21,22,23",
    "W:W27,28,32,33,36,37,38,41,42,47:B8,9,12,13,14,18,19,23,24,25",
    "W:W22,31,33,34,39,40:B5,13,15,17,19,20",
    "B:W11,26,35,K48:B15,29,36,K3",
    "W:WK23,K40:BK14",
    "W:W6,28,33:B18,45",
};

// The arrays are indexed by square number, 1 to 50, hence 51 entries.
struct Prepared {
    std::uint8_t squares[51];
    Side side;
};

// Loads the parameters, then parses the texts into boards. A parameter file that does not load
// only prints a message and the run goes on, so check stderr before comparing speeds. A text that
// does not parse is left out, which makes the set smaller.
std::vector<Prepared> prepare() {
    const auto file = parameterFolder(PROGRAM_DIR) / "defaut_dam.par";
    if (loadParameters(file) != ParameterFileResult::Ok) std::fprintf(stderr, "no %s\n", file.c_str());
    std::vector<Prepared> out;
    for (const char* fen : positions) {
        Prepared p{};
        if (!parseFen(fen, p.squares)) continue;
        // The test is for 'W' alone: a text starting with anything else that still parses is taken
        // as Black to move.
        p.side = fen[0] == 'W' ? White : Black;
        out.push_back(p);
    }
    return out;
}

// Works in two stages: the untimed one computes the sums of each position through the engine's
// globals and keeps copies in Ready, and the timed one copies them back and calls evaluate.
void BM_Evaluate(benchmark::State& state) {
    const auto set = prepare();
    // The sums are set once per position, as think does; evaluate then reads them.
    struct Ready {
        std::uint8_t squares[51];
        std::uint8_t counts[5];
        std::uint64_t sets[4];
        std::uint8_t zones[12];
        std::int32_t positional, tempo;
        std::uint8_t phase, flags[2], table[51];
        Side side;
    };
    std::vector<Ready> ready;
    for (const auto& p : set) {
        Ready r{};
        // The setup calls work on the global board, so the position has to be there before
        // countPieces and the sums that follow.
        std::memcpy(board, p.squares, sizeof board);
        countPieces();
        // Cleared for each position, so that flags left by the one before do not carry over.
        formationFlags[0] = formationFlags[1] = 0;
        choosePhaseAndManTable();
        r.positional = initPieceSquareSum(p.side);
        r.tempo = initTempoSum(p.side);
        countZones(p.side);
        std::memcpy(r.squares, board, sizeof board);
        std::memcpy(r.counts, pieceCount, sizeof pieceCount);
        std::memcpy(r.sets, pieceSets, sizeof pieceSets);
        std::memcpy(r.zones, zoneCounts, sizeof zoneCounts);
        std::memcpy(r.table, manSquareTable, sizeof manSquareTable);
        // The phase and flags are copied only after all the setup calls have run, so the copy
        // holds their final values.
        r.phase = gamePhase;
        r.flags[0] = formationFlags[0];
        r.flags[1] = formationFlags[1];
        r.side = p.side;
        ready.push_back(r);
    }
    currentPly = 3;
    madeMoveTo = 0;
    rootMovePiece = 0;
    long evaluations = 0;
    // The copying back is inside the timed loop, so evals/s includes the cost of these memcpy
    // calls as well as evaluate.
    for (auto _ : state) {
        for (const auto& r : ready) {
            std::memcpy(board, r.squares, sizeof board);
            std::memcpy(pieceCount, r.counts, sizeof pieceCount);
            // The terms read the square sets kept beside the board, as makeMove leaves them.
            std::memcpy(pieceSets, r.sets, sizeof pieceSets);
            std::memcpy(zoneCounts, r.zones, sizeof zoneCounts);
            positionalSum = r.positional;
            tempoSum = r.tempo;
            gamePhase = r.phase;
            formationFlags[0] = r.flags[0];
            formationFlags[1] = r.flags[1];
            benchmark::DoNotOptimize(evaluate(r.side, -32000, 32000));
            ++evaluations;
        }
    }
    // kIsRate divides the total by the benchmark's time. With all ten positions parsed, 1000
    // iterations count 10000 evaluations.
    state.counters["evals/s"] = benchmark::Counter(double(evaluations), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Evaluate);

void BM_StaticEvaluation(benchmark::State& state) {
    const auto set = prepare();
    long evaluations = 0;
    for (auto _ : state) {
        for (const auto& p : set) {
            std::memcpy(board, p.squares, sizeof board);
            // Only the board and what countPieces derives from it are set here, and that count is
            // part of the measured time.
            countPieces();
            benchmark::DoNotOptimize(staticEvaluation(p.side));
            ++evaluations;
        }
    }
    state.counters["evals/s"] = benchmark::Counter(double(evaluations), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StaticEvaluation);

// Each pattern term alone, through its public entry (which reads the board itself), over the same
// positions, both colours and both plies' parities.
template <int (*Term)(Side)>
void BM_Term(benchmark::State& state) {
    const auto set = prepare();
    // One phase is fixed for the whole set, rather than chosen for each position as BM_Evaluate
    // does.
    gamePhase = 1;
    long calls = 0;
    for (auto _ : state) {
        for (const auto& p : set) {
            std::memcpy(board, p.squares, sizeof board);
            countPieces();
            for (int ply = 2; ply <= 3; ++ply) {
                currentPly = ply;
                benchmark::DoNotOptimize(Term(White));
                benchmark::DoNotOptimize(Term(Black));
                // Two colours at two plies make four calls a position, so ten positions add 40
                // calls per iteration.
                calls += 2;
            }
        }
    }
    state.counters["calls/s"] = benchmark::Counter(double(calls), benchmark::Counter::kIsRate);
}
// Name replaces the template's own name in the report, so the four terms can be told apart and
// filtered.
BENCHMARK(BM_Term<evalManStructure>)->Name("BM_ManStructure");
BENCHMARK(BM_Term<evalBreakthrough>)->Name("BM_Breakthrough");
BENCHMARK(BM_Term<evalOutposts>)->Name("BM_Outposts");
BENCHMARK(BM_Term<evalFormations>)->Name("BM_Formations");

}  // namespace

BENCHMARK_MAIN();
