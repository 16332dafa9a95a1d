/*
 * Calls the end-of-game routines directly and checks the result text, the stored result, the
 * sounds, the panels and the ratings file. The winner of a game that ends for want of a move
 * follows from the pieces on the board, so such a case needs only a position with one man and an
 * end type. Ratings go through points.dat in the scratch folder, written before the call and read
 * back after it. ratedMatch carries the state of a match from call to call: 1 while it runs, 5
 * once endGame() has scored it.
 */
#include <fstream>
#include <string>
#include <vector>

#include "computer_turn_fixture.h"
#include "game/ratings.h"

namespace {
using Pieces = std::vector<std::pair<int, int>>;
const Pieces whiteAlone = {{31, WhiteMan}};  // Black has no move: White has won
const Pieces blackAlone = {{20, BlackMan}};  // White has no move: Black has won

struct EndOfGame : FlowFixture {
    // Changes the two boards and nothing else. Side to move, ply, clocks and record stay as they
    // were, so a test that depends on them uses startPosition() instead.
    void place(const Pieces& pieces) {
        clearBoard();
        for (auto [square, code] : pieces) board[square] = std::uint8_t(code);
        std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
    }
    void writeRatings(const std::vector<std::string>& lines) {
        // ASSERT_TRUE returns from the function when it fails, which is why this helper has to
        // return void.
        ASSERT_TRUE(writeListFile(dir / "points.dat", lines));
        // The new-game dialog's list holds the file's lines once it is built.
        if (auto* list = dynamic_cast<TListBox*>(f->FindComponent("ListBox14"))) {
            QStringList items;
            for (const auto& l : lines) items << QString::fromStdString(l);
            list->SetItems(items);
        }
    }
    // A missing file reads as an empty list, so the test then fails on its comparison and not on
    // an empty optional.
    std::vector<std::string> ratingsFile() { return readListFile(dir / "points.dat").value_or(std::vector<std::string>{}); }
    void ratedMatchOf(int white, int black) {
        ratedMatch = 1;
        whiteRating = white;
        blackRating = black;
        // The indexes are positions in the ratings list, counted from 0: Black's rating comes
        // first and White's second, in the order written below.
        whitePlayerIndex = 1;
        blackPlayerIndex = 0;
        computerIsBlack = 1;
        writeRatings({std::to_string(black), std::to_string(white)});
    }
    QString text() const { return f->label("qui_gagne")->Caption(); }
};
}  // namespace

TEST_F(EndOfGame, RatedMatchChangesBothRatingsAndSavesThem) {
    enum How { blackWins, whiteWins, draw };
    struct Case {
        int white, black;
        How how;
        int newWhite, newBlack;
    };
    // What one side gains the other loses. At 1800 against 2050 a win for Black moves 11 points,
    // giving 1789 and 2061, and the sum stays 3850. A draw moves points as well, here 25 to the
    // lower rated side. A rating may fall below zero.
    const Case cases[] = {
        {1800, 2050, blackWins, 1789, 2061}, {1800, 2050, whiteWins, 1822, 2028}, {1800, 2050, draw, 1825, 2025},
        {2050, 1600, blackWins, 1989, 1661}, {2050, 1600, whiteWins, 2065, 1585},
        {0, 2050, blackWins, -5, 2055},  // a rating of 0 moves by 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.white << "/" << c.black << " " << c.how);
        ratedMatchOf(c.white, c.black);
        if (c.how == draw) {
            startPosition();
            endGame(f, endDraw);
        } else {
            place(c.how == blackWins ? blackAlone : whiteAlone);
            endGame(f, endNoMoveHuman);
        }
        // Scoring takes the state from 1 to 5, so the match no longer counts as running.
        EXPECT_EQ(5, ratedMatch);
        const std::vector<std::string> expected = {std::to_string(c.newBlack), std::to_string(c.newWhite)};
        EXPECT_EQ(expected, ratingsFile());
        char black[64], white[64];
        // %4d pads to four characters, so a rating of 0 is expected with three blanks before it
        // and -5 with two. The caption has to match to the blank.
        std::snprintf(black, sizeof black, "Solvagen passe de %4d à %4d", c.black, c.newBlack);
        std::snprintf(white, sizeof white, "Inconnu passe de %4d à %4d", c.white, c.newWhite);
        EXPECT_EQ(QString::fromUtf8(black), f->label("Resultat_noir")->Caption());
        EXPECT_EQ(QString::fromUtf8(white), f->label("Resultat_blanc")->Caption());
        if (c.how != draw) {
            EXPECT_EQ(QString(c.how == blackWins ? "Solvagen gagne" : "Inconnu gagne"), text());
        }
    }
}

TEST_F(EndOfGame, ScoredMatchIsNotScoredTwice) {
    ratedMatchOf(1800, 2050);
    place(blackAlone);
    endGame(f, endNoMoveHuman);
    const auto scored = ratingsFile();
    const QString shown = text();
    // Cleared so that the last check sees only the sounds of the two further ends.
    svc.sounds.clear();
    // A draw and a resignation each have a text of their own; neither may replace that of Black's
    // win.
    endGame(f, endDraw);
    endGame(f, endResigned);
    EXPECT_EQ(scored, ratingsFile());
    EXPECT_EQ(shown, text());
    EXPECT_EQ(blackWon, lastResult);
    EXPECT_TRUE(svc.sounds.empty());
}

TEST_F(EndOfGame, ResigningARatedMatchScoresItForTheComputerAndEndsIt) {
    ratedMatchOf(1800, 2050);
    startPosition();
    AbandonClick(f, nullptr);
    // The computer may be thinking when the person resigns, so the search is told to stop.
    EXPECT_EQ(1, stopSearch);
    EXPECT_EQ(QString("Vous abandonnez, gain SOLVAGEN"), text());
    EXPECT_EQ(blackWon, lastResult);
    // The same points as for a win of Black on the board, since the computer plays Black here:
    // 2050 becomes 2061 and 1800 becomes 1789.
    EXPECT_EQ((std::vector<std::string>{"2061", "1789"}), ratingsFile());
    // Resigning goes one step further than endGame(), which leaves 5.
    EXPECT_EQ(0, ratedMatch);
}

TEST_F(EndOfGame, ShortRatingsListIsNotWrittenPast) {
    ratedMatchOf(1800, 2050);
    // Set after ratedMatchOf(), which gives White index 1 and writes two lines. The list of one
    // line written next has no index 3, so only Black's rating can be stored.
    whitePlayerIndex = 3;
    writeRatings({"2050"});
    place(blackAlone);
    endGame(f, endNoMoveHuman);
    EXPECT_EQ(std::vector<std::string>{"2061"}, ratingsFile());
}

TEST_F(EndOfGame, ResultTextsAndSounds) {
    struct Case {
        const char* what;
        bool people;
        bool computerBlack;
        Pieces pieces;  // empty: the start position
        int endType;
        const char* text;
        const char* sound;
        int result;
    };
    // Between two people the text names the colour and no sound is played. Otherwise the text
    // tells whether the computer or the person won, and computerBlack turns that into a colour:
    // when the person runs out of time against a computer playing White, the result is whiteWon.
    const Case cases[] = {
        {"people, White wins", true, true, whiteAlone, endNoMoveHuman, "Gain des blancs", nullptr, whiteWon},
        {"people, Black wins", true, true, blackAlone, endNoMoveHuman, "Gain des noirs", nullptr, blackWon},
        {"person White wins", false, true, whiteAlone, endNoMoveHuman, "Bravo, vous avez gagné", "gagne.wav", whiteWon},
        {"computer Black wins", false, true, blackAlone, endNoMoveComputer, "Désolé, SOLVAGEN a gagné", "Perdu.wav", blackWon},
        {"computer White wins", false, false, whiteAlone, endNoMoveComputer, "Désolé, SOLVAGEN a gagné", "Perdu.wav", whiteWon},
        {"person Black wins", false, false, blackAlone, endNoMoveHuman, "Bravo, vous avez gagné", "gagne.wav", blackWon},
        {"draw", false, true, {}, endDraw, "Match nul !", nullptr, drawResult},
        {"person's time out", false, false, {}, endHumanTime, "Temps dépassé, gain SOLVAGEN", "Perdu.wav", whiteWon},
        {"computer's time out", false, false, {}, endComputerTime, "Temps dépassé, vous gagnez", "gagne.wav", blackWon},
        {"resigned", false, true, {}, endResigned, "Vous abandonnez, gain SOLVAGEN", "Perdu.wav", blackWon},
    };
    for (bool sounds : {true, false}) {
        f->item("Commentaires1")->setChecked(sounds);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (sounds ? "" : ", sounds off"));
            f->item("Humaincontrehumain1")->setChecked(c.people);
            computerIsBlack = c.computerBlack;
            if (c.pieces.empty()) startPosition();
            else place(c.pieces);
            f->panel("fin_de_parties")->Hide();
            // The x and the closed menu are there to be undone: the end of an unrated game has to
            // empty the rating line and open the menu again.
            f->label("Resultat_noir")->setCaption("x");
            f->item("Fichier1")->setEnabled(false);
            svc.sounds.clear();
            endGame(f, c.endType);
            EXPECT_EQ(QString::fromUtf8(c.text), text());
            EXPECT_EQ(c.result, lastResult);
            EXPECT_TRUE(f->panel("fin_de_parties")->Visible());
            EXPECT_EQ(QString(), f->label("Resultat_noir")->Caption());
            EXPECT_TRUE(f->item("Fichier1")->Enabled());
            if (sounds && c.sound) {
                ASSERT_EQ(1u, svc.sounds.size());
                EXPECT_EQ(c.sound, svc.sounds[0].filename().string());
            } else {
                EXPECT_TRUE(svc.sounds.empty());
            }
        }
    }
}

// The halving works in whole seconds: 122 / 2 = 61 is over the limit of 60, while 121 / 2 = 60 is
// not. It applies to the person's clock, and only below 1800. At ply 150 a clock of 89 still
// stands and 90 loses, so the limit has grown by 29.
TEST_F(EndOfGame, RatedMatchLostOnTimeWithTwiceTheTimeBelow1800) {
    struct Case {
        const char* what;
        Side computer;
        int humanRating;
        int white, black;
        int ply;
        int endType;  // -1: the match goes on
    };
    // Niveau01: a period of 58 seconds, so a limit of 60 for the first 100 plies.
    const Case cases[] = {
        {"1700, computer Black: White's clock halved, 61", Black, 1700, 122, 0, 0, endHumanTime},
        {"1700, computer Black: White's clock halved, 60", Black, 1700, 121, 0, 0, -1},
        {"computer Black over its limit", Black, 1700, 0, 61, 0, endComputerTime},
        {"computer Black at its limit", Black, 1700, 0, 60, 0, -1},
        {"1800 has the computer's time", Black, 1800, 61, 0, 0, endHumanTime},
        {"1700, computer White", White, 1700, 0, 122, 0, endHumanTime},
        {"computer White over its limit", White, 1700, 61, 0, 0, endComputerTime},
        {"after ply 100 the limit grows", Black, 1800, 89, 0, 150, -1},
        {"after ply 100, over it", Black, 1800, 90, 0, 150, endHumanTime},
        {"both over: the first end counts", Black, 1800, 200, 200, 0, endComputerTime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ratedMatchOf(1800, 2050);
        // ratedMatchOf() has made the computer Black and set both ratings, so the case's own
        // values have to come after it.
        computerIsBlack = c.computer == Black;
        (c.computer == Black ? whiteRating : blackRating) = c.humanRating;
        startPosition();
        // startPosition() resets the side, the ply and the clocks, so they are set after it.
        sideToMove = c.computer;
        moveNumber = c.ply;
        whiteClock = c.white;
        blackClock = c.black;
        lastResult = noResult;
        checkMatchTime(f);
        if (c.endType < 0) {
            EXPECT_EQ(1, ratedMatch);
            EXPECT_EQ(noResult, lastResult);
            continue;
        }
        EXPECT_EQ(5, ratedMatch);
        const bool computerWins = c.endType == endHumanTime;
        // Black has won when both comparisons agree: the computer wins as Black, or it loses as
        // White.
        EXPECT_EQ(computerWins == (c.computer == Black) ? blackWon : whiteWon, lastResult);
        EXPECT_EQ(QString::fromUtf8(computerWins ? "Temps dépassé, gain SOLVAGEN" : "Temps dépassé, vous gagnez"), text());
    }
    ratedMatch = 0;
    whiteClock = blackClock = 10000;
    lastResult = noResult;
    checkMatchTime(f);
    EXPECT_EQ(noResult, lastResult);  // no rated match, no time check
}

TEST_F(EndOfGame, PersonsDrawOfferAcceptedOnlyInSmallPositionsNotFavouringTheComputer) {
    Pieces nineteen, twenty;
    for (int s = 31; s <= 40; ++s) nineteen.push_back({s, WhiteMan});
    // Copied while it holds only the ten white men. Nine and ten black men then make 19 and 20
    // pieces.
    twenty = nineteen;
    for (int s = 1; s <= 9; ++s) nineteen.push_back({s, BlackMan});
    for (int s = 1; s <= 10; ++s) twenty.push_back({s, BlackMan});
    struct Case {
        const Pieces* pieces;
        int pondering;
        int score;
        bool accepted;
    };
    // Without pondering a positive score means refusal, with pondering a negative one, so the sign
    // is read the other way round when infiniteThink is set. A score of 0 is accepted both ways.
    // With 20 pieces the offer is refused even at a score that would pass with 19.
    const Case cases[] = {
        {&nineteen, 0, 0, true},   {&nineteen, 0, 1, false},   {&nineteen, 0, -300, true},
        {&nineteen, 1, 0, true},   {&nineteen, 1, -1, false},  {&nineteen, 1, 300, true},
        {&twenty, 0, -300, false}, {&twenty, 1, 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pieces->size() << " pieces, pondering " << c.pondering << ", score "
                                        << c.score);
        place(*c.pieces);
        infiniteThink = c.pondering;
        lastScore = std::int16_t(c.score);
        lastResult = noResult;
        // An earlier refusal leaves the panel open, which would hide whether this offer was
        // refused.
        f->panel("Nulrefus")->Hide();
        ProposernulClick(f, nullptr);
        EXPECT_EQ(c.accepted ? drawResult : noResult, lastResult);
        EXPECT_EQ(!c.accepted, f->panel("Nulrefus")->Visible());
    }
}

TEST_F(EndOfGame, PanelButtons) {
    startPosition();
    f->panel("Match_nul")->Show();
    // Declining closes the offer and leaves the game without a result, while the other button ends
    // it as a draw.
    Annul_nulClick(f, nullptr);
    EXPECT_FALSE(f->panel("Match_nul")->Visible());
    EXPECT_EQ(noResult, lastResult);

    f->panel("Match_nul")->Show();
    BitBtn14Click(f, nullptr);
    EXPECT_FALSE(f->panel("Match_nul")->Visible());
    EXPECT_EQ(drawResult, lastResult);
    EXPECT_TRUE(f->panel("fin_de_parties")->Visible());

    // The result panel's OK, as the user presses it.
    f->find<TBitBtn>("BitBtn13")->userClick();
    // The press goes through the button's own link to its handler, which the direct calls above do
    // not exercise.
    EXPECT_FALSE(f->panel("fin_de_parties")->Visible());
}

TEST_F(EndOfGame, ComputerStopsPlayingBothSidesOutsideALearningSession) {
    startPosition();
    f->item("Ordinateurcontreordinateur1")->setChecked(true);
    endGame(f, endDraw);
    EXPECT_FALSE(f->item("Ordinateurcontreordinateur1")->Checked());

    // With sessionRunning set, the same end leaves the item checked and opens no panel that would
    // wait for an OK.
    sessionRunning = 1;
    f->panel("fin_de_parties")->Hide();
    f->item("Ordinateurcontreordinateur1")->setChecked(true);
    endGame(f, endDraw);
    EXPECT_TRUE(f->item("Ordinateurcontreordinateur1")->Checked());
    EXPECT_FALSE(f->panel("fin_de_parties")->Visible());
}
