/*
 * Tests the dialog that starts a game, in its three forms: training against the computer, a rated
 * match, and a game between two people. A test opens the dialog by its menu item, fills in edits,
 * radio buttons and list selections, clicks the start button, and then looks at the globals, the
 * captions and entry 0 of the game record. Opening has to come first, since it reloads the name
 * and rating lists. A rated start also ties White and Black to lines of the ratings file, and that
 * link lasts into the next match. The remaining tests cover cancelling, renaming, a missing file
 * and a position set-up cut short.
 */
#include <QAction>
#include <QKeySequence>

#include "boardview/board2d.h"
#include "game/clocks.h"
#include "game/end_game.h"
#include "game/game_state.h"
#include "game/setup_tab.h"
#include "new_game_fixture.h"

namespace {
struct NewGame : NewGameFixture {
    // The dialog opened, as the menu item does, with a game's listing behind it.
    void open() {
        // One line is planted so that a test can tell whether opening cleared the listing or broke
        // off before that.
        f->ListBox1->SetItems({" 1.32-28 19-23"});
        f->item("Nouveau2")->userClick();
    }
    // The game state every start sets up before the names.
    void expectFreshGame() const {
        EXPECT_FALSE(f->control("Nouvelle_partie")->Visible());
        EXPECT_EQ(0, moveNumber);
        EXPECT_EQ(0, maxPly);
        EXPECT_EQ(0, whiteClock);
        EXPECT_EQ(0, blackClock);
        EXPECT_EQ(QString("0"), caption("minblanc"));
        EXPECT_EQ(QString("0"), caption("secnoir"));
        for (int s = 1; s <= 50; ++s)
            EXPECT_EQ(s <= 20 ? BlackMan : s >= 31 ? WhiteMan : Empty, boardSnapshot[s]) << s;
        // The entry's square 1 is at index 0 and the snapshot's at index 1. Strings serve here
        // only as byte containers that can be compared whole.
        EXPECT_EQ(std::string(gameRecordArea[0].squares, gameRecordArea[0].squares + 50),
                  std::string(boardSnapshot + 1, boardSnapshot + 51));
    }
    void expectPlayers(const char* white, const char* black) const {
        EXPECT_EQ(white, whiteName);
        EXPECT_EQ(black, blackName);
        EXPECT_EQ(QString::fromUtf8(white), caption("Nom_blanc"));
        EXPECT_EQ(QString::fromUtf8(black), caption("Nom_noir"));
        EXPECT_EQ(QString::fromUtf8(white) + " : ", caption("B3D"));
        EXPECT_EQ(QString::fromUtf8(black) + " : ", caption("N3D"));
        // The start position's entry carries this game's players, not the last game's.
        EXPECT_EQ(white, recordedWhite(0));
        EXPECT_EQ(black, recordedBlack(0));
    }
    // Here selected is a line of ListBox9, or -1 for none. It is set after open(), because opening
    // fills that list anew.
    void startRated(const char* name, bool computerBlack, int selected) {
        open();
        edit("Joueur1")->setText(name);
        check(computerBlack ? "Solvagen_noir1" : "Solvagen_blanc1");
        list("ListBox9")->setItemIndex(selected);
        f->find<TBitBtn>("BitBtn16")->userClick();
    }
    struct Start {
        const char* name;
        std::function<void()> start;
    };
    // The three kinds of game, each started from the dialog.
    std::vector<Start> starts() {
        // A start may leave ratedMatch at 1, as the match does, so tests that loop over these
        // clear it before the next one.
        return {
            {"training", [this] {
                 open();
                 edit("Joueur0")->setText("Alice");
                 check("Solvagen_noir");
                 f->find<TBitBtn>("BitBtn15")->userClick();
             }},
            {"match", [this] { startRated("Alice", true, 1); }},
            {"two people", [this] {
                 open();
                 edit("Joueur2")->setText("Alice");
                 edit("Joueur3")->setText("Bob");
                 f->find<TBitBtn>("BitBtn17")->userClick();
             }},
        };
    }
    // The computer's first move of a game it opens as White.
    void computerMovesFirst() {
        computerThink = thinkPlayingFirst();
        // A failed assertion leaves only this helper, and the calling test goes on. Both
        // conditions are needed for mainLoopPass to play the computer's move as White.
        ASSERT_EQ(1, computersTurn);
        ASSERT_EQ(White, sideToMove);
        mainLoopPass(f);
        EXPECT_EQ(1, moveNumber);
        EXPECT_EQ(Black, sideToMove);
        EXPECT_EQ(0, computerIsBlack);
        EXPECT_EQ(0, computersTurn);
    }
};
}  // namespace

TEST_F(NewGame, OpeningLoadsTheListsAndCancellingLeavesTheListingEmpty) {
    // The four settings here are the opposite of what opening should leave, so each check below
    // sees a real change.
    stopSearch = 0;
    lastResult = whiteWon;
    positionSetupMode = 1;
    f->control("Panel13")->Show();
    open();
    EXPECT_EQ(QKeySequence("Ctrl+N"), f->item("Nouveau2")->action()->shortcut());
    EXPECT_TRUE(f->control("Nouvelle_partie")->Visible());
    EXPECT_EQ(1, stopSearch);
    EXPECT_EQ(noResult, lastResult);
    EXPECT_EQ(0, positionSetupMode);
    for (const char* l : {"ListBox8", "ListBox9", "ListBox10", "ListBox11"}) EXPECT_EQ(items(names), list(l)->ItemsList()) << l;
    for (const char* l : {"ListBox12", "ListBox13", "ListBox14"}) EXPECT_EQ(items(ratings), list(l)->ItemsList()) << l;
    EXPECT_FALSE(f->control("Panel13")->Visible());
    EXPECT_EQ(0, f->ListBox1->Count());
    f->find<TBitBtn>("Annule_nouveau")->userClick();
    EXPECT_FALSE(f->control("Nouvelle_partie")->Visible());
    // Cancelling does not bring the old listing back: it was cleared on opening.
    EXPECT_EQ(0, f->ListBox1->Count());
    EXPECT_EQ(noResult, lastResult);
    EXPECT_TRUE(svc.boxes.empty());
}

TEST_F(NewGame, MissingListFileIsReportedAndStopsTheOpening) {
    list("ListBox12")->SetItems({"old"});
    // Only the ratings are removed. The names are read before them, so this shows the state
    // halfway through a load.
    std::filesystem::remove(dir / ratingsFileName);
    open();
    ASSERT_EQ(1u, svc.boxes.size());
    EXPECT_EQ(QString("Erreur"), svc.boxes[0].caption);
    EXPECT_TRUE(svc.boxes[0].text.contains("points.dat"));
    EXPECT_TRUE(f->control("Nouvelle_partie")->Visible());
    EXPECT_EQ(items(names), list("ListBox8")->ItemsList());  // loaded before the failing file
    // The old content stays, since a list is replaced only once its file has been read.
    EXPECT_EQ(QStringList{"old"}, list("ListBox12")->ItemsList());
    EXPECT_EQ(1, f->ListBox1->Count());  // the steps after the load are not made
}

TEST_F(NewGame, EveryStartShowsThePieceCountsOfTheNewBoard) {
    for (const auto& s : starts()) {
        SCOPED_TRACE(s.name);
        // A board with a single black piece, so the old count of 1 cannot be mistaken for the 20
        // of a new game.
        setPosition({{28, WhiteMan}, {33, WhiteMan}, {3, BlackKing}}, White, 9);
        showPieceCounts(f);
        ASSERT_EQ(QString("  1"), f->label("Nbpionsnoirs")->Caption());
        s.start();
        for (const char* l : {"Nbpionsnoirs", "Nbn3d", "Nbpionsblancs", "Nbb3d"})
            EXPECT_EQ(QString(" 20"), f->label(l)->Caption()) << l;
        ratedMatch = 0;
    }
}

TEST_F(NewGame, EveryStartTakesAwayTheLastGamesDrawPanelsAndRemark) {
    for (const auto& s : starts()) {
        SCOPED_TRACE(s.name);
        // In the last game the computer offered a draw, refused the person's and regretted its move.
        f->panel("Match_nul")->Show();
        f->panel("Nulrefus")->Show();
        f->panel("Zut")->Show();
        s.start();
        EXPECT_FALSE(f->panel("Match_nul")->Visible());
        EXPECT_FALSE(f->panel("Nulrefus")->Visible());
        EXPECT_FALSE(f->panel("Zut")->Visible());
        ratedMatch = 0;
    }
}

TEST_F(NewGame, TrainingWithTheComputerBlack) {
    ratedMatch = 5;
    // Set against the choice made below, so the check for 1 cannot pass on a value left over.
    computerIsBlack = 0;  // the last game's computer played White
    f->item("Humaincontrehumain1")->setChecked(true);
    f->item("Arretrflexionparclicsouris1")->setChecked(false);
    open();
    edit("Joueur0")->setText("Alice");
    check("Solvagen_noir");
    f->find<TBitBtn>("BitBtn15")->userClick();
    expectFreshGame();
    expectPlayers("Alice", "Solvagen");
    EXPECT_EQ(0, ratedMatch);
    EXPECT_EQ(1, againstComputer);
    EXPECT_EQ(1, computerIsBlack);
    // Entry 0 carries the computer's colour as well, so it has to be stored after the colour is
    // settled.
    EXPECT_EQ(1, gameRecordArea[0].computerIsBlack);
    EXPECT_EQ(QString("Ordinateur noir"), caption("Couleurordi"));
    EXPECT_EQ(0, computersTurn);
    EXPECT_EQ(White, sideToMove);
    EXPECT_EQ(0, boardInverted);
    EXPECT_TRUE(f->item("Arretrflexionparclicsouris1")->Checked());
    EXPECT_FALSE(f->item("Humaincontrehumain1")->Checked());
    EXPECT_FALSE(f->item("Ordinateurcontreordinateur1")->Checked());
    // A training game touches no player line.
    EXPECT_EQ(-1, whitePlayerIndex);
    EXPECT_EQ(-1, blackPlayerIndex);
}

TEST_F(NewGame, TrainingWithTheComputerWhiteTurnsTheBoardAndTheComputerMovesFirst) {
    // Both colours are tried for the computer of the last game, so the start must give the same
    // result whether the colour changes or stays.
    for (int previous : {0, 1}) {
        SCOPED_TRACE(previous);
        computerIsBlack = previous;
        boardInverted = 0;
        open();
        edit("Joueur0")->setText("Bob");
        check("Solvagen_blanc");
        f->find<TBitBtn>("BitBtn15")->userClick();
        expectFreshGame();
        expectPlayers("Solvagen", "Bob");
        EXPECT_EQ(0, gameRecordArea[0].computerIsBlack);
        EXPECT_EQ(1, boardInverted);
        EXPECT_EQ(QString("Ordinateur blanc"), caption("Couleurordi"));
        EXPECT_EQ(0, ratedMatch);
        computerMovesFirst();
        // The names must also reach the entry of the first move, not just that of the start
        // position.
        EXPECT_EQ("Solvagen", recordedWhite(1));
        EXPECT_EQ("Bob", recordedBlack(1));
        // Turned back through the handler instead of by the flag alone, because the side panels
        // move with the board.
        Inverser(f, nullptr);
    }
}

TEST_F(NewGame, TrainingAgainstTheSecondNamePlaysBothSides) {
    const struct {
        const char* name;
        bool bothSides;
    } cases[] = {{"Corthel", true}, {"Solvagen", false}, {"corthel", false}, {"Alice", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f->item("Ordinateurcontreordinateur1")->setChecked(false);
        open();
        edit("Joueur0")->setText(c.name);
        check("Solvagen_noir");
        f->find<TBitBtn>("BitBtn15")->userClick();
        EXPECT_EQ(c.bothSides, f->item("Ordinateurcontreordinateur1")->Checked());
        EXPECT_EQ(0, ratedMatch);
    }
}

TEST_F(NewGame, LongNamesAreCutToTheNameFieldOnACharacterBoundary) {
    open();
    // 18 one-byte characters, then a two-byte one that does not fit whole.
    edit("Joueur0")->setText(QString::fromUtf8("Jean-Pierre Dupont\xC3\xA9mile"));
    check("Solvagen_noir");
    f->find<TBitBtn>("BitBtn15")->userClick();
    // The limit is 19 bytes. The 18 letters fit; the next character needs two bytes and would end
    // at 20, so it is dropped whole and not split into half a character.
    expectPlayers("Jean-Pierre Dupont", "Solvagen");

    // A name takes one line in the players file, so a line break inside it becomes blank space.
    EXPECT_EQ(QString("a b"), fittedPlayerName("a\r\nb").simplified());
    EXPECT_FALSE(fittedPlayerName("a\nb").contains('\n'));
    EXPECT_EQ(19, fittedPlayerName(QString(30, 'x')).size());
}

TEST_F(NewGame, RatedMatchAgainstTheComputerBlack) {
    // Checked beforehand to show that a rated start against a named person switches it off.
    f->item("Ordinateurcontreordinateur1")->setChecked(true);
    startRated("Alice", true, 1);
    expectFreshGame();
    expectPlayers("Alice", "Solvagen");
    EXPECT_EQ(1, ratedMatch);
    EXPECT_EQ(1, againstComputer);
    EXPECT_EQ(1, whitePlayerIndex);
    EXPECT_EQ(0, blackPlayerIndex);
    EXPECT_EQ(1750, whiteRating);
    EXPECT_EQ(2050, blackRating);
    EXPECT_EQ(0, computersTurn);
    EXPECT_FALSE(f->item("Arretrflexionparclicsouris1")->Checked());
    // Switched off and also locked, so it cannot be turned on again during the match; a training
    // game leaves it checked.
    EXPECT_FALSE(f->item("Arretrflexionparclicsouris1")->Enabled());
    EXPECT_FALSE(f->item("Ordinateurcontreordinateur1")->Checked());
    EXPECT_FALSE(f->item("Humaincontrehumain1")->Checked());
}

TEST_F(NewGame, RatedMatchAgainstTheComputerWhiteGivesItTheFirstMove) {
    startRated("Bob", false, 2);
    expectFreshGame();
    expectPlayers("Solvagen", "Bob");
    EXPECT_EQ(1, ratedMatch);
    EXPECT_EQ(0, whitePlayerIndex);
    EXPECT_EQ(2, blackPlayerIndex);
    EXPECT_EQ(2050, whiteRating);
    EXPECT_EQ(1620, blackRating);
    EXPECT_EQ(1, boardInverted);
    computerMovesFirst();
    EXPECT_EQ(1, ratedMatch);
}

TEST_F(NewGame, RatedMatchWithoutANameStartsNothing) {
    startPosition();
    // An unusual ply, so that a start that went ahead would show by setting it to 0.
    moveNumber = maxPly = 7;
    startRated("", true, 1);
    EXPECT_TRUE(f->control("Nouvelle_partie")->Visible());
    EXPECT_EQ(0, ratedMatch);
    EXPECT_EQ(7, moveNumber);
    EXPECT_EQ(-1, whitePlayerIndex);
    EXPECT_TRUE(f->item("Arretrflexionparclicsouris1")->Enabled());
}

TEST_F(NewGame, UnknownPlayerStartsAt1500WhateverItsLine) {
    startRated("Inconnu", true, 2);
    EXPECT_EQ(2, whitePlayerIndex);
    EXPECT_EQ(1500, whiteRating);
    startRated("Inconnu", false, 1);
    EXPECT_EQ(1, blackPlayerIndex);
    EXPECT_EQ(1500, blackRating);
}

TEST_F(NewGame, ComputerNameForTheHumanPlaysBothSidesUnrated) {
    // The computer would meet itself, so both sides are played by it and the game is not rated.
    startRated("Solvagen", true, 1);
    EXPECT_TRUE(f->item("Ordinateurcontreordinateur1")->Checked());
    EXPECT_EQ(0, ratedMatch);
    EXPECT_TRUE(f->item("Arretrflexionparclicsouris1")->Checked());
    EXPECT_FALSE(f->item("Arretrflexionparclicsouris1")->Enabled());
}

TEST_F(NewGame, HumanKeepsHisLineWhenChangingColourWithoutASelection) {
    startRated("Carla", true, 3);
    EXPECT_EQ(3, whitePlayerIndex);
    EXPECT_EQ(1800, whiteRating);  // " 1800": leading blanks are read over
    startRated("Carla", false, -1);
    EXPECT_EQ(0, whitePlayerIndex);
    EXPECT_EQ(3, blackPlayerIndex);
    EXPECT_EQ(1800, blackRating);
    startRated("Carla", true, -1);
    EXPECT_EQ(3, whitePlayerIndex);
    EXPECT_EQ(0, blackPlayerIndex);
    startRated("Carla", true, -1);  // the same colour again keeps the same line
    EXPECT_EQ(3, whitePlayerIndex);
}

TEST_F(NewGame, HumansLineRule) {
    const struct {
        int selected, same, other, lines, expected;
    } cases[] = {
        {2, 3, 4, 5, 2},    // a selection names the player
        {-1, 3, 4, 5, 3},   // none: the line of the same colour last time
        {-1, 0, 4, 5, 4},   // the computer held that colour: the other colour's line
        {0, 3, 4, 5, 4},    // the computer's line chosen: the other colour's line
        {-1, -1, 0, 5, -1}, // nothing known yet: rated without a line
        {0, 0, 0, 5, -1},   // would share the computer's line
        {7, 3, 4, 5, -1},   // beyond the ratings list
        {-1, 0, 9, 5, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, humanPlayerLine(c.selected, c.same, c.other, c.lines))
            << c.selected << " " << c.same << " " << c.other;
}

TEST_F(NewGame, HumanWithoutALineIsRatedFrom1500AndNoLineOfHisIsWritten) {
    whitePlayerIndex = blackPlayerIndex = 0;  // as the program starts
    startRated("Dora", true, -1);
    EXPECT_EQ(-1, whitePlayerIndex);
    EXPECT_EQ(0, blackPlayerIndex);
    EXPECT_EQ(1500, whiteRating);
    EXPECT_EQ(2050, blackRating);
    AbandonClick(f, nullptr);
    const auto after = fileLines(ratingsFileName);
    ASSERT_EQ(ratings.size(), after.size());
    EXPECT_NE(ratings[0], after[0]);  // the computer won
    for (std::size_t i = 1; i < ratings.size(); ++i) EXPECT_EQ(ratings[i], after[i]) << i;
}

TEST_F(NewGame, ComputerRatingResetCountsForTheNextMatchAndIsNotSaved) {
    open();
    f->find<TButton>("RamenerSolvagen")->userClick();
    // The button also empties the name, which is why the second part fills in Alice only after
    // clicking it.
    EXPECT_EQ(QString(), edit("Joueur1")->Text());
    EXPECT_EQ(QString("2050"), list("ListBox12")->Item(0));
    f->find<TBitBtn>("BitBtn18")->userClick();
    EXPECT_EQ(ratings, fileLines(ratingsFileName));

    // With 2400 in the file, the 2050 used in the match can come only from the button, and the
    // 2400 found afterwards shows that the reset stayed in the dialog's list.
    writeFiles(names, {"2400", "1750", "1620", " 1800"});
    open();
    f->find<TButton>("RamenerSolvagen")->userClick();
    edit("Joueur1")->setText("Alice");
    list("ListBox9")->setItemIndex(1);
    check("Solvagen_noir1");
    f->find<TBitBtn>("BitBtn16")->userClick();
    EXPECT_EQ(2050, blackRating);
    EXPECT_EQ("2400", fileLines(ratingsFileName)[0]);
}

TEST_F(NewGame, GameBetweenTwoPeople) {
    ratedMatch = 1;
    f->item("Arretrflexionparclicsouris1")->setChecked(false);
    open();
    edit("Joueur2")->setText("Alice");
    edit("Joueur3")->setText("Bob");
    // A line is selected for White, yet the index must be -1 afterwards: a game between two people
    // is not tied to the ratings.
    list("ListBox10")->setItemIndex(1);
    list("ListBox11")->setItemIndex(-1);
    f->find<TBitBtn>("BitBtn17")->userClick();
    expectFreshGame();
    expectPlayers("Alice", "Bob");
    EXPECT_EQ(0, againstComputer);
    EXPECT_EQ(0, ratedMatch);
    EXPECT_TRUE(f->item("Humaincontrehumain1")->Checked());
    EXPECT_FALSE(f->item("Ordinateurcontreordinateur1")->Checked());
    EXPECT_TRUE(f->item("Arretrflexionparclicsouris1")->Checked());
    EXPECT_EQ(-1, whitePlayerIndex);
}

TEST_F(NewGame, GameBetweenTwoPeopleNeedsTwoDifferentNamesAndNoComputerLine) {
    const struct {
        const char *white, *black;
        int whiteLine, blackLine;
    } cases[] = {{"", "Bob", -1, -1},      {"Alice", "", -1, -1},   {"Alice", "Alice", 1, 2},
                 {"Alice", "Bob", 0, 2},   {"Alice", "Bob", 1, 0},
                 // Equal once cut to the name field.
                 {"Aaaaaaaaaaaaaaaaaaaa1", "Aaaaaaaaaaaaaaaaaaaa2", -1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.white) + "/" + c.black);
        open();
        edit("Joueur2")->setText(c.white);
        edit("Joueur3")->setText(c.black);
        list("ListBox10")->setItemIndex(c.whiteLine);
        list("ListBox11")->setItemIndex(c.blackLine);
        f->find<TBitBtn>("BitBtn17")->userClick();
        EXPECT_TRUE(f->control("Nouvelle_partie")->Visible());
        // Still 1, where a successful start would have made it 0.
        EXPECT_EQ(1, againstComputer);
        EXPECT_FALSE(f->item("Humaincontrehumain1")->Checked());
    }
}

TEST_F(NewGame, ListClicksCopyTheSelectedName) {
    open();
    const struct {
        const char *listName, *editName;
        void (*handler)(TForm1*, TObject*);
    } lists[] = {{"ListBox8", "Joueur0", ListBox8Click},
                 {"ListBox9", "Joueur1", ListBox9Click},
                 {"ListBox10", "Joueur2", ListBox10Click},
                 {"ListBox11", "Joueur3", ListBox11Click}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.listName);
        // Typed text must survive a click with nothing selected, and give way to the name once a
        // line is selected.
        edit(l.editName)->setText("typed");
        list(l.listName)->setItemIndex(-1);
        l.handler(f, nullptr);
        EXPECT_EQ(QString("typed"), edit(l.editName)->Text());  // a click beside the lines
        list(l.listName)->setItemIndex(2);
        l.handler(f, nullptr);
        EXPECT_EQ(QString("Bob"), edit(l.editName)->Text());
    }
}

// Opened while pieces are being placed, the dialog ends the set-up as leaving its page does: the
// pickers must not stay on screen while board clicks play moves, started game or not.
TEST_F(NewGame, OpeningDuringTheSetUpEndsItWithItsBox) {
    f->Onglet->setActivePage(f->find<TTabSheet>("Probleme0"));
    Entrerpositionclick(f, nullptr);
    ASSERT_EQ(1, positionSetupMode);
    ASSERT_TRUE(f->control("Probleme")->Visible());
    f->item("Damier2D1")->setChecked(true);
    // Both turns are made to begin 600 seconds ago. If the dialog did not restart them, that time
    // would be charged to a player.
    const std::int32_t longAgo = nowSeconds() - 600;
    whiteTurnStart = blackTurnStart = longAgo;
    open();
    // The dialog is cancelled and no game started, so what follows is the work of opening alone.
    f->find<TBitBtn>("Annule_nouveau")->userClick();
    EXPECT_EQ(0, positionSetupMode);
    EXPECT_FALSE(f->control("Probleme")->Visible());
    EXPECT_TRUE(f->item("Ouvertures1")->Enabled());
    // The ten minutes spent placing pieces are nobody's.
    EXPECT_NE(longAgo, whiteTurnStart);
    EXPECT_NE(longAgo, blackTurnStart);
    f->Onglet->setActivePage(f->find<TTabSheet>("Liste"));
}

TEST_F(NewGame, CancelButtonsHideTheDialog) {
    for (const char* button : {"Annule_nouveau", "BitBtn18", "BitBtn19"}) {
        // Opened again each time, since the previous button has just closed it.
        open();
        f->find<TBitBtn>(button)->userClick();
        EXPECT_FALSE(f->control("Nouvelle_partie")->Visible()) << button;
    }
}

TEST_F(NewGame, RenamingThePlayersChangesOnlyTheEntryShown) {
    startPosition();
    whiteName = "Alice";
    blackName = "Bob";
    // Five entries with the same two names, stored while moveNumber walks over them. The rename
    // happens at ply 2, so there are untouched entries on both sides of it.
    for (int ply = 0; ply <= 4; ++ply) {
        moveNumber = ply;
        storeGameRecordEntry();
    }
    moveNumber = 2;
    f->label("Nom_blanc")->setCaption("Alice");
    f->label("Nom_noir")->setCaption("Bob");
    f->item("Changerlesnoms1")->userClick();
    EXPECT_TRUE(f->control("Joueurs")->Visible());
    EXPECT_EQ(QString("Alice"), edit("Edit2")->Text());
    EXPECT_EQ(QString("Bob"), edit("Edit3")->Text());

    f->find<TBitBtn>("Cancel_joueurs")->userClick();
    EXPECT_FALSE(f->control("Joueurs")->Visible());
    // Cancelling must leave the names as they were; the second opening then starts from the old
    // ones.
    EXPECT_EQ("Alice", whiteName);

    f->item("Changerlesnoms1")->userClick();
    edit("Edit2")->setText("Anne");
    edit("Edit3")->setText("Bert");
    f->find<TBitBtn>("OKjoueur")->userClick();
    EXPECT_FALSE(f->control("Joueurs")->Visible());
    EXPECT_EQ("Anne", whiteName);
    EXPECT_EQ("Bert", blackName);
    EXPECT_EQ(QString("Anne"), caption("Nom_blanc"));
    EXPECT_EQ(QString("Bert : "), caption("N3D"));
    EXPECT_EQ(QString("Anne : "), caption("B3D"));
    for (int ply = 0; ply <= 4; ++ply) {
        EXPECT_EQ(ply == 2 ? "Anne" : "Alice", recordedWhite(ply)) << ply;
        EXPECT_EQ(ply == 2 ? "Bert" : "Bob", recordedBlack(ply)) << ply;
    }
}
