#pragma once
// Texts of the game analysis report: the long lines of the analysis window, the short lines of
// the main window's panel, the header and legend, and the report as saved and printed.
#include <filesystem>
#include <string>
#include <vector>

// The report has its own texts in these languages; every other interface language reads English.
enum class ReportLanguage { French, Portuguese, Spanish, English };

// From the index of the checked language item (0 French .. 5 Italian, -1 none).
ReportLanguage reportLanguage(int checkedLanguage);

// The header and legend have no Spanish texts: Spanish reads them in English.
std::string analysisHeader(ReportLanguage language);
std::string analysisLegend(ReportLanguage language);

struct AnalysisMove {
    int from = 0;
    int to = 0;
};

// One move of the report, as addAnalysisLine writes it.
struct AnalysisLineInput {
    int ply = 0;          // the ply the move was played from: even White, odd Black
    AnalysisMove played;
    AnalysisMove best;
    int playedScore = 0;  // a: the negated score of the played move (internal units)
    int bestScore = 0;    // the engine's score of its best move (internal units)
    AnalysisMove pvSecond, pvThird;  // the engine's line after its best move
};

struct AnalysisLines {
    std::string longLine;   // the analysis window's report
    std::string shortLine;  // the main window's short report
    bool marked = false;
};

// The best and the played move differ by more than half a man, and they are not both decided
// scores of the same sign.
bool analysisLineMarked(int bestScore, int playedScore);

AnalysisLines formatAnalysisLines(ReportLanguage language, const AnalysisLineInput& in);

// The printed report: two empty lines, the players, the legend, then the items.
std::vector<std::string> reportPrintLines(const std::string& whiteName, const std::string& blackName,
                                          const std::string& legend, const std::vector<std::string>& items);

// Writes the lines, each followed by a newline, through a temporary file beside the target
// renamed over it once every write and the close have succeeded. False leaves the old file.
bool writeReportFile(const std::filesystem::path& path, const std::vector<std::string>& lines);
