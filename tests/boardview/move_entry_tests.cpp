// Clicks on the 2D board and the 3D picture turned into moves.
#include "boardview_fixture.h"

#include "boardview/themes.h"
#include "engine/search.h"
#include "game/clocks.h"
#include "game/mainloop.h"

namespace {
struct MoveEntry : BoardFixture {};

// A whole move: the clicks after the position is set, the position shown afterwards.
struct EnteredMove {
    const char* name;
    const char* before;
    std::vector<int> clicks;
    const char* after;
    int from, to;
};

const EnteredMove enteredMoves[] = {
    // One plain move: played on the click that picks the man.
    {"single plain move", "W:W46:B1", {46}, "W:W41:B1", 46, 41},
    // Two destinations, offered in fuchsia; the second click chooses.
    {"plain move chosen", "W:W32:B1", {32, 28}, "W:W28:B1", 32, 28},
    // A single capture path of two jumps goes on the first click; the man crosses the
    // promotion row on 4 and ends on 15, still a man.
    {"single path through the crown row", "W:W13:B9,10,45", {13}, "W:W15:B45", 13, 15},
    // Ending on the crown row makes a king.
    {"crowned on the last square", "W:W13:B9,45", {13}, "W:WK4:B45", 13, 4},
    // A circle of four jumps either way round, back on its own square: the paths part at the
    // first landing (blue 21 and 23) and share their destination, so only the landing decides.
    {"paths that part and meet again", "W:W32:B17,18,27,28,1", {32, 23}, "W:W32:B1", 32, 32},
    // Paths that part at once and end apart: a fuchsia destination finishes the move at once.
    {"destination clicked at the first step", "W:W32:B27,28,17,19,1", {32, 14}, "W:W14:B27,17,1", 32, 14},
    // ... or the blue landing, after which the rest of that path goes by itself.
    {"landing clicked at the first step", "W:W32:B27,28,17,19,1", {32, 21}, "W:W12:B28,19,1", 32, 12},
    // A common first landing is taken for the person; the paths part at the second.
    {"paths that part at the second landing", "W:W32:B28,18,19,1", {32, 12}, "W:W12:B19,1", 32, 12},
};
}  // namespace

TEST_F(MoveEntry, ClicksPlayTheMove) {
    for (const EnteredMove& m : enteredMoves) {
        SCOPED_TRACE(m.name);
        setPosition(m.before);
        for (int s : m.clicks) click(s);
        expectShown(m.after);
        // The patterns above only hold the moving side; the side to move has passed on.
        EXPECT_EQ(Black, sideToMove);
        EXPECT_EQ(1, moveNumber);
        EXPECT_EQ(1, maxPly);
        EXPECT_EQ(m.from, lastMove[0]);
        EXPECT_EQ(m.to, lastMove[1]);
        EXPECT_EQ(0, selectedPiece);
        EXPECT_EQ(1, computersTurn);  // against the computer the turn is handed over
        EXPECT_EQ(0, std::memcmp(board, boardSnapshot, sizeof board));
        EXPECT_EQ(0, std::memcmp(gameRecordArea[1].squares, boardSnapshot + 1, 50));
        EXPECT_EQ(m.from, gameRecordArea[1].from);
        EXPECT_EQ(m.to, gameRecordArea[1].to);
        ASSERT_EQ(1, f->ListBox1->Count());
        EXPECT_TRUE(f->ListBox1->Item(0).startsWith(" 1.")) << f->ListBox1->Item(0).toStdString();
        for (int s = 1; s <= 50; ++s) EXPECT_EQ(0, squareMark[s]) << s;
        computersTurn = 0;
    }
}

TEST_F(MoveEntry, PartingPathsWithOneDestinationOfferOnlyBlueLandings) {
    setPosition("W:W32:B17,18,27,28,1");
    click(32);
    EXPECT_EQ(red, outlineAt(32));
    EXPECT_EQ(blue, outlineAt(21));
    EXPECT_EQ(blue, outlineAt(23));
    EXPECT_EQ(markLanding, squareMark[21]);
    EXPECT_EQ(markLanding, squareMark[23]);
    for (int s = 1; s <= 50; ++s) EXPECT_NE(markDestination, squareMark[s]) << s;
    EXPECT_EQ(0, moveNumber);
    // An unmarked square changes nothing.
    click(12);
    EXPECT_EQ(WhiteMan, selectedPiece);
    EXPECT_EQ(0, moveNumber);
    click(21);
    EXPECT_EQ(1, moveNumber);
    expectShown("W:W32:B1");
    // The outlines went with the redrawn squares.
    const QRgb empty = pieceBitmaps2d[EmptyDarkPicture].pixel(20, 0);
    EXPECT_EQ(empty, outlineAt(21));
    EXPECT_EQ(empty, outlineAt(23));
}

TEST_F(MoveEntry, DifferentDestinationsAreOfferedInFuchsiaBesideTheBlueLandings) {
    setPosition("W:W32:B27,28,17,19,1");
    click(32);
    EXPECT_EQ(blue, outlineAt(21));
    EXPECT_EQ(blue, outlineAt(23));
    EXPECT_EQ(fuchsia, outlineAt(12));
    EXPECT_EQ(fuchsia, outlineAt(14));
    EXPECT_EQ(markDestination, squareMark[12]);
    EXPECT_EQ(markDestination, squareMark[14]);
    EXPECT_EQ(1, entryAmbiguous);
}

TEST_F(MoveEntry, ThePickedPieceClickedAgainIsPutDownAndAnotherOwnPieceIsNotPicked) {
    setPosition("W:W32,33:B1");
    click(32);
    EXPECT_EQ(WhiteMan, selectedPiece);
    EXPECT_EQ(fuchsia, outlineAt(27));
    EXPECT_EQ(fuchsia, outlineAt(28));
    click(33);  // another own piece while one is picked: nothing
    EXPECT_EQ(32, entryPath[0]);
    EXPECT_EQ(markLanding, squareMark[28]);
    click(32);  // the picked piece again: put down
    EXPECT_EQ(0, selectedPiece);
    EXPECT_EQ(0, moveNumber);
    for (int s = 1; s <= 50; ++s) EXPECT_EQ(0, squareMark[s]) << s;
    const QRgb man = pieceBitmaps2d[WhiteManPicture].pixel(20, 0);
    EXPECT_EQ(man, outlineAt(32));
    expectShown("W:W32,33:B1");
    click(33);  // now it can be picked
    EXPECT_EQ(33, entryPath[0]);
}

TEST_F(MoveEntry, ACompulsoryCaptureShowsTheRuleAndPicksOnlyACapturingPiece) {
    setPosition("W:W32,46:B28,1");
    click(46);
    EXPECT_EQ(0, selectedPiece);
    for (const char* n : {"Label29", "Label30", "Label31"}) EXPECT_TRUE(f->control(n)->Visible()) << n;
    click(32);
    expectShown("W:W23,46:B1");
}

TEST_F(MoveEntry, TheCaptureRuleShowsOnlyWhileTheSideToMoveMustCapture) {
    f->item("Humaincontrehumain1")->setChecked(true);
    againstComputer = 0;
    enterMainLoop(f);
    opponentTimeThink = [](Side) { return 0; };
    const auto labels = [this] {
        int shown = 0;
        for (const char* n : {"Label29", "Label30", "Label31"}) shown += f->control(n)->Visible();
        return shown;
    };
    // White must take 28, then Black must take back with 18 (12 stops White going on over 18).
    setPosition("W:W32,46:B28,18,12,1");
    const struct {
        int square;
        int labelsAfter;
    } clicks[] = {{46, 3}, {32, 0}, {1, 3}, {18, 0}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.square);
        click(c.square);
        mainLoopPass(f);
        EXPECT_EQ(c.labelsAfter, labels());
    }
    expectShown("W:W46:B1,12,29");

    setPosition("W:W32,46:B28,1");
    click(46);
    mainLoopPass(f);
    ASSERT_EQ(3, labels());
    remplir(f, nullptr);  // a new game
    mainLoopPass(f);
    EXPECT_EQ(0, labels());
    f->item("Humaincontrehumain1")->setChecked(false);
    againstComputer = 1;
}

TEST_F(MoveEntry, ClicksThatCannotBeUsedAreDropped) {
    setPosition("W:W32:B1");
    // The opponent's piece, an empty dark square and a light square pick nothing.
    for (int s : {1, 27}) {
        click(s);
        EXPECT_EQ(0, selectedPiece) << s;
    }
    clic1(f, 9 + 5, 9 + 5);  // light square left of square 1
    EXPECT_EQ(0, selectedPiece);
    // During the computer's turn nothing is entered.
    computersTurn = 1;
    click(32);
    EXPECT_EQ(0, selectedPiece);
    computersTurn = 0;
    expectShown("W:W32:B1");
    EXPECT_EQ(0, moveNumber);
}

TEST(BoardPoint, EveryPixelOfASquaresPictureSelectsItAndNothingOutsideTheBoard) {
    boardInverted = 0;
    struct Case {
        int x, y, square;
    };
    const Case cases[] = {
        {59, 9, 1},     {108, 58, 1},  {109, 58, 0},  // right edge of square 1, then the light square
        {9, 59, 6},     {58, 108, 6},  {8, 80, 0},    {80, 8, 0},  {5, 5, 0},  {-30, 80, 0},
        {409, 459, 50}, {458, 508, 50}, {459, 508, 0}, {408, 508, 0}, {509, 480, 0}, {420, 509, 0},
        {9, 9, 0},  // light square in the corner
    };
    for (const Case& c : cases) EXPECT_EQ(c.square, squareAtBoardPoint(c.x, c.y)) << c.x << "," << c.y;
    boardInverted = 1;
    EXPECT_EQ(50, squareAtBoardPoint(60, 10));
    EXPECT_EQ(1, squareAtBoardPoint(409, 459));
    boardInverted = 0;
}

TEST(Board3dPoint, PlacesHitTheirOwnSquareAndMissesHitNothing) {
    boardInverted = 0;
    for (int p = 1; p <= 50; ++p) {
        EXPECT_EQ(p, place3dAt(square3dX[p] + 30, square3dY[p] + 20)) << p;
        int x = 0, y = 0;
        place3dToBoardPoint(p, x, y);
        EXPECT_EQ(p, squareAtBoardPoint(x, y)) << p;
    }
    // The boxes' edges are outside; between two places, and off the picture, nothing.
    EXPECT_EQ(0, place3dAt(square3dX[1], square3dY[1] + 20));
    EXPECT_EQ(0, place3dAt(square3dX[1] + 20, square3dY[1]));
    EXPECT_EQ(0, place3dAt(square3dX[1] + 60, square3dY[1] + 20));
    EXPECT_EQ(0, place3dAt(square3dX[1] + 20, square3dY[1] + 50));
    EXPECT_EQ(0, place3dAt(20, 20));
    EXPECT_EQ(0, place3dAt(700, 300));
    // Rows 1 and 2 overlap between y 88 and 105: the lower row wins.
    EXPECT_EQ(7, place3dAt(230, 95));
    EXPECT_EQ(1, place3dAt(230, 70));
}

TEST_F(MoveEntry, A3dClickIsQueuedAsItsSquareAndTheTurnedBoardShowsTheMirror) {
    setPosition("W:W32:B1");
    Damier3D1Click(f, nullptr);
    DamierImage1Click(f, f->Image5, TMouseButton::mbLeft, square3dX[32] + 30, square3dY[32] + 30);
    EXPECT_EQ(1, pendingClick);
    EXPECT_EQ(1, stopSearch);
    clic1(f, clickX, clickY);
    EXPECT_EQ(32, entryPath[0]);
    DamierImage1Click(f, f->Image5, TMouseButton::mbLeft, square3dX[28] + 30, square3dY[28] + 30);
    clic1(f, clickX, clickY);
    expectShown("W:W28:B1");
    computersTurn = 0;

    // A miss is queued off the board and dropped by move entry.
    setPosition("W:W32:B1");
    DamierImage1Click(f, f->Image5, TMouseButton::mbLeft, 5, 5);
    EXPECT_EQ(1, pendingClick);
    clic1(f, clickX, clickY);
    EXPECT_EQ(0, selectedPiece);

    // Turned: place 19 shows square 32.
    Inverser(f, nullptr);
    DamierImage1Click(f, f->Image5, TMouseButton::mbLeft, square3dX[19] + 30, square3dY[19] + 30);
    clic1(f, clickX, clickY);
    EXPECT_EQ(32, entryPath[0]);
    Inverser(f, nullptr);
    pendingClick = 0;
}

TEST_F(MoveEntry, ClicksDuringTheComputersTurnFollowTheOptionsAndRatedMatches) {
    computersTurn = 1;
    ratedMatch = 1;
    clic(f, f, TMouseButton::mbLeft, 100, 100);
    EXPECT_EQ(0, pendingClick);  // never in a rated match
    ratedMatch = 0;
    f->item("Arretrflexionparclicsouris1")->setChecked(false);
    f->panel("Learn")->Show();
    clic(f, f, TMouseButton::mbLeft, 100, 100);
    EXPECT_EQ(0, pendingClick);
    EXPECT_FALSE(f->panel("Learn")->Visible());
    f->item("Arretrflexionparclicsouris1")->setChecked(true);
    stopSearch = 0;
    clic(f, f, TMouseButton::mbRight, 120, 130);  // any button
    EXPECT_EQ(1, pendingClick);
    EXPECT_EQ(120, clickX);
    EXPECT_EQ(130, clickY);
    EXPECT_EQ(1, stopSearch);
    // A click with the set-up tab not in front ends the set-up mode, and the turn counts from
    // then: the time spent placing pieces is nobody's.
    whiteTurnStart = blackTurnStart = nowSeconds() - 300;
    positionSetupMode = 1;
    clic(f, f, TMouseButton::mbLeft, 100, 100);
    EXPECT_EQ(0, positionSetupMode);
    EXPECT_EQ(nowSeconds(), whiteTurnStart);
    EXPECT_EQ(nowSeconds(), blackTurnStart);
    pendingClick = 0;
    computersTurn = 0;
}

TEST_F(MoveEntry, TheMainLoopReplaysAQueuedClickAsTheFirstClickOfTheMove) {
    setPosition("W:W32:B1");
    enterMainLoop(f);
    opponentTimeThink = [](Side) { return 0; };
    const QPoint p = middleOf(32);
    scripted().input.push_back([this, p] { f->userMouseDown(TMouseButton::mbLeft, p.x(), p.y()); });
    mainLoopPass(f);
    EXPECT_EQ(32, entryPath[0]);
    EXPECT_EQ(WhiteMan, selectedPiece);
    const QPoint q = middleOf(27);
    scripted().input.push_back([this, q] { f->userMouseDown(TMouseButton::mbLeft, q.x(), q.y()); });
    mainLoopPass(f);
    expectShown("W:W27:B1");
    EXPECT_EQ(1, moveNumber);
    computersTurn = 0;
}

TEST_F(MoveEntry, TheStepDisplayShowsEachLandingThenTheDestination) {
    f->item("Dcomposerlesprises1")->setChecked(true);
    setPosition("W:W13:B9,10,45");
    // On each pump the clock moves on 600 ms; the man is seen on 4 during the first wait.
    QRgb onLanding = 0;
    const QPoint at4 = squarePlace2d(4) + QPoint(25, 25);
    scripted().input.push_back([&] {
        onLanding = f->CanvasImage().pixel(at4);
        scripted().nowMs += 600;
    });
    scripted().input.push_back([] { scripted().nowMs += 600; });
    click(13);
    EXPECT_EQ(pieceBitmaps2d[WhiteManPicture].pixel(25, 25), onLanding);
    EXPECT_EQ(pieceBitmaps2d[EmptyDarkPicture].pixel(25, 25), f->CanvasImage().pixel(at4));
    expectShown("W:W15:B45");
    EXPECT_EQ(1, moveNumber);
}

TEST_F(MoveEntry, AGameReplacedDuringTheStepDisplayIsNotPlayedOn) {
    f->item("Dcomposerlesprises1")->setChecked(true);
    setPosition("W:W13:B9,10,45");
    // A new game started from a handler while the capture is being shown.
    scripted().input.push_back([this] { remplir(f, nullptr); });
    click(13);
    EXPECT_EQ(0, moveNumber);
    EXPECT_EQ(0, maxPly);
    EXPECT_EQ(White, sideToMove);
    EXPECT_EQ(0, selectedPiece);
    EXPECT_EQ(0, f->ListBox1->Count());
    expectShown("W:W31-50:B1-20");
    EXPECT_EQ(0, std::memcmp(board, boardSnapshot, sizeof board));
    EXPECT_EQ(0, std::memcmp(gameRecordArea[0].squares, boardSnapshot + 1, 50));
    for (int s = 1; s <= 50; ++s) EXPECT_EQ(0, squareMark[s]) << s;
}

TEST_F(MoveEntry, BlindfoldClicksShowTheEmptyBackgroundOfTheTheme) {
    Damier3D2Click(f, nullptr);
    setPosition("W:W32:B1");
    Jeuenaveugle1Click(f, nullptr);
    placer_pions(f, nullptr);  // pieces drawn over the background again
    const QImage bg = QImage(QString(PROGRAM_DIR) + "/damier2d.bmp").convertToFormat(QImage::Format_RGB32);
    const QPoint p(square3dX[1] + 21, square3dY[1] + 17);  // the black man on place 1
    ASSERT_NE(bg.pixel(p), f->Image5->Picture.Image().pixel(p));
    click(27);  // any click on a square, even one that picks nothing
    EXPECT_EQ(bg.pixel(p), f->Image5->Picture.Image().pixel(p));
    Jeuenaveugle1Click(f, nullptr);
    f->item("Arretrflexionparclicsouris1")->setChecked(true);
    Damier3D1Click(f, nullptr);
}

TEST_F(MoveEntry, BetweenTwoPeopleTheClocksPassAndTheOtherSideMoves) {
    f->item("Humaincontrehumain1")->setChecked(true);
    againstComputer = 0;
    setPosition("W:W32:B19");
    runningClock = runningWhiteClock = 7;
    click(32);
    click(28);
    EXPECT_EQ(0, computersTurn);
    EXPECT_EQ(Black, sideToMove);
    EXPECT_EQ(7, whiteClock);
    EXPECT_EQ(nowSeconds(), blackTurnStart);
    // Black's reply is entered the same way.
    click(19);
    click(24);
    EXPECT_EQ(2, moveNumber);
    EXPECT_EQ(White, sideToMove);
    expectShown("W:W28:B24");
    f->item("Humaincontrehumain1")->setChecked(false);
    againstComputer = 1;
}

TEST_F(MoveEntry, BetweenTwoPeopleTheGameEndsWhenTheSideToMoveHasNoMove) {
    f->item("Humaincontrehumain1")->setChecked(true);
    againstComputer = 0;
    f->panel("fin_de_parties")->Hide();
    f->label("qui_gagne")->setCaption("");
    setPosition("W:W32:B28");
    click(32);  // takes the last black man
    for (int s = 1; s <= 50; ++s) EXPECT_EQ(s == 23 ? WhiteMan : Empty, boardSnapshot[s]) << s;
    EXPECT_TRUE(f->panel("fin_de_parties")->Visible());
    EXPECT_EQ(QString("Gain des blancs"), f->label("qui_gagne")->Caption());
    f->panel("fin_de_parties")->Hide();
    f->item("Humaincontrehumain1")->setChecked(false);
    againstComputer = 1;
}

TEST_F(MoveEntry, AFullRecordTakesNoFurtherMove) {
    f->item("Humaincontrehumain1")->setChecked(true);
    againstComputer = 0;
    f->panel("fin_de_parties")->Hide();
    setPosition("W:W32:B19");
    moveNumber = maxPly = lastRecordedPly - 1;
    click(32);
    click(28);
    // The ply that fills the record ends the game as a draw by its length.
    EXPECT_EQ(lastRecordedPly, moveNumber);
    EXPECT_TRUE(f->panel("fin_de_parties")->Visible());
    EXPECT_EQ(QString::fromUtf8(recordFullText), f->label("qui_gagne")->Caption());
    click(19);
    click(24);
    EXPECT_EQ(lastRecordedPly, moveNumber);
    EXPECT_EQ(0, selectedPiece);
    expectShown("W:W28:B19");
    f->panel("fin_de_parties")->Hide();
    f->item("Humaincontrehumain1")->setChecked(false);
    againstComputer = 1;
    moveNumber = maxPly = 0;
}
