// The knowledge terms on small boards whose values are worked out by hand.
#include "engine/eval_terms.h"
#include "engine/formations.h"
#include "evaluation_fixture.h"

namespace {

using TermsTest = EvaluationTest;

TEST_F(TermsTest, InteriorSquaresAreThoseWithFourNeighbours) {
    for (int s = 1; s <= 50; ++s) {
        const bool expected = (s >= 7 && s <= 14) || (s >= 17 && s <= 24) || (s >= 27 && s <= 34) ||
                              (s >= 37 && s <= 44);
        EXPECT_EQ(interiorSquare[s] == 1, expected) << s;
    }
}

// The side to move gets the factor 1.5; side itself only gives the sign.
TEST_F(TermsTest, BreakthroughOfAManOnSix) {
    // White half 80 (75 for the free square 1 and 5 for the open corner road), Black half 5:
    // 75, doubled and clamped to 120, half as much again for White to move.
    const struct {
        const char* fen;
        Side side;
        int ply;
        int expected;
    } cases[] = {
        {"W:W6:B", White, 1, 180}, {"W:W6:B", White, 2, 120},  {"W:W6:B", Black, 2, -180},
        {"W:W6:B", Black, 1, -120},
        {"W:W6:B1", White, 1, 0},   // 1 occupied: no run, the two corner roads cancel
        {"W:W:B45", Black, 1, 180}, {"W:W:B45", White, 1, -120},  // the mirror for Black
        {"W:W6,7,8,9,10:B", White, 1, 180},  // far above the clamp before the factor
        {"W:W6,7,8,9,10:B", White, 2, 120},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(readFen(c.fen));
        currentPly = c.ply;
        EXPECT_EQ(evalBreakthrough(c.side), c.expected) << c.fen << " side " << int(c.side) << " ply " << c.ply;
    }
}

TEST_F(TermsTest, OutpostValues) {
    const struct {
        const char* fen;
        int expected;
    } cases[] = {
        {"W:W24:B", 66},            // r = d = 0: 67, halved to 33 without a black man on 25
        {"W:W24:B25", 90},          // 67 kept whole with 25 held by Black, doubled, clamped
        {"W:W24:B19", -50},         // an attacker and no supporter: r < 0, d = 1
        {"W:W24,40,45:B19", 60},    // two supporters against one: r = 1, d = 1 -> 60, halved
        {"W:W24,30:B", 0},          // 30 occupied: no outpost
        {"W:W23:B", 0},             // not on the outpost square
        {"W:W:B27", -66},           // Black's outpost, the mirror of the first case
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(readFen(c.fen));
        currentPly = 2;
        EXPECT_EQ(evalOutposts(White), c.expected) << c.fen;
        EXPECT_EQ(evalOutposts(Black), -c.expected) << c.fen;
    }
}

TEST_F(TermsTest, ManStructureThreatsAndTheOutpostException) {
    const struct {
        const char* fen;
        int expected;
        const char* why;
    } cases[] = {
        // White 21: no backing (-11), the black man on 16 jumps it to 27 (-50), 17 free (+2);
        // the edge man on 16 has no terms of its own.
        {"W:W21:B16", -59, "a man that can be jumped at once"},
        // White 24 with a black man on 20: the outpost is exempt from the -50; the black man on 20
        // is itself exposed to 24 (its half is -59 against White's -12).
        {"W:W24:B20", 47, "the exception on 24"},
        // The same shape one file to the left: both men hang, the halves cancel.
        {"W:W23:B19", 0, "mutual threat"},
        // The same for Black on 27, the mirrored exempt square.
        {"W:W31:B27", -47, "the exception on 27"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(readFen(c.fen));
        EXPECT_EQ(evalManStructure(White), c.expected) << c.fen << ": " << c.why;
        EXPECT_EQ(evalManStructure(Black), -c.expected) << c.fen << ": " << c.why;
    }
}

TEST_F(TermsTest, HangingFormationCostsDoubleInTheEnding) {
    // White 28 carries 22 and 23 with nothing behind it and 18 empty.
    ASSERT_TRUE(readFen("W:W22,23,28:B"));
    gamePhase = 2;
    const int middle = evalManStructure(White);
    gamePhase = 3;
    EXPECT_EQ(evalManStructure(White), middle - 18);
}

TEST_F(TermsTest, FormationItemsByPhase) {
    const struct {
        const char* fen;
        int phase;
        int expected;
    } cases[] = {
        {"W:W18:B", 0, -76},  // a white man gone forward to 18 in the opening: -38, doubled
        {"W:W18:B", 1, -76},
        {"W:W18:B", 2, 0},    // the opening items are skipped from the pre-ending on
        {"W:W:B33", 0, 76},   // the mirrored black man
        // The pre-ending squeeze: White 42, 36 against 31, 27, 26 with the squares behind free
        // (+40), less Black's man on 26 seen as a white man on 25 by the mirror (-19).
        {"W:W42,36:B31,27,26", 2, 42},
        {"W:W42,36:B31,27,26", 1, -38},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(readFen(c.fen));
        gamePhase = std::uint8_t(c.phase);
        currentPly = 1;
        EXPECT_EQ(evalFormations(White), c.expected) << c.fen << " phase " << c.phase;
        EXPECT_EQ(evalFormations(Black), -c.expected) << c.fen << " phase " << c.phase;
    }
}

}  // namespace
