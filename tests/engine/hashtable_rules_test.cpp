#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/enginefiles.h"
#include "engine/fen.h"
#include "engine/hashtable.h"
#include "engine/learning.h"
#include "engine/searchstate.h"

namespace {

class HashTable : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(setHashTableSize(1));
        ASSERT_TRUE(readFen("W:W31-35:B1-5"));
        computeHashKeys();
        moveNumber = 0;
    }
    // An entry with the given stamps in the slot of the current position.
    static void place(int type, int depthStamp, int plyStamp) {
        HashEntry& e = hashTable[hashKeys[0] % hashEntryCount];
        e = HashEntry{hashKeys[1], 11, 31, 27, std::uint8_t(type), std::uint8_t(plyStamp), std::uint8_t(depthStamp), 0};
    }
    // Stores with stamps S = depthStamp and P = plyStamp (moveNumber 0) and tells whether it landed.
    static bool stores(int type, int depthStamp, int plyStamp) {
        searchDepth = depthStamp;
        storeHashEntry(77, plyStamp, type, 32, 28);
        return hashTable[hashKeys[0] % hashEntryCount].score == 77;
    }
};

}  // namespace

TEST_F(HashTable, ReplacementRules) {
    struct Case {
        int oldType, oldDepth, oldPly;
        int newType, newDepth, newPly;
        bool replaced;
    };
    const Case cases[] = {
        {0, 0, 0, 1, 3, 3, true},          // empty slot
        {1, 40, 12, 1, 41, 12, true},      // deeper
        {1, 40, 12, 1, 39, 11, true},      // same type, earlier ply
        {1, 40, 12, 1, 39, 12, false},
        {3, 40, 12, 1, 39, 12, true},      // a bound yields to an exact result one shallower
        {3, 40, 12, 3, 40, 12, true},      // a bound yields at the same depth
        {3, 40, 12, 3, 39, 12, false},
        {100, 40, 12, 1, 56, 12, false},   // decided stays within 16
        {100, 40, 12, 1, 57, 12, true},
        {100, 40, 12, 1, 23, 12, true},
        {100, 40, 12, 1, 24, 12, false},
        {1, 40, 12, 150, 10, 30, true},    // decided replaces what is not
        {1, 200, 12, 1, 201, 12, true},    // stamps above 127 are unsigned
        {0, 0, 0, 1, 255, 3, false},       // depth stamp 255 is never stored
    };
    for (const Case& c : cases) {
        place(c.oldType, c.oldDepth, c.oldPly);
        EXPECT_EQ(stores(c.newType, c.newDepth, c.newPly), c.replaced)
            << c.oldType << "/" << c.oldDepth << "/" << c.oldPly << " <- " << c.newType << "/" << c.newDepth << "/"
            << c.newPly;
    }
}

TEST_F(HashTable, NothingIsStoredWithThreePieces) {
    ASSERT_TRUE(readFen("W:W31,32:B1"));
    computeHashKeys();
    place(0, 0, 0);
    EXPECT_FALSE(stores(1, 5, 5));
}

TEST_F(HashTable, ProbeRules) {
    struct Case {
        int type, depthStamp, plyStamp;
        int searchDepthNow, ply;
        bool found;
    };
    const Case cases[] = {
        {1, 10, 6, 10, 6, true},     // same ply, same depth
        {1, 12, 6, 10, 6, true},     // from a deeper search
        {1, 9, 6, 10, 6, false},     // shallower
        {100, 9, 6, 10, 6, false},   // shallower, even decided
        {1, 10, 6, 10, 8, false},    // another ply, not decided
        {100, 10, 6, 10, 8, true},   // decided, same parity
        {150, 10, 6, 10, 7, false},  // decided, other parity
        {0, 10, 6, 10, 6, false},    // empty
        {1, 200, 180, 200, 180, true},
    };
    for (const Case& c : cases) {
        place(c.type, c.depthStamp, c.plyStamp);
        searchDepth = c.searchDepthNow;
        EXPECT_EQ(probeHashEntry(c.ply) != nullptr, c.found) << c.type << "/" << c.depthStamp << "/" << c.plyStamp;
    }
    place(1, 10, 6);
    hashTable[hashKeys[0] % hashEntryCount].lock ^= 1;  // another position in the slot
    searchDepth = 10;
    EXPECT_EQ(probeHashEntry(6), nullptr);
}

TEST(HashTableSize, EveryMenuSizeFitsItsBlockIn64Bits) {
    EXPECT_EQ(hashEntriesFor(1), 1310u);
    EXPECT_EQ(hashBytesFor(1), 1572864u / 100);
    for (int units : {1, 50, 100, 200, 350, 700, 1000, 2000})
        EXPECT_GE(hashBytesFor(units), hashEntriesFor(units) * sizeof(HashEntry)) << units;
    EXPECT_EQ(hashBytesFor(2000), 31457280u);  // 2000 x 1572864 overflows 32 bits
    ASSERT_TRUE(setHashTableSize(50));
    EXPECT_EQ(hashEntryCount, 50u * 1310);
    // The refilled index keys stay below the entry count.
    for (int p = 1; p <= 4; ++p)
        for (int s = 1; s <= 50; ++s) EXPECT_LT(hashKeyTables[0][p * 50 + s], 50u * 1310);
}

// The slot comes by multiplications instead of a division: it must be the remainder exactly, for
// every size of the menu and keys anywhere in 32 bits (the refilled keys stay below N, the
// file's keys do not).
TEST(HashTableSize, SlotIndexIsTheKeyModuloTheEntryCount) {
    for (int units : {1, 50, 100, 200, 350, 700, 1000, 2000}) {
        ASSERT_TRUE(setHashTableSize(units));
        const std::uint32_t n = std::uint32_t(hashEntryCount);
        std::vector<std::uint32_t> keys = {0, 1, n - 1, n, n + 1, 2 * n - 1, 2 * n, 0x7fffffffu, 0x80000000u,
                                           0xffffffffu, 0xffffffffu - 0xffffffffu % n, 0xffffffffu - 0xffffffffu % n - 1};
        std::uint32_t x = 12345;
        for (int i = 0; i < 200000; ++i) keys.push_back(x = x * 1664525u + 1013904223u);
        for (std::uint32_t k : keys) ASSERT_EQ(hashSlotIndex(k), k % n) << units << " units, key " << k;
    }
    freeEngineTables();
}

TEST(HashKeys, ReadFromTheKeyFile) {
    ASSERT_TRUE(loadHashKeys("hashkey51.dat"));  // the tests run in the program folder
    EXPECT_EQ(std::memcmp(learnKeyTable, hashKeyTables[0], sizeof learnKeyTable), 0);
    EXPECT_NE(hashKeyTables[0][51], hashKeyTables[1][51]);
    std::uint32_t read[2][hashKeyCount];
    std::memcpy(read, hashKeyTables, sizeof read);
    const auto dir = std::filesystem::temp_directory_path() / "solvagen_keys_test";
    std::filesystem::create_directories(dir);
    {
        std::ofstream(dir / "hashkey51.dat", std::ios::binary) << std::string(2039, 'x');
    }
    EXPECT_EQ(readHashKeys((dir / "hashkey51.dat").c_str()), KeyFile::Short);
    EXPECT_EQ(readHashKeys((dir / "missing.dat").c_str()), KeyFile::Missing);
    EXPECT_EQ(readHashKeys(dir.c_str()), KeyFile::Unreadable);
    EXPECT_EQ(std::memcmp(read, hashKeyTables, sizeof read), 0) << "a failed read leaves the tables";
    // The developer tools keep the line on standard error.
    engineFolder = dir;
    EXPECT_EXIT(allocEngineTables(), ::testing::ExitedWithCode(1), "hashkey51.dat");
    std::filesystem::remove_all(dir);
}
