/*
 * Drives the save and open handlers with scripted dialog answers, then checks the bytes on disk,
 * the global game state and the window's widgets against one another. A typical test builds a
 * game, saves it, puts the program in a different state and opens the file, so that what matches
 * afterwards came from the file. Others make the save or the open fail, or run it in the middle of
 * the computer's move through a pump or think callback. The position is held twice, in board and
 * boardSnapshot, and the tests bring the two into line before a move or a save depends on them.
 */
#include <fstream>
#include <iterator>
#include <vector>

#include "computer_turn_fixture.h"
#include "game/game_files_menu.h"
#include "game/game_generation.h"
#include "game/game_kinds.h"
#include "game/ratings.h"

namespace {
// The helpers queue a path in svc.dialogAnswers before they call the handler. Calling ouvre with
// nothing queued stands for a cancelled dialog.
struct GameFilesMenu : FlowFixture {
    std::filesystem::path saved() const { return dir / "Sauve" / "partie.dam"; }

    // Seven plies from the start (the first legal move each time), shown at ply 4, White to move.
    void sevenPliesShownAtFour() {
        startPosition();
        for (int k = 1; k <= 7; ++k) {
            generateLegalMoves(sideToMove);
            const Move m = moveLists[1][0];
            int piece = board[m.from];
            // The origin is emptied before the destination is written, so a capture that ends on
            // its starting square keeps its piece.
            board[m.from] = Empty;
            for (int c = 0; c < m.captureCount; ++c) board[m.captured[c]] = Empty;
            board[m.to] = std::uint8_t(piece);
            // The side changes before the entry is stored. White makes plies 1, 3, 5 and 7, so
            // Black is to move when the last entry is written.
            sideToMove = sideToMove == White ? Black : White;
            moveNumber = maxPly = k;
            lastMove[0] = m.from;
            lastMove[1] = m.to;
            maxCaptureCount = m.captureCount;
            storeGameRecordEntry();
            listMove(*f->ListBox1, m.to);
        }
        maxPly = 7;
        // Going back to ply 4 leaves plies 5 to 7 in the record. An even ply means White is to
        // move. The ply is set before the restore, and the snapshot is taken from the restored
        // board.
        moveNumber = 4;
        sideToMove = White;
        restoreGameRecordEntry();
        std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
    }
    std::vector<std::uint8_t> fileBytes(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        // A file that cannot be opened gives an empty vector, not an error.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void saveAs(const std::filesystem::path& p) {
        svc.dialogAnswers.push_back(p);
        save(f, nullptr);
    }
    void open(const std::filesystem::path& p) {
        svc.dialogAnswers.push_back(p);
        ouvre(f, nullptr);
    }
    QStringList listing() const { return f->ListBox1->ItemsList(); }
};
}  // namespace

TEST_F(GameFilesMenu, SavedGameReopensAtTheShownPlyWithItsListing) {
    sevenPliesShownAtFour();
    // Squares are numbered 1 to 50, so a board takes 51 bytes with index 0.
    std::uint8_t shown[51];
    std::memcpy(shown, boardSnapshot, sizeof shown);
    saveAs(dir / "Sauve" / "partie");  // the extension is added
    ASSERT_EQ(1u, svc.dialogs.size());
    EXPECT_TRUE(svc.dialogs[0].save);
    EXPECT_EQ(QString(gameFileFilter), svc.dialogs[0].filter);
    EXPECT_EQ(dir / "Sauve", svc.dialogs[0].initialDir);
    EXPECT_EQ(QString("*.dam"), svc.dialogs[0].fileName);
    const auto bytes = fileBytes(saved());
    // Stops the test on a missing or short file, since the indexing below would run past the end
    // of the vector.
    ASSERT_EQ(gameFileSize, bytes.size());
    // Byte 0 of the file holds the last ply, 7, while the shown ply, 4, has its own offset.
    EXPECT_EQ(7, bytes[0]);
    EXPECT_EQ(4, bytes[moveNumberOffset]);
    EXPECT_EQ(0, bytes[sideToMoveOffset]);
    // In memory byte 0 is idle again and the settings ride in entry 254.
    EXPECT_EQ(recordHeaderIdle, gameRecordArea[0].header);
    std::int32_t storedLevelTime;
    // Copied byte by byte because the offset need not be aligned for a 32-bit read.
    std::memcpy(&storedLevelTime, reinterpret_cast<const std::uint8_t*>(gameRecordArea) + levelTimeOffset, 4);
    EXPECT_EQ(levelTime, storedLevelTime);

    const QStringList listed = listing();
    const std::uint32_t generation = gameGeneration;
    // Resets the position so that the matches below cannot be left over from before the save.
    startPosition();
    open(saved());
    EXPECT_EQ(generation + 1, gameGeneration);
    EXPECT_EQ(0, std::memcmp(shown, boardSnapshot, sizeof shown));
    EXPECT_EQ(0, std::memcmp(shown, board, sizeof shown));
    EXPECT_EQ(4, moveNumber);
    EXPECT_EQ(7, maxPly);
    EXPECT_EQ(White, sideToMove);
    EXPECT_EQ(Black, sideAfterLastMove);  // the colour to move after ply 7
    // Two plies share a row: 1-2, 3-4, 5-6, then 7 alone, which makes four rows. The last row is
    // selected, although the shown ply 4 stands in row 1, counting from 0.
    ASSERT_EQ(4, f->ListBox1->Count());
    EXPECT_EQ(3, f->ListBox1->ItemIndex());
    EXPECT_FALSE(f->ListBox1->Item(3).endsWith(' '));  // the lone White move of ply 7
    // The three full rows must match exactly; the fourth has its own check above.
    EXPECT_EQ(listed.mid(0, 3), listing().mid(0, 3));
    EXPECT_EQ(QString("Solvagen"), f->label("Nom_noir")->Caption());
    EXPECT_EQ(QString("Inconnu"), f->panel("B3D")->Caption());
    EXPECT_EQ(1, skipPondering);
}

TEST_F(GameFilesMenu, OpenedGameShowsItsOwnClocksAndStartsTheTurnAfresh) {
    sevenPliesShownAtFour();
    whiteClock = 155;
    blackClock = 0;
    // Stored again after the clocks are set, so that the entry of ply 4 has 155 and 0 when the
    // file is written.
    storeGameRecordEntry();
    saveAs(saved());

    // Another game, its clocks shown, its turn started long ago.
    startPosition();
    whiteClock = 196;
    blackClock = 18;
    showClock(f, false, whiteClock, true);
    showClock(f, true, blackClock, true);
    svc.nowMs = 10'000'000;
    // A turn start kept from this game would add these 500 seconds: White would show 10:58 after
    // the tick below, not 2:38.
    whiteTurnStart = blackTurnStart = nowSeconds() - 500;
    open(saved());
    EXPECT_EQ(155, whiteClock);
    // 155 seconds is 2 minutes 35; three seconds later, 158 gives 2:38.
    EXPECT_EQ(QString("2"), f->label("minblanc")->Caption());
    EXPECT_EQ(QString("35"), f->label("secblanc3d")->Caption());
    EXPECT_EQ(QString("0"), f->label("minnoir")->Caption());
    EXPECT_EQ(QString("0"), f->label("secnoir3d")->Caption());
    svc.nowMs += 3000;
    ajouter_temps(f, nullptr);  // White to move: its turn counts from the opening
    EXPECT_EQ(QString("2"), f->label("minblanc")->Caption());
    EXPECT_EQ(QString("38"), f->label("secblanc")->Caption());
    EXPECT_EQ(QString("0"), f->label("secnoir")->Caption());
}

TEST_F(GameFilesMenu, OpeningKeepsTheLanguageInForceAndShowsTheFilesLevel) {
    sevenPliesShownAtFour();
    f->item("Franais1")->setChecked(false);
    f->item("Italiano1")->setChecked(true);
    niveau3(f, nullptr);  // 30 moves in 10 minutes
    saveAs(saved());
    EXPECT_EQ(5, fileBytes(saved())[languageCodeOffset]);

    // Language and level are both moved away from what the file holds, so the checks can tell
    // which of them the opening takes over: the level changes, the language does not.
    f->item("Italiano1")->setChecked(false);
    f->item("Franais1")->setChecked(true);
    languageCode = 0;
    Niveau01Click(f, nullptr);
    open(saved());
    EXPECT_TRUE(f->item("Franais1")->Checked());
    EXPECT_FALSE(f->item("Italiano1")->Checked());
    EXPECT_EQ(0, languageCode);
    EXPECT_TRUE(f->item("N350coupsen10mn1")->Checked());
    EXPECT_FALSE(f->item("Niveau01")->Checked());
    EXPECT_EQ(QString("10"), f->find<TEdit>("Nbminutes")->Text());
    EXPECT_EQ(540, levelTime);
    EXPECT_EQ(598, periodTime);
}

TEST_F(GameFilesMenu, CancelledOrRefusedOpenChangesNothing) {
    sevenPliesShownAtFour();
    saveAs(saved());
    auto bytes = fileBytes(saved());
    bytes[sideToMoveOffset] = 2;  // no such side
    const std::filesystem::path bad = dir / "Sauve" / "mauvais.dam";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is opened below.
    std::ofstream(bad, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));

    startPosition();
    // A marker row: it disappears if the listing is rebuilt.
    f->ListBox1->Add(" 1.32-28 19-23");
    const std::uint32_t generation = gameGeneration;
    for (bool cancelled : {true, false}) {
        SCOPED_TRACE(cancelled);
        // Cleared on both passes, because the handler must stop a running search even when no game
        // ends up being opened.
        stopSearch = 0;
        svc.boxes.clear();
        if (cancelled) ouvre(f, nullptr);
        else open(bad);
        EXPECT_EQ(1, stopSearch);
        EXPECT_EQ(generation, gameGeneration);
        EXPECT_EQ(0, moveNumber);
        EXPECT_EQ(0, maxPly);
        EXPECT_EQ(40, piecesOn(boardSnapshot));
        EXPECT_EQ(QStringList{" 1.32-28 19-23"}, listing());
        EXPECT_TRUE(f->item("Niveau01")->Checked());
        if (cancelled) {
            EXPECT_TRUE(svc.boxes.empty());
        } else {
            ASSERT_EQ(1u, svc.boxes.size());
            EXPECT_EQ(QString(cannotOpenFileText), svc.boxes[0].text);
        }
    }
}

TEST_F(GameFilesMenu, SaveThatFailsSaysSoAndKeepsWhatWasThere) {
    sevenPliesShownAtFour();
    // A directory under the target name makes the save fail, and it must still be there
    // afterwards.
    std::filesystem::create_directory(saved());
    saveAs(saved());
    ASSERT_EQ(1u, svc.boxes.size());
    EXPECT_EQ(QString(cannotOpenFileText), svc.boxes[0].text);
    EXPECT_TRUE(std::filesystem::is_directory(saved()));
    // The header has to return to idle on the failing path as well.
    EXPECT_EQ(recordHeaderIdle, gameRecordArea[0].header);
}

TEST_F(GameFilesMenu, SaveDuringTheComputersMoveDisplayLeavesItsMoveWhole) {
    // The moving piece is lifted off the working board while the origin blinks.
    setPosition({{46, WhiteMan}, {47, WhiteMan}, {1, BlackMan}, {2, BlackMan}}, White, 40);
    computerThink = thinkPlayingFirst();
    int pumps = 0;
    svc.onPump = [&] {
        // Testing for exactly 3 saves once, even if the save itself pumps messages and comes back
        // here.
        if (++pumps == 3) saveAs(saved());
    };
    computersTurn = 1;
    std::memcpy(board, boardSnapshot, sizeof board);
    playComputerMove(f);
    // The callback refers to the local pumps, so it is removed before that goes out of scope.
    svc.onPump = nullptr;
    EXPECT_EQ(41, moveNumber);
    // Three pieces here would mean that the lifted one was lost.
    EXPECT_EQ(4, piecesOn(board));
    EXPECT_EQ(4, piecesOn(boardSnapshot));
    const auto bytes = fileBytes(saved());
    ASSERT_EQ(gameFileSize, bytes.size());
    EXPECT_EQ(40, bytes[moveNumberOffset]);  // saved before the move was recorded
}

TEST_F(GameFilesMenu, GameOpenedDuringTheComputersThinkIsKept) {
    sevenPliesShownAtFour();
    std::uint8_t loaded[51];
    std::memcpy(loaded, boardSnapshot, sizeof loaded);
    // A move wrongly played on the opened game at ply 4 would be recorded as ply 5, so that entry
    // is kept for comparison.
    const GameRecordEntry fifth = gameRecordArea[5];
    saveAs(saved());

    setPosition({{46, WhiteMan}, {47, WhiteMan}, {1, BlackMan}, {2, BlackMan}}, White, 40);
    const auto first = thinkPlayingFirst();
    computerThink = [&](Side side) {
        std::uint8_t thinking[51];
        std::memcpy(thinking, board, sizeof thinking);
        open(saved());
        // The old four-man position is back on board when the think returns, so the caller has to
        // bring board back to the opened game.
        std::memcpy(board, thinking, sizeof board);  // the search gives its position back
        return first(side);
    };
    computersTurn = 1;
    std::memcpy(board, boardSnapshot, sizeof board);
    playComputerMove(f);
    EXPECT_EQ(0, std::memcmp(loaded, boardSnapshot, sizeof loaded));
    EXPECT_EQ(0, std::memcmp(loaded, board, sizeof loaded));
    EXPECT_EQ(4, moveNumber);
    EXPECT_EQ(7, maxPly);
    EXPECT_EQ(0, std::memcmp(&fifth, &gameRecordArea[5], sizeof fifth));
    EXPECT_EQ(4, f->ListBox1->Count());
}

// An opened game is the game in play from then on: the result of the game before is not its
// result (the text export writes it), and a game that is over ends at once.
TEST_F(GameFilesMenu, OpenedGameTakesNoResultFromTheGameBeforeAndEndsWhenItIsOver) {
    sevenPliesShownAtFour();
    saveAs(saved());
    const std::filesystem::path over = dir / "Sauve" / "finie.dam";
    for (int s = 1; s <= 50; ++s) board[s] = Empty;
    board[28] = board[45] = WhiteMan;
    sideToMove = Black;  // to move, with no piece left
    std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
    moveNumber = maxPly = 0;
    storeGameRecordEntry();
    saveAs(over);
    computerIsBlack = 1;
    computersTurn = 0;
    for (const auto& [file, result] : {std::pair{saved(), noResult}, std::pair{over, whiteWon}}) {
        // Trying three earlier results per file shows that the outcome depends on the file alone.
        for (int before : {blackWon, drawResult, whiteWon}) {
            lastResult = before;
            clocksStopped = false;
            // The panel and the clock flag are reset each time, so a finished game has to set them
            // again.
            f->panel("fin_de_parties")->Hide();
            open(file);
            EXPECT_EQ(result, lastResult) << file << ", result before " << before;
            EXPECT_EQ(result != noResult, f->panel("fin_de_parties")->Visible()) << file;
            EXPECT_EQ(result != noResult, clocksStopped) << file;
        }
    }
    // The last pass leaves the panel visible.
    f->panel("fin_de_parties")->Hide();
}
