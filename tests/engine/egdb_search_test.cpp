// A search of a position with four pieces returns what the endgame tables say.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/board.h"
#include "engine/egdb.h"
#include "engine/enginefiles.h"
#include "engine/fen.h"
#include "engine/think.h"

namespace {

struct SearchCase {
    const char* fen;
    EndgameTable table;  // of the position, the side to move first
    int value;           // read from the generated table, checked here first
};

TEST(EgdbSearch, FourPieceSearchGivesTheTableResult) {
    engineFolder = PROGRAM_DIR;
    endgameLoaded = false;  // the search reads the tables at its first node with four pieces
    const SearchCase cases[] = {
        {"W:WK8,K23,K45:BK2", EndgameTable::dddod, 15},
        {"B:WK8,K23,K45:BK2", EndgameTable::doddd, 0},
        {"W:WK6,K13,K28:BK1", EndgameTable::dddod, 9},
        {"W:WK2,K5,K8:BK1", EndgameTable::dddod, 0},
        {"W:WK2:BK18,K35,K45", EndgameTable::doddd, -14},
        {"B:WK2:BK18,K35,K45", EndgameTable::dddod, 3},
    };
    for (const SearchCase& c : cases) {
        const std::optional<Side> toMove = readFen(c.fen);
        ASSERT_TRUE(toMove) << c.fen;
        sideToMove = *toMove;
        ThinkInputs inputs;
        inputs.fixedDepth = 3;
        const ThinkResult result = think(sideToMove, inputs);
        ASSERT_TRUE(endgameLoaded);
        ASSERT_TRUE(endgameTableAvailable(c.table));
        EXPECT_EQ(endgameValue(c.table, sideToMove, 1), c.value) << c.fen;
        ASSERT_EQ(result.outcome, ThinkOutcome::Chosen) << c.fen;
        // The root is not probed; its best child is, one ply later, on the same scale.
        EXPECT_EQ(lastScore, endgameScore(c.value, 1)) << c.fen;
    }
}

}  // namespace
