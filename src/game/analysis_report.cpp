/*
 * Turns one analysed ply into a long and a short report line in the chosen language, and lays out
 * the finished list for printing or saving. reportLanguage selects a row of lineTexts,
 * formatAnalysisLines takes the White or Black text from it, and format fills in moves and scores.
 * The played move's score arrives negated, which both the mark test and the shown value depend on.
 * Nothing is kept between calls, and a failed write comes back as false.
 */
#include "game/analysis_report.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "engine/board.h"

namespace {
// Each text is a printf format that must take move number, two names, score, two names, score, in
// that order: it is chosen at run time, so a translation that changes the order would read the
// wrong arguments.
struct LineTexts {
    const char* longWhite;
    const char* longBlack;
    const char* shortWhite;
    const char* shortBlack;
};

// Indexed by ReportLanguage.
const LineTexts lineTexts[4] = {
    {"%2d Blanc: joué : %s-%s; score : %2d; meilleur : %s-%s; score : %2d",
     "%2d Noir : joué : %s-%s; score : %2d; meilleur : %s-%s; score : %2d",
     "%2d Blancs: %s-%s; score: %2d ; meilleur: %s-%s; score: %2d",
     "%2d Noirs : %s-%s; score: %2d ; meilleur: %s-%s; score: %2d"},
    {"%2d Brancas: jogou : %s-%s; valor : %2d; melhor : %s-%s; valor : %2d",
     "%2d Pretas : jogou : %s-%s; valor : %2d; melhor : %s-%s; valor : %2d",
     "%2d Brancas: %s-%s; valor : %2d; melhor : %s-%s; valor : %2d",
     "%2d Pretas : %s-%s; valor : %2d; melhor : %s-%s; valor : %2d"},
    {"%2d Blancas: jogou : %s-%s; Puntuación : %2d; melhor : %s-%s; valor : %2d",
     "%2d Negras : jogou : %s-%s; Puntuación : %2d; melhor : %s-%s; valor : %2d",
     "%2d Blancas: %s-%s; Puntuación : %2d; melhor : %s-%s; valor : %2d",
     "%2d Negras : %s-%s; Puntuación : %2d; melhor : %s-%s; valor : %2d"},
    {"%2d White : played : %s-%s; score : %2d; best : %s-%s; score : %2d",
     "%2d Black : played : %s-%s; score : %2d; best : %s-%s; score : %2d",
     "%2d White : %s-%s; score : %2d ; best : %s-%s; score : %2d",
     "%2d Black : %s-%s; score : %2d ; best : %s-%s; score : %2d"},
};

// A square outside the board (no move in that place of the line) reads as the table's entry 0.
const char* name(int square) { return squareNames[square >= 1 && square <= 50 ? square : 0]; }

std::string format(const char* text, int moveNo, const AnalysisMove& played, int playedShown,
                   const AnalysisMove& best, int bestShown) {
    char buf[256];
    std::snprintf(buf, sizeof buf, text, moveNo, name(played.from), name(played.to), playedShown, name(best.from),
                  name(best.to), bestShown);
    return buf;
}
}  // namespace

// Indices 0, 3 and 4 have their own language; every other value gives English.
ReportLanguage reportLanguage(int checkedLanguage) {
    switch (checkedLanguage) {
        case 0: return ReportLanguage::French;
        case 3: return ReportLanguage::Portuguese;
        case 4: return ReportLanguage::Spanish;
        default: return ReportLanguage::English;
    }
}

// Spanish has no case here or in the legend, so it gets the English text through default.
std::string analysisHeader(ReportLanguage language) {
    switch (language) {
        case ReportLanguage::French:
            return "(ne pas prendre en compte le dernier coup et les premiers). Attendre quelques secondes - Analyse "
                   "en cours";
        case ReportLanguage::Portuguese:
            return "(nao considerar a primeira nem a ultima linha). Espere alguns segundos- Analisando";
        default: return "(don't consider the last and the first moves). Wait a few second - Analysing";
    }
}

std::string analysisLegend(ReportLanguage language) {
    switch (language) {
        case ReportLanguage::French:
            return "+100 gagne un pion ; -100 perd un pion ; * en début de ligne indique qu'il y avait un bien "
                   "meilleur coup";
        case ReportLanguage::Portuguese:
            return "+100 ganha uma peça ; -100 perde uma peça ; * no começo significa que existia um lance melhor";
        default:
            return "+100 wins a man ; -100 loses a man ; * at the begining means that there was a very better move";
    }
}

// As playedScore is negated, the sum is the gap between the two moves: best 150 and played -20
// give 130, which marks the line, while the same move on both sides gives 0. The second test drops
// pairs near the same end of the scale: 31990 and -31000 have a gap of 990, but their difference
// of 62990 shows that both moves win.
bool analysisLineMarked(int bestScore, int playedScore) {
    return std::abs(bestScore + playedScore) > 100 && std::abs(bestScore - playedScore) < 60000;
}

AnalysisLines formatAnalysisLines(ReportLanguage language, const AnalysisLineInput& in) {
    const LineTexts& t = lineTexts[int(language)];
    // Parity alone picks the colour: ply 0 is White's move 1, ply 7 is Black's move 4.
    const bool white = in.ply % 2 == 0;
    const int moveNo = in.ply / 2 + 1;
    // Shown scores are halved, truncating toward zero.
    const int playedShown = -in.playedScore / 2;
    // Not negated, unlike the played score: bestScore 151 and playedScore -151 both show 75.
    const int bestShown = in.bestScore / 2;
    AnalysisLines out;
    out.marked = analysisLineMarked(in.bestScore, in.playedScore);
    out.longLine = format(white ? t.longWhite : t.longBlack, moveNo, in.played, playedShown, in.best, bestShown);
    out.shortLine = format(white ? t.shortWhite : t.shortBlack, moveNo, in.played, playedShown, in.best, bestShown);
    // Only the long line gets the two follow-up moves; the short one gets just the star.
    if (out.marked) {
        char buf[64];
        std::snprintf(buf, sizeof buf, " ->( %s-%s %s-%s ....)", name(in.pvSecond.from), name(in.pvSecond.to),
                      name(in.pvThird.from), name(in.pvThird.to));
        out.longLine = "*" + out.longLine + buf;
        out.shortLine = "*" + out.shortLine;
    }
    return out;
}

std::vector<std::string> reportPrintLines(const std::string& whiteName, const std::string& blackName,
                                          const std::string& legend, const std::vector<std::string>& items) {
    // The legend comes separately because the caller's items stop above it in the list.
    std::vector<std::string> lines{"", "", whiteName + std::string(25, ' ') + blackName, legend};
    lines.insert(lines.end(), items.begin(), items.end());
    return lines;
}

bool writeReportFile(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    QSaveFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::WriteOnly)) return false;
    QByteArray out;
    for (const std::string& line : lines) {
        out += QByteArray::fromStdString(line);
        out += '\n';
    }
    // QSaveFile replaces the target only in commit, so a short write leaves an existing report as
    // it was.
    if (file.write(out) != out.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
