// enginetool eval FEN: the static evaluation of a position for each colour, with the default
// parameters, and every term of it for the side to move.
#include <cstdio>

#include "enginetool.h"
#include "engine/board.h"
#include "engine/evaluation.h"
#include "engine/makemove.h"
#include "engine/movegen.h"
#include "engine/parameter_tables.h"
#include "engine/positional_sums.h"
#include "engine/think.h"

namespace {

// Loads the default parameters and the position, prints the static evaluation for both colours,
// then prints the separate terms for the side to move. The work goes through the engine's global
// state, so the order matters: parameters, position, piece counts and phase come first, then the
// running sums and zones, then the terms. Returns 2 for a wrong argument count and 1 when the
// parameters or the position cannot be loaded.
int runEval(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: enginetool eval FEN\n");
        return 2;
    }
    // The path starts from PROGRAM_DIR, so the result does not depend on the folder the tool is
    // started in.
    const auto file = parameterFolder(PROGRAM_DIR) / "defaut_dam.par";
    if (loadParameters(file) != ParameterFileResult::Ok) {
        std::fprintf(stderr, "enginetool: %s: %s\n", file.c_str(), parameterFileErrorText);
        return 1;
    }
    Side toMove;
    if (!loadToolPosition(args[0], toMove)) return 1;
    countPieces();
    choosePhaseAndManTable();

    std::printf("White: %d\n", staticEvaluation(White));
    std::printf("Black: %d\n", staticEvaluation(Black));

    currentPly = 2;
    // These globals are set for the side to move before evaluateTerms runs; the two calls above
    // were made for each colour in turn.
    positionalSum = initPieceSquareSum(toMove);
    tempoSum = initTempoSum(toMove);
    countZones(toMove);
    EvaluationTerms t;
    evaluateTerms(toMove, -32000, 32000, t);
    std::printf("terms for %s to move (phase %d, formation %d/%d, king %d):\n",
                toMove == White ? "White" : "Black", int(gamePhase), int(formationFlags[0]),
                int(formationFlags[1]), int(kingValue));
    std::printf("  material       %6d\n", t.material);
    std::printf("  positional sum %6d\n", t.positional);
    std::printf("  tempo          %6d  (weight %d)\n", t.tempo, t.tempoWeight);
    std::printf("  zones          %6d\n", t.zones);
    std::printf("  breakthrough   %6d\n", t.breakthrough);
    std::printf("  outposts       %6d\n", t.outposts);
    std::printf("  shots          %6d\n", t.shots);
    std::printf("  formations     %6d\n", t.formations);
    std::printf("  man structure  %6d\n", t.manStructure);
    std::printf("  last move      %6d\n", t.lastMove);
    std::printf("  kings ending   %6d\n", t.kingsEnding);
    std::printf("  root move      %6d\n", t.rootMove);
    // A divisor of 1 prints "none" and 4 prints "1/4"; every other value prints as "1/8".
    std::printf("  ending scale   %6s\n", t.endingDivisor == 1 ? "none" : t.endingDivisor == 4 ? "1/4" : "1/8");
    std::printf("  score          %6d\n", t.score);
    return 0;
}

const EngineToolCommand registered{"eval", "eval FEN", runEval};

}  // namespace
