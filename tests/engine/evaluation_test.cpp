// evaluate: king value, early return, clamps, last-move test, ending terms and drawish scaling;
// and the choice of phase, man table and formation flags.
#include <string>
#include <vector>

#include "engine/board.h"
#include "evaluation_fixture.h"

namespace {

// A position with the given counts: white men from 50 down, black men from 1 up, kings between.
std::string fenWith(int wm, int bm, int wk, int bk) {
    std::string w = "W:W", b = ":B";
    int s = 50;
    for (int i = 0; i < wm; ++i) w += std::to_string(s--) + ",";
    int t = 1;
    for (int i = 0; i < bm; ++i) b += std::to_string(t++) + ",";
    for (int i = 0; i < wk; ++i) w += "K" + std::to_string(s--) + ",";
    for (int i = 0; i < bk; ++i) b += "K" + std::to_string(t++) + ",";
    if (w.back() == ',') w.pop_back();
    if (b.back() == ',') b.pop_back();
    return w + b;
}

TEST_F(EvaluationTest, KingValueByPiecesAndLoneKing) {
    const struct {
        int wm, bm, wk, bk, king;
    } cases[] = {
        {16, 16, 1, 1, 520},  // 34 pieces > 31
        {15, 15, 1, 1, 520},  // 32
        {15, 14, 1, 1, 580},  // 31
        {11, 11, 1, 1, 580},  // 24
        {11, 10, 1, 1, 620},  // 23
        {5, 5, 1, 1, 620},    // 12
        {5, 4, 1, 1, 660},    // 11
        {5, 5, 1, 0, 690},    // 11 pieces, one king on the board: 30 more
        {6, 5, 0, 1, 650},    // 12
        {16, 16, 0, 1, 550},
    };
    for (const auto& c : cases) {
        place(fenWith(c.wm, c.bm, c.wk, c.bk).c_str());
        evaluate(White, -32000, 32000);
        EXPECT_EQ(kingValue, c.king) << c.wm << " " << c.bm << " " << c.wk << " " << c.bk;
    }
}

TEST_F(EvaluationTest, EarlyReturnAtExactly185OutsideTheWindow) {
    // White a man down at an odd ply: material -200, returned bare when -200 <= alpha - 185.
    place(fenWith(19, 20, 0, 0).c_str());
    positionalSum = 10;  // makes the full evaluation differ from the material
    currentPly = 1;
    EXPECT_TRUE(terms(White, -15, 100).earlyReturn);
    EXPECT_EQ(evaluate(White, -15, 100), -200);
    const EvaluationTerms full = terms(White, -16, 100);
    EXPECT_FALSE(full.earlyReturn);
    EXPECT_EQ(full.positional, 20);
    // At an even ply the test is against beta, for the side a man up.
    currentPly = 2;
    EXPECT_TRUE(terms(Black, -100, 15).earlyReturn);
    EXPECT_FALSE(terms(Black, -100, 16).earlyReturn);
    EXPECT_FALSE(terms(Black, -15, 100).earlyReturn);  // alpha is not looked at on even plies
}

TEST_F(EvaluationTest, CentreClampOnlyWhileMorePiecesThanTheLastThreshold) {
    place("W:W45:B1");
    gamePhase = 3;
    tempoWeights[2] = tempoWeights[3] = 100;
    tempoSum = 1;
    currentPly = 2;
    ASSERT_EQ(terms(White).shots, 0);
    EXPECT_EQ(evaluate(White, -32000, 32000), 85);  // 2 pieces: only the general clamp
    phaseThresholds[2] = 1;
    EXPECT_EQ(evaluate(White, -32000, 32000), 45);  // now more than the threshold
}

TEST_F(EvaluationTest, LastMoveTest) {
    const struct {
        const char* fen;
        int to;
        int ply;
        int expected;
    } cases[] = {
        {"W:W28:B33", 28, 3, -100},  // 33 can take the man just moved, jumping to 22
        {"W:W28:B33", 28, 4, 100},
        {"W:W28:B33", 28, 2, 0},     // never at ply 2 (as in staticEvaluation)
        {"W:W28:BK33", 28, 3, 0},    // an enemy king there does not count (codes differ by 3)
        {"W:W22,28:B33", 28, 3, 0},  // the square beyond is occupied
        {"W:WK28:B", 28, 3, -100},   // a white king with an empty square on each side: codes 2 and 0
        {"W:W46:B41", 46, 3, 0},     // off-board neighbours never count
        {"W:W28:B33", 0, 3, 0},      // no move made
    };
    for (const auto& c : cases) {
        place(c.fen);
        madeMoveTo = std::uint8_t(c.to);
        currentPly = c.ply;
        EXPECT_EQ(terms(White).lastMove, c.expected) << c.fen << " ply " << c.ply;
    }
}

TEST_F(EvaluationTest, RootMoveAndTwoManEndingTerms) {
    place("W:W40,K1:B6,K50,K49");
    gamePhase = 3;
    currentPly = 2;
    const struct {
        int piece;
        Side side;
        int expected;
    } cases[] = {{WhiteMan, White, 30}, {WhiteMan, Black, -30}, {BlackMan, Black, 30},
                 {BlackMan, White, -30}, {WhiteKing, White, 0}};
    for (const auto& c : cases) {
        rootMovePiece = std::int8_t(c.piece);
        EXPECT_EQ(terms(c.side).rootMove, c.expected) << c.piece << " " << int(c.side);
    }
    gamePhase = 2;
    EXPECT_EQ(terms(White).rootMove, 0);
    setSums(White);
    EXPECT_EQ(terms(White).kingsEnding, 25 * tempoSum);
    EXPECT_NE(tempoSum, 0);
}

TEST_F(EvaluationTest, DrawishEndingRows) {
    const struct {
        int wm, bm, wk, bk, divisor;
    } cases[] = {
        {0, 0, 3, 1, 8}, {0, 0, 2, 2, 8}, {0, 0, 1, 3, 8},  // rule 1
        {0, 0, 1, 1, 8}, {2, 0, 1, 1, 8}, {0, 2, 1, 1, 8},  // rules 2, 3
        {1, 0, 2, 1, 8}, {0, 1, 2, 1, 8}, {0, 1, 1, 2, 8}, {1, 0, 1, 2, 8},  // rules 4 to 7
        {2, 1, 1, 1, 4}, {1, 2, 1, 1, 4},                   // rules 8, 9
        {0, 0, 2, 1, 4}, {1, 1, 2, 1, 4}, {0, 0, 1, 2, 4}, {1, 1, 1, 2, 4},  // rules 10, 11
        {0, 0, 3, 2, 1},                                    // three kings against two: not scaled
        {3, 0, 1, 1, 1}, {2, 2, 1, 1, 1},                   // five pieces matching no row
        {2, 0, 2, 1, 1},                                    // two men and two kings against one
        {2, 0, 0, 1, 1}, {0, 0, 1, 0, 1},                   // a colour without a king
        {2, 1, 2, 1, 1},                                    // six pieces
    };
    for (const auto& c : cases) {
        place(fenWith(c.wm, c.bm, c.wk, c.bk).c_str());
        currentPly = 2;
        EXPECT_EQ(terms(White).endingDivisor, c.divisor) << c.wm << " " << c.bm << " " << c.wk << " " << c.bk;
    }
}

TEST_F(EvaluationTest, DrawishScalingTruncatesTowardZero) {
    gamePhase = 3;
    currentPly = 2;
    tempoWeights[3] = 1;
    place("W:WK23,K28:BK31,K32");  // rule 1: two kings each, material 0
    positionalSum = 0;
    tempoSum = -7;
    EXPECT_EQ(evaluate(White, -32000, 32000), 0);
    tempoSum = -9;
    EXPECT_EQ(evaluate(White, -32000, 32000), -1);
    place("W:WK23,K28:BK31");  // rule 10: material 660 (three kings: no lone-king bonus)
    positionalSum = 0;
    tempoSum = 0;
    EXPECT_EQ(evaluate(White, -32000, 32000), 165);
    EXPECT_EQ(evaluate(Black, -32000, 32000), -165);
}

TEST_F(EvaluationTest, StaticEvaluationUsesFullWindowAtPlyTwo) {
    place(fenWith(20, 10, 0, 0).c_str());
    madeMoveTo = 50;
    currentPly = 7;
    const int value = staticEvaluation(White);
    EXPECT_EQ(currentPly, 2);
    EXPECT_GT(value, 10 * manValue);  // the full evaluation, not a bare early return
    EXPECT_EQ(value, evaluate(White, -32000, 32000));
}

TEST_F(EvaluationTest, PhaseTableAndFormationFlags) {
    for (int t = 0; t < manTableCount; ++t) manSquareTables[t][1] = std::uint8_t(t + 1);
    const struct {
        int wm, bm, phase;
    } phases[] = {{16, 16, 0}, {16, 15, 1}, {12, 12, 1}, {12, 11, 2}, {6, 6, 2}, {6, 5, 3}};
    for (const auto& c : phases) {
        place(fenWith(c.wm, c.bm, 2, 0).c_str());  // kings do not count
        formationFlags[0] = formationFlags[1] = 0;
        choosePhaseAndManTable();
        EXPECT_EQ(gamePhase, c.phase) << c.wm + c.bm << " men";
        EXPECT_EQ(manSquareTable[1], c.phase + 1) << c.wm + c.bm << " men";
    }

    // Variant 1: the white list holds 46..50 and two slots that never count; black 1..5.
    const std::int8_t white1[7] = {46, 47, 48, 49, 50, 0, 51};
    const std::int8_t black1[7] = {1, 2, 3, 4, -1, 0, 0};
    std::memcpy(variant1WhiteSquares, white1, 7);
    std::memcpy(variant1BlackSquares, black1, 7);
    const std::int8_t white2[7] = {46, 47, 48, 49, 50, 45, 44};
    const std::int8_t black2[7] = {1, 2, 3, 4, 5, 6, 7};
    std::memcpy(variant2WhiteSquares, white2, 7);
    std::memcpy(variant2BlackSquares, black2, 7);

    place(fenWith(20, 20, 0, 0).c_str());  // every listed square held: 9 of variant 1, 14 of variant 2
    choosePhaseAndManTable();
    EXPECT_EQ(manSquareTable[1], 1);  // table chosen with the flags of the previous think (none)
    EXPECT_EQ(formationFlags[0], 1);
    EXPECT_EQ(formationFlags[1], 0);  // variant 2 is only tested without variant 1
    choosePhaseAndManTable();
    EXPECT_EQ(manSquareTable[1], 5);  // now table 4

    variant1BlackSquares[3] = 0;  // 8 of 14: not enough
    choosePhaseAndManTable();
    EXPECT_EQ(manSquareTable[1], 5);
    EXPECT_EQ(formationFlags[0], 0);
    EXPECT_EQ(formationFlags[1], 1);
    choosePhaseAndManTable();
    EXPECT_EQ(manSquareTable[1], 7);  // table 6

    place(fenWith(12, 11, 0, 0).c_str());  // phase 2 keeps the flags
    choosePhaseAndManTable();
    EXPECT_EQ(manSquareTable[1], 3);
    EXPECT_EQ(formationFlags[1], 1);
}

}  // namespace
