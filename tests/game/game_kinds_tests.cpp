#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "boardview/board2d.h"
#include "boardview/move_entry.h"
#include "game/game_generation.h"
#include "game/move_completion.h"
#include "computer_turn_fixture.h"
#include "engine/piecemoves.h"
#include "engine/think.h"
#include "game/game_kinds.h"
#include "game/setup_tab.h"

namespace {
struct GameKinds : FlowFixture {
    std::vector<std::uint8_t> fileBytes(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Quitting frees the engine's tables and empties the opening lists: put them back.
    void afterQuit(const QStringList& white, const QStringList& black) {
        allocEngineTables();
        Form2->Liste_Ouvertures->SetItems(white);
        Form3->Liste_Ouvertures->SetItems(black);
        quitRequested = 0;
    }
    // A click on a square of the 2D board, replayed by the next pass of the loop.
    void click(int s) {
        const QPoint p = squarePlace2d(s) + QPoint(25, 25);
        clic(f, f, TMouseButton::mbLeft, p.x(), p.y());
        mainLoopPass(f);
    }
    // Enters the move with the mouse: its piece, then the landings or the destination the
    // board offers, until it is played.
    void enterMove(const Move& m) {
        std::uint8_t path[maxCaptures + 1] = {};
        int n = 0;
        if (m.captureCount > 0) {
            std::memcpy(board, boardSnapshot, sizeof board);
            n = resolveCapturePath(m.from, m.to, m.captured);
            for (int i = 1; i <= n; ++i) path[i] = capturePathLanding[0][i];
        }
        const int before = moveNumber;
        click(m.from);
        for (int guard = 0; moveNumber == before && selectedPiece != 0 && guard < 25; ++guard)
            click(n == 0 || squareMark[m.to] == markDestination ? m.to : path[std::min<int>(entryStep + 1, n)]);
    }
};
}  // namespace

TEST_F(GameKinds, QuitterWritesTheLastGameAndEnds) {
    startPosition();
    moveNumber = maxPly = 37;
    f->find<TEdit>("Nbminutes")->setText("10");
    f->item("Franais1")->setChecked(false);
    f->item("English1")->setChecked(true);
    const QStringList white = Form2->Liste_Ouvertures->ItemsList(), black = Form3->Liste_Ouvertures->ItemsList();
    EXPECT_THROW(quitter(f, nullptr), ProcessExit);
    afterQuit(white, black);
    ASSERT_FALSE(svc.exits.empty());
    EXPECT_EQ(0, svc.exits.back());
    const auto bytes = fileBytes(dir / "last50.dam");
    ASSERT_EQ(gameFileSize, bytes.size());
    EXPECT_EQ(37, bytes[0]);
    std::int32_t minutes;
    std::memcpy(&minutes, bytes.data() + periodMinutesOffset, 4);
    EXPECT_EQ(10, minutes);
    EXPECT_EQ(1, bytes[languageCodeOffset]);
    EXPECT_EQ(37, bytes[moveNumberOffset]);
    EXPECT_TRUE(svc.boxes.empty());
}

TEST_F(GameKinds, QuitterThatCannotSaveSaysSoAndStillEnds) {
    startPosition();
    std::filesystem::create_directory(dir / "last50.dam");  // nothing can be renamed over it
    const QStringList white = Form2->Liste_Ouvertures->ItemsList(), black = Form3->Liste_Ouvertures->ItemsList();
    EXPECT_THROW(quitter(f, nullptr), ProcessExit);
    afterQuit(white, black);
    ASSERT_EQ(1u, svc.boxes.size());
    EXPECT_EQ(QString(cannotOpenFileText), svc.boxes[0].text);
    EXPECT_EQ(QString("Erreur"), svc.boxes[0].caption);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "last50.dam"));
}

TEST_F(GameKinds, ClosingTheWindowEndsWithoutSavingUnlessARatedMatchCounts) {
    startPosition();
    for (int rated : {1, 5}) {
        ratedMatch = rated;
        EXPECT_FALSE(f->closeRequested());
        EXPECT_TRUE(svc.exits.empty());
    }
    ratedMatch = 0;
    const QStringList white = Form2->Liste_Ouvertures->ItemsList(), black = Form3->Liste_Ouvertures->ItemsList();
    EXPECT_THROW(exiter(f, nullptr), ProcessExit);
    afterQuit(white, black);
    EXPECT_EQ(std::vector<int>{0}, svc.exits);
    EXPECT_FALSE(std::filesystem::exists(dir / "last50.dam"));
}

TEST_F(GameKinds, ComputersColourInEachLanguage) {
    struct Case {
        const char* item;
        const char* black;
        const char* white;
    };
    const Case cases[] = {{"Franais1", "Ordinateur noir", "Ordinateur blanc"},
                          {"English1", "Computer black", "Computer white"},
                          {"Nederlands1", "Computer zwart", "Computer wit"},
                          {"Portugues1", "Computador pretas", "Computador brancas"},
                          {"Espanol1", "Ordenador negras", "Ordenador blancas"},
                          {"Italiano1", "Calcolatore nero", "Calcolatore blanco"}};
    for (const Case& c : cases) {
        for (const Case& other : cases) f->item(other.item)->setChecked(false);
        f->item(c.item)->setChecked(true);
        computerIsBlack = 1;
        showComputerColour(f);
        EXPECT_EQ(QString(c.black), f->panel("Couleurordi")->Caption());
        computerIsBlack = 0;
        showComputerColour(f);
        EXPECT_EQ(QString(c.white), f->panel("Couleurordi")->Caption());
    }
}

TEST_F(GameKinds, SwapWhileThePersonIsToMoveHandsTheTurnToTheComputer) {
    startPosition();
    computerIsBlack = 1;
    ratedMatch = 1;
    f->item("Franais1")->setChecked(false);
    f->item("English1")->setChecked(true);
    inverser_joueurs(f, nullptr);
    // Back at once, without a loop of its own: the move comes on the loop's next pass.
    EXPECT_EQ(0, moveNumber);
    EXPECT_EQ(1, computersTurn);
    EXPECT_EQ(0, ratedMatch);
    EXPECT_EQ(0, computerIsBlack);
    EXPECT_EQ(QString("Computer white"), f->panel("Couleurordi")->Caption());
    mainLoopPass(f);
    EXPECT_EQ(1, moveNumber);
    EXPECT_EQ(Black, sideToMove);
    EXPECT_GE(gameRecordArea[1].from, 31);
    EXPECT_EQ(0, computersTurn);
    EXPECT_EQ(0, computerIsBlack);
}

TEST_F(GameKinds, SwapDuringTheComputersThinkPlaysNothingThenTheComputerMovesAgain) {
    startPosition();
    computerIsBlack = 0;
    computersTurn = 1;
    int thinks = 0;
    const auto first = thinkPlayingFirst();
    computerThink = [&](Side side) {
        if (++thinks == 1) inverser_joueurs(f, nullptr);
        return first(side);
    };
    mainLoopPass(f);
    EXPECT_EQ(0, moveNumber);
    EXPECT_EQ(1, computersTurn);
    EXPECT_EQ(0, std::memcmp(board, boardSnapshot, sizeof board));
    mainLoopPass(f);
    EXPECT_EQ(2, thinks);
    EXPECT_EQ(1, moveNumber);
    EXPECT_EQ(0, computerIsBlack);  // it took the colour it moved for
}

TEST_F(GameKinds, SwapBetweenTwoPeopleLeavesThePersonToMoveHisTurn) {
    startPosition();
    Ordinateur(f, nullptr);  // two people
    computerIsBlack = 1;
    click(32);
    click(28);
    ASSERT_EQ(1, moveNumber);
    inverser_joueurs(f, nullptr);
    EXPECT_EQ(0, computerIsBlack);
    EXPECT_EQ(0, computersTurn);
    // No computer moves between people: Black's move is taken and Black's clock runs.
    mainLoopPass(f);
    EXPECT_EQ(1, moveNumber);
    click(19);
    click(23);
    EXPECT_EQ(2, moveNumber);
    EXPECT_EQ(White, sideToMove);
    whiteClock = 0;
    whiteTurnStart = nowSeconds();
    svc.nowMs += 4000;
    ajouter_temps(f, nullptr);
    EXPECT_EQ(QString("04"), f->label("secblanc")->Caption());
    Ordinateur(f, nullptr);
}

TEST_F(GameKinds, ComputerAgainstComputerChosenWhileThinkingOnThePersonsTimeTakesOverAtOnce) {
    startPosition();
    f->item("Rflexionsurtempsadverse1")->setChecked(true);
    computerThink = thinkPlayingFirst();
    // The think on the person's time runs until something stops it; the menu item is chosen
    // while it runs.
    bool stopped = false;
    opponentTimeThink = [&](Side) {
        Ordinateurcontreordinateur1Click(f, nullptr);
        stopped = stopSearch != 0;
        return 0;
    };
    mainLoopPass(f);
    EXPECT_TRUE(stopped);
    ASSERT_TRUE(f->item("Ordinateurcontreordinateur1")->Checked());
    mainLoopPass(f);
    EXPECT_EQ(1, moveNumber);
    mainLoopPass(f);
    EXPECT_EQ(2, moveNumber);
    // Unchecked while the computer thinks for a side, that move is still played in full.
    computerThink = [this](Side side) {
        stopSearch = 0;  // as a think starts
        Ordinateurcontreordinateur1Click(f, nullptr);
        EXPECT_EQ(0, stopSearch);
        return thinkPlayingFirst()(side);
    };
    mainLoopPass(f);
    EXPECT_EQ(3, moveNumber);
    EXPECT_FALSE(f->item("Ordinateurcontreordinateur1")->Checked());
}

TEST_F(GameKinds, TurningOffThinkingOnThePersonsTimeStopsSuchAThink) {
    startPosition();
    niveau1(f, nullptr);  // a time control: only a handler ends a think on the person's time
    f->item("Rflexionsurtempsadverse1")->setChecked(true);
    // The real think on the person's time; the option is turned off at its first look at the
    // messages. Were it to go on, the test stops it after a while itself.
    int pumpsAfter = -1;
    svc.onPump = [&] {
        if (!searchRunning()) return;
        if (pumpsAfter < 0) {
            pumpsAfter = 0;
            Rflexionsurtempsadverse1Click(f, nullptr);
        } else if (++pumpsAfter == 200) {
            stopSearch = 1;
        }
    };
    mainLoopPass(f);
    svc.onPump = nullptr;
    ASSERT_GE(pumpsAfter, 0);
    EXPECT_FALSE(f->item("Rflexionsurtempsadverse1")->Checked());
    EXPECT_LT(pumpsAfter, 5);  // stopped at its next check
    // Turned off while the computer thinks for its own move, that think goes on.
    f->item("Rflexionsurtempsadverse1")->setChecked(true);
    stopSearch = 0;
    computersTurn = 1;
    computerThink = [this](Side side) {
        infiniteThink = 0;
        Rflexionsurtempsadverse1Click(f, nullptr);
        EXPECT_EQ(0, stopSearch);
        return thinkPlayingFirst()(side);
    };
    mainLoopPass(f);
    EXPECT_EQ(1, moveNumber);
}

TEST_F(GameKinds, BetweenTwoPeopleNoTurnIsLeftToTheComputer) {
    // Ways the menus leave two people with a turn handed to a computer that makes no move there.
    const struct {
        const char* what;
        std::function<void()> menus;
    } cases[] = {
        {"both kinds checked", [this] {
             Ordinateur(f, nullptr);
             f->item("Ordinateurcontreordinateur1")->setChecked(true);
         }},
        {"people again after the computer played both sides", [this] {
             Ordinateur(f, nullptr);
             Ordinateurcontreordinateur1Click(f, nullptr);
             Ordinateurcontreordinateur1Click(f, nullptr);
             Ordinateur(f, nullptr);  // againstComputer is 1 again, with people checked
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startPosition();
        againstComputer = 1;
        computersTurn = 0;
        f->item("Humaincontrehumain1")->setChecked(false);
        f->item("Ordinateurcontreordinateur1")->setChecked(false);
        c.menus();
        ASSERT_TRUE(f->item("Humaincontrehumain1")->Checked());
        blackClock = 5;
        blackTurnStart = nowSeconds() - 100;  // Black's last turn, long ago
        click(32);
        click(28);
        // Black's turn starts with White's move: its clock counts on from what it had.
        mainLoopPass(f);
        ajouter_temps(f, nullptr);
        EXPECT_EQ(QString("0"), f->label("minnoir")->Caption());
        EXPECT_EQ(QString("05"), f->label("secnoir")->Caption());
        click(19);
        click(23);
        EXPECT_EQ(2, moveNumber);
        EXPECT_EQ(White, sideToMove);
        mainLoopPass(f);
        EXPECT_EQ(2, moveNumber);  // and the computer made none
        EXPECT_EQ(0, computersTurn);
    }
    f->item("Humaincontrehumain1")->setChecked(false);
    f->item("Ordinateurcontreordinateur1")->setChecked(false);
    againstComputer = 1;
}

TEST_F(GameKinds, MenuToggles) {
    EXPECT_EQ(1, againstComputer);
    Ordinateur(f, nullptr);
    EXPECT_EQ(0, againstComputer);
    EXPECT_TRUE(f->item("Humaincontrehumain1")->Checked());
    // The computer taking both sides ends the game between people; againstComputer stays.
    Ordinateurcontreordinateur1Click(f, nullptr);
    EXPECT_TRUE(f->item("Ordinateurcontreordinateur1")->Checked());
    EXPECT_FALSE(f->item("Humaincontrehumain1")->Checked());
    EXPECT_EQ(0, againstComputer);
    Ordinateurcontreordinateur1Click(f, nullptr);
    EXPECT_FALSE(f->item("Ordinateurcontreordinateur1")->Checked());
    Ordinateur(f, nullptr);
    EXPECT_EQ(1, againstComputer);
    EXPECT_TRUE(f->item("Humaincontrehumain1")->Checked());
    Ordinateur(f, nullptr);
    EXPECT_FALSE(f->item("Humaincontrehumain1")->Checked());
    Rflexionsurtempsadverse1Click(f, nullptr);
    EXPECT_TRUE(f->item("Rflexionsurtempsadverse1")->Checked());
    Rflexionsurtempsadverse1Click(f, nullptr);
    EXPECT_FALSE(f->item("Rflexionsurtempsadverse1")->Checked());
}

TEST_F(GameKinds, TwoPeoplePlayAWholeGameWithTheMouse) {
    // White plays the engine's moves, Black the first legal one: White wins before long.
    startPosition();
    f->item("Dcomposerlesprises1")->setChecked(false);
    Ordinateur(f, nullptr);
    ASSERT_EQ(0, againstComputer);
    ThinkInputs depth3;
    depth3.levelTime = 2;
    svc.sounds.clear();
    while (!f->panel("fin_de_parties")->Visible() && moveNumber < 200) {
        std::memcpy(board, boardSnapshot, sizeof board);
        Move m;
        if (sideToMove == White) {
            const ThinkResult r = think(White, depth3);
            ASSERT_TRUE(r.playable());
            m = r.move;
        } else {
            ASSERT_GT(generateLegalMoves(Black), 0);
            m = moveLists[1][0];
        }
        const int before = moveNumber;
        enterMove(m);
        ASSERT_EQ(before + 1, moveNumber) << "move " << int(m.from) << "-" << int(m.to) << " not taken";
        EXPECT_EQ(m.from, gameRecordArea[moveNumber].from);
        EXPECT_EQ(m.to, gameRecordArea[moveNumber].to);
    }
    ASSERT_TRUE(f->panel("fin_de_parties")->Visible());
    EXPECT_EQ(QString("Gain des blancs"), f->label("qui_gagne")->Caption());
    EXPECT_EQ(whiteWon, lastResult);
    EXPECT_EQ((moveNumber + 1) / 2, f->ListBox1->Count());
    EXPECT_TRUE(svc.sounds.empty());  // no sound between people
    EXPECT_EQ(0, computersTurn);
    Ordinateur(f, nullptr);
}

TEST_F(GameKinds, SwapDuringTheSetUpShowsTheComputersTurnInTheTurnPanel) {
    startPosition();
    computerIsBlack = 1;
    f->item("Franais1")->setChecked(false);
    f->item("English1")->setChecked(true);
    Entrerpositionclick(f, nullptr);
    ASSERT_EQ(1, positionSetupMode);
    inverser_joueurs(f, nullptr);
    mainLoopPass(f);  // the set-up keeps the turn: the computer does not move yet
    EXPECT_EQ(0, moveNumber);
    EXPECT_EQ(1, computersTurn);
    EXPECT_EQ("Computer's turn", f->panel("Couleurjoue")->Caption().toStdString());
    // A click on the panel gives the turn to the person, with the person's men.
    Couleur_joue(f, nullptr);
    EXPECT_EQ("Player's turn", f->panel("Couleurjoue")->Caption().toStdString());
    EXPECT_EQ(0, computersTurn);
    EXPECT_EQ(0, computerIsBlack);
    EXPECT_EQ(Black, sideToMove);
    leaveSetUpMode(f);
}
