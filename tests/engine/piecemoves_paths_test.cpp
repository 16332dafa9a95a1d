#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "capture_routes.h"
#include "engine/fen.h"
#include "engine/makemove.h"
#include "engine/movegen.h"
#include "engine/piecemoves.h"

namespace {

std::string routeText(int to, const std::vector<int>& jumped, const std::vector<int>& landings) {
    std::string t = std::to_string(to) + ":";
    for (const int s : jumped) t += " " + std::to_string(s);
    t += " /";
    for (const int s : landings) t += " " + std::to_string(s);
    return t;
}

// "to: captured / landing" per move of the piece on the board.
std::vector<std::string> pieceMovesHere(int square, Side side) {
    const int n = generatePieceMoves(square, side);
    std::vector<std::string> out;
    for (int k = 0; k < n; ++k) {
        const Move& m = moveLists[1][k];
        const std::vector<int> jumped(&capturePathJumped[k][1], &capturePathJumped[k][1] + m.captureCount);
        const int landings = std::max<int>(m.captureCount, 1);
        out.push_back(routeText(m.to, jumped, {&capturePathLanding[k][1], &capturePathLanding[k][1] + landings}));
    }
    return out;
}

std::vector<std::string> pieceMoves(const char* fen, int square) {
    const auto side = readFen(fen);
    EXPECT_TRUE(side) << fen;
    allocMoveLists();
    return pieceMovesHere(square, side.value_or(White));
}

// The moves generatePieceMoves should give, from the plain search of the rules: the piece's own
// longest captures, whichever its colour; else the plain moves of a piece of the side to move.
std::vector<std::string> expectedPieceMoves(int square, Side side) {
    std::vector<std::string> out;
    for (const CaptureRoute& r : longestRoutes(captureRoutes(square)))
        out.push_back(routeText(r.landings.back(), r.jumped, r.landings));
    const std::uint8_t piece = board[square];
    if (!out.empty() || (side == White) != isWhitePiece(piece)) return out;
    const int first = isKing(piece) ? 0 : piece == WhiteMan ? 0 : 2, last = isKing(piece) ? 3 : first + 1;
    for (int d = first; d <= last; ++d)
        for (int t = neighbours[d][square]; board[t] == Empty; t = isKing(piece) ? neighbours[d][t] : 0)
            out.push_back(routeText(t, {}, {t}));
    return out;
}

// Checks every piece's moves and every capture's resolved landings at each node down to `depth`,
// the legal moves at list `ply` (> 1: generatePieceMoves writes list 1).
void checkTree(Side side, int depth, int ply, const char* fen) {
    std::uint8_t before[sizeof board];
    std::memcpy(before, board, sizeof board);
    for (int s = 1; s <= 50; ++s) {
        if (board[s] == Empty) continue;
        EXPECT_EQ(pieceMovesHere(s, side), expectedPieceMoves(s, side)) << fen << " ply " << ply << " square " << s;
        EXPECT_EQ(std::memcmp(before, board, sizeof board), 0) << fen << " ply " << ply << " square " << s;
    }
    currentPly = ply;
    const int count = collectMoves(side);
    const bool captures = maxCaptureCount > 0;
    for (int i = 0; i < count && captures; ++i) {
        const Move m = moveLists[ply][i];
        // The landings of the first route of the piece that takes the same pieces in the same order.
        std::vector<int> expected;
        for (const CaptureRoute& r : longestRoutes(captureRoutes(m.from)))
            if (std::equal(r.jumped.begin(), r.jumped.end(), m.captured, m.captured + m.captureCount)) {
                expected = r.landings;
                break;
            }
        const int n = resolveCapturePath(m.from, m.to, m.captured);
        const std::vector<int> landings(&capturePathLanding[0][1], &capturePathLanding[0][1] + n);
        EXPECT_EQ(landings, expected) << fen << " ply " << ply << " move " << i;
        EXPECT_EQ(std::memcmp(before, board, sizeof board), 0) << fen << " ply " << ply << " move " << i;
    }
    if (::testing::Test::HasFailure() || depth == 0) return;
    SavedState saved;
    saveState(saved);
    for (int i = 0; i < count; ++i) {
        currentPly = ply;
        makeMove(i);
        checkTree(Side(1 - side), depth - 1, ply + 1, fen);
        restoreState(saved);
    }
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

TEST(PieceMoves, EveryPieceAtEveryNodeFollowsThePlainSearch) {
    struct Case {
        const char* fen;
        int depth;
    };
    // Men's captures that branch and go on, kings landing on several squares before the next piece,
    // routes that take the same pieces in another order, pieces of both colours on the edges.
    const Case cases[] = {
        {"W:W31-50:B1-20", 3},
        {"W:WK46,31,32,33,36,37,38,41,42:BK5,10,13,14,15,18,19,20", 2},
        {"B:WK48,K49,34,35,40:BK3,K4,11,16,17", 3},
        {"W:WK1,K2,K3,K4,K5,6,15,45:BK46,K47,K48,K49,K50,36,16", 1},
        {"W:W27,28,32,33,34,38,K47:B17,18,22,23,24,29,K4", 2},
        {"B:W22,23,27,28,33,K49:B12,13,17,18,19,24,K2", 2},
        {"W:WK1,K4,K5,6,K15,K36,K46,K47,50:B8,K9,11,K12,14,K17,K20,21,22,K25,K26,K28,K30,33,34,39,"
         "43,44,K48",
         1},
    };
    allocMoveLists();
    for (const Case& c : cases) {
        const auto side = readFen(c.fen);
        ASSERT_TRUE(side) << c.fen;
        checkTree(side.value(), c.depth, 2, c.fen);
        ASSERT_FALSE(HasFailure()) << c.fen;
    }
}

// The search of one piece starts afresh, whatever an earlier search left behind: a piece without
// a capture reports none, one with captures reports each of them.
TEST(PieceMoves, SearchOfAPieceStartsAfresh) {
    static int reports;
    const struct {
        const char* fen;
        int square;
        int reports;
    } pieces[] = {{"W:WK46:B1", 46, 0}, {"W:W32:B1", 32, 0}, {"W:W32:B27,28,17,19", 32, 2}};
    for (const auto& p : pieces) {
        ASSERT_TRUE(readFen(p.fen));
        capturePath[1] = 28;
        landingPath[1] = 23;
        maxCaptureCount = 3;
        reports = 0;
        searchPieceCaptures(p.square, [](int, bool) { ++reports; });
        EXPECT_EQ(reports, p.reports) << p.fen;
        EXPECT_EQ(maxCaptureCount, p.reports ? 2 : 0) << p.fen;
    }
}
