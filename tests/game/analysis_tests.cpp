// The analysis walk with the engine at a fixed depth: the report, the forced move, the starts in
// the middle and one ply before the end, stopping, saving and printing.
#include <QTest>
#include <fstream>
#include <sstream>

#include "analysis_fixture.h"
#include "pdf_printing.h"
#include "game/analysis_report.h"
#include "game/printing.h"

namespace {
using AnalysisTest = AnalysisFixture;

// Plays a short game, walks it backwards with the analysis and checks what the walk leaves in the
// report, the record, the menus and the saved or printed copies. The walk searches from the ply
// shown down to ply 0 through a replaceable think hook, which several tests wrap to log the plies,
// change a score or click a button in the middle of a search. New move lines go in at the top, so
// after a full walk line k belongs to the move from ply k, with the legend and header at the
// bottom. Saving and printing then work from those lines, and ending the analysis restores the
// menus. This reader gives an empty string for a file that cannot be opened, so a missing file
// needs its own check.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(AnalysisTest, ReportsTheDroppedManWithABetterMoveAndEndsOnTheStartPosition) {
    blunderGame();
    // Ticked before the walk so that both halves can be seen: the analysis switches the option off
    // while it is open and ticks it again when it ends.
    f->item("Rflexionsurtempsadverse1")->setChecked(true);
    Analyser(f, nullptr);

    // Four moves, then the legend and the header below them.
    const QStringList lines = reportLines();
    // Fatal, because the lines are read by index below.
    ASSERT_EQ(lines.size(), 6) << lines.join("\n").toStdString();
    EXPECT_EQ(lines[4].toStdString(), analysisLegend(ReportLanguage::French));
    EXPECT_EQ(lines[5].toStdString(), analysisHeader(ReportLanguage::French));
    // Only the start of the line is compared, since the engine's scores and best moves are not
    // fixed by this test.
    EXPECT_TRUE(lines[0].startsWith(" 1 Blanc: joué : 33-29;")) << lines[0].toStdString();
    EXPECT_TRUE(lines[2].startsWith(" 2 Blanc: joué : 29-20;")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith(" 2 Noir : joué : 12-17;")) << lines[3].toStdString();

    // Black's 19-24 loses a man: marked, with a better move and the engine's line after it.
    const QString drop = lines[1];
    EXPECT_TRUE(drop.startsWith("* 1 Noir : joué : 19-24;")) << drop.toStdString();
    EXPECT_FALSE(drop.contains("meilleur : 19-24")) << drop.toStdString();
    EXPECT_TRUE(drop.contains(" ->( ")) << drop.toStdString();
    EXPECT_TRUE(drop.endsWith(" ....)")) << drop.toStdString();
    // Scores are kept from the side to move, in units twice the shown ones: a man is worth 200, so
    // below -150 means Black is down by more than three quarters of a man.
    EXPECT_LT(scoreAtPly[3], -150) << "Black is a man down at ply 3";
    EXPECT_EQ(scoreAtPly[2], -scoreAtPly[3]) << "the forced capture takes the score of the position it leads to";

    // The forced capture shows the played move as the best, with the same score twice.
    const QString forced = lines[2];
    // Cuts the number between the first "score : " and the next semicolon: from "score : 85;
    // meilleur : 29-20; score : 85" it takes the first 85.
    const int played = forced.section("score : ", 1, 1).section(';', 0, 0).trimmed().toInt();
    // The second score ends the line, because a forced move is never marked: its two scores cancel
    // out. A continuation after the number would make toInt return 0.
    const int best = forced.section("score : ", 2, 2).trimmed().toInt();
    EXPECT_TRUE(forced.contains("meilleur : 29-20")) << forced.toStdString();
    EXPECT_EQ(played, best);
    EXPECT_GT(best, 50);

    // The short report has the same four moves, marked alike, and no header.
    const QStringList shorts = shortReport()->ItemsList();
    ASSERT_EQ(shorts.size(), 4);
    EXPECT_TRUE(shorts[1].startsWith("* 1 Noirs : 19-24; score: ")) << shorts[1].toStdString();
    EXPECT_FALSE(shorts[0].startsWith("*"));

    // The walk ends on the start of the game, the analysis mode off, the window still shown.
    EXPECT_EQ(moveNumber, 0);
    EXPECT_EQ(gameAnalysisMode, 0);
    // The ply where the walk began stays stored after the board has gone back to ply 0.
    EXPECT_EQ(analysisPlyEnd, 4);
    EXPECT_EQ(basePly, 4);
    EXPECT_EQ(listingPlyBase, 0);
    EXPECT_EQ(initialSide, White);
    // Square 1 is at index 1 of the board but at index 0 of the record entry, hence the shift by
    // one over the 50 squares.
    EXPECT_EQ(0, std::memcmp(board + 1, gameRecordArea[0].squares, 50));
    EXPECT_EQ(0, std::memcmp(boardSnapshot + 1, gameRecordArea[0].squares, 50));
    EXPECT_TRUE(Form4->Visible());
    // Reaching ply 0 does not close the analysis: the menus stay in their analysis state until it
    // is ended explicitly.
    EXPECT_FALSE(f->item("Dbuteruneanalyse1")->Enabled());
    EXPECT_TRUE(f->item("Terminerlanalyse1")->Enabled());
    EXPECT_TRUE(f->item("Arrtercettephase1")->Enabled());
    EXPECT_FALSE(f->item("Rflexionsurtempsadverse1")->Checked());
    // Walking back changes the ply shown, not the length of the recorded game.
    EXPECT_EQ(maxPly, 4);

    // Ending it puts the menus and the pondering option back and asks whether to learn.
    fin_analyse(f, nullptr);
    EXPECT_FALSE(Form4->Visible());
    EXPECT_TRUE(f->item("Dbuteruneanalyse1")->Enabled());
    EXPECT_FALSE(f->item("Terminerlanalyse1")->Enabled());
    EXPECT_FALSE(f->item("Arrtercettephase1")->Enabled());
    EXPECT_TRUE(f->item("Rflexionsurtempsadverse1")->Checked());
    EXPECT_TRUE(f->panel("Learn")->Visible());
    EXPECT_EQ(sideToMove, White) << "the start position shown has White to move";
    // Follows the side to move at the ply shown: 0 here with White to move, 1 when an analysis is
    // ended on a ply where Black moves.
    EXPECT_EQ(computerIsBlack, 0);
}

TEST_F(AnalysisTest, AtPlyZeroNothingHappens) {
    startPosition();
    int searches = 0;
    // Stands in for the engine and only counts. The hook refers to locals of the test, so the
    // fixture's TearDown has to put the engine's own function back.
    analysisThink = [&](Side, const ThinkInputs&) {
        ++searches;
        return ThinkResult{};
    };
    Analyser(f, nullptr);
    EXPECT_EQ(searches, 0);
    EXPECT_FALSE(Form4->Visible());
    EXPECT_EQ(report()->Count(), 0);
    EXPECT_TRUE(f->item("Dbuteruneanalyse1")->Enabled());
}

TEST_F(AnalysisTest, StartedInTheMiddleTheFirstLineScoresThePlayedMoveZero) {
    blunderGame();
    // The record still holds all four plies; only the position shown changes. Ply 2, which the
    // move from here leads to, is therefore never searched and has no score to give.
    showPly(1, Black);
    Analyser(f, nullptr);
    const QStringList lines = reportLines();
    // The moves from plies 1 and 0, then the legend and the header.
    ASSERT_EQ(lines.size(), 4) << lines.join("\n").toStdString();
    // The best move is not the one played, so the played move's score is not known.
    EXPECT_TRUE(lines[1].contains("Noir : joué : 19-24; score :  0;")) << lines[1].toStdString();
    EXPECT_EQ(analysisPlyEnd, 1);
    EXPECT_EQ(initialSide, Black);
}

// White's 28x17 takes the only black man, so the game stands at ply 3 with Black to move and no
// piece to search for. The walk starts one ply earlier, at the capture.
TEST_F(AnalysisTest, AGameEndedByTakingTheLastPieceIsWalkedFromTheCapture) {
    setPosition({{32, WhiteMan}, {37, WhiteMan}, {46, WhiteMan}, {17, BlackMan}}, White, 0);
    play(32, 28);
    play(17, 22);
    play(28, 17);
    ASSERT_EQ(sideToMove, Black);
    Analyser(f, nullptr);
    EXPECT_EQ(analysisPlyEnd, 2);
    EXPECT_EQ(basePly, 2);
    EXPECT_EQ(initialSide, White) << "the side to move at the ply the walk starts on";
    const QStringList lines = reportLines();
    // Three moves with the legend and header; the final capture has its line although the position
    // after it is not searched.
    ASSERT_EQ(lines.size(), 5) << lines.join("\n").toStdString();
    EXPECT_TRUE(lines[2].startsWith(" 2 Blanc: joué : 28-17; score : ")) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].contains("meilleur : 28-17")) << lines[2].toStdString();
    EXPECT_EQ(maxPly, 3) << "the record keeps the capture";
}

TEST_F(AnalysisTest, AnalysisStartedAtTheLastPlyUsesTheScoreFoundThereForTheLastMove) {
    blunderGame();
    std::vector<int> searchedPlies;
    analysisThink = [&](Side side, const ThinkInputs& in) {
        // Logged before the engine is called, so a search that is cut short counts too.
        searchedPlies.push_back(moveNumber);
        ThinkResult r = engineAnalysisThink(side, in);
        // The walk reads the score from this global once the search has returned, so overwriting
        // it here replaces the engine's verdict. The line of the move from ply 3 then shows -300 /
        // 2 = -150.
        if (moveNumber == 4) lastScore = 300;  // what the engine says of the final position
        return r;
    };
    Analyser(f, nullptr);
    // The start ply is searched twice (the first search fills the tables), then each ply once.
    EXPECT_EQ(searchedPlies, (std::vector<int>{4, 4, 3, 2, 1, 0}));
    // The last move's played score is the negated score of the position it led to.
    EXPECT_TRUE(lineOfPly(3).contains("12-17; score : -150;")) << lineOfPly(3).toStdString();
    // The stored score stays as the engine gave it; the sign change and the halving belong to the
    // text of the line.
    EXPECT_EQ(scoreAtPly[4], 300);
}

TEST_F(AnalysisTest, EndingWhileAPlyIsSearchedWritesItsLineAndStopsOnThePlyBefore) {
    blunderGame();
    std::vector<int> searchedPlies;
    analysisThink = [&](Side side, const ThinkInputs& in) {
        searchedPlies.push_back(moveNumber);
        // The click arrives inside the walk, before this ply's search begins. The request must not
        // drop the ply: its line is still written, and only the plies below it are left out.
        if (moveNumber == 2 && searchedPlies.size() > 2) f->item("Terminerlanalyse1")->userClick();
        return engineAnalysisThink(side, in);
    };
    f->item("Rflexionsurtempsadverse1")->setChecked(true);
    Analyser(f, nullptr);
    EXPECT_EQ(searchedPlies, (std::vector<int>{4, 4, 3, 2}));
    const QStringList lines = reportLines();
    ASSERT_EQ(lines.size(), 4) << lines.join("\n").toStdString();
    EXPECT_TRUE(lines[0].startsWith(" 2 Blanc: joué : 29-20;")) << lines[0].toStdString();
    // The walk had already stepped back from ply 2, so the position, the side to move and the
    // computer's colour must all agree with ply 1.
    EXPECT_EQ(moveNumber, 1);
    EXPECT_EQ(sideToMove, Black) << "Black is to move at ply 1";
    EXPECT_EQ(computerIsBlack, 1);
    EXPECT_EQ(0, std::memcmp(board + 1, gameRecordArea[1].squares, 50));
    EXPECT_FALSE(Form4->Visible());
    EXPECT_TRUE(f->panel("Learn")->Visible());
    EXPECT_TRUE(f->item("Dbuteruneanalyse1")->Enabled());
    EXPECT_TRUE(f->item("Rflexionsurtempsadverse1")->Checked());
    EXPECT_EQ(gameAnalysisMode, 0);

    // Saving then writes the move lines of the plies walked, not the legend below them.
    const auto path = dir / "part.txt";
    // The answer is queued first because the save handler asks for the file name as it runs.
    svc.dialogAnswers.push_back(path);
    Button3Click(f, nullptr);
    EXPECT_EQ(readFile(path), (lines[0] + "\n" + lines[1] + "\n").toStdString());
}

TEST_F(AnalysisTest, StepsInTheRecordDuringTheWalkStopItWhereTheUserWent) {
    blunderGame();
    std::vector<int> searchedPlies;
    analysisThink = [&](Side side, const ThinkInputs& in) {
        searchedPlies.push_back(moveNumber);
        // Moves the board to ply 0 under the running walk. The walk must notice and give up, not
        // carry on to ply 2 and take the user away from the position chosen.
        if (moveNumber == 3) f->find<TSpeedButton>("SpeedButton4")->userClick();  // back to the start
        return engineAnalysisThink(side, in);
    };
    Analyser(f, nullptr);
    EXPECT_EQ(searchedPlies, (std::vector<int>{4, 4, 3}));
    EXPECT_EQ(moveNumber, 0);
    EXPECT_EQ(sideToMove, White);
    EXPECT_EQ(0, std::memcmp(boardSnapshot + 1, gameRecordArea[0].squares, 50));
    // Going back to the start leaves the record's four plies in place.
    EXPECT_EQ(maxPly, 4);
    EXPECT_EQ(gameAnalysisMode, 0);
    EXPECT_TRUE(f->item("Dbuteruneanalyse1")->Enabled());
    EXPECT_FALSE(f->item("Terminerlanalyse1")->Enabled());
}

TEST_F(AnalysisTest, TheLearningQuestionWaitsForShortLevelsOnly) {
    blunderGame();
    Analyser(f, nullptr);
    // The limit lies between these two values: at 500 the question is left out, at 499 it is
    // asked.
    levelTime = 500;
    fin_analyse(f, nullptr);
    EXPECT_FALSE(f->panel("Learn")->Visible());
    levelTime = 499;
    fin_analyse(f, nullptr);
    EXPECT_TRUE(f->panel("Learn")->Visible());
    f->find<TButton>("Learn_no")->userClick();
    EXPECT_FALSE(f->panel("Learn")->Visible());
}

TEST_F(AnalysisTest, SuivantStopsOnlyTheCurrentSearch) {
    blunderGame();
    std::vector<int> searchedPlies;
    analysisThink = [&](Side side, const ThinkInputs& in) {
        searchedPlies.push_back(moveNumber);
        // Unlike ending the analysis, this button cuts short one search only: ply 3 still gets its
        // line and plies 2, 1 and 0 are searched as usual.
        if (moveNumber == 3) Form4->find<TBitBtn>("BitBtn1")->userClick();
        return engineAnalysisThink(side, in);
    };
    Analyser(f, nullptr);
    EXPECT_EQ(searchedPlies, (std::vector<int>{4, 4, 3, 2, 1, 0}));
    EXPECT_EQ(report()->Count(), 6);
}

TEST_F(AnalysisTest, SavingAfterAFullWalkWritesOneLinePerMoveAndNoLegend) {
    blunderGame();
    Analyser(f, nullptr);
    const QStringList lines = reportLines();
    ASSERT_EQ(lines.size(), 6);

    // A cancelled dialog writes nothing.
    Form4->find<TBitBtn>("BitBtn2")->userClick();
    // No answer was queued, which the test services treat as a cancelled dialog. The request
    // itself is still logged and can be checked.
    ASSERT_EQ(svc.dialogs.size(), 1u);
    EXPECT_TRUE(svc.dialogs[0].save);
    EXPECT_EQ(svc.dialogs[0].defaultExt, "txt");
    EXPECT_EQ(svc.dialogs[0].fileName, "*.txt");

    // Given without an extension on purpose: the file must turn up as "report.txt".
    const auto path = dir / "report";
    svc.dialogAnswers.push_back(path);
    // The main window's button saves the same report as the one in the analysis window.
    f->find<TButton>("Button12")->userClick();
    std::string expected;
    // Line breaks are added after each line, the last one included, and the two bottom lines are
    // left out.
    for (int i = 0; i < 4; ++i) expected += lines[i].toStdString() + "\n";
    EXPECT_EQ(readFile(dir / "report.txt"), expected);
    EXPECT_TRUE(svc.boxes.empty());
}

TEST_F(AnalysisTest, SavingAndPrintingTakeEveryMoveLineWhereverTheBoardStands) {
    blunderGame();
    Analyser(f, nullptr);
    const QStringList lines = reportLines();
    ASSERT_EQ(lines.size(), 6);
    std::string moveLines;
    for (int i = 0; i < 4; ++i) moveLines += lines[i].toStdString() + "\n";

    // After the walk the user looks at the end of the game, or at a move in the middle.
    for (auto step : {Aller_fin, revenir_debut, avancer, avancer}) {
        step(f, nullptr);
        const auto path = dir / ("report" + std::to_string(moveNumber) + ".txt");
        svc.dialogAnswers.push_back(path);
        Button3Click(f, nullptr);
        EXPECT_EQ(readFile(path), moveLines) << "saved at ply " << moveNumber;
        // Emptied at each step so that the count below covers this print alone.
        svc.printed.clear();
        Button3aClick(f, nullptr);
        ASSERT_EQ(svc.printed.size(), 1u);
        // The first four printed lines are the two empty ones, the names and the legend.
        EXPECT_EQ(svc.printed[0].mid(4), lines.mid(0, 4)) << "printed at ply " << moveNumber;
    }

    // Started in the middle, the move played from the start ply has its line in the file too.
    showPly(2, White);
    Analyser(f, nullptr);
    const QStringList fromTheMiddle = reportLines();
    ASSERT_EQ(fromTheMiddle.size(), 5) << fromTheMiddle.join("\n").toStdString();
    const auto path = dir / "middle.txt";
    svc.dialogAnswers.push_back(path);
    Button3Click(f, nullptr);
    EXPECT_EQ(readFile(path), (fromTheMiddle.mid(0, 3).join("\n") + "\n").toStdString());
    EXPECT_TRUE(svc.boxes.empty());
}

TEST_F(AnalysisTest, AReportThatCannotBeWrittenSaysSoAndKeepsTheOldFile) {
    blunderGame();
    Analyser(f, nullptr);
    // The folder is never created, so the write fails for real and the user must get exactly one
    // error box.
    const auto path = dir / "missing" / "report.txt";
    svc.dialogAnswers.push_back(path);
    Button3Click(f, nullptr);
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_EQ(svc.boxes.size(), 1u);
    EXPECT_EQ(svc.boxes[0].caption, "Erreur");
}

TEST_F(AnalysisTest, PrintingSendsTheNamesTheLegendAndTheMoveLines) {
    blunderGame();
    // The language has to be chosen before the walk, because the lines are worded as they are
    // added to the report.
    f->item("Franais1")->setChecked(false);
    f->item("Portugues1")->setChecked(true);
    Analyser(f, nullptr);
    const QStringList lines = reportLines();
    // Set after the walk: the names are taken when printing, not when analysing.
    whiteName = "Ana";
    blackName = "Rui";

    // A refused print dialog must send nothing to the printer.
    svc.printAnswer = false;
    Form4->find<TBitBtn>("BitBtn3")->userClick();
    EXPECT_TRUE(svc.printed.empty());

    svc.printAnswer = true;
    Button3aClick(f, nullptr);
    ASSERT_EQ(svc.printed.size(), 1u);
    const QStringList printed = svc.printed[0];
    // Two empty lines, the names, the legend and four moves; the header about waiting is not
    // printed.
    ASSERT_EQ(printed.size(), 8);
    EXPECT_EQ(printed[0], "");
    EXPECT_EQ(printed[1], "");
    EXPECT_EQ(printed[2], "Ana" + QString(25, ' ') + "Rui");
    EXPECT_EQ(printed[3].toStdString(), analysisLegend(ReportLanguage::Portuguese));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(printed[4 + i], lines[i]);
    EXPECT_TRUE(lines[0].startsWith(" 1 Brancas: jogou : 33-29;")) << lines[0].toStdString();
}

TEST_F(AnalysisTest, PrintingToAPdfFileWritesTheReportAndAFailureIsReported) {
    blunderGame();
    Analyser(f, nullptr);
    const QStringList lines = reportLines();
    whiteName = "Ana";
    blackName = "Rui";

    const auto pdf = dir / "analyse.pdf";
    PdfPrintingServices real(pdf);
    // The real printing code is used only for this call. The test services go back in straight
    // after, since the object is a local and must not stay installed once the test ends.
    setServices(&real);
    Button3aClick(f, nullptr);
    setServices(&svc);
    EXPECT_TRUE(real.boxes.empty());
    // Runs of blanks and line breaks become single spaces, so the 25 spaces between the names
    // shrink to one and text wrapped over two lines can be found as one piece.
    const QString text = QString::fromStdString(pdfText(pdf)).simplified();
    EXPECT_TRUE(text.contains("Ana Rui")) << text.toStdString();
    // The legend is wider than the page: it goes on over the next line, none of it lost.
    const QString legend = QString::fromUtf8(analysisLegend(ReportLanguage::French));
    EXPECT_TRUE(text.contains(legend.simplified())) << text.toStdString();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(text.contains(lines[i].simplified())) << lines[i].toStdString();

    // The folder is missing, so the PDF cannot be opened and printing has to end in a message, not
    // in silence.
    PdfPrintingServices broken(dir / "missing" / "analyse.pdf");
    setServices(&broken);
    Button3aClick(f, nullptr);
    setServices(&svc);
    ASSERT_EQ(broken.boxes.size(), 1u);
    EXPECT_EQ(broken.boxes[0].text, QString(printFailedText));
    EXPECT_EQ(broken.boxes[0].caption, "Erreur");
}

TEST_F(AnalysisTest, AStartAskedForDuringASearchWaitsForItToReturn) {
    blunderGame();
    // The computer thinks for White at ply 4; the analysis is asked for from inside its search.
    computerThink = [](Side side) { return think(side, currentThinkInputs()); };
    bool asked = false;
    int nestedSearches = 0;
    analysisThink = [&](Side side, const ThinkInputs& in) {
        // Asked before the engine is entered, so it is true only if another search is still on the
        // stack. The searches share global state, which is why one must never start inside
        // another.
        if (searchRunning()) ++nestedSearches;
        return engineAnalysisThink(side, in);
    };
    // Runs while the search lets events through, which is where a user's click would arrive. The
    // flag keeps it to one request, as the pump is called again and again.
    svc.onPump = [&] {
        if (!asked && searchRunning()) {
            asked = true;
            Analyser(f, nullptr);
        }
    };
    // The main loop sees this request and starts the computer's search, which returns before the
    // next check.
    computerMoveRequest = 1;
    mainLoopPass(f);
    svc.onPump = nullptr;
    ASSERT_TRUE(asked);
    // The request must only be remembered at this point, not acted on.
    EXPECT_FALSE(Form4->Visible()) << "nothing ran inside the search";
    EXPECT_EQ(nestedSearches, 0);
    // Runs the event loop for up to 50 waits of 10 ms, so that the postponed start gets its turn,
    // and stops as soon as the window shows.
    for (int i = 0; i < 50 && !Form4->Visible(); ++i) QTest::qWait(10);
    EXPECT_TRUE(Form4->Visible());
    EXPECT_EQ(nestedSearches, 0);
    // At least the four moves with legend and header; a move the computer added to the game would
    // bring one line more.
    EXPECT_GE(report()->Count(), 6);
}
}  // namespace
