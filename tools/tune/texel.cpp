// texel POSITIONS START.par OUT.par [--passes N] [--tables LIST] [--no-tempo | --tempo-only] [--lambda L]
//       [--step S] [--every K]
//
// Fits the man tables and tempo weights of a parameter file to game results: each position of
// POSITIONS ("FEN result", the result for White: 1, 0.5 or 0, as selfplay --positions writes them)
// is scored by the engine's own static evaluation, the score turned into an expected result by
// 1 / (1 + 10^(-k x score / 400)), and the mean squared difference to the game's result is made
// smaller one value at a time (a value moves by S, default 1, while that lowers the error). k is
// fitted first, on START.par, and kept. --lambda adds L x (value - start value)^2 per value to
// the mean error of the positions that use it, so that a square seen in few positions stays where it stood. --every K keeps one
// position in K (after the first, the K-th, ...); --tables picks the tables to fit (for example
// 0,1,2,3; all eight by default). Prints each table as pargen's source lays it out (the board seen
// from White) and writes OUT.par.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/evaluation.h"
#include "engine/fen.h"
#include "engine/parameter_tables.h"
#include "engine/positional_sums.h"
#include "engine/search.h"
#include "engine/think.h"

namespace {

struct Position {
    std::uint8_t squares[51];
    Side toMove;
    float result;  // for White
    std::uint8_t flags[2];
    std::uint8_t phase;
};

std::vector<Position> positions;
std::vector<int> groups[manTableCount];  // positions by the table (and tempo weight) they use
double k = 1.0;

// The table a position's evaluation uses: its phase by the men on it, with the formation flags
// decided for the position itself (a game's flags would come from the think before).
int tableOf(const Position& p) {
    if (p.phase >= 2) return p.phase;
    if (p.flags[0]) return 4 + p.phase;
    if (p.flags[1]) return 6 + p.phase;
    return p.phase;
}

// The static evaluation of the position for White, with the side to move as in the game.
int evaluateForWhite(const Position& p) {
    std::memcpy(board, p.squares, sizeof board);
    countPieces();
    gamePhase = p.phase;
    std::memcpy(formationFlags, p.flags, sizeof formationFlags);
    std::memcpy(manSquareTable, manSquareTables[tableOf(p)], sizeof manSquareTable);
    rootMovePiece = 0;
    // At ply 2 the side to move is the other one than the evaluated side.
    const Side other = p.toMove == White ? Black : White;
    const int forOther = staticEvaluation(other);
    return other == White ? forOther : -forOther;
}

double expected(int score) { return 1.0 / (1.0 + std::pow(10.0, -k * score / 400.0)); }

double groupError(int t) {
    double sum = 0;
    for (const int i : groups[t]) {
        const double d = positions[std::size_t(i)].result - expected(evaluateForWhite(positions[std::size_t(i)]));
        sum += d * d;
    }
    return sum;
}

double totalError() {
    double sum = 0;
    for (int t = 0; t < manTableCount; ++t) sum += groupError(t);
    return sum / double(positions.size());
}

void printTable(int t) {
    std::printf("table %d\n", t);
    for (int row = 0; row < 10; ++row) {
        std::printf(row % 2 == 0 ? "  " : "");
        for (int c = 0; c < 5; ++c) {
            const int square = row * 5 + c + 1;
            std::printf("%4d", manSquareTables[t][51 - square]);
        }
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: texel POSITIONS START.par OUT.par [--passes N] [--tables LIST] [--no-tempo]"
                     " [--tempo-only] [--lambda L] [--step S] [--every K]\n");
        return 2;
    }
    int passes = 4, step = 1, every = 1;
    bool fitTempo = true, tempoOnly = false;
    double lambda = 0;
    bool fitTable[manTableCount] = {true, true, true, true, true, true, true, true};
    for (int i = 4; i < argc; ++i) {
        const std::string opt = argv[i];
        const bool hasValue = i + 1 < argc;
        if (opt == "--passes" && hasValue) passes = std::atoi(argv[++i]);
        else if (opt == "--step" && hasValue) step = std::atoi(argv[++i]);
        else if (opt == "--every" && hasValue) every = std::max(1, std::atoi(argv[++i]));
        else if (opt == "--lambda" && hasValue) lambda = std::atof(argv[++i]);
        else if (opt == "--no-tempo") fitTempo = false;
        else if (opt == "--tempo-only") tempoOnly = true;
        else if (opt == "--tables" && hasValue) {
            for (auto& f : fitTable) f = false;
            std::stringstream list(argv[++i]);
            for (std::string item; std::getline(list, item, ',');) {
                const int t = std::atoi(item.c_str());
                if (t >= 0 && t < manTableCount) fitTable[t] = true;
            }
        } else {
            std::fprintf(stderr, "texel: unknown option %s\n", opt.c_str());
            return 2;
        }
    }
    if (loadParameters(argv[2]) != ParameterFileResult::Ok) {
        std::fprintf(stderr, "texel: cannot read %s\n", argv[2]);
        return 1;
    }
    std::ifstream in(argv[1]);
    std::size_t lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        if (lineNumber++ % std::size_t(every) != 0) continue;
        const auto space = line.find(' ');
        if (space == std::string::npos) continue;
        Position p{};
        const auto side = parseFen(std::string_view(line).substr(0, space), p.squares);
        if (!side) continue;
        p.toMove = *side;
        p.result = float(std::atof(line.c_str() + space + 1));
        std::memcpy(board, p.squares, sizeof board);
        countPieces();
        formationFlags[0] = formationFlags[1] = 0;
        choosePhaseAndManTable();
        p.phase = gamePhase;
        std::memcpy(p.flags, formationFlags, sizeof p.flags);
        groups[tableOf(p)].push_back(int(positions.size()));
        positions.push_back(p);
    }
    if (positions.empty()) {
        std::fprintf(stderr, "texel: no positions in %s\n", argv[1]);
        return 1;
    }
    std::printf("%zu positions; by table:", positions.size());
    for (const auto& g : groups) std::printf(" %zu", g.size());
    std::printf("\n");

    // k: the scale that fits the start parameters best (golden-section search).
    double lo = 0.1, hi = 4.0;
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 40; ++i) {
        const double a = hi - ratio * (hi - lo), b = lo + ratio * (hi - lo);
        k = a;
        const double ea = totalError();
        k = b;
        const double eb = totalError();
        (ea < eb ? hi : lo) = ea < eb ? b : a;
    }
    k = (lo + hi) / 2;
    std::printf("k = %.4f, error %.6f\n", k, totalError());

    std::uint8_t startTables[manTableCount][51];
    std::int8_t startTempo[manTableCount];
    std::memcpy(startTables, manSquareTables, sizeof startTables);
    std::memcpy(startTempo, tempoWeights, sizeof startTempo);
    for (int pass = 1; pass <= passes; ++pass) {
        int moved = 0;
        for (int t = 0; t < manTableCount; ++t) {
            if (!fitTable[t] || groups[t].empty()) continue;
            // Entries 1..45 (a white man on squares 6..50); squares 1-5 never hold a white man.
            for (int e = fitTempo ? 0 : 1; e <= (tempoOnly ? 0 : 45); ++e) {
                auto penalty = [&](int v) {
                    const int start = e == 0 ? startTempo[t] : startTables[t][e];
                    return lambda * (v - start) * (v - start) * double(groups[t].size());
                };
                auto get = [&] { return e == 0 ? int(tempoWeights[t]) : int(manSquareTables[t][e]); };
                auto set = [&](int v) {
                    if (e == 0) tempoWeights[t] = std::int8_t(v);
                    else manSquareTables[t][e] = std::uint8_t(v);
                };
                const int low = e == 0 ? -20 : 0, high = e == 0 ? 20 : 120;
                const int original = get();
                double best = groupError(t) + penalty(original);
                int bestValue = original;
                for (const int dir : {step, -step}) {
                    for (int v = bestValue + dir; v >= low && v <= high; v += dir) {
                        set(v);
                        const double err = groupError(t) + penalty(v);
                        if (err >= best) break;
                        best = err;
                        bestValue = v;
                    }
                    if (bestValue != original) break;
                }
                set(bestValue);
                if (bestValue != original) ++moved;
            }
        }
        std::printf("pass %d: %d values moved, error %.6f\n", pass, moved, totalError());
        std::fflush(stdout);
        if (moved == 0) break;
    }
    for (int t = 0; t < manTableCount; ++t)
        if (fitTable[t]) printTable(t);
    std::printf("tempo");
    for (const auto w : tempoWeights) std::printf(" %d", w);
    std::printf("\n");
    if (saveParameters(argv[3]) != ParameterFileResult::Ok) {
        std::fprintf(stderr, "texel: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
