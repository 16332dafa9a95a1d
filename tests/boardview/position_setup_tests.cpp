// Position set-up: remplir, the pickers, placing pieces, the direction, colour and turn panels.
#include "boardview_fixture.h"

#include "engine/evaluation.h"
#include "game/clocks.h"
#include "game/game_state.h"
#include "game/ratings.h"
#include "engine/search.h"
#include "engine/think.h"

#include <vector>

namespace {
struct PositionSetup : BoardFixture {
    // Only the given language item checked (-1: none), in the order the texts are tested.
    void checkLanguage(int language) {
        const char* items[6] = {"Franais1", "English1", "Nederlands1", "Portugues1", "Espanol1", "Italiano1"};
        for (int i = 0; i < 6; ++i) f->item(items[i])->setChecked(i == language);
    }
    void TearDown() override {
        checkLanguage(0);
        BoardFixture::TearDown();
        if (positionSetupMode) Entrerpositionclick(f, nullptr);
        f->control("Probleme")->Hide();
        positionSetupMode = 0;
        computerIsBlack = 1;
        f->panel("Couleurordi")->setCaption("Ordinateur noir");
        f->panel("Couleurjoue")->setCaption("Joueur joue");
        f->panel("Bas_Haut")->setCaption("Blancs:Bas->Haut");
    }
    QString caption(const char* panel) { return f->panel(panel)->Caption(); }
};
}  // namespace

TEST_F(PositionSetup, RemplirPutsEveryPieceOfANewGameBack) {
    checkLanguage(0);
    setPosition("B:W28:BK3");
    moveNumber = maxPly = 9;
    whiteClock = 100;
    blackClock = 200;
    computersTurn = 1;
    ratedMatch = 1;
    Inverser(f, nullptr);
    ASSERT_EQ(1, boardInverted);
    remplir(f, nullptr);
    expectShown("W:W31-50:B1-20");
    EXPECT_EQ(0, std::memcmp(board, boardSnapshot, sizeof board));
    EXPECT_EQ(OffBoard, board[0]);
    EXPECT_EQ(White, sideToMove);
    EXPECT_EQ(0, moveNumber);
    EXPECT_EQ(0, maxPly);
    EXPECT_EQ(0, whiteClock);
    EXPECT_EQ(0, blackClock);
    EXPECT_EQ(0, boardInverted);
    EXPECT_EQ(0, computersTurn);
    EXPECT_EQ(0, ratedMatch);
    EXPECT_EQ(1, skipPondering);
    EXPECT_EQ(1, stopSearch);
    EXPECT_EQ(QString("Blancs:Bas->Haut"), caption("Bas_Haut"));
    EXPECT_EQ(8, f->control("Panel6")->Top());
    EXPECT_EQ(428, f->control("Panel7")->Top());
    EXPECT_EQ(56, f->control("Horlogenoir3d")->Top());
    EXPECT_EQ(448, f->control("Horlogeblanc3d")->Top());
    EXPECT_EQ(0, std::memcmp(gameRecordArea[0].squares, boardSnapshot + 1, 50));
    EXPECT_EQ(0, gameRecordArea[0].from);
    // The picture shows the start position: a black man on 1, an empty square on 25.
    EXPECT_EQ(pieceBitmaps2d[BlackManPicture].pixel(25, 25), f->CanvasImage().pixel(squarePlace2d(1) + QPoint(25, 25)));
    EXPECT_EQ(pieceBitmaps2d[EmptyDarkPicture].pixel(25, 25), f->CanvasImage().pixel(squarePlace2d(25) + QPoint(25, 25)));
}

// "Remplir" gives the person the move: the turn panel must not go on saying "Ordinateur joue",
// whose next click would flip the side to move without giving the computer the move.
TEST_F(PositionSetup, RemplirShowsThePersonsTurnInThePanelItResets) {
    for (int language : {0, 4}) {
        SCOPED_TRACE(language);
        checkLanguage(language);
        setPosition("W:W33:B11");
        f->panel("Couleurjoue")->setCaption("Joueur joue");
        Couleur_joue(f, nullptr);
        ASSERT_EQ(1, computersTurn);
        remplir(f, nullptr);
        EXPECT_EQ(0, computersTurn);
        EXPECT_EQ(QString::fromUtf8(language == 0 ? "Joueur joue" : "Jugador juegue"), caption("Couleurjoue"));
        Couleur_joue(f, nullptr);
        EXPECT_EQ(1, computersTurn);
        EXPECT_EQ(Black, sideToMove);  // the computer's colour
        Couleur_joue(f, nullptr);
    }
}

// The set-up always starts on the person's turn; a turn panel left on the computer's turn by an
// earlier set-up (its box was hidden by the new-game dialog) is put right on entering.
TEST_F(PositionSetup, EnteringTheSetUpShowsThePersonsTurn) {
    for (int language : {0, 5}) {
        SCOPED_TRACE(language);
        checkLanguage(language);
        setPosition("W:W33:B11");
        computerIsBlack = 1;
        f->panel("Couleurjoue")->setCaption(QString::fromUtf8(language == 0 ? "Ordinateur joue" : "Tocca al calcolatore"));
        f->Onglet->setActivePage(f->find<TTabSheet>("Probleme0"));
        Entrerpositionclick(f, nullptr);
        EXPECT_EQ(QString::fromUtf8(language == 0 ? "Joueur joue" : "Tocca al giocatore"), caption("Couleurjoue"));
        Couleur_joue(f, nullptr);
        EXPECT_EQ(1, computersTurn);
        EXPECT_EQ(Black, sideToMove);
        Couleur_joue(f, nullptr);
        Entrerpositionclick(f, nullptr);
        f->Onglet->setActivePage(f->find<TTabSheet>("Liste"));
    }
}

TEST_F(PositionSetup, RemplirShowsBothClocksAtZeroAndTheCountsOfTheFullBoard) {
    setPosition("B:W28,33:BK3");
    whiteClock = 75;
    blackClock = 260;  // 4:20
    showPieceCounts(f);
    for (bool black : {false, true}) showClock(f, black, black ? blackClock : whiteClock, true);
    remplir(f, nullptr);
    for (const char* l : {"minblanc", "secblanc", "minblanc3d", "secblanc3d", "minnoir", "secnoir", "minnoir3d", "secnoir3d"})
        EXPECT_EQ(QString("0"), f->label(l)->Caption()) << l;
    for (const char* l : {"Nbpionsnoirs", "Nbn3d", "Nbpionsblancs", "Nbb3d"})
        EXPECT_EQ(QString(" 20"), f->label(l)->Caption()) << l;
}

TEST_F(PositionSetup, ClicksInSetUpModePlaceThePickedKindAndShowTheEvaluations) {
    setPosition("W:W31-50:B1-20");
    f->Onglet->setActivePage(f->find<TTabSheet>("Probleme0"));
    Entrerpositionclick(f, nullptr);
    ASSERT_EQ(1, positionSetupMode);
    EXPECT_TRUE(f->control("Probleme")->Visible());
    EXPECT_FALSE(f->item("Ouvertures1")->Enabled());
    ratedMatch = 1;

    SpeedButton14Click(f, nullptr);  // empty square
    EXPECT_EQ(0, setupPieceType);
    click(1);
    SpeedButton13Click(f, nullptr);  // black king
    EXPECT_EQ(BlackKing, setupPieceType);
    click(25);
    clic1(f, 9 + 5, 9 + 5);  // a light square places nothing
    expectShown("W:W31-50:B2-20,K25");
    EXPECT_EQ(0, std::memcmp(board, boardSnapshot, sizeof board));
    EXPECT_EQ(0, ratedMatch);
    EXPECT_EQ(0, std::memcmp(gameRecordArea[0].squares, boardSnapshot + 1, 50));
    EXPECT_EQ(QString(" 20"), f->label("Nbpionsblancs")->Caption());
    EXPECT_EQ(QString(" 20"), f->label("Nbpionsnoirs")->Caption());
    EXPECT_EQ(1, pieceCount[BlackKing]);
    const QString white = QString::asprintf("Eval stat blancs:%4d", staticEvaluation(White) / 2);
    const QString black = QString::asprintf("Eval stat noirs:%4d", staticEvaluation(Black) / 2);
    EXPECT_EQ(white, f->find<TEdit>("Blancs")->Text());
    EXPECT_EQ(black, f->find<TEdit>("Noirs")->Text());
    EXPECT_EQ(pieceBitmaps2d[BlackKingPicture].pixel(25, 25), f->CanvasImage().pixel(squarePlace2d(25) + QPoint(25, 25)));

    // The picker's picture is shown beside the pickers.
    SpeedButton10Click(f, nullptr);
    const QImage picked = QImage(QString(PROGRAM_DIR) + "/Images1d/b48.Bmp").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(picked, f->find<TImage>("Piontemoin")->Picture.Image());
    EXPECT_EQ(WhiteMan, setupPieceType);

    Entrerpositionclick(f, nullptr);
    EXPECT_EQ(0, positionSetupMode);
    EXPECT_FALSE(f->control("Probleme")->Visible());
}

TEST_F(PositionSetup, VideEmptiesTheBoardsAndLeavesRecordAndCountsAlone) {
    setPosition("W:W31-50:B1-20");
    showPieceCounts(f);
    f->find<TEdit>("Blancs")->setText("before");
    vider(f, nullptr);
    for (int s = 1; s <= 50; ++s) {
        EXPECT_EQ(Empty, board[s]) << s;
        EXPECT_EQ(Empty, boardSnapshot[s]) << s;
    }
    EXPECT_EQ(WhiteMan, gameRecordArea[0].squares[49]);
    EXPECT_EQ(QString(" 20"), f->label("Nbpionsblancs")->Caption());
    EXPECT_EQ(QString("before"), f->find<TEdit>("Blancs")->Text());
    EXPECT_EQ(pieceBitmaps2d[EmptyDarkPicture].pixel(25, 25), f->CanvasImage().pixel(squarePlace2d(1) + QPoint(25, 25)));
}

TEST_F(PositionSetup, ChangeDirKeepsThePictureTurnsTheNumbersAndStoresTheEntry) {
    checkLanguage(0);
    setPosition("W:W33,K45:B2,11");
    const QImage before = f->CanvasImage().copy(0, 0, 520, 520);
    std::uint8_t start[51];
    std::memcpy(start, boardSnapshot, sizeof start);
    Change_dir(f, nullptr);
    EXPECT_EQ(1, boardInverted);
    EXPECT_EQ(QString("Blancs:Haut->Bas"), caption("Bas_Haut"));
    for (int i = 1; i <= 50; ++i) {
        EXPECT_EQ(start[51 - i], boardSnapshot[i]) << i;
        EXPECT_EQ(start[51 - i], board[i]) << i;
    }
    // What a save writes is what the screen shows.
    EXPECT_EQ(0, std::memcmp(gameRecordArea[0].squares, boardSnapshot + 1, 50));
    placer_pions(f, nullptr);
    EXPECT_EQ(before, f->CanvasImage().copy(0, 0, 520, 520));
    Change_dir(f, nullptr);
    EXPECT_EQ(0, boardInverted);
    EXPECT_EQ(QString("Blancs:Bas->Haut"), caption("Bas_Haut"));
    EXPECT_EQ(0, std::memcmp(start, boardSnapshot, sizeof start));
    // With no language checked the caption stays as it is.
    checkLanguage(-1);
    Change_dir(f, nullptr);
    EXPECT_EQ(QString("Blancs:Bas->Haut"), caption("Bas_Haut"));
    Change_dir(f, nullptr);
}

// Entering the set-up drops a half-entered move: the picture must not go on showing the piece
// picked and its destinations, in 2D or in 3D.
TEST_F(PositionSetup, EnteringTheSetUpWipesTheOutlinesOfAPickedPiece) {
    checkLanguage(0);
    setPosition("W:W32:B1");
    const QImage flat = f->CanvasImage().copy(0, 0, 520, 520);
    const QImage deep = f->Image5->Picture.Image().copy();
    click(32);
    ASSERT_NE(0, selectedPiece);
    ASSERT_NE(flat, f->CanvasImage().copy(0, 0, 520, 520));
    f->Onglet->setActivePage(f->find<TTabSheet>("Probleme0"));
    Entrerpositionclick(f, nullptr);
    ASSERT_EQ(1, positionSetupMode);
    EXPECT_EQ(0, selectedPiece);
    EXPECT_EQ(flat, f->CanvasImage().copy(0, 0, 520, 520));
    EXPECT_EQ(deep, f->Image5->Picture.Image());
    for (int s = 1; s <= 50; ++s) EXPECT_EQ(0, squareMark[s]) << s;
    // The next click places a piece; nothing of the old entry is left to pick up again.
    setupPieceType = BlackMan;
    click(28);
    Entrerpositionclick(f, nullptr);
    f->Onglet->setActivePage(f->find<TTabSheet>("Liste"));
    expectShown("W:W32:B1,28");
    setupPieceType = 0;
}

// A piece clicked just before the set-up (here one with no move while a capture is due) is not
// a move: the entry of the ply shown keeps the move that was played, so the listing does too.
TEST_F(PositionSetup, PlacingPiecesKeepsTheMoveOfThePlyShown) {
    checkLanguage(0);
    f->item("Humaincontrehumain1")->setChecked(true);
    againstComputer = 0;
    setPosition("W:W32,33:B19,23");
    click(32);
    click(28);
    ASSERT_EQ(1, moveNumber);
    ASSERT_EQ(32, gameRecordArea[1].from);
    ASSERT_EQ(QString(" 1.32-28 "), f->ListBox1->Item(0));
    click(19);  // Black must take with 23: nothing is picked
    ASSERT_EQ(0, selectedPiece);
    ASSERT_NE(0, maxCaptureCount);

    f->Onglet->setActivePage(f->find<TTabSheet>("Probleme0"));
    Entrerpositionclick(f, nullptr);
    setupPieceType = BlackKing;
    click(5);
    Change_dir(f, nullptr);
    Change_dir(f, nullptr);
    const GameRecordEntry& e = gameRecordArea[1];
    EXPECT_EQ(BlackKing, e.squares[5 - 1]);
    EXPECT_EQ(32, e.from);
    EXPECT_EQ(28, e.to);
    EXPECT_EQ(0, e.captureCount);

    // Black's reply rebuilds the line from entry 1.
    Entrerpositionclick(f, nullptr);
    f->Onglet->setActivePage(f->find<TTabSheet>("Liste"));
    click(23);
    EXPECT_EQ(QString(" 1.32-28 23x32"), f->ListBox1->Item(0));
    setupPieceType = 0;
    f->item("Humaincontrehumain1")->setChecked(false);
    againstComputer = 1;
}

// With the squares numbered, the labels follow the new numbering at once: the picture is that
// of the turned position drawn afresh (pieces where they stood, square 50 top left).
TEST_F(PositionSetup, ChangeDirRelabelsNumberedSquares) {
    checkLanguage(0);
    setPosition("W:W33,K45:B2,11");
    numerotation(f, nullptr);
    ASSERT_EQ(1, squareNumbers);
    for (int turns = 1; turns <= 2; ++turns) {
        SCOPED_TRACE(turns);
        Change_dir(f, nullptr);
        const QImage shown = f->CanvasImage().copy(0, 0, 520, 520);
        const QImage shown3d = f->Image5->Picture.Image().copy();
        placer_pions(f, nullptr);
        EXPECT_EQ(f->CanvasImage().copy(0, 0, 520, 520), shown);
        EXPECT_EQ(f->Image5->Picture.Image(), shown3d);
    }
    numerotation(f, nullptr);
}

// The direction panel makes another position of the same picture (White's men at home become men
// a step from crowning): the evaluations shown are that position's.
TEST_F(PositionSetup, ChangeDirShowsTheEvaluationsOfTheTurnedPosition) {
    checkLanguage(0);
    auto shown = [&] { return f->find<TEdit>("Blancs")->Text() + "|" + f->find<TEdit>("Noirs")->Text(); };
    setPosition("W:W10,14,15,19,20:B39,43,44,45");
    showStaticEvaluations(f);
    const QString turned = shown();
    setPosition("W:W31,32,36,37,41:B6,7,8,12");
    showStaticEvaluations(f);
    const QString before = shown();
    ASSERT_NE(before, turned);
    Change_dir(f, nullptr);
    EXPECT_EQ(turned, shown());
    Change_dir(f, nullptr);
    EXPECT_EQ(before, shown());
}

// Each side's clock and count stay beside the edge it plays from, in 2D and 3D, whether the
// board was turned by "Inverser" or by the direction panel.
TEST_F(PositionSetup, ChangeDirMovesEachSidesClockPanelsWithItsEdge) {
    checkLanguage(0);
    setPosition("W:W33:B11");
    auto tops = [&] {
        return std::vector<int>{f->control("Panel6")->Top(), f->control("Panel7")->Top(),
                                f->control("Horlogenoir3d")->Top(), f->control("Horlogeblanc3d")->Top()};
    };
    const std::vector<int> design{8, 428, 56, 448}, swapped{428, 8, 448, 56};
    ASSERT_EQ(design, tops());
    Inverser(f, nullptr);
    ASSERT_EQ(swapped, tops());
    // White's men now run from the bottom again: Black's panel goes back to the top.
    Change_dir(f, nullptr);
    EXPECT_EQ(0, boardInverted);
    EXPECT_EQ(design, tops());
    Change_dir(f, nullptr);
    EXPECT_EQ(1, boardInverted);
    EXPECT_EQ(swapped, tops());
    Inverser(f, nullptr);
    EXPECT_EQ(design, tops());
}

TEST_F(PositionSetup, ChangeCouleurReadsEveryLanguagesTextAndGivesThePersonTheMove) {
    struct Case {
        int language;
        const char* computerWhite;
        const char* computerBlack;
    };
    const Case cases[] = {{0, "Ordinateur blanc", "Ordinateur noir"},  {1, "Computer white", "Computer black"},
                          {2, "Computer wit", "Computer zwart"},        {3, "Computador brancas", "Computador pretas"},
                          {4, "Ordenador blancas", "Ordenador negras"}, {5, "Calcolatore blanco", "Calcolatore nero"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        checkLanguage(c.language);
        f->panel("Couleurordi")->setCaption(QString::fromUtf8(c.computerWhite));
        sideToMove = Black;
        Change_couleur(f, nullptr);
        EXPECT_EQ(QString::fromUtf8(c.computerBlack), caption("Couleurordi"));
        EXPECT_EQ(1, computerIsBlack);
        EXPECT_EQ(White, sideToMove);
        Change_couleur(f, nullptr);
        EXPECT_EQ(QString::fromUtf8(c.computerWhite), caption("Couleurordi"));
        EXPECT_EQ(0, computerIsBlack);
        EXPECT_EQ(Black, sideToMove);
    }
    // Another language's text is recognised; the new one is the language in force's.
    checkLanguage(1);
    f->panel("Couleurordi")->setCaption("Calcolatore blanco");
    Change_couleur(f, nullptr);
    EXPECT_EQ(QString("Computer black"), caption("Couleurordi"));
    // No language checked: the French text stands.
    checkLanguage(-1);
    Change_couleur(f, nullptr);
    EXPECT_EQ(QString("Ordinateur blanc"), caption("Couleurordi"));
}

// "Ordinateur joue" chosen first, then the computer's colour: the computer still has the move,
// so its new colour is to move; otherwise it would take the person's men and play them.
TEST_F(PositionSetup, ChangeCouleurOnTheComputersTurnGivesTheMoveToTheComputersColour) {
    checkLanguage(0);
    setPosition("W:W31-50:B1-20");
    f->panel("Couleurordi")->setCaption("Ordinateur noir");
    f->panel("Couleurjoue")->setCaption("Joueur joue");
    computerIsBlack = 1;
    Couleur_joue(f, nullptr);
    ASSERT_EQ(1, computersTurn);
    ASSERT_EQ(Black, sideToMove);
    const struct {
        int computerIsBlack;
        Side toMove;
    } steps[] = {{0, White}, {1, Black}, {0, White}};
    for (const auto& step : steps) {
        Change_couleur(f, nullptr);
        EXPECT_EQ(step.computerIsBlack, computerIsBlack);
        EXPECT_EQ(step.toMove, sideToMove);
    }
    // Back to the person's turn: the person's colour (Black, the computer being White) moves.
    Couleur_joue(f, nullptr);
    EXPECT_EQ(0, computersTurn);
    EXPECT_EQ(Black, sideToMove);
    Change_couleur(f, nullptr);
    EXPECT_EQ(White, sideToMove);
}

TEST_F(PositionSetup, CouleurJoueSwitchesInEveryLanguageAndFlipsTheSideEachTime) {
    const char* person[6] = {"Joueur joue", "Player's turn", "Speler aan zet", "Jogador joga", "Jugador juegue",
                             "Tocca al giocatore"};
    const char* computer[6] = {"Ordinateur joue", "Computer's turn", "Computer aan zet", "Computador joga",
                               "Ordenador juegue", "Tocca al calcolatore"};
    for (int language = 0; language < 6; ++language) {
        SCOPED_TRACE(language);
        checkLanguage(language);
        f->panel("Couleurjoue")->setCaption(QString::fromUtf8(person[language]));
        for (Side start : {White, Black}) {
            sideToMove = start;
            Couleur_joue(f, nullptr);
            EXPECT_EQ(QString::fromUtf8(computer[language]), caption("Couleurjoue"));
            EXPECT_EQ(1, computersTurn);
            EXPECT_NE(start, sideToMove);
            Couleur_joue(f, nullptr);
            EXPECT_EQ(QString::fromUtf8(person[language]), caption("Couleurjoue"));
            EXPECT_EQ(0, computersTurn);
            EXPECT_EQ(start, sideToMove);
        }
    }
}

TEST_F(PositionSetup, SwitchingTheModeDuringTheComputersTurnGivesTheMoveBackThroughTheLoop) {
    checkLanguage(1);
    f->panel("Couleurjoue")->setCaption("Computer's turn");
    computersTurn = 1;
    selectedPiece = WhiteMan;
    Entrerpositionclick(f, nullptr);
    EXPECT_EQ(0, selectedPiece);  // a half-entered move is dropped
    EXPECT_EQ(1, positionSetupMode);
    EXPECT_EQ(QString("Player's turn"), caption("Couleurjoue"));
    EXPECT_EQ(QString("Computer black"), caption("Couleurordi"));
    EXPECT_EQ(0, computersTurn);
    EXPECT_EQ(1, computerMoveRequest);
    EXPECT_EQ(f->find<TTabSheet>("Calcul"), f->Onglet->ActivePage());
}

// The menu enters the set-up as the page does, opening lines switched off included: from a
// position set up by hand they would play the moves of another game.
TEST_F(PositionSetup, TheMenuItemSwitchesToThe2dBoardAndTheSetUpTab) {
    Damier3D1Click(f, nullptr);
    bookEnabled = 1;
    f->item("Bibliothquesactives1")->setChecked(true);
    Installeruneposition1Click(f, nullptr);
    EXPECT_EQ(1, positionSetupMode);
    EXPECT_TRUE(f->item("Damier2D1")->Checked());
    EXPECT_FALSE(f->panel("Panel10")->Visible());
    EXPECT_EQ(f->find<TTabSheet>("Probleme0"), f->Onglet->ActivePage());
    EXPECT_EQ(0, bookEnabled);
    EXPECT_FALSE(f->item("Bibliothquesactives1")->Checked());
    Bibliothquesactives1Click(f, nullptr);  // switched back on by hand during the set-up
    ASSERT_EQ(1, bookEnabled);
    Installeruneposition1Click(f, nullptr);  // used again: the mode ends, the lines stay as they are
    EXPECT_EQ(0, positionSetupMode);
    EXPECT_TRUE(f->item("Ouvertures1")->Enabled());
    EXPECT_EQ(1, bookEnabled);
    Damier3D1Click(f, nullptr);
}

// Play starts from the position set up: when the person is to move and has no piece or no move,
// the game ends there, by the set-up page or by a click on the board with another page in front.
TEST_F(PositionSetup, LeavingTheSetUpWithNothingToPlayEndsTheGame) {
    checkLanguage(0);
    computerIsBlack = 1;
    const struct {
        const char* fen;
        bool over;
    } cases[] = {
        {"W:W46:B37,41", true},  // shut in
        {"W:W:B23", true},       // no piece
        {"W:W46:B41", false},    // 46x37 is there to play
    };
    for (const auto& c : cases) {
        for (bool byPage : {true, false}) {
            const std::string what = std::string(c.fen) + (byPage ? " by the page" : " by a board click");
            setPosition(c.fen);
            lastResult = noResult;
            clocksStopped = false;
            f->panel("fin_de_parties")->Hide();
            f->Onglet->setActivePage(f->find<TTabSheet>("Probleme0"));
            Entrerpositionclick(f, nullptr);
            ASSERT_EQ(1, positionSetupMode);
            EXPECT_FALSE(f->panel("fin_de_parties")->Visible()) << what << ": no end while pieces are placed";
            if (byPage) {
                Entrerpositionclick(f, nullptr);
            } else {
                f->Onglet->setActivePage(f->find<TTabSheet>("Liste"));
                clic(f, f, TMouseButton::mbLeft, 5, 5);
                pendingClick = 0;
            }
            ASSERT_EQ(0, positionSetupMode) << what;
            EXPECT_EQ(c.over, f->panel("fin_de_parties")->Visible()) << what;
            EXPECT_EQ(c.over, clocksStopped) << what;
            EXPECT_EQ(c.over ? blackWon : noResult, lastResult) << what;
            if (c.over) {
                EXPECT_EQ(QString::fromUtf8("Désolé, SOLVAGEN a gagné"), f->label("qui_gagne")->Caption()) << what;
            }
        }
    }
    f->panel("fin_de_parties")->Hide();
    f->Onglet->setActivePage(f->find<TTabSheet>("Liste"));
}

// A position changed by hand at a ply reached by stepping back is the last of the game, as after a
// move: stepping forward does not go into the plies that followed the old position, and the end
// of the game is that position with its side to move. Entering and leaving alone drops nothing.
TEST_F(PositionSetup, PlacingPiecesAfterSteppingBackDropsTheLaterPlies) {
    checkLanguage(0);
    f->item("Humaincontrehumain1")->setChecked(true);
    againstComputer = 0;
    for (bool place : {true, false}) {
        setPosition("W:W31-50:B1-20");
        for (auto [from, to] : {std::pair{32, 28}, {18, 22}, {37, 32}, {12, 18}}) {
            click(from);
            click(to);
        }
        ASSERT_EQ(4, maxPly);
        reprise(f, nullptr);
        ASSERT_EQ(3, moveNumber);
        ASSERT_EQ(Black, sideToMove);

        f->Onglet->setActivePage(f->find<TTabSheet>("Probleme0"));
        Entrerpositionclick(f, nullptr);
        if (place) {
            setupPieceType = WhiteKing;
            click(25);
        }
        Entrerpositionclick(f, nullptr);
        f->Onglet->setActivePage(f->find<TTabSheet>("Liste"));
        std::uint8_t shown[51];
        std::memcpy(shown, boardSnapshot, sizeof shown);

        avancer(f, nullptr);
        if (place) {
            EXPECT_EQ(3, maxPly);
            EXPECT_EQ(3, moveNumber);
            EXPECT_EQ(0, std::memcmp(shown, boardSnapshot, sizeof shown));
            EXPECT_EQ(WhiteKing, boardSnapshot[25]);
            Aller_fin(f, nullptr);
            EXPECT_EQ(3, moveNumber);
            EXPECT_EQ(Black, sideToMove);
            EXPECT_EQ(WhiteKing, boardSnapshot[25]);
        } else {
            EXPECT_EQ(4, maxPly);
            EXPECT_EQ(4, moveNumber);
            EXPECT_EQ(White, sideToMove);
        }
    }
    setupPieceType = 0;
    f->item("Humaincontrehumain1")->setChecked(false);
    againstComputer = 1;
}

// The plies a set-up drops leave the move listing with them: it ends with the move of the ply
// shown, a lone White move on its own line; a set-up at the start position empties it. Entering
// and leaving the set-up alone, or placing at the last ply, keeps every line.
TEST_F(PositionSetup, PlacingPiecesAfterSteppingBackTrimsTheListing) {
    checkLanguage(0);
    f->item("Humaincontrehumain1")->setChecked(true);
    againstComputer = 0;
    const std::vector<std::string> played = {" 1.32-28 18-22", " 2.37-32 12-18"};
    struct Case {
        int stepsBack;
        bool place;
        std::vector<std::string> listing;
    };
    const Case cases[] = {
        {1, true, {" 1.32-28 18-22", " 2.37-32"}},
        {2, true, {" 1.32-28 18-22"}},
        {4, true, {}},
        {0, true, played},
        {1, false, played},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stepsBack << " back, place " << c.place);
        setPosition("W:W31-50:B1-20");
        for (auto [from, to] : {std::pair{32, 28}, {18, 22}, {37, 32}, {12, 18}}) {
            click(from);
            click(to);
        }
        ASSERT_EQ(4, maxPly);
        for (int i = 0; i < c.stepsBack; ++i) reprise(f, nullptr);
        ASSERT_EQ(4 - c.stepsBack, moveNumber);

        f->Onglet->setActivePage(f->find<TTabSheet>("Probleme0"));
        Entrerpositionclick(f, nullptr);
        if (c.place) {
            setupPieceType = WhiteKing;
            click(25);
        }
        Entrerpositionclick(f, nullptr);
        f->Onglet->setActivePage(f->find<TTabSheet>("Liste"));

        std::vector<std::string> shown;
        for (const QString& line : f->ListBox1->ItemsList()) shown.push_back(line.toStdString());
        EXPECT_EQ(c.listing, shown);
        EXPECT_LT(f->ListBox1->ItemIndex(), f->ListBox1->Count());
    }
    setupPieceType = 0;
    f->item("Humaincontrehumain1")->setChecked(false);
    againstComputer = 1;
}
