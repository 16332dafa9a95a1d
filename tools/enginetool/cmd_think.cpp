// enginetool think FEN [depth N | level N | time S]: runs the engine's think on a position and
// prints the chosen move, its score, depth, nodes, speed and the information lines of the search.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "enginetool.h"
#include "engine/board.h"
#include "engine/enginefiles.h"
#include "engine/host.h"
#include "engine/parameter_tables.h"
#include "engine/pv.h"
#include "engine/search.h"
#include "engine/searchstate.h"
#include "engine/think.h"

namespace {

class ToolHost : public EngineHost {
public:
    std::vector<std::string> infoLines;
    void clearInfoLines() override { infoLines.clear(); }
    void addInfoLine(const std::string& text) override { infoLines.push_back(text); }
};

int runThink(const std::vector<std::string>& args) {
    if (args.size() != 1 && args.size() != 3) {
        std::fprintf(stderr, "usage: enginetool think FEN [depth N | level N | time S]\n");
        return 2;
    }
    ThinkInputs in;
    // These values hold when only a FEN is given: a search to fixed depth 10.
    in.levelTime = 32000;
    in.fixedDepth = 10;
    in.periodTime = 1000000;  // no clock limit of a time control
    if (args.size() == 3) {
        // atoi gives 0 for a word that is no number, and every branch below asks for n >= 1, so
        // such input ends in the error branch.
        const int n = std::atoi(args[2].c_str());
        if (args[1] == "depth" && n >= 1 && n <= 30) {
            in.fixedDepth = n;
        } else if (args[1] == "level" && n >= 1) {
            in.fixedDepth = 0;
            in.levelTime = n;
            in.periodTime = 1000000;
        } else if (args[1] == "time" && n >= 1) {
            // A move of about n seconds: the budget for 100 plies is spread from ply 0.
            in.fixedDepth = 0;
            // For n = 5 this is 5000 / 9 + 1 = 556. The division cuts down to 555, and the added 1
            // keeps nine tenths of the result (500.4) from falling below n * 100 = 500.
            in.levelTime = n * 100 * 10 / 9 + 1;
            in.periodTime = 1000000;
        } else {
            std::fprintf(stderr, "enginetool: expected depth 1..30, level N or time S\n");
            return 2;
        }
    }
    // A parameter file that can't be read only gives a warning. The search still runs, so a score
    // is comparable with another run only if both read the same parameters.
    const auto file = parameterFolder(PROGRAM_DIR) / "defaut_dam.par";
    if (loadParameters(file) != ParameterFileResult::Ok)
        std::fprintf(stderr, "enginetool: %s not read, using zero parameters\n", file.c_str());
    loadToolKeys();
    Side toMove;
    // A bad position exits with 1, while wrong arguments exit with 2.
    if (!loadToolPosition(args[0], toMove)) return 1;

    ToolHost h;
    // The host is a local object, so its pointer is registered just for the search and cleared
    // before h goes out of scope.
    setHost(&h);
    const auto start = std::chrono::steady_clock::now();
    const ThinkResult r = think(toMove, in);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    setHost(nullptr);

    // Both outcomes end here with exit code 0, before r.move is read: they count as answers, not
    // as errors of the tool.
    switch (r.outcome) {
    case ThinkOutcome::NoMove: std::printf("no move\n"); return 0;
    case ThinkOutcome::Discarded: std::printf("discarded\n"); return 0;
    default: break;
    }
    // A forced move is labelled as the only move even when fromBook is set as well.
    std::printf("move %s%s%s%s\n", squareNames[r.move.from], r.move.captureCount ? "x" : "-",
                squareNames[r.move.to],
                r.outcome == ThinkOutcome::SingleMove ? " (only move)" : r.fromBook ? " (opening lines)" : "");
    // The score is printed at half its internal value, cut toward zero: 7 gives 3 and -7 gives -3.
    // searchInfoLines below gets the unhalved value.
    std::printf("score %d\ndepth %d\nnodes %d\nseconds %.3f\nnodes/s %.0f\n", lastScore / 2, searchDepth,
                nodeCount, seconds, seconds > 0 ? nodeCount / seconds : 0.0);
    for (const auto& line : searchInfoLines(lastScore, false, 0)) std::printf("  %s\n", line.c_str());
    return 0;
}

const EngineToolCommand registered{"think", "think FEN [depth N | level N | time S]", runThink};

}  // namespace
