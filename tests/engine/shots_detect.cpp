// The shot detector: table choice, sign, first match, and classic shots it must recognise.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/fen.h"
#include "engine/movegen.h"
#include "engine/shot_verify.h"
#include "engine/shots.h"

namespace {

class ShotDetect : public ::testing::Test {
protected:
    void SetUp() override { allocMoveLists(); }
    static void load(const char* fen) { ASSERT_TRUE(readFen(fen).has_value()) << fen; }
    static int valueAt(int ply, Side side) {
        currentPly = ply;
        return detectShots(side);
    }
};

TEST_F(ShotDetect, QuietBoardGivesNothing) {
    load("W:W45,46,47,48,49,50:B1,2,3,4,5,6");
    for (int ply : {1, 2, 3, 4})
        for (Side side : {White, Black}) EXPECT_EQ(valueAt(ply, side), 0) << ply << " " << int(side);
}

// A White shot (41-37, 32x41, 46x26) that Black's table does not hold: it counts only when
// White is to move, and the side asked sets the sign.
TEST_F(ShotDetect, SideToMoveChoosesTableSideAskedChoosesSign) {
    load("W:W41,42,46:B31,32");
    ASSERT_EQ(findShotRow(Black, board), 0);
    EXPECT_EQ(findShotRow(White, board), 49);
    EXPECT_EQ(valueAt(1, White), 120);   // White to move, asked for White
    EXPECT_EQ(valueAt(2, Black), -120);  // White to move, asked for Black
    EXPECT_EQ(valueAt(1, Black), 0);     // Black to move: Black's table, no row
    EXPECT_EQ(valueAt(2, White), 0);
    // The mirrored board is Black's row 49.
    load("B:W19,20:B5,9,10");
    ASSERT_EQ(findShotRow(White, board), 0);
    EXPECT_EQ(findShotRow(Black, board), 49);
    EXPECT_EQ(valueAt(1, Black), 120);
    EXPECT_EQ(valueAt(2, White), -120);
    EXPECT_EQ(valueAt(3, White), 0);
}

TEST_F(ShotDetect, FirstRowInOrderWins) {
    // Rows 1 (120) and 4 (80) both hold: row 1 gives the value.
    load("W:W11,16,22:B1,2,12,13");
    EXPECT_EQ(findShotRow(White, board), 1);
    EXPECT_EQ(valueAt(1, White), 120);
    // With a white man on 13 row 1 fails; rows 3 and 4 hold, and row 3 comes first.
    load("W:W11,13,16,22:B1,2,12");
    EXPECT_EQ(findShotRow(White, board), 3);
    EXPECT_EQ(valueAt(1, White), 80);
}

TEST_F(ShotDetect, ValuesAreOnlyTheThreeGrades) {
    for (Side s : {White, Black}) {
        const ShotTable& t = shotTable(s);
        ASSERT_GT(t.rowCount, 0);
        for (int r = 0; r < t.rowCount; ++r) {
            const int v = t.rows[r].value;
            EXPECT_TRUE(v == 80 || v == 120 || v == 180) << "row " << r + 1 << " value " << v;
        }
    }
    ShotRandom rng{99};
    for (int k = 0; k < 400; ++k) {
        std::uint8_t squares[51];
        if (!fillShotPosition(ShotTerm{}, k % 2 ? Black : White, rng, squares)) continue;
        std::memcpy(board, squares, sizeof squares);
        for (int ply : {1, 2})
            for (Side side : {White, Black}) {
                const int v = valueAt(ply, side);
                const int a = v < 0 ? -v : v;
                EXPECT_TRUE(a == 0 || a == 80 || a == 120 || a == 180) << v;
            }
    }
}

// Classic shots written as game positions: the detector sees them and forced play confirms them.
struct ClassicShot {
    const char* name;
    const char* fen;
    int value;  // for the side to move
};
const ClassicShot classicShots[] = {
    {"one for two on the edge: 41-37 32x41 46x26", "W:W41,42,46,48,49:B31,32,16,17", 120},
    {"through the back row: 19-14 10x19 23x3, a king", "W:W19,20,23,28,33:B9,10,15", 180},
    {"corner shot: 11-7 2x11 16x18", "W:W11,16,33,38:B1,2,12,13,23", 120},
    {"double on the long diagonal: 20-14 9x20 25x5", "W:W19,20,25,35:B9,10,16", 180},
};

// Each shot: forced play wins at least a man, or what the value says when `winsItsValue` (80 a
// man, 120 two, 180 three or a king), and the detector answers the value.
template <size_t N>
void expectRecognised(const ClassicShot (&shots)[N], bool winsItsValue) {
    for (const auto& c : shots) {
        SCOPED_TRACE(c.name);
        const auto side = readFen(c.fen);
        ASSERT_TRUE(side.has_value()) << c.fen;
        const int gain = !winsItsValue ? shotManGain : c.value == 80 ? 1 : c.value == 120 ? 2 : 3;
        EXPECT_TRUE(shotWins(*side, 3, gain)) << "forced play does not win " << gain << ": " << c.fen;
        currentPly = 1;
        EXPECT_EQ(detectShots(*side), c.value) << c.fen << " row " << findShotRow(*side, board);
    }
}

TEST_F(ShotDetect, RecognisesClassicShots) { expectRecognised(classicShots, false); }

// Shots from games of the engine against itself, from starts the tables were not learnt from:
// forced play wins what the detector's answer says.
const ClassicShot shotsOfPlay[] = {
    {"White to move, 80, 38 men", "W:W26,27,28,32,33,34,35,37,38,39,40,41,42,43,45,46,48,49,50:B2,3,4,6,7,9,10,11,12,13,14,15,16,17,18,19,21,23,25", 80},
    {"White to move, 80, 40 men", "W:W26,30,31,32,33,34,35,37,38,39,41,42,43,44,45,46,47,48,49,50:B1,2,3,4,5,6,7,8,9,10,11,12,14,15,17,18,19,21,23,25", 80},
    {"Black to move, 80, 27 men", "B:W27,28,30,32,34,35,38,40,41,44,46,47,48,50:B2,4,5,6,11,13,14,16,17,18,19,25,26", 80},
    {"Black to move, 80, 21 men", "B:W22,25,31,34,35,39,42,43,44,45,47:B3,5,6,9,11,14,15,16,19,24", 80},
    {"White to move, 120, 40 men", "W:W26,31,32,33,34,35,36,37,38,39,40,41,43,44,45,46,47,48,49,50:B1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,23,24,25", 120},
    {"Black to move, 120, 37 men", "B:W22,23,26,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50:B1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,20,24", 120},
    {"White to move, 180, 32 men", "W:W30,32,33,35,37,38,39,40,41,43,44,45,47,48,49:B2,3,4,5,6,7,8,9,11,13,15,17,18,19,23,24,36", 180},
    {"Black to move, 180, 18 men", "B:W15,24,27,28,29,34,35,38,43,44,45,46:B1,2,5,8,9,25", 180},
};

TEST_F(ShotDetect, RecognisesShotsOfPlay) { expectRecognised(shotsOfPlay, true); }

}  // namespace
