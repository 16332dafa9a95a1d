#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fen.h"
#include "engine/movegen.h"
#include "engine/piecemoves.h"

namespace {

// "to: captured / landing" per move of the piece.
std::vector<std::string> pieceMoves(const char* fen, int square) {
    const auto side = readFen(fen);
    EXPECT_TRUE(side) << fen;
    allocMoveLists();
    const int n = generatePieceMoves(square, side.value_or(White));
    std::vector<std::string> out;
    for (int k = 0; k < n; ++k) {
        const Move& m = moveLists[1][k];
        std::string t = std::to_string(m.to) + ":";
        for (int i = 1; i <= m.captureCount; ++i) t += " " + std::to_string(capturePathJumped[k][i]);
        t += " /";
        for (int i = 1; i <= std::max<int>(m.captureCount, 1); ++i) t += " " + std::to_string(capturePathLanding[k][i]);
        out.push_back(t);
    }
    return out;
}

}  // namespace

TEST(PieceMoves, MovesAndLandingSquaresOfOnePiece) {
    struct Case {
        const char* what;
        const char* fen;
        int square;
        std::vector<std::string> moves;
    };
    const Case cases[] = {
        {"a man with two captures of equal length", "W:W32:B27,28,17,19", 32, {"12: 27 17 / 21 12", "14: 28 19 / 23 14"}},
        {"a king with three free squares behind", "W:WK46,10:B28", 46, {"23: 28 / 23", "19: 28 / 19", "14: 28 / 14"}},
        {"plain moves carry their destination", "W:W32:B1", 32, {"27: / 27", "28: / 28"}},
        {"a piece of the other colour without capture", "W:W32:B1", 1, {}},
        {"only the longest capture of the piece", "W:W32:B28,19,27", 32, {"14: 28 19 / 23 14"}},
        {"the longest of this piece, not of the side", "W:W32,47:B28,42,33,24", 32, {"23: 28 / 23"}},
    };
    for (const Case& c : cases) EXPECT_EQ(pieceMoves(c.fen, c.square), c.moves) << c.what;
}

TEST(PieceMoves, ResolveGivesTheIntermediateLandings) {
    ASSERT_TRUE(readFen("W:W32:B27,28,17,19"));
    const std::uint8_t viaRight[] = {28, 19};
    EXPECT_EQ(resolveCapturePath(32, 14, viaRight), 2);
    EXPECT_EQ(capturePathLanding[0][1], 23);
    EXPECT_EQ(capturePathLanding[0][2], 14);
    const std::uint8_t viaLeft[] = {27, 17};
    resolveCapturePath(32, 12, viaLeft);
    EXPECT_EQ(capturePathLanding[0][1], 21);
    EXPECT_EQ(capturePathLanding[0][2], 12);
    // A king's route through several pieces: only one landing square leads on.
    ASSERT_TRUE(readFen("W:WK46:B28,9"));
    const std::uint8_t kingRoute[] = {28, 9};
    EXPECT_EQ(resolveCapturePath(46, 3, kingRoute), 2);
    EXPECT_EQ(capturePathLanding[0][1], 14);
    EXPECT_EQ(capturePathLanding[0][2], 3);
    EXPECT_EQ(board[46], WhiteKing);
    // Nothing to capture: no steps, nothing read from an unrecorded row.
    ASSERT_TRUE(readFen("W:W32:B1"));
    capturePathLanding[0][1] = 99;
    EXPECT_EQ(resolveCapturePath(32, 28, kingRoute), 0);
    EXPECT_EQ(capturePathLanding[0][1], 99);
}
