// Positions with a known winning combination (a shot of two or more men, or a man through to the
// king row), each checked beforehand by an independent material search: think at a fixed depth
// finds the winning first move at depth 6.
#include "search_fixture.h"
#include "engine/positional_sums.h"
#include "engine/searchstate.h"

namespace {

struct Tactic {
    const char* fen;
    const char* move;
};

const Tactic tactics[] = {
    {"W:W34,35,37,38,39,40,42,43,44,45,46,47,48,49,50:B1,2,3,4,5,6,7,8,10,11,12,13,14,15,19,23,25,26", "34-30"},
    {"B:W28,30,34,35,38,41,42,43,45,46,47,48,50:B1,2,4,5,6,7,8,9,10,11,13,14,15,17,19,36,K49", "19-24"},
    {"W:W26,30,32,34,35,36,38,39,40,43,44,45,46,50:B2,3,4,5,6,7,9,10,11,13,15,18,19,20,25", "30-24"},
    {"B:W26,32,33,36,37,39,40,41,42,43,44,45,46,47,48,50:B1,2,3,4,5,6,7,8,10,12,13,16,23,28", "12-18"},
    {"W:W31,32,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50:B1,2,3,4,5,6,7,8,9,10,11,12,14,15,16,21,23,24", "32-27"},
    {"B:W22,27,30,32,33,35,36,37,39,40,41,42,43,44,45,46,47,48,49,50:B1,2,3,4,5,6,7,8,9,10,11,12,13,14,16,19,20,21,23,24", "23-28"},
    {"W:W16,31,32,34,35,36,37,38,39,40,42,43,44,45,46,47,48,49,50:B1,2,3,4,5,6,7,8,9,10,11,13,14,19,20,22,23,25", "34-30"},
    {"W:W26,31,34,35,37,38,39,40,41,43,44,45,46,47,48,49,50:B1,2,3,4,5,6,7,8,10,11,13,14,15,16,17,23,25", "34-30"},
    {"B:WK25,31,35,36,37,38,39,40,42,43,44,45,46,47,48,49:B1,2,3,5,6,7,8,11,16", "5-10"},
};

class TacticsTest : public SearchTest {};

TEST_F(TacticsTest, FindsTheWinningFirstMove) {
    for (const Tactic& t : tactics) {
        const Side side = place(t.fen);
        const ThinkResult r = think(side, depthInputs(6));
        ASSERT_TRUE(r.playable()) << t.fen;
        EXPECT_EQ(moveText(r.move), t.move) << t.fen << " score " << lastScore;
        EXPECT_GT(lastScore - rootEval, 150) << t.fen;  // material won
    }
}

TEST_F(TacticsTest, NoMoveInsideTheHorizonLosesButAtTheHorizonIsEvaluated) {
    // Black to move has no move (its man on 5 is blocked by white men on 10 and 14... and 9).
    place("B:W9,10,14,40:B5");
    sideToMove = White;  // the search runs for White, Black moves at the even plies
    rootSide = White;
    rootOpponent = Black;
    rootPieceCodes[0] = WhiteMan, rootPieceCodes[1] = BlackMan, rootPieceCodes[2] = WhiteKing, rootPieceCodes[3] = BlackKing;
    for (auto& c : capturePlies) c = 0;
    rootReduction = 0;
    promotionExtension = 0;
    positionalSum = initPieceSquareSum(White);
    tempoSum = initTempoSum(White);
    countZones(White);
    computeHashKeys();
    searchDepth = 6;
    EXPECT_EQ(searchMin(-32000, 32000, 2), 32000 - 2);
    searchDepth = 1;  // ply 2 lies beyond the horizon: a static value
    const int v = searchMin(-32000, 32000, 2);
    EXPECT_LT(v, 30000);
    EXPECT_GT(v, 0);
}

}  // namespace
