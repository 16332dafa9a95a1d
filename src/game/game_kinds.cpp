#include "game/game_kinds.h"

#include <cstring>

#include "engine/search.h"
#include "engine/think.h"
#include "game/computer_turn.h"
#include "game/game_generation.h"
#include "game/game_state.h"
#include "game/gamefile.h"
#include "game/handlers.h"
#include "game/mainloop.h"
#include "game/record.h"
#include "game/setup_tab.h"

namespace {
TMenuItem* toggle(TForm1* form, const char* item) {
    TMenuItem* it = form->item(item);
    it->setChecked(!it->Checked());
    return it;
}
}  // namespace

std::uint8_t languageCodeFromMenu(TForm1* form, std::uint8_t current) {
    static const char* const items[languageCount] = {"Franais1", "English1", "Nederlands1",
                                                     "Portugues1", "Espanol1", "Italiano1"};
    for (int code = 0; code < languageCount; ++code)
        if (form->item(items[code])->Checked()) current = std::uint8_t(code);
    return current;
}

std::int32_t leadingNumber(const QString& text) {
    int i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::int64_t v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        v = v * 10 + (text[i].unicode() - '0');
        if (v > 0x7fffffff) v = 0x7fffffff;
    }
    return std::int32_t(v);
}

void prepareSave(TForm1* form) {
    periodMinutes = leadingNumber(form->find<TEdit>("Nbminutes")->Text());
    languageCode = languageCodeFromMenu(form, languageCode);
}

void Ordinateur(TForm1* form, TObject*) {
    againstComputer = 1 - againstComputer;
    toggle(form, "Humaincontrehumain1");
}

void Ordinateurcontreordinateur1Click(TForm1* form, TObject*) {
    // A think on the person's time runs until something stops it, and the takeover waits for
    // the loop's next pass.
    if (toggle(form, "Ordinateurcontreordinateur1")->Checked()) stopSearch = 1;
    form->item("Humaincontrehumain1")->setChecked(false);
}

void Rflexionsurtempsadverse1Click(TForm1* form, TObject*) {
    // Turned off during a think on the person's time, that think ends too; the computer's
    // own thinks are left alone.
    if (!toggle(form, "Rflexionsurtempsadverse1")->Checked() && infiniteThink && searchRunning()) stopSearch = 1;
}

void inverser_joueurs(TForm1* form, TObject*) {
    ratedMatch = 0;
    inverser_joueurs1(form);
}

void inverser_joueurs1(TForm1* form) {
    computerIsBlack = 1 - computerIsBlack;
    showComputerColour(form);
    std::memcpy(board, boardSnapshot, sizeof board);
    // Between two people no computer move follows, and a turn handed to the computer would
    // never come back: the person to move goes on.
    if (!form->item("Humaincontrehumain1")->Checked()) computersTurn = 1;
    // The set-up keeps the turn until it ends; its turn panel must say whose it is, or its next
    // click would keep the computer's turn and give the computer the other side's men.
    if (positionSetupMode == 1) showTurnPanel(form);
    // A think or a move display under way was for the old sides: it stops and plays nothing.
    stopSearch = 1;
    noteGameChanged();
    enterMainLoop(form);
}

void quitter(TForm1* form, TObject*) {
    stopSearch = 1;
    prepareSave(form);
    std::memcpy(board, boardSnapshot, sizeof board);
    // A failed save has been reported; the program ends all the same and the old file stays.
    saveCurrentGame(programFile("last50.dam"));
    quitRequested = 1;
    endProgram(form);
}

void exiter(TForm1* form, TObject*) {
    // A rated match, running or scored, keeps the window open until a later action clears it.
    if (ratedMatch != 0) return;
    stopSearch = 1;
    quitRequested = 1;
    endProgram(form);
}
