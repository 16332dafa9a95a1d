/*
 * Checks stepping through a recorded game: back, forward, to either end, by a double click on the
 * listing, by a click in the analysis report, and in the middle of a computer think. The fixture
 * plays a fixed game into gameRecordArea; a test then calls a handler or clicks its control and
 * compares the outcome with the entry of the ply reached. Three things have to agree there: board,
 * its displayed copy boardSnapshot, and the squares of the entry. The handlers start from the
 * globals moveNumber and sideToMove, so a test that wants another ply sets those by hand first.
 */
#include <QAction>
#include <QKeySequence>
#include <cstring>
#include <string>
#include <vector>

#include "boardview/move_entry.h"
#include "game/move_completion.h"
#include "engine/moves_on_squares.h"
#include "computer_turn_fixture.h"
#include "game/game_generation.h"
#include "game/analysis.h"
#include "game/clocks.h"
#include "game/navigation.h"

namespace {
using Handler = void (*)(TForm1*, TObject*);

struct Navigation : FlowFixture {
    // Plays `plies` legal moves from the position on the boards and records each, with clocks and
    // names of its own per ply so that a restore of the wrong entry shows.
    void playRecorded(int plies) {
        for (int n = 0; n < plies; ++n) {
            board[0] = OffBoard;
            const int count = generateLegalMoves(sideToMove);
            ASSERT_GT(count, 0);
            // The choice depends on the ply alone, so a game of a given length is the same on
            // every run. At ply 3 with 9 legal moves it takes index 21 % 9 = 3. The assertion
            // above keeps count from being zero here.
            const Move m = moveLists[1][(moveNumber * 7) % count];
            playOnSquares(board, m);
            sideToMove = sideToMove == White ? Black : White;
            sideAfterLastMove = sideToMove;
            moveNumber += 1;
            // maxPly follows moveNumber only while recording. The steps move moveNumber and must
            // leave maxPly alone, which is how the tests see that the later plies are still there.
            maxPly = moveNumber;
            lastMove[0] = m.from;
            lastMove[1] = m.to;
            maxCaptureCount = m.captureCount;
            // Ply 9 gets 63 and 102 seconds, ply 8 gets 56 and 91. Neither clock repeats from ply
            // to ply or agrees with the other one, so a mixed-up side shows as well as a wrong
            // entry.
            whiteClock = 7 * moveNumber;
            blackClock = 11 * moveNumber + 3;
            whiteName = "White" + std::to_string(moveNumber);
            blackName = "Black" + std::to_string(moveNumber);
            // The entry goes to index moveNumber, which was raised above, so entry k holds the
            // position after k plies and entry 0 the start.
            storeGameRecordEntry();
            listMove(*f->ListBox1, m.to);
        }
        std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
        // The globals end on names that none of the entries just written carries, so the names
        // seen after a step tell where they were taken from.
        whiteName = "Inconnu";
        blackName = "Solvagen";
    }
    void gameOf(int plies) {
        startPosition();
        playRecorded(plies);
    }
    QString caption(const char* label) const { return f->label(label)->Caption(); }
    // The position of entry k on both boards.
    ::testing::AssertionResult showsEntry(int k) const {
        // An entry has no cell for index 0: square 1 is squares[0] but board[1], hence the offset
        // and the 50 bytes.
        if (std::memcmp(board + 1, gameRecordArea[k].squares, 50) != 0)
            return ::testing::AssertionFailure() << "board is not entry " << k;
        if (std::memcmp(boardSnapshot, board, sizeof boardSnapshot) != 0)
            return ::testing::AssertionFailure() << "shown board differs from the working board";
        if (board[0] != OffBoard) return ::testing::AssertionFailure() << "board[0] changed";
        return ::testing::AssertionSuccess();
    }
    // The clocks of entry k, in the globals, their splits and the labels of both views.
    void expectClocksOf(int k) const {
        // For entry 9 the labels must read "1" and "3" for White (63 seconds), "1" and "42" for
        // Black (102). White is read from the flat view's labels and Black from the 3D view's, so
        // both sets are touched.
        const GameRecordEntry& e = gameRecordArea[k];
        EXPECT_EQ(e.whiteClock, whiteClock);
        EXPECT_EQ(e.blackClock, blackClock);
        EXPECT_EQ(QString::number(e.whiteClock / 60), caption("minblanc"));
        EXPECT_EQ(QString::number(e.whiteClock % 60), caption("secblanc"));
        EXPECT_EQ(QString::number(e.blackClock / 60), caption("minnoir3d"));
        EXPECT_EQ(QString::number(e.blackClock % 60), caption("secnoir3d"));
    }
};

// Walks from ply 5 down to 0 and up again in one go, so each step starts from the state the
// previous one left, not from a freshly set one.
TEST_F(Navigation, StepsBackAndForthRestoreEachPlyWithItsClocksAndSide) {
    gameOf(5);
    ratedMatch = 5;
    computersTurn = 1;
    struct Step {
        Handler handler;
        int ply;
        Side side;
        int line;  // listing line selected
    };
    const Step steps[] = {{reprise, 4, White, 1}, {reprise, 3, Black, 0}, {reprise, 2, White, 0},
                          {reprise, 1, Black, -1}, {reprise, 0, White, -1}, {avancer, 1, Black, -1},
                          {avancer, 2, White, 0},  {avancer, 3, Black, 0},  {avancer, 4, White, 1},
                          {avancer, 5, Black, 1}};
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << (s.handler == reprise ? "back to " : "forward to ") << s.ply);
        // Cleared before each step, so that the ones found afterwards come from this step and not
        // from the one before.
        stopSearch = discardSearch = 0;
        skipPondering = 0;
        const int rated = ratedMatch;
        s.handler(f, nullptr);
        EXPECT_EQ(s.ply, moveNumber);
        EXPECT_EQ(5, maxPly);
        EXPECT_EQ(s.side, sideToMove);
        EXPECT_TRUE(showsEntry(s.ply));
        expectClocksOf(s.ply);
        EXPECT_EQ(whiteClock, runningWhiteClock);
        EXPECT_EQ(blackClock, runningBlackClock);
        EXPECT_EQ(s.line, f->ListBox1->ItemIndex());
        EXPECT_EQ(1, stopSearch);
        EXPECT_EQ(1, discardSearch);
        EXPECT_EQ(1, skipPondering);
        // The value 5 given above survives the five back steps unchanged, and the first forward
        // step brings it to 0.
        if (s.handler == reprise) {
            EXPECT_EQ(rated, ratedMatch);  // the main loop keeps the step back locked in a match
            EXPECT_EQ(0, computersTurn);
        } else {
            EXPECT_EQ(0, ratedMatch);
        }
    }
    // A step never shortens the record nor the listing.
    EXPECT_EQ(3, f->ListBox1->Count());
}

TEST_F(Navigation, StepsAtTheEndsOfTheRecordChangeNoPosition) {
    gameOf(3);
    for (Handler h : {avancer, reprise}) {
        SCOPED_TRACE(h == avancer ? "forward at the last ply" : "back at ply 0");
        if (h == reprise) {
            // restoreGameRecordEntry works on the ply in moveNumber, so that is set first. It
            // fills board only; the displayed copy is brought level by hand.
            moveNumber = 0;
            sideToMove = White;
            restoreGameRecordEntry();
            std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
        }
        const int ply = moveNumber;
        const Side side = sideToMove;
        std::uint8_t shown[51];
        std::memcpy(shown, boardSnapshot, sizeof shown);
        // A text no count can produce, so the check below proves that the label was written again
        // even though the position stayed the same.
        f->label("Nbpionsnoirs")->setCaption("?");
        stopSearch = discardSearch = 0;
        skipPondering = 0;
        computersTurn = 1;
        ratedMatch = 1;
        // Taken as the last thing before the handler, because changed() is to answer for the
        // handler alone and not for the preparation above.
        const GameWatch watch;
        h(f, nullptr);
        EXPECT_EQ(ply, moveNumber);
        EXPECT_EQ(side, sideToMove);
        EXPECT_EQ(0, std::memcmp(shown, boardSnapshot, sizeof shown));
        EXPECT_FALSE(watch.changed());
        EXPECT_EQ(0, stopSearch);
        EXPECT_EQ(0, discardSearch);
        EXPECT_EQ(1, ratedMatch);
        // Set even though there was nowhere to go, while the two search flags above stay 0: a step
        // that goes nowhere does not stop a search.
        EXPECT_EQ(1, skipPondering);
        int black = 0;
        for (int q = 1; q <= 50; ++q) black += board[q] == BlackMan || board[q] == BlackKing;
        // The count is padded to width 2 behind one blank, so 20 gives " 20" and 9 gives "  9".
        EXPECT_EQ(QString(" %1").arg(black, 2), caption("Nbpionsnoirs"));  // the counts are shown again
        // Going back clears computersTurn at ply 0 too; going forward at the last ply leaves it as
        // it was.
        EXPECT_EQ(h == reprise ? 0 : 1, computersTurn);
    }
}

TEST_F(Navigation, StartGivesWhiteTheMoveAndTheEndTheSideAfterTheLastMove) {
    // A set-up position in which Black moved first: ply 0 has Black to move.
    setPosition({{46, WhiteMan}, {47, WhiteMan}, {31, WhiteMan}, {1, BlackMan}, {2, BlackMan}, {9, BlackMan}},
                Black, 0);
    whiteClock = 30;
    blackClock = 40;
    storeGameRecordEntry();
    playRecorded(3);
    // Black, White and Black have moved, so White is next after three plies. Counting from an
    // ordinary start, an odd ply would give Black, and that difference is what the end step is
    // tested on.
    ASSERT_EQ(White, sideAfterLastMove);
    // 999 seconds are 16 minutes 39, so the seconds label reads "39", which neither stored clock
    // of 30 or 40 could produce.
    showClock(f, false, 999, true);
    showClock(f, true, 999, true);
    ratedMatch = 1;

    revenir_debut(f, nullptr);
    EXPECT_EQ(0, moveNumber);
    // Ply 0 had Black to move, yet going to the start hands the move to White: the side is fixed
    // and not read from the record.
    EXPECT_EQ(White, sideToMove);
    EXPECT_TRUE(showsEntry(0));
    EXPECT_EQ(30, whiteClock);
    EXPECT_EQ(40, blackClock);
    // The clocks hold 30 and 40 again while their minute and second parts are zero. At this point
    // the parts cannot be worked out from the clocks.
    EXPECT_EQ(0, whiteMinutes + whiteSeconds + blackMinutes + blackSeconds);
    EXPECT_EQ("39", caption("secblanc"));  // the labels wait for the clock timer
    EXPECT_EQ(0, ratedMatch);
    EXPECT_EQ(1, stopSearch);
    EXPECT_EQ(1, discardSearch);

    ratedMatch = 1;
    stopSearch = discardSearch = 0;
    Aller_fin(f, nullptr);
    EXPECT_EQ(3, moveNumber);
    EXPECT_EQ(sideAfterLastMove, sideToMove);
    EXPECT_TRUE(showsEntry(3));
    // Unlike the step to the start, the step to the end refreshes the parts and the labels at
    // once.
    expectClocksOf(3);
    EXPECT_EQ(0, ratedMatch);
    EXPECT_EQ(1, stopSearch);
    EXPECT_EQ(1, discardSearch);
    EXPECT_EQ(3, maxPly);
}

// Three sets of names are in play: those of the entries, those in the globals and those on the
// labels. The labels win, and the step writes them into the globals, the edit, the 3D panel and
// the entry it arrives at.
TEST_F(Navigation, NamesShownBeforeAStepAreTheNamesAfterIt) {
    gameOf(4);
    f->label("Nom_blanc")->setCaption("Anna");
    f->label("Nom_noir")->setCaption("Bram");
    // From ply 4 this visits plies 3, 2, 3, 0 and 4. Ply 1 is the one left out, and the last check
    // relies on that.
    for (Handler h : {reprise, reprise, avancer, revenir_debut, Aller_fin}) {
        h(f, nullptr);
        EXPECT_EQ("Anna", whiteName);
        EXPECT_EQ("Bram", blackName);
        EXPECT_EQ("Anna", nameFromField(gameRecordArea[moveNumber].whiteName));
        EXPECT_EQ("Bram", nameFromField(gameRecordArea[moveNumber].blackName));
        EXPECT_EQ("Anna", f->find<TEdit>("Edit2")->Text());
        EXPECT_EQ("Bram : ", f->panel("N3D")->Caption());
        EXPECT_EQ("Anna", caption("Nom_blanc"));
    }
    // Entries not visited keep the names they were recorded with.
    EXPECT_EQ("White1", nameFromField(gameRecordArea[1].whiteName));
}

TEST_F(Navigation, ClockLabelsShowTheRestoredSecondsWithoutALeadingZero) {
    struct Case {
        std::int32_t clock;
        const char* minutes;
        const char* seconds;
    };
    // 125 seconds are 2 and 5, shown as "5" and not "05"; 3599 is the last value before the
    // minutes reach 60.
    const Case cases[] = {{65, "1", "5"}, {125, "2", "5"}, {600, "10", "0"}, {0, "0", "0"}, {3599, "59", "59"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        gameOf(2);
        // Changed in the record after the game was played, so the step from ply 2 to ply 1 has to
        // take the time from the entry itself.
        gameRecordArea[1].whiteClock = c.clock;
        gameRecordArea[1].blackClock = c.clock;
        reprise(f, nullptr);
        for (const char* m : {"minblanc", "minblanc3d", "minnoir", "minnoir3d"}) EXPECT_EQ(c.minutes, caption(m));
        for (const char* s : {"secblanc", "secblanc3d", "secnoir", "secnoir3d"}) EXPECT_EQ(c.seconds, caption(s));
        EXPECT_EQ(c.clock / 60, whiteMinutes);
        EXPECT_EQ(c.clock % 60, blackSeconds);
    }
}

TEST_F(Navigation, DoubleClickOnAListingLineKeepsTheSideToMove) {
    struct Case {
        int shown;   // ply shown before the click
        int line;    // -1: no line selected
        int target;  // ply shown after it
        bool acts;
    };
    const Case cases[] = {
        {9, 3, 7, true},    // Black to move: the position after White's move of the line
        {8, 3, 6, true},    // White to move: the position before it
        {9, 0, 1, true},   {8, 0, 0, true}, {9, 4, 9, true}, {8, 4, 8, true}, {3, 4, 9, true},
        {9, -1, 9, false},  // no line: nothing happens
        {8, 5, 8, false},   // line left from an earlier game, beyond the record: nothing happens
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ply " << c.shown << ", line " << c.line);
        gameOf(9);
        f->ListBox1->Add("99.01-06 45-50");  // a line the record does not hold
        moveNumber = c.shown;
        sideToMove = c.shown % 2 == 0 ? White : Black;
        restoreGameRecordEntry();
        std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
        f->ListBox1->setItemIndex(c.line);
        stopSearch = discardSearch = 0;
        selectedPiece = 3;
        // Neither a recorded name nor a label's: a double click must replace it with the name
        // stored in the entry, where the step buttons use the labels.
        whiteName = "Someone";
        const Side side = sideToMove;
        const GameWatch watch;
        f->ListBox1->userDblClick();
        EXPECT_EQ(c.target, moveNumber);
        EXPECT_TRUE(showsEntry(c.target));
        EXPECT_EQ(side, sideToMove);
        EXPECT_EQ(9, maxPly);
        // A double click leaves the search flags alone, unlike the four step handlers.
        EXPECT_EQ(0, stopSearch);
        EXPECT_EQ(0, discardSearch);
        EXPECT_EQ(c.acts, watch.changed());
        if (c.acts) {
            EXPECT_EQ(0, selectedPiece);
            expectClocksOf(c.target);
            EXPECT_EQ(nameFromField(gameRecordArea[c.target].whiteName), whiteName);  // the entry's own names
        } else {
            EXPECT_EQ(3, selectedPiece);
        }
    }
}

TEST_F(Navigation, EveryStepDropsAHalfEnteredMoveAndTellsMoveDisplaysTheGameMoved) {
    for (Handler h : {reprise, avancer, revenir_debut, Aller_fin}) {
        gameOf(4);
        // Ply 2 of 4 leaves room on both sides, so none of the four handlers meets an end of the
        // record, where going back or forward would not count as a change.
        moveNumber = 2;
        sideToMove = White;
        selectedPiece = WhiteMan;
        entryStep = 2;
        const GameWatch watch;
        h(f, nullptr);
        EXPECT_EQ(0, selectedPiece);
        EXPECT_EQ(0, entryStep);
        EXPECT_TRUE(watch.changed());
    }
}

TEST_F(Navigation, SpeedButtonsAndMenuItemsStepThroughTheRecord) {
    gameOf(6);
    const struct {
        const char* button;
        const char* item;
        int ply;
    } bound[] = {{"SpeedButton1", "Reprendrecoups1", 5}, {"SpeedButton4", "Reveniraudbut1", 0},
                 {"SpeedButton2", "Avancercoups1", 1},   {"SpeedButton5", "Allerlafin1", 6}};
    for (const auto& b : bound) {
        SCOPED_TRACE(b.button);
        // The button is clicked first, then the ply and side are put back so that the menu item
        // starts from the same place and must reach the same ply. The sequence runs 6, 5, 0, 1, 6.
        const int from = moveNumber;
        f->find<TSpeedButton>(b.button)->userClick();
        EXPECT_EQ(b.ply, moveNumber);
        moveNumber = from;
        sideToMove = from % 2 == 0 ? White : Black;
        f->item(b.item)->userClick();
        EXPECT_EQ(b.ply, moveNumber);
        EXPECT_TRUE(showsEntry(b.ply));
    }
    EXPECT_TRUE(scripted().boxes.empty() && svc.boxes.empty());
    const struct {
        const char* item;
        const char* keys;
    } shortcuts[] = {{"Reprendrecoups1", "F1"}, {"Avancercoups1", "F2"}, {"Reveniraudbut1", "Ctrl+F1"},
                     {"Allerlafin1", "Ctrl+F2"}};
    for (const auto& s : shortcuts) EXPECT_EQ(QKeySequence(s.keys), f->item(s.item)->action()->shortcut()) << s.item;
}

// A handler run by the think's message pumps: the search is thrown away and the computer plays
// nothing on the position the user went to.
TEST_F(Navigation, SteppingDuringTheComputersThinkDiscardsTheSearch) {
    // Aller_fin is called at ply 6, already the last one, and must still throw the search away.
    // The single steps do nothing to a search at the ends, so avancer gets an earlier ply below.
    const struct {
        const char* name;
        Handler handler;
        int ply;
    } cases[] = {{"reprise", reprise, 5}, {"revenir_debut", revenir_debut, 0}, {"avancer", avancer, 5},
                 {"Aller_fin", Aller_fin, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gameOf(6);
        if (c.handler == avancer) {
            // Going forward needs a later ply: think at ply 4 of the six.
            moveNumber = 4;
            sideToMove = White;
            restoreGameRecordEntry();
            std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
        }
        // Entries 0 to 6 belong to the game. Entry 7 is copied too, because a computer move played
        // from ply 6 would be recorded there.
        const std::vector<GameRecordEntry> record(gameRecordArea, gameRecordArea + 8);
        const QStringList listing = f->ListBox1->ItemsList();
        int pumps = 0;
        svc.onPump = [&] {
            // Only the first pump steps; a think may pump many times, and a second step would
            // change the ply expected.
            if (++pumps == 1) c.handler(f, nullptr);
        };
        // Starts as Chosen so that Discarded can only have come from the think. The wrapper runs
        // the real engine and just notes its outcome.
        ThinkOutcome outcome = ThinkOutcome::Chosen;
        computerThink = [&](Side side) {
            const ThinkResult r = engineThink(side);
            outcome = r.outcome;
            return r;
        };
        std::memcpy(board, boardSnapshot, sizeof board);
        computersTurn = 1;
        playComputerMove(f);
        // The callback refers to locals of this round. It is removed before the assertion below,
        // which can leave the test early.
        svc.onPump = nullptr;
        ASSERT_GE(pumps, 1);
        EXPECT_EQ(ThinkOutcome::Discarded, outcome);
        EXPECT_EQ(c.ply, moveNumber);
        EXPECT_EQ(6, maxPly);
        EXPECT_TRUE(showsEntry(c.ply));
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(0, std::memcmp(record[k].squares, gameRecordArea[k].squares, 50));
            EXPECT_EQ(record[k].from, gameRecordArea[k].from);
            EXPECT_EQ(record[k].to, gameRecordArea[k].to);
            EXPECT_EQ(record[k].whiteClock, gameRecordArea[k].whiteClock);
        }
        EXPECT_EQ(listing, f->ListBox1->ItemsList());
        EXPECT_FALSE(f->panel("fin_de_parties")->Visible());
        EXPECT_EQ(noResult, lastResult);
    }
}

TEST_F(Navigation, SteppingBackDuringTheMoveDisplayLeavesTheMoveUnfinished) {
    gameOf(6);
    computerThink = thinkPlayingFirst();
    int pumps = 0;
    // The step comes on the second pump, not the first, so playComputerMove is already under way
    // when the ply changes beneath it.
    svc.onPump = [&] {
        if (++pumps == 2) reprise(f, nullptr);
    };
    std::memcpy(board, boardSnapshot, sizeof board);
    computersTurn = 1;
    playComputerMove(f);
    svc.onPump = nullptr;
    // One back from 6. Had the computer's move been completed as well, the ply or the record's
    // length would have gone up.
    EXPECT_EQ(5, moveNumber);
    EXPECT_EQ(6, maxPly);
    EXPECT_TRUE(showsEntry(5));
    EXPECT_EQ(0, computersTurn);
}
// A line of the analysis report: the list read is the short one on the 2D board, the analysis
// window's on the 3D boards; the side comes from the distance to the analysis' first ply.
TEST_F(Navigation, ReportLineShowsItsPlyWithTheSideFromTheAnalysisStart) {
    const bool flat = f->item("Damier2D1")->Checked();
    TListBox* shortList = f->find<TListBox>("ListBox6");
    TListBox* windowList = Form4->find<TListBox>("ListBox1");
    struct Case {
        bool board2d;
        int base;  // listingPlyBase: its low byte is the ply of line 0
        int line;
        int target;  // -1: nothing shown
        Side side;
    };
    const Case cases[] = {{true, 3, 2, 5, Black},      {false, 3, 2, 5, Black},  {true, 256 + 2, 2, 4, White},
                          {false, 0, 0, 0, White},     {true, 3, -1, -1, White}, {true, 6, 4, -1, White}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.board2d ? "2D" : "3D") << " base " << c.base << " line " << c.line);
        gameOf(8);
        basePly = 8;
        initialSide = White;
        listingPlyBase = c.base;
        f->item("Damier2D1")->setChecked(c.board2d);
        for (TListBox* list : {shortList, windowList}) {
            list->Clear();
            for (int i = 0; i < 5; ++i) list->Add(QString("line %1").arg(i));
        }
        // The other list points elsewhere: only the one of the board in use counts.
        (c.board2d ? shortList : windowList)->setItemIndex(c.line);
        (c.board2d ? windowList : shortList)->setItemIndex(c.line == 0 ? 1 : 0);
        gameAnalysisMode = 1;
        selectedPiece = 3;
        if (c.board2d) shortList->userClick();  // the short list's click is the handler's event
        else ListBox4Click(f, nullptr);
        EXPECT_EQ(0, gameAnalysisMode);  // the analysis is over either way
        if (c.target < 0) {
            EXPECT_EQ(8, moveNumber);
            EXPECT_TRUE(showsEntry(8));
            continue;
        }
        EXPECT_EQ(c.target, moveNumber);
        EXPECT_EQ(c.side, sideToMove);
        EXPECT_TRUE(showsEntry(c.target));
        expectClocksOf(c.target);
        EXPECT_EQ(0, selectedPiece);
        EXPECT_EQ(8, maxPly);
    }
    // Takes back what the rounds left on the form: the board choice, the lines of both lists and
    // the panel.
    f->item("Damier2D1")->setChecked(flat);
    shortList->Clear();
    windowList->Clear();
    f->panel("Learn")->Hide();
}
}  // namespace
