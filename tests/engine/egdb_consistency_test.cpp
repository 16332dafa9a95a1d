// The generated endgame tables against the rules: every stored value must be what one move of
// look-ahead gives from the values of the successors, and a few results worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>

#include "engine/board.h"
#include "engine/egdb.h"
#include "engine/enginefiles.h"
#include "engine/fen.h"
#include "engine/makemove.h"
#include "engine/movegen.h"

namespace {

class EgdbTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engineFolder = PROGRAM_DIR;
        loadEndgameDatabases();
        allocMoveLists();
    }
    static void TearDownTestSuite() {
        for (int t = 0; t < endgameTableCount; ++t)
            std::memset(endgameTableData(EndgameTable(t)), 0, std::size_t(endgameTableInfo[t].size));
        setEndgameTablesAvailable(false);
        engineFolder.clear();
    }
    void SetUp() override {
        for (int t = 0; t < endgameTableCount; ++t)
            ASSERT_TRUE(endgameTableAvailable(EndgameTable(t))) << endgameTableInfo[t].fileName;
    }

    // The value the position on `board` (White to move) must hold, from its successors.
    static int lookAhead() {
        countPieces();
        currentPly = 1;
        const int n = collectMoves(White);
        if (n == 0) return -1;
        int fastestWin = 1000, slowestLoss = -1;
        bool draw = false;
        SavedState saved;
        saveState(saved);
        for (int k = 0; k < n; ++k) {
            makeMove(k);
            int v;  // the successor's value for Black, who moves there
            if (pieceCount[BlackMan] + pieceCount[BlackKing] == 0) {
                v = -1;
            } else {
                const auto t = endgameTableFor(
                    {pieceCount[BlackMan], pieceCount[BlackKing], pieceCount[WhiteMan], pieceCount[WhiteKing]});
                EXPECT_TRUE(t.has_value());
                const std::int32_t j = t ? endgameIndex(*t, board, Black) : -1;
                EXPECT_GE(j, 0);
                v = j >= 0 ? endgameTableData(*t)[j] : 0;
            }
            restoreState(saved);
            if (v < 0)
                fastestWin = std::min(fastestWin, v == -1 ? 1 : 1 - v);
            else if (v > 0)
                slowestLoss = std::max(slowestLoss, v + 1);
            else
                draw = true;
        }
        if (fastestWin < 1000) return fastestWin;
        if (draw) return 0;
        return -slowestLoss;
    }

    // The colour mirror of `board` with Black to move must read the same value.
    static int mirroredProbe(EndgameTable t) {
        std::uint8_t mirrored[51];
        mirrored[0] = OffBoard;
        for (int s = 1; s <= 50; ++s) {
            const std::uint8_t c = board[51 - s];
            mirrored[s] = c == Empty ? Empty : isWhitePiece(c) ? std::uint8_t(c + 2) : std::uint8_t(c - 2);
        }
        std::memcpy(board, mirrored, sizeof mirrored);
        const auto v = endgameValue(t, Black, 1);
        return v ? *v : 1000;
    }

    // Checks index i of table t; false on a mismatch (reported once).
    static bool checkPosition(EndgameTable t, std::int32_t i) {
        std::uint8_t squares[51];
        const std::int8_t stored = endgameTableData(t)[i];
        if (!endgamePlacement(t, i, squares)) {
            EXPECT_EQ(stored, 0) << tableInfo(t).fileName << " unreachable index " << i;
            return stored == 0;
        }
        std::memcpy(board, squares, sizeof squares);
        const int expected = lookAhead();
        std::memcpy(board, squares, sizeof squares);
        EXPECT_EQ(stored, expected) << tableInfo(t).fileName << " " << writeFen(White);
        if (stored != expected) return false;
        const int mirrored = mirroredProbe(t);
        EXPECT_EQ(mirrored, stored) << tableInfo(t).fileName << " mirrored " << writeFen(Black);
        return mirrored == stored;
    }
};

TEST_F(EgdbTables, EveryTwoAndThreePieceValueFollowsFromItsSuccessors) {
    for (int t = 0; t < 16; ++t) {
        const EndgameTable table = EndgameTable(t);
        ASSERT_LT(tableInfo(table).material.pieces(), 4);
        for (std::int32_t i = 0; i < endgameTableInfo[t].size; ++i)
            if (!checkPosition(table, i)) return;
    }
}

TEST_F(EgdbTables, SampledFourPieceValuesFollowFromTheirSuccessors) {
    std::mt19937 random(20240611);
    for (EndgameTable table : {EndgameTable::dddod, EndgameTable::doddd}) {
        std::uniform_int_distribution<std::int32_t> pick(0, tableInfo(table).size - 1);
        for (int k = 0; k < 40000; ++k)
            if (!checkPosition(table, pick(random))) return;
    }
}

struct KnownResult {
    const char* fen;
    EndgameTable table;
    int value;
};

TEST_F(EgdbTables, ResultsWorkedOutByHand) {
    const KnownResult cases[] = {
        // A king that can take the lone enemy piece at once ends the game with that move.
        {"W:WK46:BK41", EndgameTable::dod, 1},
        {"B:WK41:BK46", EndgameTable::dod, 1},
        {"W:WK1:B7", EndgameTable::dop, 1},
        {"W:WK28,K50:BK19", EndgameTable::ddod, 1},
        // A man takes the lone man: 32x21.
        {"W:W32:B27", EndgameTable::pop, 1},
        // 29-24, Black's only move 15-20, then 24x15.
        {"W:W29:B15", EndgameTable::pop, 3},
        {"B:W36:B22", EndgameTable::pop, 3},
        // Black to move after 29-24: 15-20 is forced and taken.
        {"B:W24:B15", EndgameTable::pop, -2},
        // The king takes both men in one move: 46x41, then 32, landing on 28 or beyond.
        {"W:WK46:B32,41", EndgameTable::dopp, 1},
        // The king must take 41 alone (the man on the edge at 15 cannot be taken); landing on
        // 14 it waits for the forced 15-20 and takes 14x25.
        {"W:WK46:B15,41", EndgameTable::dopp, 3},
    };
    for (const KnownResult& c : cases) {
        const std::optional<Side> toMove = readFen(c.fen);
        ASSERT_TRUE(toMove) << c.fen;
        // ply 1 for side = the mover: the stored value itself.
        EXPECT_EQ(endgameValue(c.table, *toMove, 1), c.value) << c.fen;
    }
}

TEST_F(EgdbTables, ThreeKingsAgainstTheLongDiagonalDraw) {
    // With the lone king on the long diagonal 46-5, three kings to move that cannot win within
    // three plies draw in almost every placement (98 % here; the rest are shots, no losses).
    const int longDiagonal[] = {46, 41, 37, 32, 28, 23, 19, 14, 10, 5};
    std::int64_t slow = 0, drawn = 0, lost = 0;
    for (int c : longDiagonal)
        for (int r = 3; r <= 50; ++r)
            for (int q = 2; q < r; ++q)
                for (int p = 1; p < q; ++p) {
                    if (p == c || q == c || r == c) continue;
                    const std::int32_t i = tripleRank(p, q, r) + (c - 1) * egdbStrides[3];
                    const int v = dddodTable[i];
                    if (v == 1 || v == 3) continue;
                    ++slow;
                    drawn += v == 0;
                    lost += v < 0;
                }
    ASSERT_GT(slow, 50000);
    EXPECT_EQ(lost, 0);
    EXPECT_GT(double(drawn) / double(slow), 0.97) << drawn << " of " << slow;
}

}  // namespace
