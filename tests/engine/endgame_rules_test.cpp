// The fixed endgame rules, each in both colours (the mirrored position with the other side).
#include <gtest/gtest.h>

#include <cstring>

#include "engine/board.h"
#include "engine/egdb.h"
#include "engine/endgame_rules.h"
#include "engine/fen.h"

namespace {

struct RuleCase {
    const char* fen;
    Side side;
    int ply;
    int expected;
};

class EndgameRules : public ::testing::Test {
protected:
    void SetUp() override {
        clear();
        setEndgameTablesAvailable(true);
    }
    void TearDown() override {
        clear();
        setEndgameTablesAvailable(false);
    }
    static void clear() {
        std::memset(doppTable, 0, sizeof doppTable);
        std::memset(ppodTable, 0, sizeof ppodTable);
    }
    // Sets a table value for the position given as White to move.
    static void setValue(EndgameTable t, const char* fen, std::int8_t v) {
        ASSERT_TRUE(readFen(fen)) << fen;
        const std::int32_t i = endgameIndex(t, board, White);
        ASSERT_GE(i, 0) << fen;
        endgameTableData(t)[i] = v;
    }
    template <typename Rule>
    static void check(Rule rule, const RuleCase* cases, std::size_t n) {
        for (std::size_t k = 0; k < n; ++k) {
            const RuleCase& c = cases[k];
            ASSERT_TRUE(readFen(c.fen)) << c.fen;
            EXPECT_EQ(rule(c.side, c.ply), c.expected) << c.fen << " side " << int(c.side) << " ply " << c.ply;
        }
    }
};

TEST_F(EndgameRules, KingManAgainstTwoMen) {
    setValue(EndgameTable::dopp, "W:WK46:B3,8", 5);     // the king alone wins
    setValue(EndgameTable::dopp, "W:WK46:B3,13", -4);   // the king alone loses
    const RuleCase cases[] = {
        {"W:WK46,30:B3,8", White, 1, 31000},
        {"W:WK46,30:B3,8", Black, 2, -31000},
        {"B:W43,48:BK5,21", Black, 1, 31000},   // the colour mirror, Black to move
        {"B:W43,48:BK5,21", White, 2, -31000},
        {"W:WK46,41:B3,8", White, 1, 0},        // the man on its king's diagonal
        {"W:WK46,30:B3,24", White, 1, 0},       // the man touches an enemy man (table 0 too)
        {"W:WK46,30:B3,13", White, 1, 0},       // lost without the man: no conclusion
        {"W:WK46,30:B3,9", White, 1, 0},        // table draw
        {"W:WK46,K30:B3,8", White, 1, 0},       // other material
    };
    check(evalKingManVsTwoMen, cases, std::size(cases));
    setValue(EndgameTable::dopp, "W:WK46:B3,24", 5);
    check(evalKingManVsTwoMen, cases + 5, 1);
    setEndgameTablesAvailable(false);
    ASSERT_TRUE(readFen("W:WK46,30:B3,8"));
    EXPECT_EQ(evalKingManVsTwoMen(White, 1), 0);
}

TEST_F(EndgameRules, TwoMenAgainstKingMan) {
    setValue(EndgameTable::ppod, "W:W31,36:BK5", -4);
    setValue(EndgameTable::ppod, "W:W31,37:BK5", 7);
    const RuleCase cases[] = {
        {"W:W31,36:B20,K5", White, 1, -31000},
        {"W:W31,36:B20,K5", Black, 2, 31000},
        {"B:W31,K46:B15,20", Black, 1, -31000},  // mirrored
        {"B:W31,K46:B15,20", White, 2, 31000},
        {"W:W31,36:B23,K5", White, 1, 0},        // the man on the king's diagonal
        {"W:W31,36:B27,K5", White, 1, 0},        // the man touches a man of the mover
        {"W:W31,37:B20,K5", White, 1, 0},        // the two men win against the king alone
    };
    check(evalTwoMenVsKingMan, cases, std::size(cases));
}

TEST_F(EndgameRules, KingToMoveAgainstThreeMen) {
    const RuleCase cases[] = {
        {"W:WK35:B1,6,11", White, 1, 31000},   // rule A
        {"W:WK35:B1,6,11", Black, 2, -31000},
        {"B:W40,45,50:BK16", Black, 1, 31000},  // mirrored: white men, black king
        {"B:W40,45,50:BK16", White, 2, -31000},
        {"W:WK36:B5,10,15", White, 1, 31000},  // rule B
        {"B:W36,41,46:BK15", Black, 1, 31000},
        {"W:WK40:B1,6,11", White, 1, 0},       // 40 shares a diagonal with 1
        {"W:WK35:B1,6,22", White, 1, 0},       // a man too far for rule A
        {"W:WK38:B1,6,11", White, 1, 0},       // 16, below 11, lies on the king's diagonal
    };
    check(evalKingToMoveVsThreeMen, cases, std::size(cases));
}

TEST_F(EndgameRules, ThreeMenToMoveAgainstKing) {
    const RuleCase cases[] = {
        {"B:WK9:B2,7,12", White, 2, 31000},    // rule 2: the king on diagonal 4
        {"B:WK9:B2,7,12", Black, 1, -31000},
        {"W:W39,44,49:BK42", White, 1, -31000},  // mirrored: white men to move
        {"W:W39,44,49:BK42", Black, 2, 31000},
        {"B:WK3:B2,7,12", White, 2, 0},        // no rule holds
        {"B:WK50:B1,2,6", White, 2, 31000},    // rule 1
        {"B:WK50:B5,10,15", White, 2, 31000},  // rule 3
        // A man next to the king may take it: 2x11 here. No conclusion.
        {"B:WK7:B1,2,6", White, 2, 0},
    };
    check(evalThreeMenToMoveVsKing, cases, std::size(cases));
}

struct SureWinCase {
    const char* fen;
    int men;
    Side kings;
    int expected;
};

TEST(SureKingWin, Configurations) {
    const SureWinCase cases[] = {
        {"W:WK1:B4,5,10", 3, White, 30000},
        {"W:WK1:B4,5,12", 3, White, 0},       // 12 has diagonalDown 6
        {"W:W46,47,41:BK50", 3, Black, -30000},
        {"W:W46,47,39:BK50", 3, Black, 0},
        {"W:WK1:B5,15", 2, White, 30000},
        {"W:WK1:B5,14", 2, White, 0},         // edge case R: 5 on the edge, 10 empty, 14 a man
        {"W:W36,46:BK50", 2, Black, -30000},
        {"W:W37,46:BK50", 2, Black, 0},       // mirrored edge case R (37 two steps from 46)
        {"W:WK1,46:B4,5", 2, White, 30000},   // a white man low enough
        {"W:WK1,35:B4,5", 2, White, 0},       // a white man with diagonalDown 7
        {"W:WK1,K45:B4,5", 2, White, 0},      // both squares of configuration 1 taken
        {"W:WK1:B4,5,9,10", 4, White, 0},     // too many men for configuration 1
        {"W:WK35:B3,4,10,15", 4, White, 30000},  // configuration 2
        {"W:WK35:B3,4,10,15", 4, Black, 0},
        {"W:WK35:B4,5,9,10", 4, White, 0},    // 5 taken with 4 men
        {"W:WK2:B5,9,10,15", 4, White, 0},    // configuration 2: 5 must be empty with 4 men
        {"W:WK25:B4,5,10", 3, White, 30000},  // configuration 3
        {"W:WK25:B4,5,9", 3, White, 0},       // 9 has diagonalDown 8
        {"W:WK26:B1,2,6", 3, White, 30000},   // configuration 4
        {"W:WK36:B1,2,6", 3, White, 30000},   // configuration 5
        {"W:WK36:B1,2,6,7", 4, White, 0},     // 4 men, and 1, 2, 6 are not empty
        {"W:WK36:B7,11,12,16", 4, White, 30000},
    };
    for (const SureWinCase& c : cases) {
        ASSERT_TRUE(readFen(c.fen)) << c.fen;
        EXPECT_EQ(isSureKingWin(c.men, c.kings), c.expected) << c.fen;
    }
}

}  // namespace
