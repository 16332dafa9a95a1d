// enginetool shots FEN: the shot value for the side to move and the table row that gave it.
#include <cstdio>

#include "enginetool.h"
#include "engine/board.h"
#include "engine/movegen.h"
#include "engine/shots.h"

namespace {

int runShots(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: enginetool shots FEN\n");
        return 2;
    }
    unsigned char side = White;
    if (!loadToolPosition(args[0], side)) return 1;
    if (pieceCount[WhiteKing] + pieceCount[BlackKing] > 0) {
        std::fprintf(stderr, "enginetool: the shot tables hold kingless positions only\n");
        return 1;
    }
    currentPly = 1;  // the side asked is the side to move
    const int value = detectShots(side);
    const int row = findShotRow(side, board);
    if (value == 0) std::printf("shot 0\n");
    else std::printf("shot %d row %d\n", value, row);
    return 0;
}

const EngineToolCommand registered{"shots", "shots FEN", runShots};

}  // namespace
