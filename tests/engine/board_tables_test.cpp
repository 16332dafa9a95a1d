/*
 * Checks the lookup tables of the fifty-square board against values written out by hand and
 * against the symmetries that tie them together. Squares run from 1 to 50, five to a row from the
 * top, and index 0 stands for off the board. The table tests only read, while the start position
 * test calls setStartPosition first and so overwrites the shared board and piece counts.
 */
#include <gtest/gtest.h>

#include "engine/board.h"

// Directions 0 to 3 are up-left, up-right, down-left and down-right, as 28 shows with 22, 23, 32
// and 33. A 0 means no neighbour, and square 0 leads back to itself, so a step from off the board
// stays there.
TEST(BoardTables, NeighboursAtTheEdges) {
    struct Case {
        int square;
        int expected[4];
    };
    const Case cases[] = {
        {1, {0, 0, 6, 7}}, {5, {0, 0, 10, 0}}, {46, {0, 41, 0, 0}}, {50, {44, 45, 0, 0}}, {6, {0, 1, 0, 11}},
        {28, {22, 23, 32, 33}}, {0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        for (int d = 0; d < 4; ++d) EXPECT_EQ(neighbours[d][c.square], c.expected[d]) << c.square << " d" << d;
}

TEST(BoardTables, NeighboursAreSymmetricAndOnTheBoard) {
    for (int s = 1; s <= 50; ++s)
        for (int d = 0; d < 4; ++d) {
            const int n = neighbours[d][s];
            if (n) {
                // 3 - d is the opposite direction: 28 goes to 22 by 0, and 22 returns to 28 by 3.
                EXPECT_EQ(neighbours[3 - d][n], s) << s << " d" << d;
            }
            EXPECT_LE(n, 50);
        }
}

TEST(BoardTables, ScanOrderOfBothColours) {
    EXPECT_EQ(scanOrder[0], 50);
    const int whiteTail[] = {3, 4, 1, 2, 5};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(scanOrder[45 + i], whiteTail[i]);
    // One table holds both orders: read backwards from index 49 it starts 5, 2, 1, 4, 3.
    const int blackHead[] = {5, 2, 1, 4, 3, 6, 7};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(scanOrder[49 - i], blackHead[i]);
    bool seen[51] = {};
    for (int s : scanOrder) seen[s] = true;
    for (int s = 1; s <= 50; ++s) EXPECT_TRUE(seen[s]) << s;
}

TEST(BoardTables, DiagonalNumbers) {
    for (int s : {46, 41, 37, 32, 28, 23, 19, 14, 10, 5}) EXPECT_EQ(diagonalUp[s], 5) << s;
    for (int s : {1, 7, 12, 18, 23, 29, 34, 40, 45}) EXPECT_EQ(diagonalDown[s], 6) << s;
    EXPECT_EQ(diagonalDown[46], 1);
    EXPECT_EQ(diagonalDown[5], 10);
    for (int s = 1; s <= 50; ++s) {
        // 51 - s is the square after a half turn of the board: 46 and 5 swap, with falling
        // diagonals 1 and 10 adding up to 11.
        EXPECT_EQ(diagonalDown[51 - s], 11 - diagonalDown[s]) << s;
        EXPECT_EQ(diagonalUp[51 - s], 10 - diagonalUp[s]) << s;
        // Neighbours share exactly the diagonal of their direction.
        for (int d = 0; d < 4; ++d) {
            const int n = neighbours[d][s];
            if (!n) continue;
            if (d == 0 || d == 3)
                EXPECT_EQ(diagonalDown[n], diagonalDown[s]);
            else
                EXPECT_EQ(diagonalUp[n], diagonalUp[s]);
        }
    }
}

TEST(BoardTables, RowsZonesKeySquaresAndNames) {
    EXPECT_EQ(squareRow[1], 0);
    EXPECT_EQ(squareRow[50], 9);
    const int zonesRow0[] = {1, 1, 0, 2, 2};
    const int zonesRow5[] = {3, 3, 0, 4, 4};
    // Rows 0 and 4 share one zone pattern and rows 5 and 8 the other, so 24 is in zone 2 and 29 in
    // zone 4. The last row is 0 throughout.
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(squareZone[1 + k], zonesRow0[k]);
        EXPECT_EQ(squareZone[21 + k], zonesRow0[k]);
        EXPECT_EQ(squareZone[26 + k], zonesRow5[k]);
        EXPECT_EQ(squareZone[41 + k], zonesRow5[k]);
        EXPECT_EQ(squareZone[46 + k], 0);
    }
    int keys = 0;
    for (int s = 0; s <= 50; ++s) keys += keySquare[s];
    EXPECT_EQ(keys, 9);
    EXPECT_EQ(keySquare[28], 1);
    EXPECT_STREQ(squareNames[0], "0");
    EXPECT_STREQ(squareNames[7], "07");
    EXPECT_STREQ(squareNames[50], "50");
}

TEST(BoardTables, StartPositionAndCounts) {
    setStartPosition();
    EXPECT_EQ(board[0], OffBoard);
    EXPECT_EQ(pieceCount[BlackMan], 20);
    EXPECT_EQ(pieceCount[WhiteMan], 20);
    // The counts add up to 50, so the off-board entry is not counted as empty.
    EXPECT_EQ(pieceCount[Empty], 10);
    EXPECT_EQ(board[20], BlackMan);
    EXPECT_EQ(board[31], WhiteMan);
    EXPECT_EQ(board[25], Empty);
}
