// The game record entry layout, store and restore, the move listing and the end of the record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/movegen.h"
#include "game/game_state.h"
#include "game/gamefile.h"
#include "game/record.h"
#include "platform/components.h"


namespace {


// The record functions work on global state, so SetUp clears the record and puts the starting
// position into entry 0. The board is not played on: play only records squares and a capture
// count, which is all the listing needs.
class RecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(gameRecordArea, 0, sizeof gameRecordArea);
        moveNumber = 0;
        maxPly = 0;
        maxCaptureCount = 0;
        lastMove[0] = lastMove[1] = 0;
        board[0] = OffBoard;
        // Black men stand on squares 1 to 20 and White's on 31 to 50, with 21 to 30 empty.
        for (int s = 1; s <= 50; ++s) board[s] = s <= 20 ? BlackMan : s >= 31 ? WhiteMan : Empty;
        storeGameRecordEntry();
    }

    // Records one ply the way the computer's turn and the move entry do, then lists it.
    void play(int from, int to, int captures = 0) {
        ++moveNumber;
        // The newest ply is also the last one. After stepping back this cuts off the plies that
        // followed.
        maxPly = moveNumber;
        lastMove[0] = static_cast<std::uint8_t>(from);
        lastMove[1] = static_cast<std::uint8_t>(to);
        // A count above zero makes the listing write x instead of a hyphen.
        maxCaptureCount = captures;
        storeGameRecordEntry();
        // Must follow the store, as the listing describes the ply just recorded. The result is the
        // index of the line that the ply is in.
        selected = listMoveLines(lines, to);
    }

    std::vector<std::string> lines;
    int selected = -1;
};

TEST_F(RecordTest, StoreWritesEveryFieldAtItsFileOffset) {
    // Entry 3 is the one to look at because moveNumber, set below, chooses the entry.
    auto* raw = reinterpret_cast<std::uint8_t*>(&gameRecordArea[3]);
    // The filler shows which bytes the store leaves alone: 0, 54, 55 and those after 104 must
    // still read 0xAB.
    std::memset(raw, 0xAB, sizeof(GameRecordEntry));
    // Gives the values 0 to 4 in turn, so that squares shifted by one place would be noticed.
    for (int s = 1; s <= 50; ++s) board[s] = static_cast<std::uint8_t>(s % 5);
    moveNumber = 3;
    maxCaptureCount = 2;
    lastMove[0] = 27;
    lastMove[1] = 38;
    whiteClock = 0x01020304;
    blackClock = -2;
    whiteName = "Anne";
    blackName = "Bertrand";
    computerIsBlack = 1;
    storeGameRecordEntry();

    EXPECT_EQ(raw[0], 0xAB) << "byte 0 is left as it is";
    for (int s = 1; s <= 50; ++s) EXPECT_EQ(raw[s], s % 5) << "square " << s;
    EXPECT_EQ(raw[51], 2);
    EXPECT_EQ(raw[52], 27);
    EXPECT_EQ(raw[53], 38);
    EXPECT_EQ(raw[54], 0xAB);
    EXPECT_EQ(raw[55], 0xAB);
    // Each clock takes four bytes, the lowest first: 0x01020304 is stored as 04 03 02 01, and -2
    // as FE FF FF FF.
    const std::uint8_t clocks[8] = {0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(std::memcmp(raw + 56, clocks, 8), 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(raw + 64), "Anne");
    // White's name has bytes 64 to 83 and Black's starts at 84, so each field is 20 bytes long.
    EXPECT_EQ(raw[83], 0) << "the name field is padded with zeros";
    EXPECT_STREQ(reinterpret_cast<const char*>(raw + 84), "Bertrand");
    EXPECT_EQ(raw[104], 1);
    EXPECT_EQ(raw[105], 0xAB);
    EXPECT_EQ(raw[107], 0xAB);
}

TEST_F(RecordTest, RestoreGivesBoardClocksAndNamesButNotTheSideOrMove) {
    moveNumber = 5;
    whiteClock = 125;
    blackClock = 61;
    whiteName = "Wanda";
    blackName = "Boris";
    computerIsBlack = 1;
    board[12] = WhiteKing;
    storeGameRecordEntry();

    // Everything is overwritten first, so the values checked below can only come from the record.
    board[12] = Empty;
    board[0] = OffBoard;
    whiteClock = blackClock = 0;
    whiteName = blackName = "";
    computerIsBlack = 0;
    sideToMove = Black;
    lastMove[0] = 9;
    restoreGameRecordEntry();

    EXPECT_EQ(board[12], WhiteKing);
    EXPECT_EQ(board[0], OffBoard);
    // The clocks are stored in seconds and split on restoring: 125 gives 2 minutes and 5 seconds.
    EXPECT_EQ(whiteMinutes, 2);
    EXPECT_EQ(whiteSeconds, 5);
    EXPECT_EQ(blackMinutes, 1);
    EXPECT_EQ(blackSeconds, 1);
    EXPECT_EQ(whiteName, "Wanda");
    EXPECT_EQ(blackName, "Boris");
    EXPECT_EQ(computerIsBlack, 1);
    // Whoever restores an entry has to set the side to move and the last move separately, although
    // the entry does hold the move.
    EXPECT_EQ(sideToMove, Black);
    EXPECT_EQ(lastMove[0], 9);
    EXPECT_EQ(moveNumber, 5);
}

TEST_F(RecordTest, ListingLinesGrowMoveByMoveWithTheirOwnSeparators) {
    play(32, 28);
    EXPECT_EQ(lines, (std::vector<std::string>{" 1.32-28 "}));
    play(19, 23);
    EXPECT_EQ(lines, (std::vector<std::string>{" 1.32-28 19-23"}));
    play(28, 19, 1);
    EXPECT_EQ(lines.back(), " 2.28x19 ");
    EXPECT_EQ(selected, 1);
    play(14, 23, 1);
    EXPECT_EQ(lines, (std::vector<std::string>{" 1.32-28 19-23", " 2.28x19 14x23"}));
    play(37, 32);
    play(23, 28);
    EXPECT_EQ(lines.back(), " 3.37-32 23-28");
}

TEST_F(RecordTest, AMoveAfterSteppingBackDropsTheLaterLines) {
    const int moves[][2] = {{32, 28}, {19, 23}, {28, 19}, {14, 23}, {37, 32}, {10, 14}, {41, 37}};
    // Of these moves only 28-19 and 14-23 are captures, and their starting squares pick them out.
    // Seven plies fill three lines and begin a fourth.
    for (const auto& m : moves) play(m[0], m[1], m[0] == 28 || m[0] == 14 ? 1 : 0);
    ASSERT_EQ(lines.size(), 4u);
    moveNumber = 3;  // stepped back: Black to move at ply 3
    play(17, 21);
    EXPECT_EQ(maxPly, 4);
    EXPECT_EQ(lines, (std::vector<std::string>{" 1.32-28 19-23", " 2.28x19 17-21"}));
    EXPECT_EQ(selected, 1);
}

// Lines left from an earlier game must not stay in front of the new one.
TEST_F(RecordTest, RecordingPlyOneEmptiesTheListingFirst) {
    lines = {" 1.31-27 18-22", " 2.27x18 12x23", " 3.33-28 "};
    play(34, 30);
    EXPECT_EQ(lines, (std::vector<std::string>{" 1.34-30 "}));
    EXPECT_EQ(selected, 0);
}

TEST_F(RecordTest, ListMoveKeepsTheListBoxInStepWithTheRecord) {
    TListBox listBox1(nullptr, "ListBox1");
    listBox1.SetItems({" 1.31-27 18-22", " 2.27x18 12x23"});  // an older game
    const int moves[][3] = {{32, 28, 0}, {19, 23, 0}, {28, 19, 1}, {14, 23, 1}, {37, 32, 0}};
    for (const auto& m : moves) {
        play(m[0], m[1], m[2]);
        // Called after play, since it shows the ply that moveNumber and lastMove now describe.
        listMove(listBox1, m[1]);
    }
    EXPECT_EQ(listBox1.ItemsList(), (QStringList{" 1.32-28 19-23", " 2.28x19 14x23", " 3.37-32 "}));
    EXPECT_EQ(listBox1.ItemIndex(), 2);
    moveNumber = 2;  // stepped back, then White plays another move
    play(33, 29);
    listMove(listBox1, 29);
    EXPECT_EQ(listBox1.ItemsList(), (QStringList{" 1.32-28 19-23", " 2.33-29 "}));
    EXPECT_EQ(listBox1.ItemIndex(), 1);

    // The rebuilt listing has no blank after a final White move, unlike the one grown during play.
    // The last line is selected.
    showListing(listBox1, listingFromRecord(maxPly));
    EXPECT_EQ(listBox1.ItemsList(), (QStringList{" 1.32-28 19-23", " 2.33-29"}));
    EXPECT_EQ(listBox1.ItemIndex(), 1);
    showListing(listBox1, {});
    EXPECT_EQ(listBox1.Count(), 0);
}

// Move numbers are padded to two characters and simply grow wider from 100 on. Squares get two
// digits, and one outside 1 to 50 is written as 00.
TEST(ListingFormat, LineKindsAndMoveNumberWidths) {
    struct Case {
        std::string text, expected;
    } cases[] = {
        {listingFullLine(1, "32-28", "19-23"), " 1.32-28 19-23"},
        {listingWhitePlaying(9, "01x23"), " 9.01x23 "},
        {listingWhiteRebuilt(12, "50-45"), "12.50-45"},
        {listingFullLine(100, "32-28", "19-23"), "100.32-28 19-23"},
        {listingWhitePlaying(126, "32-28"), "126.32-28 "},
        {listingHalf(5, 46, true), "05x46"},
        {listingHalf(0, 51, false), "00-00"},  // stray bytes never index past squareNames
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST_F(RecordTest, ListingRebuiltFromTheRecordEndsWithoutABlank) {
    const int moves[][3] = {{32, 28, 0}, {19, 23, 0}, {28, 19, 1}, {14, 23, 1}, {33, 28, 0}};
    for (const auto& m : moves) play(m[0], m[1], m[2]);
    EXPECT_EQ(listingFromRecord(5),
              (std::vector<std::string>{" 1.32-28 19-23", " 2.28x19 14x23", " 3.33-28"}));
    // Two plies share a line, so four plies give two lines and five give three.
    EXPECT_EQ(listingFromRecord(4).size(), 2u);
    EXPECT_TRUE(listingFromRecord(0).empty());
}

// A field has 20 bytes, the last one for the closing zero. A character that does not fit whole is
// dropped: 16 letters and one three-byte sign make 19, and a second sign is left out entirely.
TEST(NameField, CutAtNineteenBytesOnACharacterBoundary) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"Solvagen", "Solvagen"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrs"},
        {std::string(18, 'a') + "\xC3\xA9", std::string(18, 'a')},           // é would end at byte 20
        {std::string(17, 'a') + "\xC3\xA9z", std::string(17, 'a') + "\xC3\xA9"},  // é fits exactly
        {std::string(16, 'a') + "\xE2\x82\xAC\xE2\x82\xAC", std::string(16, 'a') + "\xE2\x82\xAC"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fitNameField(c.in), c.out) << c.in;
        char field[nameFieldSize];
        // Filled with x so that a missing closing zero would show.
        std::memset(field, 'x', sizeof field);
        storeNameField(field, c.in);
        EXPECT_EQ(nameFromField(field), c.out);
        EXPECT_EQ(field[nameFieldSize - 1], '\0');
    }
}

// The record counts as full at ply 252, well before the store starts to ignore entries.
TEST_F(RecordTest, TheRecordIsFullAtPly252AndNothingIsWrittenPastIt) {
    moveNumber = lastRecordedPly - 1;
    EXPECT_FALSE(gameRecordFull());
    moveNumber = lastRecordedPly;
    EXPECT_TRUE(gameRecordFull());

    // A store that fell back to the highest entry instead of ignoring ply 255 would change this
    // copy's original.
    const GameRecordEntry last = gameRecordArea[254];
    moveNumber = 255;
    whiteName = "Overflow";
    storeGameRecordEntry();  // outside the record: ignored rather than written past the end
    EXPECT_EQ(std::memcmp(&gameRecordArea[254], &last, sizeof last), 0);
    // Restoring outside the record does nothing either, so the name set above remains.
    restoreGameRecordEntry();
    EXPECT_EQ(whiteName, "Overflow");
}

}  // namespace
