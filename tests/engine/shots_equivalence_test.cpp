// The shot matcher against a plain reference kept here: the tables read from their text, every
// row tried in order, every test of an alternative read from the board bytes. Both must give the
// same row and value on every board: random ones, quiet middle-game ones, boards planted on each
// alternative of each row (so overlapping rows decide the first match), the same with one tested
// square spoiled, and the classic shots.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../../tools/shotembed/shot_text.h"
#include "engine/fen.h"
#include "engine/movegen.h"
#include "engine/shot_verify.h"
#include "engine/shots.h"

namespace {

// One test: square and kind (0 white, 1 black, 2 empty, 3 occupied, 4 not white, 5 not black).
struct SquareTest {
    int square, kind;
};
struct RefRow {
    int value;
    std::vector<std::vector<SquareTest>> alternatives;
};
using RefTable = std::vector<RefRow>;

RefTable readReference(const char* file) {
    RefTable table;
    for (const auto& family : shottext::readTable(std::string(TEST_SOURCE_DIR) + "/data/shots/" + file))
        for (const auto& row : family.rows) {
            RefRow r{row.value, {}};
            for (const auto& alt : row.alternatives) {
                std::vector<SquareTest> tests;
                for (int k = 0; k < 6; ++k)
                    for (int s = 1; s <= 50; ++s)
                        if (alt.f[k] >> s & 1) tests.push_back({s, k});
                r.alternatives.push_back(tests);
            }
            table.push_back(r);
        }
    return table;
}

const RefTable& reference(Side toMove) {
    static const RefTable white = readReference("white.txt"), black = readReference("black.txt");
    return toMove == White ? white : black;
}

// Kings count as pieces of their colour, as they always have in the detector.
bool testHolds(const SquareTest& t, const std::uint8_t (&sq)[51]) {
    const bool white = isWhitePiece(sq[t.square]), black = isBlackPiece(sq[t.square]);
    switch (t.kind) {
        case 0: return white;
        case 1: return black;
        case 2: return !white && !black;
        case 3: return white || black;
        case 4: return !white;
        default: return !black;
    }
}

bool alternativeHolds(const std::vector<SquareTest>& alt, const std::uint8_t (&sq)[51]) {
    for (const SquareTest& t : alt)
        if (!testHolds(t, sq)) return false;
    return true;
}

// 1-based row of the first row that holds, 0 when none.
int referenceRow(Side toMove, const std::uint8_t (&sq)[51]) {
    const RefTable& t = reference(toMove);
    for (size_t r = 0; r < t.size(); ++r)
        for (const auto& alt : t[r].alternatives)
            if (alternativeHolds(alt, sq)) return int(r) + 1;
    return 0;
}

class ShotEquivalence : public ::testing::Test {
protected:
    void SetUp() override { allocMoveLists(); }

    // Both tables by findShotRow, and detectShots for both sides asked at both ply parities.
    void expectSame(const std::uint8_t (&sq)[51], const char* what) {
        int refRow[2];
        for (Side toMove : {White, Black}) {
            refRow[toMove] = referenceRow(toMove, sq);
            const int row = findShotRow(toMove, sq);
            if (row != refRow[toMove]) {
                ADD_FAILURE() << what << ": " << (toMove == White ? "White" : "Black") << " table row " << row
                              << ", reference " << refRow[toMove] << " on " << writeFen(sq, toMove);
                ++failures;
                return;
            }
            matched += refRow[toMove] != 0;
        }
        std::memcpy(board, sq, sizeof board);
        syncPieceSets();
        for (int ply : {1, 2, 3, 4})
            for (Side side : {White, Black}) {
                currentPly = ply;
                const Side toMove = ply % 2 ? side : Side(1 - side);
                const int r = refRow[toMove];
                const int v = r ? reference(toMove)[r - 1].value : 0;
                const int expected = toMove == side ? v : -v;
                const int got = detectShots(side);
                const int fromSets = detectShotsOnPieceSets(side, pieceSets[WhiteMan - 1] | pieceSets[WhiteKing - 1],
                                                            pieceSets[BlackMan - 1] | pieceSets[BlackKing - 1]);
                if (got != expected || fromSets != expected) {
                    ADD_FAILURE() << what << ": ply " << ply << " side " << int(side) << " gives " << got
                                  << " (from the sets " << fromSets << ")"
                                  << ", reference " << expected << " on " << writeFen(sq, toMove);
                    ++failures;
                    return;
                }
            }
        ++boards;
    }

    int failures = 0, boards = 0, matched = 0;
};

// Each square empty, white or black with chances that vary from board to board; now and then a
// king, and men on any row, so that every content of every square comes up.
void randomBoard(ShotRandom& rng, std::uint8_t (&sq)[51], bool kings) {
    const int white = 10 + rng.below(40), black = 10 + rng.below(40);
    sq[0] = OffBoard;
    for (int s = 1; s <= 50; ++s) {
        const int r = rng.below(100);
        sq[s] = r < white ? WhiteMan : r >= 100 - black ? BlackMan : Empty;
        if (kings && sq[s] != Empty && rng.below(8) == 0) sq[s] = sq[s] == WhiteMan ? WhiteKing : BlackKing;
    }
}

// A board on which `alt` holds: each tested square gets one of the contents all its tests allow,
// the other squares are at random.
void plantedBoard(const std::vector<SquareTest>& alt, ShotRandom& rng, std::uint8_t (&sq)[51]) {
    randomBoard(rng, sq, false);
    for (const SquareTest& t : alt) {
        std::uint8_t allowed[3];
        int n = 0;
        for (std::uint8_t content : {Empty, WhiteMan, BlackMan}) {
            sq[t.square] = content;
            bool all = true;
            for (const SquareTest& u : alt) all &= u.square != t.square || testHolds(u, sq);
            if (all) allowed[n++] = content;
        }
        sq[t.square] = n ? allowed[rng.below(n)] : Empty;
    }
}

TEST_F(ShotEquivalence, ReferenceReadsBothFullTables) {
    ASSERT_EQ(int(reference(White).size()), shotTable(White).rowCount);
    ASSERT_EQ(int(reference(Black).size()), shotTable(Black).rowCount);
    EXPECT_EQ(reference(White).size(), 1343u);
    EXPECT_EQ(reference(Black).size(), 1343u);
}

TEST_F(ShotEquivalence, RandomBoards) {
    ShotRandom rng{0xb0a4d5u};
    std::uint8_t sq[51];
    for (int k = 0; k < 6000 && failures < 5; ++k) {
        randomBoard(rng, sq, k % 4 == 3);
        expectSame(sq, "random board");
    }
    EXPECT_EQ(boards, 6000);
}

TEST_F(ShotEquivalence, QuietMiddleGameBoards) {
    ShotRandom rng{0x5107u};
    std::uint8_t sq[51];
    int made = 0;
    for (int k = 0; made < 3000 && k < 6000 && failures < 5; ++k) {
        if (!fillShotPosition(ShotTerm{}, k % 2 ? Black : White, rng, sq)) continue;
        ++made;
        expectSame(sq, "quiet board");
    }
    EXPECT_EQ(made, 3000);
    EXPECT_EQ(boards, made);
}

// Every alternative of every row of both tables, planted on boards of varied density; then the
// same board with one of the alternative's squares changed to break its test.
TEST_F(ShotEquivalence, PlantedAndSpoiledRows) {
    ShotRandom rng{0x91a7u};
    std::uint8_t sq[51];
    for (Side side : {White, Black}) {
        const RefTable& t = reference(side);
        for (size_t r = 0; r < t.size() && failures < 5; ++r)
            for (const auto& alt : t[r].alternatives) {
                for (int k = 0; k < 2; ++k) {
                    plantedBoard(alt, rng, sq);
                    ASSERT_TRUE(alternativeHolds(alt, sq)) << "row " << r + 1;
                    expectSame(sq, "planted row");
                    // The planted row or an earlier one is found.
                    const int found = findShotRow(side, sq);
                    EXPECT_TRUE(found >= 1 && found <= int(r) + 1) << "row " << r + 1 << " found " << found;
                }
                const SquareTest& spoilt = alt[rng.below(int(alt.size()))];
                while (testHolds(spoilt, sq)) {
                    const std::uint8_t choice[3] = {Empty, WhiteMan, BlackMan};
                    sq[spoilt.square] = choice[rng.below(3)];
                }
                expectSame(sq, "spoiled row");
            }
    }
    EXPECT_GT(matched, 2 * 2 * 1343);
}

TEST_F(ShotEquivalence, ClassicAndEmptyBoards) {
    const char* const fens[] = {
        "W:W41,42,46,48,49:B31,32,16,17", "W:W19,20,23,28,33:B9,10,15", "W:W11,16,33,38:B1,2,12,13,23",
        "W:W19,20,25,35:B9,10,16",         "W:W41,42,46:B31,32",         "B:W19,20:B5,9,10",
        "W:W11,16,22:B1,2,12,13",          "W:W11,13,16,22:B1,2,12",     "W:W45,46,47,48,49,50:B1,2,3,4,5,6",
    };
    for (const char* fen : fens) {
        ASSERT_TRUE(readFen(fen).has_value()) << fen;
        std::uint8_t sq[51];
        std::memcpy(sq, board, sizeof sq);
        expectSame(sq, fen);
    }
    std::uint8_t sq[51] = {OffBoard};
    expectSame(sq, "empty board");
    for (int s = 1; s <= 50; ++s) sq[s] = s <= 20 ? BlackMan : s > 30 ? WhiteMan : Empty;
    expectSame(sq, "opening position");
    EXPECT_EQ(boards, int(std::size(fens)) + 2);
}

}  // namespace
