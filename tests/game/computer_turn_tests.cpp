/*
 * Plays single turns of the computer on prepared positions and checks what they leave in the
 * record, on both boards, in the panels and in the result. Where a test needs a known move or
 * score it replaces computerThink, and a hook at the message pump watches or changes the game
 * while the move is being displayed. Placing a position wipes the record, so an entry that a case
 * varies is set after it. The last test leaves the single turns and lets the main loop play a
 * whole game.
 */
#include <QImage>
#include <cstring>
#include <string>
#include <vector>

#include "boardview/board2d.h"
#include "computer_turn_fixture.h"
#include "engine/moves_on_squares.h"
#include "engine/piecemoves.h"
#include "game/game_generation.h"

namespace {
using Pieces = std::vector<std::pair<int, int>>;

struct ComputerTurn : FlowFixture {
    // Takes a vector so that positions can sit in tables of cases, which the fixture's
    // setPosition, with its initializer list, does not allow. Unlike that one it leaves the clocks
    // alone.
    void place(const Pieces& pieces, Side side, int ply) {
        clearBoard();
        for (auto [square, code] : pieces) board[square] = std::uint8_t(code);
        std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
        std::memset(gameRecordArea, 0, sizeof gameRecordArea);
        gameRecordArea[0].header = recordHeaderIdle;
        sideToMove = side;
        moveNumber = maxPly = ply;
        lastMove[0] = lastMove[1] = 0;
        maxCaptureCount = 0;
        storeGameRecordEntry();
        f->ListBox1->Clear();
    }
    // The computer's turn as the main loop starts it.
    void computerMoves() {
        // The turn starts from the snapshot, so whatever a test or the move generator left in
        // board does not reach it.
        std::memcpy(board, boardSnapshot, sizeof board);
        computersTurn = 1;
        playComputerMove(f);
    }
    // After a turn that plays a move this is the ply just played, since moveNumber has moved on by
    // then.
    const GameRecordEntry& entry() const { return gameRecordArea[moveNumber]; }
};

// Every ply of the record follows from the one before by a legal move with its from and to.
::testing::AssertionResult recordIsAGame(int plies) {
    for (int k = 0; k < plies; ++k) {
        const GameRecordEntry& before = gameRecordArea[k];
        const GameRecordEntry& after = gameRecordArea[k + 1];
        // An entry holds squares 1 to 50 at indexes 0 to 49, so the copy goes to board + 1 and
        // index 0 gets its OffBoard mark by hand.
        board[0] = OffBoard;
        std::memcpy(board + 1, before.squares, 50);
        // Holds for a game that White began at ply 0: from entry 0 to 1 White moves, from 1 to 2
        // Black.
        const Side side = k % 2 == 0 ? White : Black;
        const int n = generateLegalMoves(side);
        bool found = false;
        for (int i = 0; i < n && !found; ++i) {
            const Move& m = moveLists[1][i];
            if (m.from != after.from || m.to != after.to) continue;
            std::uint8_t b[51];
            std::memcpy(b, board, sizeof b);
            // Two captures can share from and to yet take different pieces, so the resulting
            // squares decide. Playing on a copy keeps board as the starting point for the next
            // candidate.
            playOnSquares(b, m);
            found = std::memcmp(b + 1, after.squares, 50) == 0;
        }
        if (!found) return ::testing::AssertionFailure() << "ply " << k + 1 << " is no legal move";
    }
    return ::testing::AssertionSuccess();
}
}  // namespace

TEST_F(ComputerTurn, NeophytePlaysTheSecondMoveOnlyWhenAPieceAheadWithAChoice) {
    struct Case {
        const char* what;
        Pieces pieces;
        bool second;
    };
    // Three men against two is a piece ahead. In the second case 32 has to take 27, since
    // capturing is compulsory, so the list has a single move and there is no second one to play.
    const Case cases[] = {
        {"a piece ahead, several moves", {{46, WhiteMan}, {47, WhiteMan}, {48, WhiteMan}, {1, BlackMan}, {2, BlackMan}}, true},
        {"a piece ahead, one legal move", {{32, WhiteMan}, {46, WhiteMan}, {47, WhiteMan}, {27, BlackMan}, {1, BlackMan}}, false},
        {"equal material", {{46, WhiteMan}, {47, WhiteMan}, {1, BlackMan}, {2, BlackMan}}, false},
    };
    Dbutant1Click(f, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place(c.pieces, White, 60);
        ThinkResult engine;
        Move second{};
        // Runs the real engine and notes entry 1 of the list it leaves. With one legal move that
        // entry is no move of this position, but expected reads it only when c.second is set.
        computerThink = [&](Side side) {
            engine = engineThink(side);
            second = moveLists[1][1];
            return engine;
        };
        // Shown beforehand, so that a hidden panel afterwards means the turn itself hid it.
        f->panel("Zut")->Show();
        computerMoves();
        const Move expected = c.second ? second : engine.move;
        EXPECT_EQ(expected.from, entry().from);
        EXPECT_EQ(expected.to, entry().to);
        // When the engine's own choice is already index 1 the second move changes nothing, and the
        // panel is expected to be hidden.
        EXPECT_EQ(c.second && engine.index != 1, f->panel("Zut")->Visible());
        EXPECT_EQ(61, moveNumber);
    }
}

TEST_F(ComputerTurn, DrawOfferInQuietEndingsWithAKingAndNoDecidedScore) {
    struct Case {
        const char* what;
        Pieces pieces;
        int ply;
        int captureAtPly;  // an entry with a capture, 0 for none
        int score;
        bool offered;
    };
    const Pieces kingAndMan = {{28, WhiteKing}, {40, WhiteMan}, {5, BlackKing}};
    // The first row meets the conditions and each refusal breaks one of them. Counted from ply 22,
    // a capture at ply 3 is 22 - 3 = 19 plies back and still blocks the offer, while one at ply 2
    // is 20 back and does not. The score -29999 still allows an offer and 30000 does not.
    const Case cases[] = {
        {"king and man against king at move 22", kingAndMan, 22, 0, 0, true},
        {"a score just inside", kingAndMan, 22, 0, -29999, true},
        {"five pieces", {{28, WhiteKing}, {40, WhiteMan}, {41, WhiteMan}, {5, BlackKing}, {4, BlackMan}}, 22, 0, 0, false},
        {"no king", {{28, WhiteMan}, {40, WhiteMan}, {5, BlackMan}}, 22, 0, 0, false},
        {"move 20", kingAndMan, 20, 0, 0, false},
        {"a capture 19 plies back", kingAndMan, 22, 3, 0, false},
        {"a capture 20 plies back is forgotten", kingAndMan, 22, 2, 0, true},
        {"a decided score", kingAndMan, 22, 0, 30000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place(c.pieces, White, c.ply);
        // Set after place(), which zeroes the whole record.
        if (c.captureAtPly) gameRecordArea[c.captureAtPly].captureCount = 1;
        computerThink = thinkPlayingFirst(c.score);
        computerMoves();
        // The panel is not hidden between cases, so a refusal that follows an offer also shows
        // that the turn takes the old offer down.
        EXPECT_EQ(c.offered, f->panel("Match_nul")->Visible());
    }
}

TEST_F(ComputerTurn, MenAreCrownedOnTheLastRow) {
    struct Case {
        Pieces pieces;
        Side side;
        int to;
        int king;
    };
    // Black is crowned on 46 to 50 and White on 1 to 5. Each man here has two ways onto its last
    // row, and the think picks the one that ends on c.to.
    const Case cases[] = {
        {{{41, BlackMan}, {50, WhiteMan}}, Black, 46, BlackKing},
        {{{41, BlackMan}, {50, WhiteMan}}, Black, 47, BlackKing},
        {{{10, WhiteMan}, {45, BlackMan}}, White, 5, WhiteKing},
        {{{10, WhiteMan}, {45, BlackMan}}, White, 4, WhiteKing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        place(c.pieces, c.side, 40);
        computerThink = thinkPlaying([&](const Move& m) { return m.to == c.to; });
        computerMoves();
        EXPECT_EQ(c.king, board[c.to]);
        EXPECT_EQ(c.king, boardSnapshot[c.to]);
        EXPECT_EQ(c.king, entry().squares[c.to - 1]);
    }
}

TEST_F(ComputerTurn, DecomposedCaptureShowsEachLandingForHalfASecond) {
    // 48 takes 42, 31 and 21 by way of 37 and 26 to 17.
    const Pieces pieces = {{48, WhiteMan}, {42, BlackMan}, {31, BlackMan}, {21, BlackMan}, {5, BlackMan}};
    const QImage& man = pieceBitmaps2d[WhiteManPicture];
    ASSERT_FALSE(man.isNull());
    // The probe looks at a single pixel, 25 to the right of and below the square's corner, so it
    // can tell a man from an empty square only if the two pictures differ there.
    ASSERT_NE(man.pixel(25, 25), pieceBitmaps2d[EmptyDarkPicture].pixel(25, 25));
    auto showsMan = [&](int s) {
        const QPoint p = squarePlace2d(s) + QPoint(25, 25);
        return f->CanvasImage().pixel(p) == man.pixel(25, 25);
    };
    for (bool decompose : {true, false}) {
        SCOPED_TRACE(decompose);
        f->item("Dcomposerlesprises1")->setChecked(decompose);
        place(pieces, White, 40);
        placer_pions(f, nullptr);
        std::vector<std::int64_t> at37, at26, at17;
        // Each pump notes the time at which the man is seen on a square. The hook refers to
        // vectors that belong to this pass of the loop, so it has to be taken off before they go.
        svc.onPump = [&] {
            if (showsMan(37)) at37.push_back(svc.nowMs);
            if (showsMan(26)) at26.push_back(svc.nowMs);
            if (showsMan(17)) at17.push_back(svc.nowMs);
        };
        computerMoves();
        const std::int64_t end = svc.nowMs;
        svc.onPump = nullptr;
        EXPECT_EQ(17, entry().to);
        EXPECT_EQ(3, entry().captureCount);
        if (!decompose) {
            // Without decomposition the man goes from 48 to 17 and no pump may find it in between.
            EXPECT_TRUE(at37.empty());
            EXPECT_TRUE(at26.empty());
            continue;
        }
        // Exactly one pump sees the man on each square it passes, so the difference between two
        // entries tells how long the earlier landing stood.
        ASSERT_EQ(1u, at37.size());
        ASSERT_EQ(1u, at26.size());
        ASSERT_FALSE(at17.empty());
        EXPECT_GE(at26[0] - at37[0], landingShowMs);
        EXPECT_GE(at17[0] - at26[0], landingShowMs);
        EXPECT_GE(end - at26[0], destinationShowMs);
    }
}

TEST_F(ComputerTurn, EndsTheGameWhenTheSideToMoveHasNoMove) {
    // The computer takes Black's last piece, then the computer itself has no move.
    place({{32, WhiteMan}, {27, BlackMan}}, White, 30);
    // 32 takes 27 and lands on 21, which leaves Black without a piece.
    computerThink = engineThink;
    computerMoves();
    EXPECT_EQ(QString::fromUtf8("Désolé, SOLVAGEN a gagné"), f->label("qui_gagne")->Caption());
    EXPECT_TRUE(f->panel("fin_de_parties")->Visible());
    EXPECT_EQ(whiteWon, lastResult);
    ASSERT_GE(svc.sounds.size(), 2u);
    // The result sound comes first and son.wav last, so the order of the two is part of the check.
    EXPECT_EQ("Perdu.wav", svc.sounds[0].filename().string());
    EXPECT_EQ("son.wav", svc.sounds.back().filename().string());
    EXPECT_EQ(0, computersTurn);

    // White's man on 6 is held by the black man on 1: no move, nothing played.
    place({{6, WhiteMan}, {1, BlackMan}}, White, 30);
    f->panel("fin_de_parties")->Hide();
    computerMoves();
    // Still 30: a side without a move adds no entry to the record.
    EXPECT_EQ(30, moveNumber);
    EXPECT_EQ(QString::fromUtf8("Bravo, vous avez gagné"), f->label("qui_gagne")->Caption());
    EXPECT_EQ(blackWon, lastResult);
    EXPECT_EQ(0, computersTurn);
}

TEST_F(ComputerTurn, TheClocksOfAGameWonAgainstItStandStill) {
    // A position set up minutes ago; White has just taken Black's last piece, Black has used 6 s.
    place({{28, WhiteMan}, {33, WhiteMan}}, Black, 7);
    svc.nowMs = 1'000'000;
    whiteClock = 20;
    blackClock = 6;
    // If the clock still ran, Black would show 6 + 228 = 234 s, that is 3:54, in place of the 0:06
    // put on the labels below.
    blackTurnStart = nowSeconds() - 228;
    showClock(f, true, blackClock, true);
    showClock(f, false, whiteClock, true);
    const auto shown = [this] {
        QStringList l;
        for (const char* n : {"minnoir", "secnoir", "minnoir3d", "secnoir3d", "minblanc", "secblanc"})
            l << f->label(n)->Caption();
        return l;
    };
    const QStringList before = shown();
    computerMoves();
    ASSERT_TRUE(f->panel("fin_de_parties")->Visible());
    EXPECT_EQ(whiteWon, lastResult);
    for (int second = 0; second < 3; ++second) {
        svc.nowMs += 1000;
        ajouter_temps(f, nullptr);
    }
    EXPECT_EQ(before, shown());
    BitBtn13Click(f, nullptr);  // OK of the end panel
    // Closing the panel must not set the clocks going again, however long the wait.
    svc.nowMs += 60'000;
    ajouter_temps(f, nullptr);
    EXPECT_EQ(before, shown());
    EXPECT_EQ(6, blackClock);

    // A new game runs the clocks again.
    remplir(f, nullptr);
    Horlogeszro1Click(f, nullptr);
    // The 5 s count from the reset to zero, so 05 shows both that White's old 20 s are gone and
    // that time runs again.
    svc.nowMs += 5000;
    ajouter_temps(f, nullptr);
    EXPECT_EQ(QString("05"), f->label("secblanc")->Caption());
}

TEST_F(ComputerTurn, ThePersonsClockRunsAgainWhenPlayGoesOnAfterTheEnd) {
    // A draw agreed with White (the person) to move, who then plays on against the computer.
    place({{46, WhiteMan}, {32, WhiteMan}, {3, BlackMan}, {5, BlackMan}}, White, 30);
    computerThink = thinkPlayingFirst();
    svc.nowMs = 1'000'000;
    whiteClock = 20;
    blackClock = 6;
    whiteTurnStart = nowSeconds();
    ajouter_temps(f, nullptr);
    endGame(f, endDraw);
    ASSERT_EQ(QString::fromUtf8("Match nul !"), f->label("qui_gagne")->Caption());
    BitBtn13Click(f, nullptr);
    // These 4 s come after the end of the game. If they counted, the label would show 24 here and
    // 27 at the end of the test.
    svc.nowMs += 4000;
    ajouter_temps(f, nullptr);
    EXPECT_EQ(QString("20"), f->label("secblanc")->Caption());  // the ended game's clocks stand

    const QPoint p = squarePlace2d(46) + QPoint(25, 25);  // 46-41, its only move
    clic(f, f, TMouseButton::mbLeft, p.x(), p.y());
    mainLoopPass(f);
    ASSERT_EQ(31, moveNumber);
    computerMoves();
    ASSERT_EQ(32, moveNumber);
    ASSERT_EQ(White, sideToMove);
    // White's turn runs from the computer's move on, from the clock White had.
    svc.nowMs += 3000;
    ajouter_temps(f, nullptr);
    // The 20 s White had plus the 3 s since the computer's move.
    EXPECT_EQ(QString("23"), f->label("secblanc")->Caption());
    EXPECT_EQ(QString("23"), f->label("secblanc3d")->Caption());
}

TEST_F(ComputerTurn, TheFileMenuStaysOpenToStopTheComputerPlayingBothSides) {
    // Its "Ordinateur contre ordinateur" item is the way to take a side back.
    struct Case {
        const char* what;
        bool bothSides;
        int rated;
        bool enabledDuringTheMoveDisplay;
    };
    const Case cases[] = {
        {"computer against computer", true, 0, true},
        {"training", false, 0, true},
        {"rated match", false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startPosition();
        f->item("Ordinateurcontreordinateur1")->setChecked(c.bothSides);
        f->item("Fichier1")->setEnabled(true);
        ratedMatch = c.rated;
        computerThink = thinkPlayingFirst();
        bool seen = false, enabledWhileShown = true;
        svc.onPump = [&] {
            // Pumps outside the computer's turn say nothing about the menu during the display. The
            // flag seen makes sure that at least one pump counted.
            if (computersTurn != 1) return;
            seen = true;
            // Once false this stays false, so a single pump with the menu closed is enough to fail
            // the first two cases.
            enabledWhileShown = enabledWhileShown && f->item("Fichier1")->Enabled();
        };
        computerMoves();
        svc.onPump = nullptr;
        ASSERT_TRUE(seen);
        EXPECT_EQ(c.enabledDuringTheMoveDisplay, enabledWhileShown);
        EXPECT_EQ(1, moveNumber);
        ratedMatch = 0;
    }
    f->item("Ordinateurcontreordinateur1")->setChecked(false);
}

TEST_F(ComputerTurn, ComputerAgainstItselfDrawsALongGameWithoutProgress) {
    struct Case {
        const char* what;
        bool bothSides;
        int score;
        int materialBefore;
        bool drawn;
    };
    const Case cases[] = {
        {"same pieces as 60 plies before, score 0", true, 0, 3, true},
        {"a score the engine takes for a win", true, 25000, 3, false},
        {"a piece more 60 plies before", true, 0, 4, false},
        {"a person plays", false, 0, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place({{28, WhiteKing}, {40, WhiteMan}, {5, BlackKing}}, White, 250);
        f->item("Ordinateurcontreordinateur1")->setChecked(c.bothSides);
        f->panel("fin_de_parties")->Hide();
        lastResult = noResult;
        // The move makes ply 251, so the count to compare with stands at 251 - 60 = 191. The three
        // pieces of the position match a 3 there; a 4 means that a piece has gone in between,
        // which counts as progress.
        materialAtPly[191] = c.materialBefore;
        computerThink = thinkPlayingFirst(c.score);
        computerMoves();
        EXPECT_EQ(251, moveNumber);
        EXPECT_EQ(3, materialAtPly[251]);
        EXPECT_EQ(c.drawn ? drawResult : noResult, lastResult);
        if (c.drawn) {
            EXPECT_EQ(QString("Match nul !"), f->label("qui_gagne")->Caption());
            // The end of the game takes the computer off both sides, so the loop sets the item
            // anew for each case.
            EXPECT_FALSE(f->item("Ordinateurcontreordinateur1")->Checked());
        }
    }
}

TEST_F(ComputerTurn, GameStopsAsADrawOnceTheRecordIsFull) {
    // One ply short of the end, so this move fills the last entry that may hold a ply.
    place({{28, WhiteKing}, {40, WhiteMan}, {5, BlackKing}, {4, BlackMan}}, White, lastRecordedPly - 1);
    computerThink = thinkPlayingFirst();
    computerMoves();
    EXPECT_EQ(lastRecordedPly, moveNumber);
    EXPECT_EQ(QString::fromUtf8(recordFullText), f->label("qui_gagne")->Caption());
    EXPECT_EQ(drawResult, lastResult);
    EXPECT_TRUE(f->panel("fin_de_parties")->Visible());

    // No further ply goes in: the turn plays nothing and the entries of the settings stay.
    std::uint8_t settings[2 * sizeof(GameRecordEntry)];
    // The entries compared here hold settings and not plies, so a write past the last ply would
    // damage them.
    std::memcpy(settings, &gameRecordArea[253], sizeof settings);
    computerMoves();
    EXPECT_EQ(lastRecordedPly, moveNumber);
    EXPECT_EQ(0, std::memcmp(settings, &gameRecordArea[253], sizeof settings));
    EXPECT_EQ(0, computersTurn);

    // A move that wins on the last ply is a win, not a draw by length.
    place({{32, WhiteMan}, {27, BlackMan}}, White, lastRecordedPly - 1);
    computerThink = engineThink;
    computerMoves();
    EXPECT_EQ(whiteWon, lastResult);

    // The person's moves go through the same check.
    moveNumber = lastRecordedPly - 1;
    // The limit is exact: one ply earlier the game goes on.
    EXPECT_FALSE(endGameWhenRecordFull(f));
    moveNumber = lastRecordedPly;
    lastResult = noResult;
    EXPECT_TRUE(endGameWhenRecordFull(f));
    EXPECT_EQ(drawResult, lastResult);
}

TEST_F(ComputerTurn, ThrownAwaySearchPlaysNothingAndKeepsTheRestoredPosition) {
    // A handler inside the think goes back in the record: the earlier entry on both boards, the
    // other side to move, the computer's turn cleared, the search thrown away.
    for (bool noted : {true, false}) {
        // The think reports Discarded in both passes, but only the first also calls
        // noteGameChanged(), so the outcome alone has to be enough.
        SCOPED_TRACE(noted);
        place({{46, WhiteMan}, {47, WhiteMan}, {1, BlackMan}, {2, BlackMan}}, White, 40);
        std::uint8_t earlier[51];
        computerThink = [&](Side) {
            clearBoard();
            board[33] = WhiteMan;
            board[18] = BlackMan;
            std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
            std::memcpy(earlier, board, sizeof earlier);
            sideToMove = Black;
            moveNumber = 39;
            computersTurn = 0;
            stopSearch = discardSearch = 1;
            if (noted) noteGameChanged();
            // The search gives board back as it found it.
            clearBoard();
            // From here the two boards disagree: the snapshot has the restored position, board the
            // one the search began with. The turn has to end with the restored one on both.
            board[46] = board[47] = WhiteMan;
            board[1] = board[2] = BlackMan;
            lastScore = 0;
            ThinkResult r;
            r.outcome = ThinkOutcome::Discarded;
            return r;
        };
        const GameRecordEntry before = gameRecordArea[40];
        computerMoves();
        EXPECT_EQ(0, std::memcmp(board, earlier, sizeof earlier));
        EXPECT_EQ(0, std::memcmp(boardSnapshot, earlier, sizeof earlier));
        EXPECT_EQ(39, moveNumber);
        // maxPly keeps the length of the record while moveNumber has gone back to 39, and entry 40
        // must survive unchanged.
        EXPECT_EQ(40, maxPly);
        EXPECT_EQ(Black, sideToMove);
        EXPECT_EQ(0, std::memcmp(&before, &gameRecordArea[40], sizeof before));
        EXPECT_FALSE(f->panel("fin_de_parties")->Visible());
        EXPECT_EQ(noResult, lastResult);
        EXPECT_EQ(0, computersTurn);
    }
}

TEST_F(ComputerTurn, GameReplacedDuringTheMoveDisplayIsNotFinished) {
    // The origin blinks with messages handled; a new game started there stands.
    place({{46, WhiteMan}, {47, WhiteMan}, {1, BlackMan}, {2, BlackMan}}, White, 40);
    computerThink = thinkPlayingFirst();
    int pumps = 0;
    svc.onPump = [&] {
        // Only the third pump acts; later ones leave the new game alone.
        if (++pumps != 3) return;
        startPosition();
        noteGameChanged();
    };
    computerMoves();
    svc.onPump = nullptr;
    // Builds the start position afresh, so that board serves as the yardstick for the snapshot and
    // for entry 0. A turn that went on regardless would have changed them and the ply.
    setStartPosition();
    EXPECT_EQ(0, std::memcmp(board, boardSnapshot, sizeof board));
    EXPECT_EQ(0, std::memcmp(board + 1, gameRecordArea[0].squares, 50));
    EXPECT_EQ(0, moveNumber);
    EXPECT_EQ(0, maxPly);
    EXPECT_EQ(White, sideToMove);
    EXPECT_EQ(0, f->ListBox1->Count());
    EXPECT_EQ(40, piecesOn(board));
}

TEST_F(ComputerTurn, ComputerAgainstItselfPlaysAWholeGameThroughTheMainLoop) {
    startPosition();
    f->item("Ordinateurcontreordinateur1")->setChecked(true);
    f->item("Dcomposerlesprises1")->setChecked(false);
    int passes = 0;
    // The end of the game unchecks the item, which is the normal way out. The limit of 400 passes
    // keeps a game without an end from hanging the test.
    while (f->item("Ordinateurcontreordinateur1")->Checked() && passes < 400) {
        mainLoopPass(f);
        ++passes;
    }
    ASSERT_FALSE(f->item("Ordinateurcontreordinateur1")->Checked()) << "no end after " << moveNumber << " plies";
    EXPECT_TRUE(f->panel("fin_de_parties")->Visible());
    EXPECT_FALSE(f->label("qui_gagne")->Caption().isEmpty());
    EXPECT_NE(noResult, lastResult);
    EXPECT_LE(moveNumber, lastRecordedPly);
    EXPECT_EQ(moveNumber, maxPly);
    // A line of the list holds a White and a Black move: 5 plies give (5 + 1) / 2 = 3 lines.
    EXPECT_EQ((moveNumber + 1) / 2, f->ListBox1->Count());
    EXPECT_EQ(0, std::memcmp(boardSnapshot + 1, gameRecordArea[moveNumber].squares, 50));
    EXPECT_TRUE(recordIsAGame(moveNumber));
    if (lastResult != drawResult) {
        // recordIsAGame() leaves an earlier position in board, and the move generator works on
        // board, so the final position is copied back first.
        std::memcpy(board, boardSnapshot, sizeof board);
        EXPECT_EQ(0, generateLegalMoves(sideToMove));
        // The loser is the side to move, so whiteWon goes with Black to move.
        EXPECT_EQ(lastResult == whiteWon ? Black : White, sideToMove);
    }
}
