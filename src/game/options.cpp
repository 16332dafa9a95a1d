#include "game/options.h"

#include "boardview/position_setup.h"
#include "game/setup_tab.h"
#include "engine/hashtable.h"
#include "engine/search.h"
#include "engine/think.h"
#include "game/game_state.h"
#include "game/gamefile.h"
#include "platform/application.h"
#include "platform/services.h"

namespace {
// The options hold their state in their check marks alone; the readers test the mark.
void toggle(TForm1* form, const char* item) {
    TMenuItem* it = form->item(item);
    it->setChecked(!it->Checked());
}

void chooseHashSize(TForm1* form, int choice) {
    const HashSizeChoice& c = hashSizeChoices[choice];
    if (applyHashSize(form, c.units, c.plyOffset)) {
        form->item(c.item)->setChecked(true);
        return;
    }
    // The old table stays: so does the mark of its size.
    for (const HashSizeChoice& old : hashSizeChoices)
        if (old.units == hashUnits) form->item(old.item)->setChecked(true);
    showError("Erreur allocation Hash tables");
}

// The help command that opens a file at its contents page.
constexpr int helpContents = 3;

void showHelp(TForm1* form, const char* other, const char* portuguese, const char* spanish, const char* french) {
    QString file = other;
    if (form->item("Portugues1")->Checked()) file = portuguese;
    if (form->item("Espanol1")->Checked()) file = spanish;
    if (form->item("Franais1")->Checked()) file = french;
    Application->HelpFile = file;
    services().showHelp(programFile(file.toStdString()), helpContents);
}

TTabSheet* page(TForm1* form, const char* name) { return form->find<TTabSheet>(name); }

// During the computer's turn (and a rated match) only the move list and the search display show.
void keepToListOrSearch(TForm1* form) {
    TTabSheet* calcul = page(form, "Calcul");
    form->Onglet->setActivePage(form->Onglet->ActivePage() == calcul ? calcul : page(form, "Liste"));
}
}  // namespace

void Arretrflexionparclicsouris1Click(TForm1* form, TObject*) {
    toggle(form, "Arretrflexionparclicsouris1");
}
void Indicationdesmouvements1Click(TForm1* form, TObject*) {
    toggle(form, "Indicationdesmouvements1");
}
void Dcomposerlesprises1Click(TForm1* form, TObject*) {
    toggle(form, "Dcomposerlesprises1");
}
void Bipchaquecoup2Click(TForm1* form, TObject*) {
    toggle(form, "Bipchaquecoup2");
}
void Commentaires1Click(TForm1* form, TObject*) {
    toggle(form, "Commentaires1");
}

bool applyHashSize(TForm1* form, int units, int plyOffset) {
    for (const HashSizeChoice& c : hashSizeChoices) form->item(c.item)->setChecked(false);
    // A search under way may hold an entry of the old table: the engine swaps the table only
    // once the search has returned.
    return requestHashTableSize(units, plyOffset);
}

void N0Mo1Click(TForm1* form, TObject*) {
    chooseHashSize(form, 0);
}
void N07Mo1Click(TForm1* form, TObject*) {
    chooseHashSize(form, 1);
}
void N15Mo1Click(TForm1* form, TObject*) {
    chooseHashSize(form, 2);
}
void N3Mo1Click(TForm1* form, TObject*) {
    chooseHashSize(form, 3);
}
void N5Mo1Click(TForm1* form, TObject*) {
    chooseHashSize(form, 4);
}
void N10Mo1Click(TForm1* form, TObject*) {
    chooseHashSize(form, 5);
}
void N15Mo2Click(TForm1* form, TObject*) {
    chooseHashSize(form, 6);
}
void N30Mo1Click(TForm1* form, TObject*) {
    chooseHashSize(form, 7);
}

void OngletChanging(TForm1* form, TObject* sender, bool&) {
    // Leaving the set-up page ends the set-up mode.
    if (positionSetupMode) Entrerpositionclick(form, sender);
    if (computersTurn == 1) keepToListOrSearch(form);
}

void OngletChange(TForm1* form, TObject* sender) {
    if (computersTurn == 1 || ratedMatch != 0) {
        keepToListOrSearch(form);
        return;
    }
    if (form->Onglet->ActivePage() == page(form, "Probleme0")) {
        switchOpeningLinesOff(form);
        if (!positionSetupMode) Entrerpositionclick(form, sender);
    }
}

void switchOpeningLinesOff(TForm1* form) {
    bookEnabled = 0;
    form->item("Bibliothquesactives1")->setChecked(false);
}

void Apropos1Click(TForm1* form, TObject*) {
    form->panel("Panel8")->Show();
    form->panel("Panel8")->BringToFront();
}

void BitBtn6Click(TForm1* form, TObject* sender) {
    form->panel("Panel8")->Hide();
    placer_pions(form, sender);
}

void showHelpContents(TForm1* form) {
    showHelp(form, "Solvagen_e.hlp", "Solvagen_p.hlp", "Solvagen_es.hlp", "Solvagen.hlp");
}

void Guide1Click(TForm1* form, TObject*) {
    showHelpContents(form);
}

void Rgles1Click(TForm1* form, TObject*) {
    // There are no Spanish rules: Spanish takes the English ones.
    showHelp(form, "Rsolvagen_e.hlp", "Rsolvagen_p.hlp", "Rsolvagen_e.hlp", "Rsolvagen_f.hlp");
}
