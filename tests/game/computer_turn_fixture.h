#pragma once
// A started program with scripted services whose tick counter moves on by itself, a scratch
// program folder for the files the game flow writes, and a few positions.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/hashtable.h"
#include "engine/movegen.h"
#include "engine/search.h"
#include "game/clocks.h"
#include "game/computer_turn.h"
#include "game/end_game.h"
#include "game/gamefile.h"
#include "game/mainloop.h"
#include "game/ratings.h"
#include "game/record.h"
#include "startup_fixture.h"

// Every reading of the tick counter is `step` ms later, so the move display's waits end at once;
// onPump runs at every message pump, as a handler would.
struct TickingServices : ScriptedServices {
    std::int64_t step = 10;
    std::function<void()> onPump;
    std::int64_t tickCount() override { return nowMs += step; }
    void processMessages(bool wait) override {
        if (onPump) onPump();
        ScriptedServices::processMessages(wait);
    }
};

// What the tests change of the window, put back afterwards for the other suites of the binary
// (the globals and the menus' check marks are put back by the binary's state guard).
struct SavedProgramState {
    QStringList listing;
    QString minutes;
    std::vector<std::pair<TComponent*, QString>> captions;

    explicit SavedProgramState(TForm1* f) {
        listing = f->ListBox1->ItemsList();
        minutes = f->find<TEdit>("Nbminutes")->Text();
        for (const char* n : {"Nom_noir", "Nom_blanc", "qui_gagne", "Resultat_noir", "Resultat_blanc"})
            captions.push_back({f->label(n), f->label(n)->Caption()});
        for (const char* n : {"N3D", "B3D", "Couleurordi"}) captions.push_back({f->panel(n), f->panel(n)->Caption()});
    }
    void putBack(TForm1* f) const {
        f->ListBox1->SetItems(listing);
        f->find<TEdit>("Nbminutes")->setText(minutes);
        for (auto [c, text] : captions) static_cast<TControl*>(c)->setCaption(text);
        for (const char* n : {"fin_de_parties", "Match_nul", "Zut", "Nulrefus"}) f->panel(n)->Hide();
    }
};

struct FlowFixture : ::testing::Test {
    TForm1* f = program(true);
    SavedProgramState before{f};
    TickingServices svc;
    std::filesystem::path programDir = savedDir;
    std::filesystem::path dir;
    std::function<ThinkResult(Side)> engineThink = computerThink;

    void SetUp() override {
        static int counter = 0;
        dir = std::filesystem::temp_directory_path() /
              ("solvagen-flow-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(dir / "Sauve");
        savedDir = dir;
        setServices(&svc);
        for (const char* n : {"Humaincontrehumain1", "Ordinateurcontreordinateur1", "Rflexionsurtempsadverse1",
                              "English1", "Nederlands1", "Portugues1", "Espanol1", "Italiano1", "Jeuenaveugle1"})
            f->item(n)->setChecked(false);
        for (const char* n : {"Franais1", "Commentaires1", "Bipchaquecoup2", "Dcomposerlesprises1"})
            f->item(n)->setChecked(true);
        Niveau01Click(f, nullptr);  // a fixed depth of 3: quick and the same on every machine
        for (const char* n : {"fin_de_parties", "Match_nul", "Zut", "Nulrefus"}) f->panel(n)->Hide();
        f->label("qui_gagne")->setCaption("");
        f->label("Nom_noir")->setCaption("Solvagen");
        f->label("Nom_blanc")->setCaption("Inconnu");
        ratedMatch = 0;
        computersTurn = 0;
        computerMoveRequest = 0;
        positionSetupMode = 0;
        sessionRunning = 0;
        againstComputer = 1;
        computerIsBlack = 1;
        pendingClick = 0;
        skipPondering = 0;
        infiniteThink = 0;
        bookEnabled = 0;
        lastResult = noResult;
        highlightFrom = highlightTo = 0;
        whitePlayerIndex = blackPlayerIndex = -1;
        whiteName = "Inconnu";
        blackName = "Solvagen";
        stopSearch = discardSearch = 0;
        placer_pions(f, nullptr);  // the board shows the position the test starts from
        enterMainLoop(f);
    }
    void TearDown() override {
        setServices(&scripted());
        before.putBack(f);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // A position on both boards at ply `ply` of an otherwise empty record (no captures in it).
    void setPosition(std::initializer_list<std::pair<int, int>> pieces, Side side, int ply) {
        clearBoard();
        for (auto [square, code] : pieces) board[square] = std::uint8_t(code);
        std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
        std::memset(gameRecordArea, 0, sizeof gameRecordArea);
        gameRecordArea[0].header = recordHeaderIdle;
        sideToMove = side;
        sideAfterLastMove = side;
        moveNumber = ply;
        maxPly = ply;
        lastMove[0] = lastMove[1] = 0;
        maxCaptureCount = 0;
        whiteClock = blackClock = 0;
        storeGameRecordEntry();
        f->ListBox1->Clear();
    }
    void startPosition() {
        setStartPosition();
        std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
        std::memset(gameRecordArea, 0, sizeof gameRecordArea);
        gameRecordArea[0].header = recordHeaderIdle;
        sideToMove = White;
        moveNumber = maxPly = 0;
        lastMove[0] = lastMove[1] = 0;
        maxCaptureCount = 0;
        whiteClock = blackClock = 0;
        storeGameRecordEntry();
        f->ListBox1->Clear();
    }
};

// A think that plays the first legal move `pick` accepts, with the score it is told.
inline std::function<ThinkResult(Side)> thinkPlaying(std::function<bool(const Move&)> pick, int score = 0) {
    return [pick, score](Side side) {
        ThinkResult r;
        const int n = generateLegalMoves(side);
        for (int k = 0; k < n; ++k)
            if (pick(moveLists[1][k])) {
                r.outcome = ThinkOutcome::Chosen;
                r.index = k;
                r.move = moveLists[1][k];
                break;
            }
        lastScore = std::int16_t(score);
        return r;
    };
}
inline std::function<ThinkResult(Side)> thinkPlayingFirst(int score = 0) {
    return thinkPlaying([](const Move&) { return true; }, score);
}

inline int piecesOn(const std::uint8_t* squares) {
    int n = 0;
    for (int s = 1; s <= 50; ++s) n += squares[s] >= WhiteMan && squares[s] <= BlackKing;
    return n;
}
