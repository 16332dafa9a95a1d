#include "game/analysis.h"

#include <QMainWindow>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "boardview/board2d.h"
#include "boardview/position_setup.h"
#include "engine/pv.h"
#include "engine/search.h"
#include "game/analysis_report.h"
#include "game/end_game.h"
#include "game/game_generation.h"
#include "game/game_state.h"
#include "game/gamefile.h"
#include "game/learning_session.h"
#include "game/mainloop.h"
#include "game/printing.h"
#include "game/record.h"
#include "platform/services.h"

std::int16_t scoreAtPly[256];
std::int32_t analysisPlyEnd = 0;
std::int32_t basePly = 0;
Side initialSide = White;
std::int32_t listingPlyBase = 0;
std::uint8_t savedPonderSetting = 1;

std::function<ThinkResult(Side, const ThinkInputs&)> analysisThink = [](Side side, const ThinkInputs& in) {
    return think(side, in);
};

namespace {
// What the walk is doing, for the handlers that run inside its searches.
bool walkRunning = false;
int walkPly = -1;            // the ply whose search of the walk is under way, -1 between them
bool nextGameAfterWalk = false;  // a session's analysis ended by hand while the walk ran
std::int32_t levelBeforeAnalysis = 0;
int moveLinesWritten = 0;  // report lines above the legend
bool levelRaised = false;

// A position of the walk gets this score when its side has no move: lost at the root.
constexpr std::int16_t lostAtRoot = 1 - 32000;
// A request made during a search waits this long before it looks again.
constexpr int retryMs = 20;

Side otherSide(Side s) { return s == White ? Black : White; }

TListBox* reportList() { return Form4->find<TListBox>("ListBox1"); }
TListBox* shortList(TForm1* form) { return form->find<TListBox>("ListBox6"); }

bool validSquare(int s) { return s >= 1 && s <= 50; }

// The move the game went on with from ply k, or none (from 0).
AnalysisMove playedMoveFrom(int k) {
    if (k < 0 || k >= maxPly || k + 1 >= gameRecordEntryCount) return {};
    const GameRecordEntry& next = gameRecordArea[k + 1];
    if (!validSquare(next.from) || !validSquare(next.to)) return {};
    return {next.from, next.to};
}

// The colour of the piece that made the played move from ply k; otherwise the parity of the
// ply's distance to the start of the walk.
Side sideAtPly(int k) {
    if (k >= 0 && k < gameRecordEntryCount) {
        const AnalysisMove played = playedMoveFrom(k);
        if (played.from) {
            const std::uint8_t piece = gameRecordArea[k].squares[played.from - 1];
            if (piece == WhiteMan || piece == WhiteKing) return White;
            if (piece == BlackMan || piece == BlackKing) return Black;
        }
    }
    return (basePly - k) % 2 == 0 ? initialSide : otherSide(initialSide);
}

// The squares of record entry ply on both boards.
void takeRecordSquares(int ply) {
    if (ply < 0 || ply >= gameRecordEntryCount) return;
    std::memcpy(board + 1, gameRecordArea[ply].squares, 50);
    board[0] = OffBoard;
    std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
}

void showAnalysisMenus(TForm1* form, bool walking) {
    form->item("Dbuteruneanalyse1")->setEnabled(!walking);
    form->item("Arrtercettephase1")->setEnabled(walking);
    form->item("Terminerlanalyse1")->setEnabled(walking);
}

void putBackMenusAndPondering(TForm1* form) {
    form->item("Rflexionsurtempsadverse1")->setChecked(savedPonderSetting != 0);
    showAnalysisMenus(form, false);
}

ThinkResult searchPosition(Side side) {
    ThinkInputs in = currentThinkInputs();
    in.gameAnalysisMode = 1;
    in.basePly = basePly;
    in.infiniteThink = 0;
    return analysisThink(side, in);
}

// The lines of one move (addAnalysisLine): a is the negated score of the played move.
void addAnalysisLine(TForm1* form, int k, int a, const AnalysisMove& played, const AnalysisMove& best) {
    AnalysisLineInput in;
    in.ply = k;
    in.played = played;
    in.best = best;
    in.playedScore = a;
    in.bestScore = lastScore;
    in.pvSecond = {pv[1][2].from, pv[1][2].to};
    in.pvThird = {pv[1][3].from, pv[1][3].to};
    const AnalysisLines lines = formatAnalysisLines(reportLanguage(checkedLanguage(form)), in);
    reportList()->Insert(0, QString::fromUtf8(lines.longLine));
    ++moveLinesWritten;
    shortList(form)->Insert(0, QString::fromUtf8(lines.shortLine));
}

// The session goes on with its next game: the computer plays both sides from the start.
void startNextSessionGame(TForm1* form) {
    form->panel("Learn")->Hide();
    Form4->Hide();
    remplir(form, nullptr);
    form->item("Ordinateurcontreordinateur1")->setChecked(true);
    enterMainLoop(form);
}

// One search per ply from the start ply down to 0, while the analysis mode lasts. False when a
// handler replaced the game under a search: the walk then leaves the new game alone.
bool walkBack(TForm1* form, int start) {
    for (int k = start; gameAnalysisMode && !quitRequested; --k) {
        Horlogeszro1Click(form, nullptr);
        const AnalysisMove played = playedMoveFrom(k);
        const Side side = played.from ? sideAtPly(k) : initialSide;
        sideToMove = side;
        moveNumber = k;
        listingPlyBase = k;
        const std::int16_t previous = lastScore;
        showPieceCounts(form);

        const GameWatch watch;
        walkPly = k;
        const ThinkResult r = searchPosition(side);
        walkPly = -1;
        discardSearch = 0;
        // A handler that moved in the record or replaced the game keeps what it showed.
        if (watch.changed() || moveNumber != k) return false;

        if (r.outcome == ThinkOutcome::NoMove) lastScore = lostAtRoot;
        if (lastScore == 32001) lastScore = std::int16_t(-previous);
        int a = k == start ? 0 : previous;
        AnalysisMove best = played;
        if (r.outcome == ThinkOutcome::Chosen && r.index >= 0 && validSquare(r.move.from))
            best = {r.move.from, r.move.to};
        if (best.from == played.from && best.to == played.to) a = -lastScore;
        if (played.from) addAnalysisLine(form, k, a, played, best);
        scoreAtPly[k] = lastScore;

        if (k == 0) break;
        moveNumber = k - 1;
        restoreGameRecordEntry();
        board[0] = OffBoard;
        std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
        placer_pions(form, nullptr);
    }
    return true;
}
}  // namespace

bool analysisWalkRunning() { return walkRunning; }

void addAnalysisHeader(TForm1* form) {
    const ReportLanguage language = reportLanguage(checkedLanguage(form));
    reportList()->Add(QString::fromUtf8(analysisHeader(language)));
    reportList()->Insert(0, QString::fromUtf8(analysisLegend(language)));
}

void Analyser(TForm1* form, TObject*) {
    if (moveNumber <= 0 || moveNumber >= gameRecordEntryCount || walkRunning) return;
    // The engine runs one search at a time: a search under way (the think on the opponent's
    // time) is stopped first, and the analysis starts once it has returned.
    if (searchRunning()) {
        stopSearch = 1;
        discardSearch = 1;
        QTimer::singleShot(retryMs, [form] { Analyser(form, nullptr); });
        return;
    }

    Form4->Show();
    stopSearch = 1;
    levelRaised = false;
    if (sessionRunning) {
        levelBeforeAnalysis = levelTime;
        levelRaised = true;
        if (levelTime < sessionLevelTime) levelTime = sessionLevelTime;
    }
    ratedMatch = 0;
    infiniteThink = 0;
    savedPonderSetting = form->item("Rflexionsurtempsadverse1")->Checked() ? 1 : 0;
    form->item("Rflexionsurtempsadverse1")->setChecked(false);
    showAnalysisMenus(form, true);
    shortList(form)->Clear();
    reportList()->Clear();
    moveLinesWritten = 0;
    // The walk moves the position shown: a move half shown or half entered is given up.
    noteGameChanged();

    // The position of the ply as the record holds it (at the end of a game the shown board
    // may not have taken the last move yet).
    takeRecordSquares(moveNumber);
    countPieces();
    if (pieceCount[WhiteMan] + pieceCount[WhiteKing] == 0 || pieceCount[BlackMan] + pieceCount[BlackKing] == 0) {
        // The last piece was taken: the walk starts at the capture.
        sideToMove = otherSide(sideToMove);
        moveNumber -= 1;
        restoreGameRecordEntry();
        board[0] = OffBoard;
        std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
    }
    placer_pions(form, nullptr);
    showPieceCounts(form);
    initialSide = sideToMove;

    gameAnalysisMode = 1;
    const int start = moveNumber;
    analysisPlyEnd = start;
    addAnalysisHeader(form);
    basePly = start;
    walkRunning = true;
    nextGameAfterWalk = false;
    discardSearch = 0;
    std::fill(std::begin(scoreAtPly), std::end(scoreAtPly), notAnalysed);

    bool kept = true;
    {
        // Fills the engine's tables for the walk; its result is not used.
        const GameWatch watch;
        searchPosition(sideToMove);
        discardSearch = 0;
        kept = !watch.changed();
    }
    if (kept) kept = walkBack(form, start);
    walkRunning = false;
    gameAnalysisMode = 0;

    if (!kept) {
        // Another game took the board under the walk: it stays as that handler left it.
        putBackMenusAndPondering(form);
        return;
    }
    takeRecordSquares(moveNumber);
    placer_pions(form, nullptr);

    if (nextGameAfterWalk) {
        nextGameAfterWalk = false;
        if (levelRaised) levelTime = levelBeforeAnalysis;
        startNextSessionGame(form);
        return;
    }
    if (sessionRunning) {
        if (levelRaised) levelTime = levelBeforeAnalysis;
        Apprendreposition1Click(form, nullptr);
        Form4->Hide();
        // The next analysis finds the menus and the pondering option as the user left them.
        putBackMenusAndPondering(form);
        startNextSessionGame(form);
    }
}

void fin_analyse(TForm1* form, TObject*) {
    gameAnalysisMode = 0;
    putBackMenusAndPondering(form);
    stopSearch = 1;
    // The position the analysis stops on: a walk still searching a ply steps back once more.
    const int stopPly = walkPly > 0 ? walkPly - 1 : moveNumber;
    sideToMove = sideAtPly(stopPly);
    computerIsBlack = sideToMove == Black ? 1 : 0;
    Form4->Hide();
    if (!sessionRunning) {
        if (levelTime < sessionLevelTime) {
            form->panel("Learn")->Show();
            form->panel("Learn")->BringToFront();
        }
        return;
    }
    form->panel("Learn")->Hide();
    if (walkRunning) nextGameAfterWalk = true;  // the walk starts it once it has stepped back
    else startNextSessionGame(form);
}

void Button4Click(TForm1* form, TObject* sender) { fin_analyse(form, sender); }

namespace {
std::vector<std::string> reportItems() {
    TListBox* list = reportList();
    // The move lines the walk wrote, whatever position the board shows by now: a step through
    // the game after the walk must not make the saved report shorter or empty.
    const int n = std::min(moveLinesWritten, list->Count());
    std::vector<std::string> items;
    for (int i = 0; i < n; ++i) items.push_back(list->Item(i).toStdString());
    return items;
}
}  // namespace

void Button3Click(TForm1* form, TObject*) {
    form->SaveDialog1->DefaultExt = "txt";
    form->SaveDialog1->FileName = "*.txt";
    if (!form->SaveDialog1->Execute()) return;
    const std::filesystem::path path = form->SaveDialog1->FileName.toStdString();
    if (!writeReportFile(path, reportItems())) showError(std::string(cannotOpenFileText) + " : " + path.string());
}

void Button3aClick(TForm1* form, TObject*) {
    if (!form->PrintDialog1->Execute()) return;
    const std::string legend = analysisLegend(reportLanguage(checkedLanguage(form)));
    QStringList lines;
    for (const std::string& l : reportPrintLines(whiteName, blackName, legend, reportItems()))
        lines << QString::fromStdString(l);
    if (!services().printText(lines)) showError(printFailedText);
}

namespace {
void bindToMain(TControl* control, void (*handler)(TForm1*, TObject*)) {
    control->OnClick = [handler](TObject* s) { handler(Form1, s); };
}
}  // namespace

void buildAnalysisWindow(TForm4* window) {
    window->setCaption("Analyse");
    window->setFont("MS Sans Serif", 8);
    window->setClientSize(660, 420);
    window->window()->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    makeControl<TListBox>(window, nullptr, "ListBox1", 8, 8, 644, 366)->setFont("Courier New", 9);
    bindToMain(makeControl<TBitBtn>(window, nullptr, "BitBtn1", 8, 384, 150, 28, "Suivant"), pause);
    bindToMain(makeControl<TBitBtn>(window, nullptr, "BitBtn2", 170, 384, 150, 28, "Editer analyse"), Button3Click);
    bindToMain(makeControl<TBitBtn>(window, nullptr, "BitBtn3", 332, 384, 150, 28, "Imprimer analyse"), Button3aClick);
    bindToMain(makeControl<TBitBtn>(window, nullptr, "BitBtn4", 494, 384, 150, 28, "Fin analyse"), Button4Click);
    window->Hide();

    // The main window's analysis panel and learning question, created before this window.
    if (!Form1) return;
    const struct {
        const char* name;
        void (*handler)(TForm1*, TObject*);
    } mainButtons[] = {{"Button12", Button3Click},
                       {"Button13", Button4Click},
                       {"Learn_yes", Apprendreposition1Click},
                       {"Learn_no", Learn_noClick}};
    for (const auto& b : mainButtons)
        if (auto* control = dynamic_cast<TControl*>(Form1->FindComponent(b.name))) bindToMain(control, b.handler);
}
