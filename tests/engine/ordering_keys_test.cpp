// Ordering keys: transposition move, killers, alpha moves, the previous principal variation and
// the root scores; the killer store and the seeding from the principal variation.
#include "search_fixture.h"
#include "engine/ordering.h"
#include "engine/pv.h"
#include "engine/searchstate.h"

namespace {

Move mv(int from, int to, std::initializer_list<int> captured = {}) {
    Move m{};
    m.from = std::uint8_t(from);
    m.to = std::uint8_t(to);
    for (int c : captured) m.captured[m.captureCount++] = std::uint8_t(c);
    return m;
}

class OrderingTest : public ::testing::Test {
protected:
    void SetUp() override {
        allocMoveLists();
        resetKillerMoves();
        resetAlphaMoves();
        hashMove[0] = hashMove[1] = 0;
        pvOrdering = 0;
        clearPv();
        searchDepth = 12;
    }
    // Fills the list of ply with the moves (in generation order).
    static void fill(int ply, std::initializer_list<Move> moves) {
        currentPly = ply;
        moveCounts[ply] = 0;
        for (const Move& m : moves) moveLists[ply][moveCounts[ply]++] = m;
    }
    static std::string order(int ply) {
        std::string s;
        for (int i = 0; i < moveCounts[ply]; ++i)
            s += (i ? " " : "") + std::to_string(moveLists[ply][i].from) + "-" + std::to_string(moveLists[ply][i].to);
        return s;
    }
    static bool keysCleared(int ply) {
        for (int i = 0; i < moveCounts[ply]; ++i)
            if (moveLists[ply][i].orderScore != 0) return false;
        return true;
    }
    static void killer(int ply, int slot, const Move& m) {
        killerMoves[ply][slot] = m;
        killerMoves[ply][slot].orderScore = 0;
    }
};

TEST_F(OrderingTest, TranspositionMoveThenKillerThenAlphaMove) {
    fill(5, {mv(31, 26), mv(31, 27), mv(32, 27), mv(32, 28), mv(33, 28), mv(33, 29)});
    hashMove[0] = 33, hashMove[1] = 28;
    killer(5, 0, mv(32, 27));
    alphaMoves[5] = mv(31, 27);
    orderPlainList(moveCounts[5]);
    EXPECT_EQ(order(5), "33-28 32-27 31-27 31-26 32-28 33-29");
    EXPECT_TRUE(keysCleared(5));
}

TEST_F(OrderingTest, TranspositionMoveEqualToKillerEndsThePasses) {
    fill(5, {mv(31, 26), mv(31, 27), mv(32, 27), mv(32, 28)});
    hashMove[0] = 32, hashMove[1] = 28;
    killer(5, 0, mv(32, 28));
    killer(3, 0, mv(31, 27));  // would be used by the next pass
    orderPlainList(moveCounts[5]);
    EXPECT_EQ(order(5), "32-28 31-26 31-27 32-27");
}

TEST_F(OrderingTest, KillersOfTwoPliesEarlierAndAlphaMovesTwoPliesLater) {
    fill(5, {mv(31, 26), mv(31, 27), mv(32, 27), mv(32, 28), mv(33, 28)});
    killer(5, 0, mv(40, 35));  // not in the list
    killer(3, 1, mv(32, 28));
    alphaMoves[7] = mv(33, 28);
    alphaMoves[5] = mv(31, 27);  // rewritten by the later pass
    orderPlainList(moveCounts[5]);
    EXPECT_EQ(order(5), "32-28 33-28 31-26 31-27 32-27");
}

TEST_F(OrderingTest, CaptureListIgnoresKillerSlotZero) {
    fill(5, {mv(28, 17, {22}), mv(27, 18, {22}), mv(33, 24, {29})});
    killer(5, 0, mv(28, 17));
    killer(5, 1, mv(27, 18));
    alphaMoves[5] = mv(33, 24);
    orderCaptureList(moveCounts[5]);
    EXPECT_EQ(order(5), "27-18 33-24 28-17");
    EXPECT_TRUE(keysCleared(5));
}

TEST_F(OrderingTest, WithoutAKillerMatchTheLastPassDecides) {
    // No killer of plies 5, 3, 1 matches: the keys are those of the pass at offset 4 (alpha move
    // of ply 9), and the alpha moves of the earlier passes no longer count.
    fill(5, {mv(31, 26), mv(31, 27), mv(32, 27), mv(32, 28)});
    alphaMoves[5] = mv(31, 27);
    alphaMoves[9] = mv(32, 28);
    orderPlainList(moveCounts[5]);
    EXPECT_EQ(order(5), "32-28 31-26 31-27 32-27");
}

TEST_F(OrderingTest, NoKeysNearTheHorizon) {
    fill(10, {mv(31, 26), mv(31, 27), mv(32, 27)});
    hashMove[0] = 32, hashMove[1] = 27;
    killer(10, 0, mv(31, 27));
    orderPlainList(moveCounts[10]);  // 10 is not below depth 12 - 2
    EXPECT_EQ(order(10), "31-26 31-27 32-27");
}

TEST_F(OrderingTest, PrincipalVariationCaptureComesFirst) {
    pvOrdering = 1;
    // Below the root the entry may hold only its first captured square: further squares must
    // equal what the entry holds.
    pv[1][3] = mv(28, 10, {22, 14});
    fill(3, {mv(28, 8, {22, 12}), mv(28, 10, {23, 14}), mv(28, 10, {22, 14})});
    orderCaptureList(moveCounts[3]);
    EXPECT_EQ(moveLists[3][0].captured[0], 22);
    EXPECT_EQ(moveLists[3][0].to, 10);
    EXPECT_EQ(moveLists[3][0].orderScore, 100);
    pv[1][3] = mv(28, 17, {22});
    fill(3, {mv(27, 18, {22}), mv(28, 17, {22})});
    orderCaptureList(moveCounts[3]);
    EXPECT_EQ(order(3), "28-17 27-18");
}

TEST_F(OrderingTest, RootMovesFollowThePreviousIterationsScores) {
    fill(1, {mv(31, 26), mv(31, 27), mv(32, 27), mv(32, 28)});
    const int from[] = {31, 31, 32, 32}, to[] = {26, 27, 27, 28}, score[] = {-300, 90, 500, 40};
    for (int k = 0; k < 4; ++k) rootMoveFrom[k] = from[k], rootMoveTo[k] = to[k], rootMoveScores[k] = score[k];
    orderPlainList(moveCounts[1]);
    EXPECT_EQ(order(1), "32-27 31-27 32-28 31-26");
    EXPECT_EQ(moveLists[1][0].orderScore, 500 - 2);  // keys stay for the root reductions
}

TEST_F(OrderingTest, KillerStoreKeepsTheTwoBestScoresOfThePly) {
    const struct {
        int ply;
        int scores[3];
        int slot0, slot1;  // index of the move in each slot
    } cases[] = {
        {3, {50, 80, 60}, 1, 2},  // higher is better on odd plies
        {4, {50, 80, 60}, 0, 2},  // lower on even plies
        {5, {50, 50, 50}, 0, 1},  // an equal score changes nothing, an empty slot takes any
    };
    const Move moves[3] = {mv(31, 26), mv(32, 27), mv(33, 28)};
    for (const auto& c : cases) {
        resetKillerMoves();
        for (int k = 0; k < 3; ++k) storeKillerMove(moves[k], c.scores[k], c.ply);
        EXPECT_TRUE(sameMove(killerMoves[c.ply][0], moves[c.slot0])) << c.ply;
        if (c.slot1 >= 0) {
            EXPECT_TRUE(sameMove(killerMoves[c.ply][1], moves[c.slot1])) << c.ply;
            EXPECT_EQ(killerMoves[c.ply][1].orderScore, c.scores[c.slot1]);
        } else {
            EXPECT_EQ(killerMoves[c.ply][1].from, 0);
        }
    }
    // The move already in slot 0 changes nothing, whatever its score.
    resetKillerMoves();
    storeKillerMove(moves[0], 50, 3);
    storeKillerMove(moves[0], 900, 3);
    EXPECT_EQ(killerMoves[3][0].orderScore, 50);
    EXPECT_EQ(killerMoves[3][1].from, 0);
    // An alpha move equal to killer slot 0 is not remembered.
    storeAlphaMove(moves[0], 0, 3);
    EXPECT_EQ(alphaMoves[3].from, 0);
    storeAlphaMove(moves[1], 0, 3);
    EXPECT_TRUE(sameMove(alphaMoves[3], moves[1]));
}

TEST_F(OrderingTest, SeedingFromThePrincipalVariation) {
    pv[1][1] = mv(32, 28);
    pv[1][2] = mv(19, 23);
    pv[1][3] = mv(37, 32);
    storeKillerMove(mv(40, 35), 70, 9);
    seedKillersFromPv(300, 35);
    EXPECT_TRUE(sameMove(killerMoves[1][0], pv[1][1]));
    EXPECT_EQ(killerMoves[1][0].orderScore, 10);
    EXPECT_EQ(killerMoves[2][0].orderScore, 590);
    EXPECT_EQ(killerMoves[3][0].orderScore, 10);
    EXPECT_EQ(killerMoves[2][1].from, 0);
    for (int p = 4; p <= maxSearchPly; ++p) {
        EXPECT_EQ(killerMoves[p][0].from, 0) << p;
        EXPECT_EQ(killerMoves[p][0].orderScore, p % 2 ? -32000 : 32000) << p;
    }
    // A capture in the line empties both slots; the limit cuts the line.
    pv[1][2] = mv(23, 32, {28});
    seedKillersFromPv(300, 1);
    EXPECT_EQ(killerMoves[1][0].from, 32);
    EXPECT_EQ(killerMoves[2][0].from, 0);
    seedKillersFromPv(300, 35);
    EXPECT_EQ(killerMoves[2][0].from, 0);
    EXPECT_EQ(killerMoves[3][0].from, 37);
}

}  // namespace
