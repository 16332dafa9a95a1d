/*
 * Reads positions from text into the global board and writes them back. The first test checks
 * squares and piece counts, the second compares a parse into a separate buffer with the board, and
 * the third feeds in malformed texts and expects the start position to stay.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/fen.h"

TEST(Fen, ReadsListsRangesAndKings) {
    const auto side = readFen("B:W31-33,K45:BK1,2,20");
    ASSERT_TRUE(side);
    EXPECT_EQ(*side, Black);
    EXPECT_EQ(board[0], OffBoard);
    EXPECT_EQ(board[31], WhiteMan);
    EXPECT_EQ(board[33], WhiteMan);
    EXPECT_EQ(board[34], Empty);
    EXPECT_EQ(board[45], WhiteKing);
    EXPECT_EQ(board[1], BlackKing);
    EXPECT_EQ(board[20], BlackMan);
    EXPECT_EQ(pieceCount[WhiteMan], 3);
    EXPECT_EQ(pieceCount[WhiteKing], 1);
    EXPECT_EQ(pieceCount[BlackKing], 1);
    EXPECT_EQ(pieceCount[BlackMan], 2);
    // The range 31-33 comes back as three single numbers, and K marks just the number it precedes:
    // in BK1,2,20 squares 2 and 20 hold men.
    EXPECT_EQ(writeFen(Black), "B:W31,32,33,K45:BK1,2,20");
}

TEST(Fen, WriteThenReadGivesTheSameBoard) {
    setStartPosition();
    const std::string text = writeFen(White);
    std::uint8_t copy[51];
    ASSERT_TRUE(parseFen(text, copy));
    // Slot 0 is compared too, so parseFen has to fill all 51 bytes of the uninitialised copy.
    EXPECT_EQ(std::memcmp(copy, board, 51), 0);
    ASSERT_TRUE(readFen("W:W:B"));  // an empty board is a position too
    EXPECT_EQ(writeFen(White), "W:W:B");
}

TEST(Fen, BadInputLeavesTheBoardAlone) {
    const char* bad[] = {
        "",                   "X:W31:B1",          "W:W31",         "W:W31:B1:W32",   "W:W0:B1",
        "W:W51:B1",           "W:W31,:B1",         "W:W31,31:B1",   "W:W31:B31",      "W:W35-31:B1",
        "W:W3:B1",            "W:W31:B48",         "W:W1-21,K50:B", "W:WK:B1",        "W:W31;32:B1",
        "W:W31-50:B1-20,25",  "W:W1000:B1",        "W:Wx:B1",       "W:W31:B1:",      "WW31:B1",
    };
    for (const char* text : bad) {
        setStartPosition();
        EXPECT_FALSE(readFen(text)) << text;
        EXPECT_EQ(pieceCount[WhiteMan], 20) << text;
        EXPECT_EQ(board[31], WhiteMan) << text;
        // Square 25 must be empty even after the text that fails only at its last number, 25,
        // behind a complete start position.
        EXPECT_EQ(board[25], Empty) << text;
    }
}
