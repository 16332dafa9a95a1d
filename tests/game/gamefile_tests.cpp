// Game files: the layout byte by byte, save and reload, refusal of bad files, replacing saves.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/movegen.h"
#include "game/game_state.h"
#include "game/gamefile.h"
#include "game/record.h"
#include "platform/services.h"
#include "file_size_limit.h"


namespace fs = std::filesystem;

namespace {


// Reads the whole file in one go. A file that cannot be opened yields an empty vector rather than
// an error, so a missing save shows up as a size or content mismatch in the caller.
std::vector<std::uint8_t> readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& p, const std::vector<std::uint8_t>& b) {
    // Truncation matters where one path is written again and again: a short image must not keep
    // the tail of the longer one before it.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Everything a load may change, to show that a refused file changes none of it.
struct GameSnapshot {
    // A byte copy of all the record entries, so a change to even an unused entry counts as a
    // difference.
    std::vector<std::uint8_t> record;
    int moveNumber, maxPly;
    Side side, sideAfter;
    std::int32_t levelTime, periodTime, periodMinutes;
    std::uint8_t levelId, languageCode;
    static GameSnapshot take() {
        // The initialiser list follows the order in which the members are declared. The ::
        // prefixes are needed because several members bear the names of the globals they copy, and
        // inside the struct the plain name would mean the member.
        const auto* r = reinterpret_cast<const std::uint8_t*>(gameRecordArea);
        return {{r, r + sizeof gameRecordArea}, ::moveNumber, ::maxPly, ::sideToMove, ::sideAfterLastMove,
                ::levelTime, ::periodTime, ::periodMinutes, ::levelId, ::languageCode};
    }
    bool operator==(const GameSnapshot&) const = default;
};

class GameFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("solvagen_gamefile_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::memset(gameRecordArea, 0, sizeof gameRecordArea);
        gameRecordArea[0].header = recordHeaderIdle;
        // Slot 0 is no square, so an index into board is the square number itself: 1 to 20 black,
        // 21 to 30 empty, 31 to 50 white.
        board[0] = OffBoard;
        for (int s = 1; s <= 50; ++s) board[s] = s <= 20 ? BlackMan : s >= 31 ? WhiteMan : Empty;
        moveNumber = maxPly = 0;
        maxCaptureCount = 0;
        lastMove[0] = lastMove[1] = 0;
        sideToMove = White;
        whiteName = "Blanc";
        blackName = "Solvagen";
        levelTime = 160;
        periodTime = 178;
        periodMinutes = 3;
        levelId = 5;
        languageCode = 0;
        // Has to come last: it writes the board, names and clocks set above into the entry for
        // moveNumber, here entry 0, the start position.
        storeGameRecordEntry();
    }
    void TearDown() override {
        fs::remove_all(dir);
    }

    // A short game: 32-28 19-23 28x19 14x23 37-32 10-14 41-37 (7 plies).
    void playSevenPlies() {
        // Each row is from, to, and the number of men captured, which also serves as the flag for
        // clearing a square.
        const int moves[][3] = {{32, 28, 0}, {19, 23, 0}, {28, 19, 1}, {14, 23, 1},
                                {37, 32, 0}, {10, 14, 0}, {41, 37, 0}};
        for (const auto& m : moves) {
            board[m[1]] = board[m[0]];
            board[m[0]] = Empty;
            // Integer division picks the square: 28x19 clears 47 / 2 = 23, where the captured man
            // stands, while 14x23 clears 37 / 2 = 18 and leaves the white man on 19.
            if (m[2]) board[(m[0] + m[1]) / 2] = Empty;  // near enough: the test needs distinct boards
            // Counted before storing, so entry k holds the position after ply k and entry 0 keeps
            // the start position.
            ++moveNumber;
            maxPly = moveNumber;
            lastMove[0] = static_cast<std::uint8_t>(m[0]);
            lastMove[1] = static_cast<std::uint8_t>(m[1]);
            maxCaptureCount = m[2];
            // Multiples of the ply let a stored clock tell which entry it came from: ply 3 has 30
            // and 21, ply 4 has 40 and 28.
            whiteClock = 10 * moveNumber;
            blackClock = 7 * moveNumber;
            storeGameRecordEntry();
        }
        // Seven plies is an odd number, so the turn passes from White to Black. Tests that go back
        // to ply 4 must set White again.
        sideToMove = Black;
    }

    // A sound image of the seven-ply game shown at ply 4, White to move.
    std::vector<std::uint8_t> goodImage() {
        playSevenPlies();
        moveNumber = 4;
        sideToMove = White;
        // The header and the settings must be in the record before the image is taken. Afterwards
        // byte 0 in memory goes back to idle, while the image keeps 7.
        gameRecordArea[0].header = static_cast<std::uint8_t>(maxPly);
        storeSettingsInRecord();
        auto image = gameFileImage();
        gameRecordArea[0].header = recordHeaderIdle;
        return image;
    }

    // A fixture member, so it is in place before SetUp and outlives TearDown. Each test gets a new
    // one and starts with no recorded boxes.
    ScopedScriptedServices scripted;
    fs::path dir;
};

TEST_F(GameFileTest, SavedFileLayoutByteByByte) {
    playSevenPlies();
    moveNumber = 4;
    sideToMove = White;
    // These settings differ from those of SetUp, and 385 and 418 do not fit in one byte, so the
    // checks below also cover the wider fields.
    levelTime = 385;
    periodTime = 418;
    periodMinutes = 7;
    levelId = 18;
    languageCode = 5;
    const fs::path file = dir / "partie.dam";
    ASSERT_TRUE(saveCurrentGame(file));
    EXPECT_TRUE(scripted.boxes.empty());

    const auto b = readBytes(file);
    // 255 entries of 108 bytes make 27540. The two bytes after them are the ply shown and the side
    // to move.
    ASSERT_EQ(b.size(), 27542u);
    EXPECT_EQ(b[0], 7) << "maxPly rides in byte 0";
    EXPECT_EQ(b[27540], 4);
    EXPECT_EQ(b[27541], 0);
    // Copies the four bytes out instead of casting the pointer, so the offset need not suit an
    // int's alignment.
    auto int32At = [&](std::size_t at) {
        std::int32_t v;
        std::memcpy(&v, b.data() + at, 4);
        return v;
    };
    // Settings travel in the fields of two entries: 253 x 108 + 56 = 27380 is the white clock of
    // entry 253, and 254 x 108 + 52 = 27484 is the from byte of entry 254. Its to byte and its two
    // clocks follow at 27485, 27488 and 27492.
    EXPECT_EQ(int32At(27380), 7);
    EXPECT_EQ(b[27484], 5);
    EXPECT_EQ(b[27485], 18);
    EXPECT_EQ(int32At(27488), 385);
    EXPECT_EQ(int32At(27492), 418);
    // Ply 3 is entry 3: 28x19 at 3 x 108 + 52.
    EXPECT_EQ(b[3 * 108 + 51], 1);
    EXPECT_EQ(b[3 * 108 + 52], 28);
    EXPECT_EQ(b[3 * 108 + 53], 19);
    EXPECT_EQ(int32At(3 * 108 + 56), 30);
    EXPECT_EQ(int32At(3 * 108 + 60), 21);
    EXPECT_STREQ(reinterpret_cast<const char*>(b.data() + 3 * 108 + 84), "Solvagen");
    // The rest is the record as it lies in memory.
    EXPECT_EQ(std::memcmp(b.data() + 1, reinterpret_cast<const std::uint8_t*>(gameRecordArea) + 1, 27539), 0);
    // After the save, byte 0 is idle again and entries 253 and 254 hold the settings in memory.
    EXPECT_EQ(gameRecordArea[0].header, 10);
    EXPECT_EQ(gameRecordArea[254].from, 5);
    EXPECT_EQ(gameRecordArea[254].whiteClock, 385);
    EXPECT_EQ(gameRecordArea[253].whiteClock, 7);
}

TEST_F(GameFileTest, ReopeningShowsTheSavedPlyWithTheWholeGameBehindIt) {
    playSevenPlies();
    moveNumber = 4;
    sideToMove = White;
    // A copy by value, because the record is wiped before the comparison.
    const GameRecordEntry ply4 = gameRecordArea[4];
    const fs::path file = dir / "partie.dam";
    ASSERT_TRUE(saveCurrentGame(file));

    // Another game in play before the file is opened.
    std::memset(gameRecordArea, 0, sizeof gameRecordArea);
    moveNumber = maxPly = 0;
    sideToMove = Black;
    // Times unlike the saved 160 and 178, so finding those values later proves that they came from
    // the file.
    levelTime = 6;
    periodTime = 358;

    ASSERT_TRUE(loadGame(file));
    const auto listing = installLoadedGame(true);
    EXPECT_EQ(moveNumber, 4);
    EXPECT_EQ(maxPly, 7);
    EXPECT_EQ(sideToMove, White);
    EXPECT_EQ(sideAfterLastMove, Black) << "three plies after White's turn at ply 4";
    EXPECT_EQ(gameRecordArea[0].header, 10);
    // The entry holds squares 1 to 50 without slot 0, hence board + 1 and 50 bytes. The snapshot
    // has the same shape as board and is compared over all 51.
    EXPECT_EQ(std::memcmp(board + 1, ply4.squares, 50), 0);
    EXPECT_EQ(std::memcmp(boardSnapshot, board, 51), 0);
    // 10 x 4: the clock belongs to the ply shown, not to the last ply, which would give 70.
    EXPECT_EQ(whiteClock, 40);
    EXPECT_EQ(blackName, "Solvagen");
    EXPECT_EQ(levelTime, 160);
    EXPECT_EQ(periodTime, 178);
    // The listing covers all seven plies although ply 4 is shown. The last line holds White's move
    // alone because the count is odd.
    EXPECT_EQ(listing, (std::vector<std::string>{" 1.32-28 19-23", " 2.28x19 14x23", " 3.37-32 10-14",
                                                 " 4.41-37"}));
}

TEST_F(GameFileTest, AGameAtTheStartReopensWithAnEmptyListing) {
    const fs::path file = dir / "debut.dam";
    ASSERT_TRUE(saveCurrentGame(file));
    ASSERT_TRUE(loadGame(file));
    EXPECT_TRUE(installLoadedGame(true).empty());
    EXPECT_EQ(maxPly, 0);
    // With no plies between the one shown and the last, both have the same side to move.
    EXPECT_EQ(sideAfterLastMove, White);
}

TEST_F(GameFileTest, OlderFilesWithZeroTimesTakeTheDefaultSettings) {
    auto image = goodImage();
    // A zero level time alone makes all five settings fall back to defaults: the image still holds
    // level 2, yet 5 comes out. Language 200 is accepted here, whereas 6 is refused in a file with
    // a real level time.
    std::memset(image.data() + levelTimeOffset, 0, 4);
    image[languageCodeOffset] = 200;  // unused in such a file
    image[levelIdOffset] = 2;
    const fs::path file = dir / "ancien.dam";
    writeBytes(file, image);
    // Moves the level away from the value SetUp gave it, so the 5 expected below can only come
    // from the load.
    levelId = 0;
    ASSERT_TRUE(loadGame(file));
    EXPECT_EQ(levelTime, 160);
    EXPECT_EQ(periodTime, 178);
    EXPECT_EQ(periodMinutes, 3);
    EXPECT_EQ(levelId, 5);
    EXPECT_EQ(languageCode, 0);
}

TEST_F(GameFileTest, EveryKindOfBadFileIsRefusedAndTheGameStaysAsItWas) {
    const auto good = goodImage();
    // The unchanged image must pass, or the cases below could be refused for a reason other than
    // their own change.
    ASSERT_EQ(gameFileFault(good), nullptr);
    using Change = std::function<void(std::vector<std::uint8_t>&)>;
    // Turns a ply and a field offset into a file offset: entry(3, 10) is 3 x 108 + 10 = 334,
    // square 10 of ply 3.
    const auto entry = [](int k, std::size_t field) { return static_cast<std::size_t>(k) * 108 + field; };
    const struct {
        const char* what;
        Change change;
    } cases[] = {
        {"empty", [](auto& b) { b.clear(); }},
        {"one byte short", [](auto& b) { b.pop_back(); }},
        {"one byte long", [](auto& b) { b.push_back(0); }},
        {"side to move 2", [](auto& b) { b[27541] = 2; }},
        {"moveNumber 255", [](auto& b) { b[27540] = 255; }},
        {"maxPly byte 255", [](auto& b) { b[0] = 255; }},
        {"piece code 5", [&](auto& b) { b[entry(3, 10)] = 5; }},
        {"piece code 10 at ply 0", [&](auto& b) { b[entry(0, 1)] = 10; }},
        {"from square 51", [&](auto& b) { b[entry(2, 52)] = 51; }},
        {"to square 255", [&](auto& b) { b[entry(7, 53)] = 255; }},
        {"capture count 21", [&](auto& b) { b[entry(5, 51)] = 21; }},
        {"white name without end", [&](auto& b) { std::memset(&b[entry(1, 64)], 'a', 20); }},
        {"black name without end", [&](auto& b) { std::memset(&b[entry(7, 84)], 'b', 20); }},
        {"computer colour 2", [&](auto& b) { b[entry(6, 104)] = 2; }},
        {"language 6", [](auto& b) { b[27484] = 6; }},
        {"bad piece at the shown ply beyond maxPly",
         [&](auto& b) {
             // Lowers maxPly to 2 while the ply shown stays 4. Entry 4 then lies past the game's
             // end, but it must still be checked because its position goes on the board.
             b[0] = 2;
             b[entry(4, 20)] = 9;
         }},
    };
    const fs::path file = dir / "mauvais.dam";
    for (const auto& c : cases) {
        // Each case starts from a new copy, so the faults do not add up.
        auto bad = good;
        c.change(bad);
        writeBytes(file, bad);
        const GameSnapshot before = GameSnapshot::take();
        scripted.boxes.clear();
        EXPECT_FALSE(loadGame(file)) << c.what;
        EXPECT_TRUE(GameSnapshot::take() == before) << c.what;
        ASSERT_EQ(scripted.boxes.size(), 1u) << c.what;
        EXPECT_EQ(scripted.boxes[0].text, "Impossible d'ouvrir ce fichier");
    }
    scripted.boxes.clear();
    EXPECT_FALSE(loadGame(dir / "absent.dam"));
    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_EQ(scripted.boxes[0].caption, "Erreur");
    EXPECT_EQ(scripted.boxes[0].flags, MB_OK | MB_ICONERROR);
    EXPECT_FALSE(loadGame(dir)) << "a folder is no game file";
}

TEST_F(GameFileTest, BytesNothingReadsAreNotChecked) {
    auto image = goodImage();
    // Beyond maxPly and moveNumber: an abandoned continuation, never shown.
    image[9 * 108 + 5] = 77;
    // Twenty letters fill the name field and leave no room for a terminator. The same fault is
    // refused in entries 1 and 7, but entry 9 lies past the last ply, 7.
    std::memset(&image[9 * 108 + 64], 'z', 20);
    // Entry 254's move bytes carry the language and the level; any level number is kept.
    image[levelIdOffset] = 42;
    ASSERT_TRUE(loadGameImage(image));
    EXPECT_EQ(levelId, 42);
}

TEST_F(GameFileTest, AFailedSaveReportsItAndKeepsTheOldFile) {
    const fs::path file = dir / "last50.dam";
    // The same size as a real save, so only the content can show whether the old file was touched.
    const std::vector<std::uint8_t> old(27542, 3);
    writeBytes(file, old);

    // A full disk: writes past 4 KiB fail.
    const bool saved = [&] {
        // The limit lives only as long as the lambda, so it is gone before the checks read files.
        const FileSizeLimit limit(4096);
        return saveCurrentGame(file);
    }();

    EXPECT_FALSE(saved);
    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_EQ(scripted.boxes[0].text, "Impossible d'ouvrir ce fichier");
    EXPECT_EQ(readBytes(file), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
    // Byte 0 takes maxPly for the save and must return to idle on the failing path too.
    EXPECT_EQ(gameRecordArea[0].header, 10);

    scripted.boxes.clear();
    EXPECT_FALSE(saveCurrentGame(dir / "no such folder" / "x.dam"));
    EXPECT_EQ(scripted.boxes.size(), 1u);

    // A read-only file: the same report, and the file stays.
    scripted.boxes.clear();
    // Drops the owner's write permission. On POSIX, renaming a new file over this one would need
    // write permission on the folder only, so the rename alone would not refuse.
    fs::permissions(file, fs::perms::owner_read | fs::perms::others_read);
    EXPECT_FALSE(saveCurrentGame(file));
    ASSERT_EQ(scripted.boxes.size(), 1u);
    EXPECT_EQ(scripted.boxes[0].text, "Impossible d'ouvrir ce fichier");
    EXPECT_EQ(readBytes(file), old);
}

TEST_F(GameFileTest, SavingLeavesTheWorkingBoardAlone) {
    // During the computer's move display the moving piece is lifted from board only.
    std::memcpy(boardSnapshot, board, 51);
    // The man on 32 is now missing from board but present in the snapshot and in entry 0. A save
    // that refreshed board from either would put it back.
    board[32] = Empty;
    ASSERT_TRUE(saveCurrentGame(dir / "pendant.dam"));
    EXPECT_EQ(board[32], Empty);
    EXPECT_EQ(boardSnapshot[32], WhiteMan);
}

TEST(SideAtPly, FollowsTheParityOfTheDistance) {
    EXPECT_EQ(sideAtPly(White, 4, 7), Black);
    EXPECT_EQ(sideAtPly(White, 4, 8), White);
    EXPECT_EQ(sideAtPly(Black, 5, 5), Black);
    // Going backwards gives 3 - 6 = -3, and -3 % 2 is -1 in C++, so a parity test against 1 would
    // miss this case.
    EXPECT_EQ(sideAtPly(Black, 6, 3), White);
}

}  // namespace
