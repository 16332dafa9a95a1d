// The state guard of the test binaries: what a test leaves is put back, the transposition table
// included when a test freed it or changed its size.
#include <gtest/gtest.h>

#include <cstring>

#include "../engine_state_guard.h"
#include "engine/fen.h"

TEST(StateGuard, PutsBackWhatATestLeavesIncludingTheTranspositionTable) {
    ASSERT_TRUE(setHashTableSize(2));
    ASSERT_TRUE(readFen("W:W31-35:B1-5"));
    computeHashKeys();
    hashTable[7].type = 51;
    engineFolder = "/kept";
    std::uint32_t keys[2][hashKeyCount];
    std::memcpy(keys, hashKeyTables, sizeof keys);
    const std::uint8_t position[51] = {};
    std::uint8_t kept[51];
    std::memcpy(kept, board, sizeof kept);

    StateKeeper keeper;
    keepEngineState(keeper);
    for (auto leave : {+[] { freeEngineTables(); }, +[] { setHashTableSize(50); }, +[] { hashTable[7].type = 0; }}) {
        leave();
        std::memcpy(board, position, sizeof position);
        engineFolder.clear();
        searchDepth = 99;
        keeper.restore();
        keepEngineState(keeper);  // kept again for the next case
        EXPECT_EQ(hashEntryCount, 2u * hashUnitEntries);
        ASSERT_NE(hashTable, nullptr);
        EXPECT_EQ(hashTable[7].type, 51);
        EXPECT_EQ(std::memcmp(keys, hashKeyTables, sizeof keys), 0) << "a resize refills key table 0";
        EXPECT_EQ(std::memcmp(kept, board, sizeof kept), 0);
        EXPECT_EQ(engineFolder, "/kept");
        EXPECT_NE(searchDepth, 99);
    }
}
