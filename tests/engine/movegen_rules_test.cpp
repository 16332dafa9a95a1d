/*
 * Checks the generated moves of ten by ten draughts, first by counting positions to a fixed depth
 * and then by exact move lists. collectMoves writes to the list of currentPly, which the tests set
 * to 1 before reading moveLists[1]. Moves are compared as short text, so that a failure shows
 * squares. The last tests fill a list to its limit and check which list the legal moves go to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fen.h"
#include "engine/makemove.h"
#include "engine/movegen.h"
#include "engine/perft.h"

namespace {

// Gives 34-29 for a plain move and 47x20 42,33,24 for a capture, with the captured squares in the
// order stored in the move.
std::string moveText(const Move& m) {
    std::string t = std::to_string(m.from) + (m.captureCount ? "x" : "-") + std::to_string(m.to);
    for (int k = 0; k < m.captureCount; ++k) t += (k ? "," : " ") + std::to_string(m.captured[k]);
    return t;
}

// The legal moves in generation order.
std::vector<std::string> listedMoves(const char* fen) {
    const auto side = readFen(fen);
    EXPECT_TRUE(side) << fen;
    allocMoveLists();
    currentPly = 1;
    // If the text was refused, White stands in, so the failure is reported and the optional is not
    // read empty.
    const int n = collectMoves(side.value_or(White));
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(moveText(moveLists[1][i]));
    return out;
}

}  // namespace

TEST(MoveGeneration, PerftFromTheStartPosition) {
    const std::uint64_t expected[] = {9, 81, 658, 4265, 27117, 167140, 1049442};
    for (int depth = 1; depth <= 7; ++depth) {
        setStartPosition();
        EXPECT_EQ(perft(White, depth), expected[depth - 1]) << "depth " << depth;
    }
    // Making the last ply's moves gives the same count and leaves the board as it was.
    setStartPosition();
    // With false the moves of the last ply are really made, where the calls above merely count
    // them.
    EXPECT_EQ(perft(White, 5, false), 27117u);
    EXPECT_EQ(writeFen(White), "W:W31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50:"
                               "B1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");
}

TEST(MoveGeneration, PerftMakingEveryLeafCountsWhatTheLastPlyCounts) {
    // Kings with many men, kings alone, men about to crown, both sides to move.
    const char* const fens[] = {
        "W:WK46,31,32,33,36,37,38,41,42:BK5,10,13,14,15,18,19,20",
        "B:WK48,K49,34,35,40:BK3,K4,11,16,17",
        "W:W6,7,8,K50:B44,43,42,K1",
        "B:W6,7,8,K50:B44,43,42,K1",
        "W:W28,31-35,37-50:B1-17,19,20,23",
    };
    for (const char* fen : fens)
        for (int depth = 1; depth <= 4; ++depth) {
            const Side side = readFen(fen).value();
            countPieces();
            const std::uint64_t counted = perft(side, depth);
            // Both ways of handling the last ply must agree, also where promotions and long king
            // captures end the line.
            EXPECT_EQ(perft(side, depth, false), counted) << fen << " depth " << depth;
            EXPECT_EQ(writeFen(side), writeFen(readFen(fen).value())) << fen;
        }
}

TEST(MoveGeneration, CaptureRules) {
    struct Case {
        const char* what;
        const char* fen;
        std::vector<std::string> moves;
    };
    // In the majority case the man on 32 could take 28 and 19, but 47 takes three, so his capture
    // is the only legal one. In the case of the blocked king he ends on 26; the jumped man on 37
    // still stands there and bars the way to 42, which would otherwise be a fourth capture.
    const Case cases[] = {
        {"a capture excludes every plain move", "W:W32,45:B28", {"32x23 28"}},
        {"men capture backward", "W:W23:B28", {"23x32 28"}},
        {"the majority counts over all pieces", "W:W32,47:B28,19,42,33,24", {"47x20 42,33,24"}},
        {"equal captures of two pieces, in scan order", "W:W32,34:B28,29", {"34x23 29", "32x23 28"}},
        {"a king lands on every free square behind", "W:WK46,10:B28", {"46x23 28", "46x19 28", "46x14 28"}},
        {"a king continues from the one square that allows it", "W:WK46:B28,9", {"46x3 28,9"}},
        {"a jumped piece blocks the king's way", "W:WK41:B37,22,21,42", {"41x26 37,22,21"}},
        {"a man passing the last row stays a man", "W:W13:B8,7", {"13x11 8,7"}},
        {"both routes round a ring, back to the start square",
         "W:W37:B32,22,21,31",
         {"37x37 31,21,22,32", "37x37 32,22,21,31"}},
        {"a black man captures forward and backward", "B:W24,14:B19", {"19x10 14", "19x30 24"}},
        {"black scans from square 5", "B:W30:B5,1", {"5-10", "1-6", "1-7"}},
        {"king slides nearest first, directions 0 to 3",
         "W:WK28:B1",
         {"28-22", "28-17", "28-11", "28-6", "28-23", "28-19", "28-14", "28-10", "28-5", "28-32", "28-37",
          "28-41", "28-46", "28-33", "28-39", "28-44", "28-50"}},
        {"a blocked man has no move", "W:W46:B41,37", {}},
        {"no pieces, no moves", "W:W:B1", {}},
    };
    // The lists are compared in order, so a change in the scan order fails here even if the moves
    // are the same.
    for (const Case& c : cases) EXPECT_EQ(listedMoves(c.fen), c.moves) << c.what;
}

TEST(MoveGeneration, CapturedMenPromoteOnlyAtTheEnd) {
    // The man passes square 2 and ends on 11: still a man. A man ending on row 0 is crowned.
    readFen("W:W13:B8,7");
    allocMoveLists();
    currentPly = 1;
    // The capture runs from 13 over 8 to 2 and over 7 to 11, and it is the only move.
    ASSERT_EQ(collectMoves(White), 1);
    makeMove(0);
    EXPECT_EQ(board[11], WhiteMan);
    readFen("W:W9:B3");  // no capture: 9-4 crowns
    // Set again so that the second position's moves go to list 1 as well.
    currentPly = 1;
    const int n = collectMoves(White);
    for (int i = 0; i < n; ++i)
        if (moveLists[1][i].to == 4) makeMove(i);
    EXPECT_EQ(board[4], WhiteKing);
    EXPECT_EQ(pieceCount[WhiteKing], 1);
    EXPECT_EQ(pieceCount[WhiteMan], 0);
    EXPECT_EQ(board[0], OffBoard);
}

TEST(MoveGeneration, EveryMoveTakesTheSameCountAndTheBoardIsRestored) {
    // Many kings: hundreds of capture routes, all kept (same pieces by other routes included).
    const char* fen = "W:WK1,K4,K5,6,K15,K36,K46,K47,50:B8,K9,11,K12,14,K17,K20,21,22,K25,K26,K28,K30,33,34,39,"
                      "43,44,K48";
    ASSERT_TRUE(readFen(fen));
    allocMoveLists();
    currentPly = 1;
    // Cleared first, so that a true value afterwards can only come from this call.
    moveListOverflow = false;
    const int n = collectMoves(White);
    EXPECT_EQ(n, 892);
    EXPECT_LT(n, maxMovesPerList);
    EXPECT_FALSE(moveListOverflow);
    EXPECT_EQ(maxCaptureCount, 10);
    // Captures that take fewer pieces than the maximum must have been dropped from the list,
    // wherever they were found.
    for (int i = 0; i < n; ++i) ASSERT_EQ(moveLists[1][i].captureCount, maxCaptureCount);
    std::uint8_t before[51];
    // The position is read afresh, so the copy does not depend on what the first call left behind.
    readFen(fen);
    std::copy(board, board + 51, before);
    collectMoves(White);
    EXPECT_TRUE(std::equal(board, board + 51, before));
}

TEST(MoveGeneration, AFullListDropsOnlyRepeatedRoutes) {
    allocMoveLists();
    const int ply = 3;
    moveCounts[ply] = 0;
    // The state a capture search would leave is set by hand: addMove takes this many squares from
    // capturePath, which counts from 1.
    maxCaptureCount = 2;
    moveListOverflow = false;
    capturePath[1] = 20;
    capturePath[2] = 30;
    for (int i = 0; i < maxMovesPerList; ++i) addMove(1, 2, ply);  // one move by many routes
    // Repeats are let in while there is room; they are looked for once the list is full.
    ASSERT_EQ(moveCounts[ply], maxMovesPerList);
    capturePath[1] = 30;
    capturePath[2] = 20;
    addMove(1, 2, ply);  // the same pieces the other way round: nothing new
    EXPECT_EQ(moveCounts[ply], maxMovesPerList);
    capturePath[2] = 21;
    addMove(1, 2, ply);  // a different move makes room for itself
    // The repeats shrink to a single entry and the new move follows it, which makes two.
    ASSERT_EQ(moveCounts[ply], 2);
    // captured counts from 0, so its entry 1 is capturePath[2].
    EXPECT_EQ(moveLists[ply][1].captured[1], 21);
    EXPECT_FALSE(moveListOverflow);
}

TEST(MoveGeneration, LegalMovesGoToListOne) {
    setStartPosition();
    // Starts from another ply to show that generateLegalMoves switches to list 1 by itself.
    currentPly = 7;
    EXPECT_EQ(generateLegalMoves(White), 9);
    EXPECT_EQ(currentPly, 1);
    EXPECT_EQ(moveCounts[1], 9);
}
