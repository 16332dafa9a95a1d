/*
 * Plays moves and checks that the sums makeMove updates step by step equal a recount from the
 * whole board. startSearch sets the root values, generateMoves fills the list of the current ply,
 * makeMove plays one entry by its index and restoreState takes it back. The board, counts, keys
 * and sums are globals, so the order of these calls matters: the recount functions overwrite the
 * very values under test. Random games cover the general case, and the later tests fix single
 * moves with known numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/fen.h"
#include "engine/hashtable.h"
#include "engine/learning.h"
#include "engine/makemove.h"
#include "engine/movegen.h"
#include "engine/positional_sums.h"
#include "engine/searchstate.h"

namespace {

// Holds the keys, tables and search settings the tests share. The generator has a fixed seed, so a
// failure comes back with the same numbers on the next run.
class MakeMove : public ::testing::Test {
protected:
    void SetUp() override {
        // Distinct keys and table values so that any wrong entry shows.
        std::mt19937 rng(7);
        for (auto& t : hashKeyTables)
            for (auto& k : t) k = rng();
        for (auto& k : learnKeyTable) k = rng();
        for (int s = 0; s <= 50; ++s) manSquareTable[s] = std::uint8_t(rng() % 256);
        allocMoveLists();
        // Depth and reduction start from zero because they are globals that an earlier test may
        // have changed.
        searchDepth = 0;
        rootReduction = 0;
        std::memset(capturePlies, 0, sizeof capturePlies);
    }
    // The root set-up of a search: sums from the whole board for rootSide.
    void startSearch(const char* fen, Side root) {
        ASSERT_TRUE(readFen(fen));
        rootSide = root;
        // The sums are taken from the board, so the position has to be read first.
        positionalSum = initPieceSquareSum(root);
        tempoSum = initTempoSum(root);
        countZones(root);
        // The balance counts from the root, so it starts at 0 however uneven the material is.
        materialBalance = 0;
        promotionExtension = 0;
        computeHashKeys();
    }
    // A man counts 1 and a king 3, seen from the root side: one white king against four black men
    // is -1 for White.
    static int material(Side root) {
        const int w = pieceCount[WhiteMan] + 3 * pieceCount[WhiteKing];
        const int b = pieceCount[BlackMan] + 3 * pieceCount[BlackKing];
        return root == White ? w - b : b - w;
    }
};

// Recomputes everything makeMove keeps and compares.
void expectSumsMatchBoard(Side root, int rootMaterial, const char* where) {
    // Copies of the running values come first, because countZones, countPieces and computeHashKeys
    // below write their recounts into the same globals.
    std::uint64_t sets[4];
    std::memcpy(sets, pieceSets, sizeof sets);
    std::uint8_t counts[5];
    std::memcpy(counts, pieceCount, sizeof counts);
    const std::uint32_t keys[2] = {hashKeys[0], hashKeys[1]};
    const std::uint32_t learnKey = learnIndexKey;
    std::uint8_t zones[12];
    std::memcpy(zones, zoneCounts, sizeof zones);
    const std::int32_t tempo = tempoSum;
    std::uint8_t kings[51];
    std::memcpy(kings, kingSquareTable, sizeof kings);
    // initPieceSquareSum picks its king table from the material; score with the search's table.
    std::int32_t positional = 0;
    for (int s = 1; s <= 50; ++s) {
        const int c = board[s];
        if (c == Empty) continue;
        // Pieces of the root side add to the sum and the other side's subtract.
        const int sign = (isWhitePiece(c) == (root == White)) ? 1 : -1;
        // Both colours share one table for men, so a white man's square is mirrored: on 34 he
        // reads entry 17, and a black man on 17 reads the same one. Kings are not mirrored.
        positional += sign * (isMan(c) ? manSquareTable[c == WhiteMan ? 51 - s : s] : kings[s]);
    }
    EXPECT_EQ(positionalSum, positional) << where;
    EXPECT_EQ(initTempoSum(root), tempo) << where;
    // Overwrites zoneCounts, which is why the running values were put into zones above.
    countZones(root);
    EXPECT_EQ(std::memcmp(zones, zoneCounts, sizeof zones), 0) << where;
    countPieces();
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(counts[c], pieceCount[c]) << where << " code " << c;
    // countPieces rebuilt the square sets from the board.
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(sets[c - 1], pieceSets[c - 1]) << where << " set of code " << c;
    // Builds both hash keys and the learning key anew from the board; the copies hold what the
    // moves made of them.
    computeHashKeys();
    EXPECT_EQ(keys[0], hashKeys[0]) << where;
    EXPECT_EQ(keys[1], hashKeys[1]) << where;
    EXPECT_EQ(learnKey, learnIndexKey) << where;
    const int w = pieceCount[WhiteMan] + 3 * pieceCount[WhiteKing];
    const int b = pieceCount[BlackMan] + 3 * pieceCount[BlackKing];
    // pieceCount has just been recounted, so this is the material now on the board less that of
    // the root.
    EXPECT_EQ(materialBalance, (root == White ? w - b : b - w) - rootMaterial) << where;
    EXPECT_EQ(board[0], OffBoard) << where;
    std::memcpy(kingSquareTable, kings, sizeof kings);
}

// Compares member by member, since padding bytes between the members could differ in equal states.
bool sameState(const SavedState& a, const SavedState& b) {
    return std::memcmp(a.board, b.board, sizeof a.board) == 0 &&
           std::memcmp(a.pieceCount, b.pieceCount, sizeof a.pieceCount) == 0 &&
           std::memcmp(a.pieceSets, b.pieceSets, sizeof a.pieceSets) == 0 &&
           std::memcmp(a.zoneCounts, b.zoneCounts, sizeof a.zoneCounts) == 0 && a.positionalSum == b.positionalSum &&
           a.tempoSum == b.tempoSum && a.materialBalance == b.materialBalance &&
           a.promotionExtension == b.promotionExtension && a.hashKeys[0] == b.hashKeys[0] &&
           a.hashKeys[1] == b.hashKeys[1] && a.learnIndexKey == b.learnIndexKey;
}

// Everything makeMove keeps, field by field (no padding), as one string.
std::string stateBytes() {
    std::string b;
    // Each field has a fixed size and place in the string, so two strings are equal exactly when
    // all the fields are.
    const auto add = [&b](const void* p, std::size_t n) { b.append(static_cast<const char*>(p), n); };
    add(board, sizeof board);
    add(pieceCount, sizeof pieceCount);
    add(zoneCounts, sizeof zoneCounts);
    add(&promotionExtension, sizeof promotionExtension);
    add(pieceSets, sizeof pieceSets);
    add(&positionalSum, sizeof positionalSum);
    add(&tempoSum, sizeof tempoSum);
    add(&materialBalance, sizeof materialBalance);
    add(hashKeys, sizeof hashKeys);
    add(&learnIndexKey, sizeof learnIndexKey);
    add(&madeMoveTo, sizeof madeMoveTo);
    return b;
}

// The positions perft's every-leaf ply makes, sorted (it plays plain moves in its own order).
std::vector<std::string> positionsMadeByEachMove(Side side, const SavedState& before) {
    std::vector<std::string> made;
    // The callback runs while a move stands on the board, so stateBytes catches the position after
    // that move. The returned count has to match the number of calls.
    const int n = makeEachMove(
        side, before, [](void* out) { static_cast<std::vector<std::string>*>(out)->push_back(stateBytes()); }, &made);
    EXPECT_EQ(n, int(made.size()));
    // Sorting takes the order of play out of the comparison but keeps repeats, so a move made
    // twice or left out still shows.
    std::sort(made.begin(), made.end());
    return made;
}

}  // namespace

TEST_F(MakeMove, RandomGamesKeepEverySumEqualToARecount) {
    std::mt19937 rng(2024);
    const char* starts[] = {"W:W31-50:B1-20", "B:W28,33,K45,39:B12,K19,24,K3", "W:W6,7,K50:B44,43,K1"};
    for (const char* fen : starts)
        for (Side root : {White, Black}) {
            for (int game = 0; game < 40; ++game) {
                startSearch(fen, root);
                const int rootMaterial = material(root);
                // Reads the same text again just for the side to move; the position is the one
                // startSearch summed up.
                Side side = readFen(fen).value();
                for (int ply = 1; ply <= maxSearchPly; ++ply) {
                    currentPly = ply;
                    const int n = generateMoves(side);
                    // A side without a move ends the game before the ply limit.
                    if (n == 0) break;
                    SavedState before;
                    saveState(before);
                    // The move to play on with is drawn now, but made only after all moves have
                    // been tried and taken back.
                    const int pick = int(rng() % n);
                    // Try every move once and take it back: the restore must be exact.
                    std::vector<std::string> made;
                    for (int i = 0; i < n; ++i) {
                        makeMove(i);
                        made.push_back(stateBytes());
                        restoreState(before);
                    }
                    SavedState again;
                    saveState(again);
                    ASSERT_TRUE(sameState(before, again)) << fen;
                    // Perft's every-leaf ply makes the same positions and takes each back.
                    std::sort(made.begin(), made.end());
                    ASSERT_EQ(positionsMadeByEachMove(side, before), made) << fen << " ply " << ply;
                    saveState(again);
                    ASSERT_TRUE(sameState(before, again)) << fen;
                    currentPly = ply;
                    // The list is built again after makeEachMove, and its length must still be n
                    // for pick to be a valid index.
                    ASSERT_EQ(generateMoves(side), n);
                    currentPly = ply;
                    makeMove(pick);
                    expectSumsMatchBoard(root, rootMaterial, fen);
                    // One wrong sum would be wrong at each later ply as well, so the first failure
                    // ends the test.
                    if (HasFailure()) return;
                    side = Side(1 - side);
                }
            }
        }
}

TEST_F(MakeMove, AManStepMovesItsSums) {
    startSearch("W:W34:B1", White);
    const std::int32_t p0 = positionalSum, t0 = tempoSum;
    currentPly = 1;
    generateMoves(White);
    for (int i = 0; i < moveCounts[1]; ++i)
        if (moveLists[1][i].to == 29) makeMove(i);
    // The man goes from 34 to 29, which mirrored are entries 51 - 34 = 17 and 51 - 29 = 22.
    EXPECT_EQ(positionalSum - p0, manSquareTable[22] - manSquareTable[17]);
    // One row forward is worth one tempo.
    EXPECT_EQ(tempoSum - t0, 1);
    EXPECT_EQ(madeMoveTo, 29);
}

TEST_F(MakeMove, CaptureOfAKing) {
    startSearch("W:W33:BK28,1", White);
    currentPly = 1;
    // The man on 33 has to take the king on 28 and lands on 22, so no other move is in the list.
    ASSERT_EQ(generateMoves(White), 1);
    const std::uint32_t lock = hashKeys[1];
    makeMove(0);
    EXPECT_EQ(materialBalance, 3);
    EXPECT_EQ(pieceCount[BlackKing], 0);
    // The lock changes by three keys: the king leaves 28, the man leaves 33 and arrives on 22. A
    // key sits at piece code times 50 plus square.
    EXPECT_EQ(hashKeys[1], lock ^ hashKeyTables[1][BlackKing * 50 + 28] ^ hashKeyTables[1][WhiteMan * 50 + 33] ^
                               hashKeyTables[1][WhiteMan * 50 + 22]);
}

// The king takes 19, 9, 8 and 18 round the diamond and may land again on 23, where it started.
TEST_F(MakeMove, ACaptureThatEndsOnItsOwnSquare) {
    startSearch("W:WK23:B8,9,18,19", White);
    currentPly = 1;
    const int n = generateMoves(White);
    int round = -1;
    for (int i = 0; i < n; ++i)
        if (moveLists[1][i].from == 23 && moveLists[1][i].to == 23) round = i;
    // Stops here if the round trip was not generated, as -1 is no index for makeMove.
    ASSERT_GE(round, 0);
    makeMove(round);
    // Start and landing square are the same, so emptying the start square after placing the king
    // would wipe him off the board.
    EXPECT_EQ(board[23], WhiteKing);
    EXPECT_EQ(pieceCount[BlackMan], 0);
    // White now has 3 points against none, and 3 - 4 gives the root's -1, one king against four
    // men.
    expectSumsMatchBoard(White, material(White) - 4, "round trip");
}

TEST_F(MakeMove, PromotionAndItsExtension) {
    // The balances are seen from the root side: a promotion swaps a man worth 1 for a king worth
    // 3, so White's gains 2 when White is the root and loses 2 when Black is.
    struct Case {
        const char* fen;
        Side root;
        int startBalance;
        int balance;
        int searchDepthNow;
        int extension;
    };
    const Case cases[] = {
        {"W:W8,40:B45", White, 0, 2, 1, 2},   // no white king yet, level material, near the horizon
        {"W:W8,K40:B45", White, 0, 2, 1, 0},  // White already has a king
        {"W:W8,40:B45", Black, 0, -2, 1, 2},  // the range is the promoting colour's, not the root's
        {"W:W8,40:B45", White, 0, 2, 9, 0},   // far from the horizon
        {"W:W8,40:B45", White, 4, 6, 1, 2},   // White won 4 since the root
        {"W:W8,40:B45", White, 5, 7, 1, 0},
        {"W:W8,40:B45", White, -1, 1, 1, 0},  // White behind
        {"W:W8,40:B45", Black, 4, 2, 1, 2},   // Black 4 ahead: a white promotion still counts
        {"W:W8,40:B45", Black, -1, -3, 1, 0},
    };
    for (const Case& c : cases) {
        startSearch(c.fen, c.root);
        searchDepth = c.searchDepthNow;
        // Has to follow startSearch, which sets the balance to 0.
        materialBalance = c.startBalance;
        currentPly = 1;
        const int n = generateMoves(White);
        for (int i = 0; i < n; ++i)
            if (moveLists[1][i].to == 3) makeMove(i);
        EXPECT_EQ(board[3], WhiteKing) << c.fen;
        EXPECT_EQ(materialBalance, c.balance) << c.fen;
        EXPECT_EQ(promotionExtension, c.extension) << c.fen;
        // Works back to the material at the root. With a start balance of 4, White has 3 + 1 - 1 =
        // 3 points after the move, and 3 - 6 gives -3.
        expectSumsMatchBoard(c.root, material(c.root) - c.balance, c.fen);
    }
}
