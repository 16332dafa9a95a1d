// The generator finds its pieces and captures through square sets; these tests hold it to the plain
// scan of the rules (every square in scan order, every piece searched) at each node of small trees.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "capture_routes.h"
#include "engine/fen.h"
#include "engine/makemove.h"
#include "engine/movegen.h"

namespace {

std::string moveText(const Move& m) {
    std::string t = std::to_string(m.from) + (m.captureCount ? "x" : "-") + std::to_string(m.to);
    for (int k = 0; k < m.captureCount; ++k) t += (k ? "," : " ") + std::to_string(m.captured[k]);
    return t;
}

std::vector<std::string> listText(int ply, int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back(moveText(moveLists[ply][i]));
    return out;
}

// The rules' scan: every square in scan order, the capture search run for every piece of the side.
std::vector<std::string> referenceMoves(Side side) {
    const std::uint8_t man = side == White ? WhiteMan : BlackMan, king = man + 1;
    std::vector<int> pieces;
    std::vector<std::pair<int, CaptureRoute>> captures;
    for (int n = 0; n < 50; ++n) {
        const int s = scanOrder[side == White ? n : 49 - n];
        if (board[s] != man && board[s] != king) continue;
        pieces.push_back(s);
        for (const CaptureRoute& r : captureRoutes(s)) captures.emplace_back(s, r);
    }
    if (!captures.empty()) {
        std::size_t most = 0;
        for (const auto& c : captures) most = std::max(most, c.second.jumped.size());
        std::vector<std::string> out;
        for (const auto& [from, route] : captures) {
            if (route.jumped.size() != most) continue;
            Move m{};
            m.from = std::uint8_t(from);
            m.to = std::uint8_t(route.landings.back());
            m.captureCount = std::uint8_t(most);
            for (std::size_t k = 0; k < most; ++k) m.captured[k] = std::uint8_t(route.jumped[k]);
            out.push_back(moveText(m));
        }
        return out;
    }
    std::vector<std::string> out;
    for (const int s : pieces) {
        Move m{};
        m.from = std::uint8_t(s);
        if (board[s] == man) {
            for (int d = side == White ? 0 : 2, k = 0; k < 2; ++k, ++d)
                if (board[neighbours[d][s]] == Empty) {
                    m.to = neighbours[d][s];
                    out.push_back(moveText(m));
                }
        } else {
            for (int d = 0; d < 4; ++d)
                for (int t = neighbours[d][s]; board[t] == Empty; t = neighbours[d][t]) {
                    m.to = std::uint8_t(t);
                    out.push_back(moveText(m));
                }
        }
    }
    return out;
}

// Compares the generator with the reference at every node down to `depth`; returns the nodes seen.
int compareTree(Side side, int depth, int ply, const char* fen) {
    const std::vector<std::string> expected = referenceMoves(side);
    // countMoves, hasCapture and generateMoves read the square sets kept by makeMove: they must be
    // those of the board.
    std::uint64_t kept[4];
    std::memcpy(kept, pieceSets, sizeof kept);
    syncPieceSets();
    EXPECT_EQ(std::memcmp(kept, pieceSets, sizeof kept), 0) << fen << " ply " << ply;
    currentPly = ply;
    EXPECT_EQ(countMoves(side), int(expected.size())) << fen << " ply " << ply;
    const bool captures = maxCaptureCount > 0;
    EXPECT_EQ(captures, !expected.empty() && expected[0].find('x') != std::string::npos) << fen << " ply " << ply;
    EXPECT_EQ(hasCapture(side), captures) << fen << " ply " << ply;
    currentPly = ply;
    const int count = collectMoves(side);
    EXPECT_EQ(listText(ply, count), expected) << fen << " ply " << ply;
    if (::testing::Test::HasFailure() || depth == 0) return 1;
    int nodes = 1;
    SavedState saved;
    saveState(saved);
    for (int i = 0; i < count; ++i) {
        currentPly = ply;
        makeMove(i);
        nodes += compareTree(Side(1 - side), depth - 1, ply + 1, fen);
        restoreState(saved);
    }
    return nodes;
}

}  // namespace

TEST(MoveGenerationScan, ListsAndCountsMatchThePlainScan) {
    struct Case {
        const char* fen;
        int depth;
    };
    // Pieces on the edges and corners, on both sides of the unused bits (10/11, 20/21, 30/31,
    // 40/41), kings on the top and bottom rows, and captures of every kind.
    const Case cases[] = {
        {"W:W31-50:B1-20", 4},
        {"B:W28,31-35,37-50:B1-17,19,20,23", 3},
        {"W:WK46,31,32,33,36,37,38,41,42:BK5,10,13,14,15,18,19,20", 3},
        {"B:WK48,K49,34,35,40:BK3,K4,11,16,17", 3},
        {"W:WK1,K2,K3,K4,K5,6,15,45:BK46,K47,K48,K49,K50,36,16", 2},
        {"B:WK1,K2,K3,K4,K5,6,15,45:BK46,K47,K48,K49,K50,36,16", 2},
        {"W:W10,11,20,21,30,31,40,41,K26:B5,6,15,16,25,35,36,45,K24", 3},
        {"B:W10,11,20,21,30,31,40,41,K26:B5,6,15,16,25,35,36,45,K24", 3},
        {"W:WK1,K4,K5,6,K15,K36,K46,K47,50:B8,K9,11,K12,14,K17,K20,21,22,K25,K26,K28,K30,33,34,39,"
         "43,44,K48",
         1},
        {"W:W6,7,8,13,K33:B44,45,39,K2", 4},
        {"B:W30,35,K25:B1,2,3,4,5,K50", 3},
        {"W:W:B1", 1},
        // Men face to face with kings behind: single jumps from several men in several directions,
        // landing next to pieces that cannot be taken, beside jumps that go on.
        {"W:W27,28,32,33,34,38,K47:B17,18,22,23,24,29,K4", 3},
        {"B:W22,23,27,28,33,K49:B12,13,17,18,19,24,K2", 3},
        // Men only, on the edge squares that have a single square ahead (White's 6 and 15, Black's
        // 36 and 45, the top and bottom rows): lists where most men go one way or none.
        {"W:W6,15,16,25,26,35,46,50:B1,5,36,45,11,14,24,40", 3},
        {"B:W6,15,16,25,26,35,46,50:B1,5,36,45,11,14,24,40", 3},
        // Men only, Black's on every square of the top row, which the scan takes as 5, 2, 1, 4, 3.
        {"B:W41,45,46,50:B1,2,3,4,5,8", 3},
        // Men only, single jumps only, from every square of Black's back row and in every direction
        // from the middle.
        {"B:W7,8,9,10,28,29,33,34,45:B1,2,3,4,5,23", 3},
    };
    allocMoveLists();
    for (const Case& c : cases) {
        const auto side = readFen(c.fen);
        ASSERT_TRUE(side) << c.fen;
        const int nodes = compareTree(side.value(), c.depth, 1, c.fen);
        ASSERT_FALSE(HasFailure()) << c.fen << " after " << nodes << " nodes";
    }
}
