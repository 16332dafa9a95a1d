/*
 * Stores scores for positions in the learning table and checks what lands in memory and in
 * dam.dat. Each test starts from the same small position with fixed keys and an empty folder of
 * its own, which engineFolder points to. learnPosition changes the table and rewrites the file,
 * loadLearning reads the file back, and probeLearning looks up the current position for one side
 * to move.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/enginefiles.h"
#include "engine/fen.h"
#include "engine/hashtable.h"
#include "engine/learning.h"
#include "../file_size_limit.h"

namespace {

class Learning : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("solvagen_learning_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engineFolder = dir;
        // Both tables start with the same index keys, but learnKeyTable is a separate copy, which
        // a resize of the hash table has to leave alone.
        for (int i = 0; i < 255; ++i) hashKeyTables[0][i] = learnKeyTable[i] = 1000u + 7u * i;
        // An odd multiplier gives 255 different lock keys.
        for (int i = 0; i < 255; ++i) hashKeyTables[1][i] = 0x9E3779B9u * (i + 1);
        ASSERT_TRUE(readFen("W:W31-35:B1-5"));
        computeHashKeys();
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
    }
    std::uintmax_t fileSize() const { return std::filesystem::file_size(dir / "dam.dat"); }
    std::filesystem::path dir;
};

}  // namespace

TEST_F(Learning, MissingOrShortFileGivesAnEmptyTableAndTheFileAppearsAtTheFirstLesson) {
    EXPECT_FALSE(loadLearning());
    EXPECT_EQ(probeLearning(White), nullptr);
    { std::ofstream(dir / "dam.dat", std::ios::binary) << std::string(100, '\x7f'); }
    EXPECT_FALSE(loadLearning());
    // Had bytes of the short file reached the table, the score would read 0x7f7f, which is 32639.
    EXPECT_EQ(learnTable[0].score, 0);
    ASSERT_TRUE(learnPosition(120, White));
    EXPECT_EQ(fileSize(), std::uintmax_t(learnFileBytes));
    // Loading again replaces the table in memory, so the entry found next has come from the file.
    ASSERT_TRUE(loadLearning());
    const LearnEntry* e = probeLearning(White);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->score, 120);
}

TEST_F(Learning, Slots) {
    loadLearning();
    // Black's lesson goes to this slot and White's to the next one; the modulo wraps the last slot
    // round to 0.
    const std::uint32_t slot = learnIndexKey % learnEntryCount;
    ASSERT_TRUE(learnPosition(-50, Black));
    ASSERT_TRUE(learnPosition(70, White));
    // The two sides to move use neighbouring slots with the same lock.
    EXPECT_EQ(learnTable[slot].score, -50);
    EXPECT_EQ(learnTable[(slot + 1) % learnEntryCount].score, 70);
    EXPECT_EQ(learnTable[slot].lock, learnTable[(slot + 1) % learnEntryCount].lock);

    struct Case {
        std::int16_t held;
        std::int16_t learnt;
        std::int16_t kept;
    };
    // A held score of 30000 or more in size stays, whatever its sign; 29999 and -29999 give way to
    // the new 40.
    const Case cases[] = {{31000, 40, 31000}, {-30000, 40, -30000}, {29999, 40, 40}, {-29999, 40, 40}, {0, 40, 40}};
    for (const Case& c : cases) {
        learnTable[slot] = LearnEntry{12345u, c.held, 0};  // another position's entry
        // With the file gone, its full size afterwards proves a write even where the held score
        // was kept.
        std::filesystem::remove(dir / "dam.dat");
        ASSERT_TRUE(learnPosition(c.learnt, Black));
        EXPECT_EQ(learnTable[slot].score, c.kept) << c.held;
        EXPECT_EQ(fileSize(), std::uintmax_t(learnFileBytes)) << "rewritten in every case";
    }
    learnTable[slot] = LearnEntry{12345u, 80, 0};
    EXPECT_EQ(probeLearning(Black), nullptr) << "another position's lock";
}

TEST_F(Learning, SlotsSurviveAResizeOfTheHashTable) {
    loadLearning();
    ASSERT_TRUE(learnPosition(90, Black));
    ASSERT_TRUE(setHashTableSize(1));  // refills the index keys of the transposition table
    computeHashKeys();
    // The entry is found only if slot and lock both come out as before, so neither may depend on
    // the refilled index keys.
    const LearnEntry* e = probeLearning(Black);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->score, 90);
}

TEST_F(Learning, AFailedWriteKeepsTheOldFile) {
    loadLearning();
    ASSERT_TRUE(learnPosition(10, White));
    // A full disk: writes past 4 KiB fail.
    const bool learnt = [] {
        // The limit ends with the lambda, after the result is known, and does not touch the checks
        // below.
        const FileSizeLimit limit(4096);
        return learnPosition(20, Black);
    }();
    EXPECT_FALSE(learnt);
    EXPECT_EQ(fileSize(), std::uintmax_t(learnFileBytes));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left behind";
    ASSERT_TRUE(loadLearning());
    EXPECT_EQ(probeLearning(White)->score, 10);
    EXPECT_EQ(probeLearning(Black), nullptr);
}
