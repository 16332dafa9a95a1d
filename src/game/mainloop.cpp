/*
 * Runs the game as repeated short passes that the application calls back, not as a loop of its
 * own. Each pass brings the menus in line with the game, pumps events once, then plays the
 * computer's move or thinks on the opponent's time, and replays a queued click last. Handlers run
 * while events are pumped and talk to the pass through shared globals such as the turn, the quit
 * flag and the pending click, so the pass reads these again afterwards.
 */
#include "game/mainloop.h"

#include <cstring>

#include "boardview/move_entry.h"
#include "engine/hashtable.h"
#include "engine/search.h"
#include "game/computer_turn.h"
#include "game/game_generation.h"
#include "game/game_state.h"
#include "game/handlers.h"
#include "game/move_completion.h"
#include "platform/application.h"
#include "platform/services.h"

bool ponderedThisTurn = false;

namespace {
bool loopRunning = false;

// Takes its inputs at the moment of the call, so infiniteThink must be set before it runs.
int engineThinkOnOpponentsTime(Side side) {
    const ThinkResult r = think(side, currentThinkInputs());
    return r.index;
}

bool checked(TForm1* form, const char* item) { return form->item(item)->Checked(); }

void setResignControlsVisible(TForm1* form, bool visible) {
    for (const char* n : {"Abandon", "Abandon1", "Abandon2"}) form->control(n)->setVisible(visible);
}

// A rated match takes precedence over the menu choice. Between people the caption keeps its last
// text; only the resign controls are hidden.
void showKindOfGame(TForm1* form) {
    TPanel* kind = form->panel("Panel11");
    if (ratedMatch != 0) {
        kind->setCaption("Match");
        setResignControlsVisible(form, true);
    } else if (checked(form, "Humaincontrehumain1")) {
        setResignControlsVisible(form, false);
    } else {
        const char* word = "Training";
        if (checked(form, "Franais1")) word = "Entraînement";
        else if (checked(form, "Portugues1")) word = "Treino";
        else if (checked(form, "Espanol1")) word = "Entrenamiento";
        else if (checked(form, "Italiano1")) word = "Allenamento";
        kind->setCaption(QString::fromUtf8(word));
        setResignControlsVisible(form, false);
    }
}

void enableMenusForMatch(TForm1* form) {
    const bool match = ratedMatch == 1;
    for (const char* n : {"Fichier1", "Joueurs1", "Analyse2", "Ouvertures1", "Rflexionsurtempsadverse1", "Horlogeszro1",
                          "Pause1", "Reprendrecoups1", "Avancercoups1", "Reveniraudbut1", "Allerlafin1",
                          "Arretrflexionparclicsouris1"})
        form->item(n)->setEnabled(!match);
    form->item("Edition1")->setEnabled(true);
    form->control("Probleme")->setEnabled(!match);
    // In a match the level stays as it was up to ply 10 and is disabled from ply 11. Stepping back
    // below that does not enable it again here; leaving the match does.
    if (!match) form->item("Niveau1")->setEnabled(true);
    else if (moveNumber > 10) form->item("Niveau1")->setEnabled(false);
    if (!match) form->item("Numroterlescase1")->setEnabled(true);
    form->control("Proposernul")->setEnabled(true);
}

// An explicit request makes the computer move even between people, where its turn alone does not
// count.
bool computerMovesThisPass(TForm1* form) {
    return (computersTurn && !checked(form, "Humaincontrehumain1")) || computerMoveRequest;
}

// Without the ponderedThisTurn test, every idle pass would start another think and the loop would
// never wait for events.
bool wouldPonder(TForm1* form) {
    return checked(form, "Rflexionsurtempsadverse1") && !skipPondering && !gameAnalysisMode && !ponderedThisTurn;
}
}  // namespace

std::function<int(Side)> opponentTimeThink = engineThinkOnOpponentsTime;

ThinkInputs currentThinkInputs() {
    ThinkInputs in;
    in.levelTime = levelTime;
    in.periodTime = periodTime;
    in.whiteClock = whiteClock;
    in.blackClock = blackClock;
    in.infiniteThink = infiniteThink;
    in.gameAnalysisMode = std::uint8_t(gameAnalysisMode);
    in.bookEnabled = std::uint8_t(bookEnabled);
    return in;
}

void enterMainLoop(TForm1* form) {
    discardSearch = 0;
    pendingClick = 0;
    ponderedThisTurn = false;
    loopRunning = true;
    // Returns at once, leaving the passes to the application. The form is captured as a pointer,
    // so it must outlive this callback.
    if (Application) Application->LoopPass = [form] { mainLoopPass(form); };
}

bool mainLoopRunning() { return loopRunning; }

void mainLoopPass(TForm1* form) {
    if (quitRequested) endProgram(form);
    if (computerMoveRequest == 1) computersTurn = 1;
    if (computersTurn)
        for (const char* n : {"Label29", "Label30", "Label31"}) form->control(n)->Hide();
    hideCaptureRuleWhenPassed(form);
    // Set again on each pass, so a handler that cleared the turn does not stop a game the computer
    // plays against itself.
    if (checked(form, "Ordinateurcontreordinateur1")) computersTurn = 1;
    showKindOfGame(form);
    enableMenusForMatch(form);
    // moveNumber counts plies: 0 and 1 show move 1, 2 and 3 show move 2.
    form->panel("Nbcoups3d")->setCaption("Coups : " + QString::number(moveNumber / 2 + 1));

    // Nothing to do after the events: wait for one instead of spinning.
    const bool busy = pendingClick || (!positionSetupMode && (computerMovesThisPass(form) || wouldPonder(form)));
    services().processMessages(!busy);
    if (quitRequested) endProgram(form);

    if (!positionSetupMode) {
        const bool betweenPeople = checked(form, "Humaincontrehumain1");
        if ((computersTurn && !betweenPeople) || computerMoveRequest) {
            std::memcpy(board, boardSnapshot, sizeof board);
            // A think on the opponent's time leaves this at 1; the computer's own move must not
            // inherit it.
            infiniteThink = 0;
            playComputerMove(form);
            ponderedThisTurn = false;
        } else {
            stopSearch = 0;
            if (betweenPeople) {
                // Between people the working board is the current one and is copied to the
                // snapshot; against the computer the copy goes the other way.
                std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
                // The computer makes no move between people, so a turn left to it (the other
                // kind of game also checked, or a person's move handed over) would lock the board.
                computersTurn = 0;
            }
            if (wouldPonder(form)) {
                infiniteThink = 1;
                if (!betweenPeople) std::memcpy(board, boardSnapshot, sizeof board);
                boardSnapshot[0] = OffBoard;
                // Must be created before the think, or a game replaced during it would go
                // unnoticed.
                const GameWatch watch;
                chosenMoveIndex = opponentTimeThink(sideToMove);
                // The think hands back the board it started from; a handler that replaced the game
                // meanwhile (a load, navigation) left the new position in boardSnapshot.
                if (watch.changed()) std::memcpy(board, boardSnapshot, sizeof board);
                ponderedThisTurn = true;
            }
        }
    }
    // Cleared even when set-up mode kept the request from being played, so it does not fire later.
    computerMoveRequest = 0;
    if (pendingClick == 1) {
        // Cleared before the call: clic1 may pump events while showing a capture, and a click
        // queued then must survive for the next pass.
        pendingClick = 0;
        clic1(form, clickX, clickY);
    }
}

void endProgram(TForm1*) {
    loopRunning = false;
    clearHashTable();
    freeEngineTables();
    if (Form2) Form2->Liste_Ouvertures->Clear();
    if (Form3) Form3->Liste_Ouvertures->Clear();
    services().exitProcess(0);
}
