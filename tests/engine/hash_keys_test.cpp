// The key tables of hashkey51.dat as shipped: the lock key must confirm what the index key chose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/fen.h"
#include "engine/hashtable.h"
#include "engine/makemove.h"
#include "engine/movegen.h"

namespace {

constexpr int firstUsedEntry = 51, lastUsedEntry = 250;

class ShippedKeys : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(loadHashKeys("hashkey51.dat")); }  // run in the program folder
};

// Rank over GF(2) of 64-bit vectors.
int rankOverGf2(std::vector<std::uint64_t> rows) {
    int rank = 0;
    for (int bit = 63; bit >= 0; --bit) {
        const std::uint64_t mask = std::uint64_t(1) << bit;
        auto pivot = std::find_if(rows.begin() + rank, rows.end(), [&](std::uint64_t r) { return r & mask; });
        if (pivot == rows.end()) continue;
        std::swap(rows[rank], *pivot);
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (int(i) != rank && (rows[i] & mask)) rows[i] ^= rows[rank];
        ++rank;
    }
    return rank;
}

// Every position reached from `side` to move within `depth` plies, by board contents; counts the
// distinct boards that share both keys with another one.
struct PositionsByKeys {
    std::unordered_map<std::uint64_t, std::string> boards;
    int collisions = 0;

    void visit(Side side, int depth, int ply) {
        std::string squares(reinterpret_cast<const char*>(board + 1), 50);
        const std::uint64_t keys = std::uint64_t(hashKeys[0]) << 32 | hashKeys[1];
        const auto [it, added] = boards.emplace(keys, squares);
        if (!added && it->second != squares) ++collisions;
        if (depth == 0) return;
        currentPly = ply;
        const int count = collectMoves(side);
        SavedState saved;
        saveState(saved);
        for (int i = 0; i < count; ++i) {
            currentPly = ply;
            makeMove(i);
            visit(Side(1 - side), depth - 1, ply + 1);
            restoreState(saved);
        }
    }
};

}  // namespace

TEST_F(ShippedKeys, IndexAndLockTogetherHaveFullRank) {
    // A lock table that is a linear image of the index table leaves 32 at most.
    std::vector<std::uint64_t> rows;
    for (int e = firstUsedEntry; e <= lastUsedEntry; ++e)
        rows.push_back(std::uint64_t(hashKeyTables[0][e]) << 32 | hashKeyTables[1][e]);
    EXPECT_EQ(rankOverGf2(rows), 64);
}

TEST_F(ShippedKeys, TheLockIsNotTheIndexRunOnThroughTheOldGenerator) {
    // The former file was one xorshift32 stream: lock entry i = index entry i stepped 255 times.
    int related = 0;
    for (int e = firstUsedEntry; e <= lastUsedEntry; ++e) {
        std::uint32_t x = hashKeyTables[0][e];
        for (int step = 0; step < hashKeyCount; ++step) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
        }
        related += x == hashKeyTables[1][e];
    }
    EXPECT_EQ(related, 0);
}

TEST_F(ShippedKeys, NoTwoPositionsWithinSevenPliesShareBothKeys) {
    ASSERT_TRUE(readFen("W:W31-50:B1-20"));
    allocMoveLists();
    computeHashKeys();
    PositionsByKeys positions;
    positions.visit(White, 7, 1);
    EXPECT_GT(positions.boards.size(), 100000u);  // the walk really went 7 plies deep
    EXPECT_EQ(positions.collisions, 0);
}
