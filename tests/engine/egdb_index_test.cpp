// Endgame tables: index arithmetic, the mirror for Black to move, value to score, bounded
// collection and the checked loading.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/egdb.h"
#include "engine/enginefiles.h"
#include "engine/fen.h"

namespace {

struct IndexCase {
    const char* fen;
    Side mover;
    EndgameTable table;
    std::int32_t index;
};

TEST(EgdbIndex, MatchesTheLayoutOfEachTable) {
    const IndexCase cases[] = {
        // King against king: real squares whoever moves.
        {"W:WK46:BK5", White, EndgameTable::dod, 46 * 50 + 5},
        {"B:WK46:BK5", Black, EndgameTable::dod, 5 * 50 + 46},
        // A black man on 27 and a white man on 40, Black to move: seen as 24 and 11.
        {"B:W40:B27", Black, EndgameTable::pop, 24 * 50 + 11},
        {"W:W40:B27", White, EndgameTable::pop, 40 * 50 + 27},
        {"W:WK7,K3:BK50", White, EndgameTable::ddod, 17 + 49 * 1225},
        {"W:WK1,K2,K3:BK50", White, EndgameTable::dddod, 49 * 19600},
        {"B:WK50:BK1,K2,K3", Black, EndgameTable::dddod, 49 * 19600},
        {"W:WK50:BK1,K2,K3", White, EndgameTable::doddd, 49 * 19600},
        // Man, king against king: 2500 x + 50 y + z.
        {"W:W33,K12:BK40", White, EndgameTable::pdod, 2500 * 33 + 50 * 12 + 40},
        {"B:WK40:B18,K39", Black, EndgameTable::pdod, 2500 * 33 + 50 * 12 + 11},
        {"W:WK8:B30,K50", White, EndgameTable::dopd, 2500 * 8 + 50 * 30 + 50},
        {"W:W49,K50:B44", White, EndgameTable::pdop, 2500 * 49 + 50 * 50 + 44},
        {"W:W20:B11,K14", White, EndgameTable::popd, 2500 * 20 + 50 * 11 + 14},
        // Pairs against a single piece, the pair from either side.
        {"W:W31,36:BK9", White, EndgameTable::ppod, pairRank(31, 36) + 8 * 1225},
        {"W:WK9:B31,36", White, EndgameTable::dopp, pairRank(31, 36) + 8 * 1225},
        {"B:WK9:B31,36", Black, EndgameTable::ppod, pairRank(15, 20) + 41 * 1225},
        {"W:W22:B1,45", White, EndgameTable::popp, pairRank(1, 45) + 21 * 1225},
        {"W:W22,23:B7", White, EndgameTable::ppop, pairRank(22, 23) + 6 * 1225},
        {"W:WK22,K23:B7", White, EndgameTable::ddop, pairRank(22, 23) + 6 * 1225},
        {"W:W22:BK7,K23", White, EndgameTable::podd, pairRank(7, 23) + 21 * 1225},
        {"W:WK22:BK7,K23", White, EndgameTable::dodd, pairRank(7, 23) + 21 * 1225},
    };
    for (const IndexCase& c : cases) {
        std::uint8_t squares[51];
        ASSERT_TRUE(parseFen(c.fen, squares)) << c.fen;
        EXPECT_EQ(endgameIndex(c.table, squares, c.mover), c.index) << c.fen;
    }
    EXPECT_EQ(pairRank(3, 7), 17);
    EXPECT_EQ(pairRank(49, 50), 1224);
    EXPECT_EQ(tripleRank(48, 49, 50), 19599);
}

TEST(EgdbIndex, PlacementAndIndexAreInverse) {
    // Every legal placement maps back to its own index. Legal: distinct squares, white men on
    // 6..50 and black men on 1..45 (a man and a man: 45 * 45 - 40 = 1985 pairs).
    const std::int64_t expectedLegal[endgameTableCount] = {
        50 * 49,      1985,         45 * 49,      45 * 49,       // dod pop pod dop
        1225 * 48,    1225 * 48,    45 * 1176,    45 * 1176,     // ddod dodd ddop podd
        45 * 49 * 48, 45 * 49 * 48, 1985 * 48,    1985 * 48,     // pdod dopd pdop popd
        990 * 48,     990 * 48,     5 * 990 + 40 * 946, 5 * 990 + 40 * 946,  // ppod dopp popp ppop
        19600 * 47,   19600 * 47,                                // dddod doddd
    };
    for (int t = 0; t < endgameTableCount; ++t) {
        const EndgameTable table = EndgameTable(t);
        std::int64_t legal = 0;
        std::uint8_t squares[51];
        for (std::int32_t i = 0; i < endgameTableInfo[t].size; ++i) {
            if (!endgamePlacement(table, i, squares)) continue;
            ++legal;
            ASSERT_EQ(endgameIndex(table, squares, White), i) << endgameTableInfo[t].fileName;
        }
        EXPECT_EQ(legal, expectedLegal[t]) << endgameTableInfo[t].fileName;
    }
}

TEST(EgdbScore, ValueToScoreOnTheSearchScale) {
    EXPECT_EQ(endgameScore(9, 1), 32000 - 9 - 1);
    EXPECT_EQ(endgameScore(-12, 3), -32000 + 12 + 3);
    EXPECT_EQ(endgameScore(-12, 4), -32000 + 12 + 4);
    EXPECT_EQ(endgameScore(0, 7), 0);
    EXPECT_EQ(endgameMover(White, 1), White);
    EXPECT_EQ(endgameMover(White, 2), Black);
    EXPECT_EQ(endgameMover(Black, 1), Black);
    EXPECT_EQ(endgameMover(Black, 4), White);
}

class EgdbProbe : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(dodTable, 0, sizeof dodTable);
        std::memset(poppTable, 0, sizeof poppTable);
        setEndgameTablesAvailable(true);
    }
    void TearDown() override {
        std::memset(dodTable, 0, sizeof dodTable);
        std::memset(poppTable, 0, sizeof poppTable);
        setEndgameTablesAvailable(false);
    }
};

TEST_F(EgdbProbe, ScoreIsFromTheViewOfSide) {
    ASSERT_TRUE(readFen("W:WK46:BK5"));
    dodTable[2305] = 9;
    dodTable[296] = -12;
    // White to move at ply 1 for side White.
    EXPECT_EQ(probeKingVsKing(White, 1), 32000 - 9 - 1);
    // Black to move at ply 2 for side White: read at 5*50 + 46, then negated.
    EXPECT_EQ(probeKingVsKing(White, 2), -(-32000 + 12 + 2));
    // Side Black at ply 1 means Black moves; at ply 3 also, the score stays the mover's.
    EXPECT_EQ(probeKingVsKing(Black, 3), -32000 + 12 + 3);
    EXPECT_EQ(probeKingVsKing(Black, 4), -(32000 - 9 - 4));
}

TEST_F(EgdbProbe, OtherMaterialGivesNoResult) {
    dodTable[2305] = 9;
    const char* wrong[] = {
        "W:WK46,K40:BK5",     // one piece too many
        "W:W46:BK5",          // a man in place of a king
        "W:WK46:B5",          //
        "W:WK46,K1,K2,K3:BK5",  // four pieces of one kind: the collection stops at three
        "W:WK46:BK5,K4,K3,K2,K1",
    };
    for (const char* fen : wrong) {
        ASSERT_TRUE(readFen(fen)) << fen;
        EXPECT_FALSE(probeKingVsKing(White, 1).has_value()) << fen;
    }
    // A square marked as jumped during a capture is not a piece.
    ASSERT_TRUE(readFen("W:WK46:BK5"));
    board[20] = JumpedPiece;
    EXPECT_FALSE(probeKingVsKing(White, 1).has_value());
}

TEST_F(EgdbProbe, UnavailableTableGivesNoResult) {
    ASSERT_TRUE(readFen("W:WK46:BK5"));
    setEndgameTablesAvailable(false);
    EXPECT_FALSE(probeKingVsKing(White, 1).has_value());
}

TEST_F(EgdbProbe, MirroredProbeReadsTheSameEntry) {
    // Man against two men, White to move, and its colour mirror with Black to move.
    ASSERT_TRUE(readFen("W:W38:B3,14"));
    const std::int32_t index = endgameIndex(EndgameTable::popp, board, White);
    ASSERT_GE(index, 0);
    poppTable[index] = -6;
    EXPECT_EQ(probeManVsTwoMen(White, 1), -32000 + 6 + 1);
    ASSERT_TRUE(readFen("B:W37,48:B13"));
    EXPECT_EQ(endgameIndex(EndgameTable::popp, board, Black), index);
    EXPECT_EQ(probeManVsTwoMen(Black, 1), -32000 + 6 + 1);
    EXPECT_EQ(probeManVsTwoMen(White, 2), 32000 - 6 - 2);
}

class EgdbLoading : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("egdb_loading_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        engineFolder = folder;
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        for (int t = 0; t < endgameTableCount; ++t)
            std::memset(endgameTableData(EndgameTable(t)), 0, std::size_t(endgameTableInfo[t].size));
        setEndgameTablesAvailable(false);
    }
    void write(const char* name, std::size_t size, std::int8_t fill) {
        std::vector<std::int8_t> bytes(size, fill);
        std::FILE* f = std::fopen((folder / name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fwrite(bytes.data(), 1, size, f), size);
        ASSERT_EQ(std::fclose(f), 0);
    }
    std::filesystem::path folder;
};

TEST_F(EgdbLoading, MissingShortAndLongFiles) {
    write("dod.bid", 2550, 5);
    write("pop.bid", 2549, 5);   // one byte short
    write("pod.bid", 4000, 7);   // longer than the table
    write("ddod.bid", 62000, 3);
    std::memset(dopTable, 9, sizeof dopTable);  // left over from an earlier reading
    loadEndgameDatabases();

    EXPECT_TRUE(endgameTableAvailable(EndgameTable::dod));
    EXPECT_EQ(dodTable[2549], 5);
    EXPECT_FALSE(endgameTableAvailable(EndgameTable::pop));
    EXPECT_EQ(popTable[0], 0);
    EXPECT_TRUE(endgameTableAvailable(EndgameTable::pod));
    EXPECT_EQ(podTable[2549], 7);
    EXPECT_EQ(dopTable[2549], 0);  // missing: cleared, not left from before
    EXPECT_FALSE(endgameTableAvailable(EndgameTable::dop));
    EXPECT_TRUE(endgameTableAvailable(EndgameTable::ddod));
    EXPECT_FALSE(endgameTableAvailable(EndgameTable::dddod));

    // A short table gives no result, so the search searches that material.
    ASSERT_TRUE(readFen("W:W40:B27"));
    EXPECT_FALSE(probeManVsMan(White, 1).has_value());
    ASSERT_TRUE(readFen("W:WK46:BK5"));
    EXPECT_EQ(probeKingVsKing(White, 1), 32000 - 5 - 1);

    // Reading again after a file went away marks it unavailable.
    std::filesystem::remove(folder / "dod.bid");
    loadEndgameDatabases();
    EXPECT_FALSE(endgameTableAvailable(EndgameTable::dod));
    EXPECT_FALSE(probeKingVsKing(White, 1).has_value());
}

}  // namespace
