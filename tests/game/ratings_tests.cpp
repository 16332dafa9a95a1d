// Rating changes after a rated match, and the players and ratings list files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/ratings.h"
#include "platform/components.h"

namespace fs = std::filesystem;

namespace {

// What one player gains the other loses: in the first case 11 points move and the sum stays 3850.
// An upset moves more than an expected win, 61 points against 15 for 2050 and 1600, and a draw
// moves points to the lower rated player.
TEST(RatingsAfterMatch, ExamplesOfTheRatedMatch) {
    const struct {
        int white, black, result, newWhite, newBlack;
    } cases[] = {
        {1800, 2050, blackWon, 1789, 2061},
        {1800, 2050, whiteWon, 1822, 2028},
        {1800, 2050, drawResult, 1825, 2025},
        {2050, 1600, blackWon, 1989, 1661},
        {2050, 1600, whiteWon, 2065, 1585},
        {2050, 2050, blackWon, 2045, 2055},  // equal ratings: only the fixed 5
    };
    for (const auto& c : cases) {
        const RatingPair r = ratingsAfterMatch(c.white, c.black, c.result);
        EXPECT_EQ(r.white, c.newWhite) << c.white << " " << c.black << " result " << c.result;
        EXPECT_EQ(r.black, c.newBlack) << c.white << " " << c.black << " result " << c.result;
    }
}

// With a rating of zero or less on either side only the fixed 5 points move. Nothing stops at
// zero: 0 falls to -5 and -40 to -45.
TEST(RatingsAfterMatch, RatingsThatAreNotPositiveChangeByFive) {
    const struct {
        int white, black, result, newWhite, newBlack;
    } cases[] = {
        {1800, 0, whiteWon, 1805, -5},   // the winner's rating of 0 once divided
        {0, 1800, whiteWon, 5, 1795},
        {-40, 1700, blackWon, -45, 1705},
        {1700, -40, blackWon, 1695, -35},
    };
    for (const auto& c : cases) {
        const RatingPair r = ratingsAfterMatch(c.white, c.black, c.result);
        EXPECT_EQ(r.white, c.newWhite) << c.white << " " << c.black;
        EXPECT_EQ(r.black, c.newBlack) << c.white << " " << c.black;
    }
}

TEST(RatingsAfterMatch, LargeRatingsNeitherOverflowNorTurnTheChangeAround) {
    // 32-bit arithmetic overflows on t x L here and gives a negative change.
    const RatingPair a = ratingsAfterMatch(200000, 100000, whiteWon);
    EXPECT_EQ(a.white, 200630);
    EXPECT_EQ(a.black, 99370);
    // White's new rating stops at INT_MAX instead of wrapping round to a negative number.
    const RatingPair b = ratingsAfterMatch(1, INT_MAX, whiteWon);
    EXPECT_EQ(b.white, INT_MAX) << "the change is kept within 32 bits";
    EXPECT_LT(b.black, INT_MAX);
    // The difference of these two ratings does not fit in an int. Only the direction is checked:
    // in a draw the higher one falls and the lower one rises.
    const RatingPair d = ratingsAfterMatch(INT_MAX, INT_MIN, drawResult);
    EXPECT_LT(d.white, INT_MAX);
    EXPECT_GT(d.black, INT_MIN);
}

// Leading blanks are skipped and reading stops at the first character that is no digit, which also
// drops a CR left at the end of a line. Text without a number gives 0, and values too large are
// held at the int limits.
TEST(RatingText, ReadAsTheFilesHoldIt) {
    const struct {
        const char* text;
        int value;
    } cases[] = {{"2050", 2050}, {"  1600", 1600}, {"1789\r", 1789}, {"+12x", 12}, {"-5", -5},
                 {"", 0},        {"abc", 0},       {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}};
    for (const auto& c : cases) EXPECT_EQ(parseRating(c.text), c.value) << c.text;
    EXPECT_EQ(startingRatingText(1600), "1600");
    // Ratings are padded with blanks to four characters, so 800 gets one in front.
    EXPECT_EQ(startingRatingText(800), " 800");
}

TEST(MatchRatings, AreStoredInTheirLinesAndAShortListIsNotWrittenPast) {
    std::vector<std::string> ratings = {"2050", "1600", "1700"};
    storeMatchRatings(ratings, 2, 1789, 0, 2061);
    EXPECT_EQ(ratings, (std::vector<std::string>{"2061", "1600", "1789"}));

    std::vector<std::string> shorter = {"2050"};
    storeMatchRatings(shorter, 4, 1789, 0, 2061);
    EXPECT_EQ(shorter, (std::vector<std::string>{"2061"}));
    storeMatchRatings(shorter, -1, 1789, 7, 2061);
    EXPECT_EQ(shorter, (std::vector<std::string>{"2061"}));

    TListBox listBox14(nullptr, "ListBox14");
    listBox14.SetItems({"2050"});
    storeMatchRatings(listBox14, 1, 1789, 0, 2061);  // line 1 would be appended by SetItem
    EXPECT_EQ(listBox14.ItemsList(), QStringList{"2061"});
}

// Gives each test an empty folder of its own. The process id in its name keeps test programs
// running at the same time apart.
class ListFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("solvagen_lists_" + std::to_string(::getpid()));
        // Clears what an aborted run with the same process id may have left.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(ListFileTest, WritesCrLfLinesAndReadsAnyLineEnd) {
    const fs::path file = dir / "joueurs.dat";
    ASSERT_TRUE(writeListFile(file, {"Solvagen", "Élodie", ""}));
    // Binary mode, so that the line ends are compared as they stand in the file.
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "Solvagen\r\n\xC3\x89lodie\r\n\r\n");
    // The empty last string survives the round trip, because a line end follows every string, even
    // an empty one.
    EXPECT_EQ(readListFile(file), (std::vector<std::string>{"Solvagen", "Élodie", ""}));

    // Mixes LF, CR and CR LF. CR LF counts as one line end, the LF after it gives the empty line,
    // and 1800 is read without any line end. The temporary stream closes at the end of the
    // statement, before the file is read.
    std::ofstream(dir / "points.dat", std::ios::binary) << "2050\n1600\r1700\r\n\n1800";
    EXPECT_EQ(readListFile(dir / "points.dat"),
              (std::vector<std::string>{"2050", "1600", "1700", "", "1800"}));
    // An absent file gives no value, which callers can tell from an empty list.
    EXPECT_FALSE(readListFile(dir / "absent.dat").has_value());
}

TEST_F(ListFileTest, AFailedWriteKeepsTheOldFile) {
    const fs::path file = dir / "points.dat";
    std::ofstream(file, std::ios::binary) << "2050\r\n";
    // The target folder does not exist, so the write must report false; points.dat one level up
    // still reads 2050.
    EXPECT_FALSE(writeListFile(dir / "missing" / "points.dat", {"1"}));
    EXPECT_EQ(readListFile(file), (std::vector<std::string>{"2050"}));
}

}  // namespace
