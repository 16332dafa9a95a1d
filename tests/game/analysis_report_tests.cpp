// The report's texts: the lines of each language, the marks, the header and legend, the counts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "game/analysis_report.h"

namespace {
// Checks the texts of the analysis report without running an analysis: one line input with fixed
// moves is built by a helper, and the tests vary its ply, scores, continuation and language. The
// formatter's long and short lines are compared whole, so spacing and punctuation count as much as
// the words. The marking rule, the choice of language, the header and legend, the printed layout
// and the file writer are then each called directly. Scores go in as the engine holds them, the
// played one seen from the opponent's side, and come out halved with that one's sign turned.
AnalysisLineInput move(int ply, int playedScore, int bestScore) {
    AnalysisLineInput in;
    in.ply = ply;
    in.played = {32, 28};
    in.best = {33, 29};
    in.playedScore = playedScore;
    in.bestScore = bestScore;
    in.pvSecond = {19, 23};
    in.pvThird = {28, 19};
    return in;
}

// One expected pair of lines; the ply decides both the move number and the colour, so each
// language has an even ply for White and an odd one for Black.
struct LineCase {
    ReportLanguage language;
    int ply;
    const char* longLine;
    const char* shortLine;
};

// The move number is ply / 2 + 1, right-aligned in two columns: ply 0 and 1 give " 1", 18 and 19
// give "10", and 200 gives "101", which simply runs wider.
TEST(AnalysisReportText, LinesOfEachLanguageAndColour) {
    // Played score 40, best 30 (internal -80 and 60): not marked.
    const LineCase cases[] = {
        {ReportLanguage::French, 0, " 1 Blanc: joué : 32-28; score : 40; meilleur : 33-29; score : 30",
         " 1 Blancs: 32-28; score: 40 ; meilleur: 33-29; score: 30"},
        {ReportLanguage::French, 1, " 1 Noir : joué : 32-28; score : 40; meilleur : 33-29; score : 30",
         " 1 Noirs : 32-28; score: 40 ; meilleur: 33-29; score: 30"},
        {ReportLanguage::Portuguese, 18, "10 Brancas: jogou : 32-28; valor : 40; melhor : 33-29; valor : 30",
         "10 Brancas: 32-28; valor : 40; melhor : 33-29; valor : 30"},
        {ReportLanguage::Portuguese, 19, "10 Pretas : jogou : 32-28; valor : 40; melhor : 33-29; valor : 30",
         "10 Pretas : 32-28; valor : 40; melhor : 33-29; valor : 30"},
        {ReportLanguage::Spanish, 2, " 2 Blancas: jogou : 32-28; Puntuación : 40; melhor : 33-29; valor : 30",
         " 2 Blancas: 32-28; Puntuación : 40; melhor : 33-29; valor : 30"},
        {ReportLanguage::Spanish, 3, " 2 Negras : jogou : 32-28; Puntuación : 40; melhor : 33-29; valor : 30",
         " 2 Negras : 32-28; Puntuación : 40; melhor : 33-29; valor : 30"},
        {ReportLanguage::English, 200, "101 White : played : 32-28; score : 40; best : 33-29; score : 30",
         "101 White : 32-28; score : 40 ; best : 33-29; score : 30"},
        {ReportLanguage::English, 201, "101 Black : played : 32-28; score : 40; best : 33-29; score : 30",
         "101 Black : 32-28; score : 40 ; best : 33-29; score : 30"},
    };
    for (const LineCase& c : cases) {
        // The played score of -80 is negated and halved to 40, while the best of 60 is only halved
        // to 30. Their sum of -20 stays within the 100 that marking needs, so neither the star nor
        // the continuation may appear although the input carries one.
        const AnalysisLines lines = formatAnalysisLines(c.language, move(c.ply, -80, 60));
        EXPECT_FALSE(lines.marked);
        EXPECT_EQ(lines.longLine, c.longLine);
        EXPECT_EQ(lines.shortLine, c.shortLine);
    }
}

TEST(AnalysisReportText, AMarkedLineCarriesTheStarAndTheEnginesLine) {
    // 150 + 60 = 210 is over the limit of 100, so this line is marked. The shown scores are -150 /
    // 2 = -75 and 60 / 2 = 30, and ply 5 is Black's third move.
    const AnalysisLines lines = formatAnalysisLines(ReportLanguage::French, move(5, 150, 60));
    EXPECT_TRUE(lines.marked);
    EXPECT_EQ(lines.longLine,
              "* 3 Noir : joué : 32-28; score : -75; meilleur : 33-29; score : 30 ->( 19-23 28-19 ....)");
    // The short line takes the star but leaves out the continuation.
    EXPECT_EQ(lines.shortLine, "* 3 Noirs : 32-28; score: -75 ; meilleur: 33-29; score: 30");

    // A line without a continuation shows the table's empty square name.
    AnalysisLineInput shortLine = move(0, 150, 60);
    // Marking alone brings in the arrow and the dots, so they stay even when both continuation
    // moves are empty.
    shortLine.pvSecond = shortLine.pvThird = {};
    EXPECT_EQ(formatAnalysisLines(ReportLanguage::English, shortLine).longLine,
              "* 1 White : played : 32-28; score : -75; best : 33-29; score : 30 ->( 0-0 0-0 ....)");
}

TEST(AnalysisReportText, HalvingTruncatesTowardZero) {
    // 3 becomes -1 and -3 becomes -1 as well; rounding down would show -2 for one of them.
    const AnalysisLines lines = formatAnalysisLines(ReportLanguage::English, move(0, 3, -3));
    EXPECT_EQ(lines.longLine, " 1 White : played : 32-28; score : -1; best : 33-29; score : -1");
}

TEST(AnalysisReportText, MarksWhenTheMovesDifferByMoreThanHalfAManAndAreNotBothDecided) {
    // Both scores are in engine units, twice the shown ones. Since the played score is negated,
    // the gap between the moves is the size of best + playedScore: 200 - 80 = 120 marks, 200 - 100
    // = 100 does not.
    struct Case {
        int best, playedScore;  // playedScore is a: the negated score of the played move
        bool marked;
    } cases[] = {
        {200, -80, true},       // played 40, best 100 (shown): 120 apart
        {200, -100, false},     // exactly 100 apart
        {-100, 201, true},      // the played move is worse by 101
        {100, -250, true},      // the difference counts either way
        {31000, -30500, false}, // both above 30000: never marked
        {-31000, 30500, false}, // both lost
        {31000, 30000, true},   // a won position thrown away
        {0, 30001, true},       // a drawn move where the played one lost
    };
    for (const Case& c : cases) EXPECT_EQ(analysisLineMarked(c.best, c.playedScore), c.marked) << c.best << " " << c.playedScore;
}

// Only 0, 3 and 4 pick a language other than English; numbers outside the known range, negative
// ones included, fall back to English instead of failing.
TEST(AnalysisReportText, HeaderAndLegendReadEnglishForSpanishAndTheOthers) {
    EXPECT_EQ(reportLanguage(0), ReportLanguage::French);
    EXPECT_EQ(reportLanguage(1), ReportLanguage::English);
    EXPECT_EQ(reportLanguage(2), ReportLanguage::English);
    EXPECT_EQ(reportLanguage(3), ReportLanguage::Portuguese);
    EXPECT_EQ(reportLanguage(4), ReportLanguage::Spanish);
    EXPECT_EQ(reportLanguage(5), ReportLanguage::English);
    EXPECT_EQ(reportLanguage(-1), ReportLanguage::English);

    EXPECT_EQ(analysisHeader(ReportLanguage::French),
              "(ne pas prendre en compte le dernier coup et les premiers). Attendre quelques secondes - Analyse en cours");
    EXPECT_EQ(analysisHeader(ReportLanguage::Portuguese),
              "(nao considerar a primeira nem a ultima linha). Espere alguns segundos- Analisando");
    EXPECT_EQ(analysisHeader(ReportLanguage::English),
              "(don't consider the last and the first moves). Wait a few second - Analysing");
    // Compared with the English text rather than a literal, so the two must stay the same even if
    // the wording changes.
    EXPECT_EQ(analysisHeader(ReportLanguage::Spanish), analysisHeader(ReportLanguage::English));
    EXPECT_EQ(analysisLegend(ReportLanguage::French),
              "+100 gagne un pion ; -100 perd un pion ; * en début de ligne indique qu'il y avait un bien meilleur coup");
    EXPECT_EQ(analysisLegend(ReportLanguage::Portuguese),
              "+100 ganha uma peça ; -100 perde uma peça ; * no começo significa que existia um lance melhor");
    EXPECT_EQ(analysisLegend(ReportLanguage::English),
              "+100 wins a man ; -100 loses a man ; * at the begining means that there was a very better move");
    EXPECT_EQ(analysisLegend(ReportLanguage::Spanish), analysisLegend(ReportLanguage::English));
}

TEST(AnalysisReportText, PrintedReportStartsWithTwoEmptyLinesNamesAndLegend) {
    // Four lines come before the moves: two empty ones, the names and the legend. The tests that
    // print a whole analysis rely on that count when they skip to the move lines.
    const auto lines = reportPrintLines("Ana", "Rui", "legend", {"a", "b"});
    const std::vector<std::string> expected{"", "", "Ana                         Rui", "legend", "a", "b"};
    EXPECT_EQ(lines, expected);
}

TEST(AnalysisReportText, WrittenFileHasOneLinePerItemAndReplacesTheOldOne) {
    // The process id keeps test processes running at the same time from writing to one file. The
    // old content is longer than the 7 bytes written next, so a writer that did not truncate would
    // leave a tail behind.
    const auto path = std::filesystem::temp_directory_path() / ("solvagen-report-" + std::to_string(::getpid()) + ".txt");
    { std::ofstream(path) << "old content that is longer than the new one\n"; }
    ASSERT_TRUE(writeReportFile(path, {"é 1", "2"}));
    // Binary mode, so that the line ends are compared as the bytes in the file.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(), "é 1\n2\n");
    // A folder that does not exist makes the opening fail: the writer reports false and does not
    // create the folder.
    EXPECT_FALSE(writeReportFile(path.parent_path() / "no-such-folder-here" / "r.txt", {"x"}));
    std::filesystem::remove(path);
}
}  // namespace
