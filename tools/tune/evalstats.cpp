// evalstats POSITIONS FILE.par
//
// How a parameter file's values act in real games: for the positions of POSITIONS ("FEN result",
// as selfplay --positions writes them) prints, by the phase the men on the board choose, how many
// positions there are, how often each formation variant is recognised, the mean size of the table
// and tempo parts of the evaluation, and how often the positional part before the pattern terms
// reaches the clamp (+-45 while more pieces stand than the third threshold, +-85 after), where the
// tables' differences carry no information any more (also among the positions of even material,
// where the positional part is what the search weighs).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/board.h"
#include "engine/evaluation.h"
#include "engine/fen.h"
#include "engine/makemove.h"
#include "engine/parameter_tables.h"
#include "engine/positional_sums.h"
#include "engine/search.h"
#include "engine/think.h"

namespace {

struct PhaseStats {
    long positions = 0, variant1 = 0, variant2 = 0, clamped = 0, even = 0, evenClamped = 0;
    double positional = 0, tempo = 0, zones = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: evalstats POSITIONS FILE.par\n");
        return 2;
    }
    if (loadParameters(argv[2]) != ParameterFileResult::Ok) {
        std::fprintf(stderr, "evalstats: cannot read %s\n", argv[2]);
        return 1;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "evalstats: cannot read %s\n", argv[1]);
        return 1;
    }
    PhaseStats stats[4];
    for (std::string line; std::getline(in, line);) {
        const auto space = line.find(' ');
        std::uint8_t squares[51];
        const auto side = parseFen(std::string_view(line).substr(0, space), squares);
        if (!side) continue;
        std::memcpy(board, squares, sizeof board);
        countPieces();
        // The flags for the position itself, then its table chosen with them.
        formationFlags[0] = formationFlags[1] = 0;
        choosePhaseAndManTable();
        choosePhaseAndManTable();
        PhaseStats& s = stats[gamePhase];
        ++s.positions;
        s.variant1 += formationFlags[0];
        s.variant2 += formationFlags[1];
        const int pieces = pieceCount[WhiteMan] + pieceCount[WhiteKing] + pieceCount[BlackMan] + pieceCount[BlackKing];
        currentPly = 2;
        rootMovePiece = 0;
        syncPieceSets();
        positionalSum = initPieceSquareSum(*side);
        tempoSum = initTempoSum(*side);
        countZones(*side);
        EvaluationTerms t;
        evaluateTerms(*side, -32000, 32000, t);
        if (t.earlyReturn) continue;
        s.positional += std::abs(t.positional);
        s.tempo += std::abs(t.tempo);
        s.zones += std::abs(t.zones);
        const int limit = pieces > phaseThresholds[2] ? 45 : 85;
        const bool atClamp = std::abs(t.positional + t.tempo + t.zones) >= limit;
        s.clamped += atClamp;
        // With material even the positional part is what the search compares.
        if (pieceCount[WhiteMan] == pieceCount[BlackMan] && pieceCount[WhiteKing] == pieceCount[BlackKing]) {
            ++s.even;
            s.evenClamped += atClamp;
        }
    }
    std::printf("phase  positions  variant1  variant2  |tables|  |tempo|  |zones|  at the clamp  (material even)\n");
    for (int p = 0; p < 4; ++p) {
        const PhaseStats& s = stats[p];
        const double n = s.positions > 0 ? double(s.positions) : 1.0;
        std::printf("%5d  %9ld  %7.1f%%  %7.1f%%  %8.1f  %7.1f  %7.1f  %11.1f%%  %6.1f%% of %ld\n", p, s.positions,
                    100.0 * s.variant1 / n, 100.0 * s.variant2 / n, s.positional / n, s.tempo / n, s.zones / n,
                    100.0 * s.clamped / n,
                    100.0 * s.evenClamped / (s.even > 0 ? double(s.even) : 1.0), s.even);
    }
    return 0;
}
