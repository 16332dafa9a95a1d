#include "game/options.h"

#include "boardview/position_setup.h"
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

SOLVAGEN_HANDLER(Arretrflexionparclicsouris1Click) {
    (void)sender;
    toggle(form, "Arretrflexionparclicsouris1");
}
SOLVAGEN_HANDLER(Indicationdesmouvements1Click) {
    (void)sender;
    toggle(form, "Indicationdesmouvements1");
}
SOLVAGEN_HANDLER(Dcomposerlesprises1Click) {
    (void)sender;
    toggle(form, "Dcomposerlesprises1");
}
SOLVAGEN_HANDLER(Bipchaquecoup2Click) {
    (void)sender;
    toggle(form, "Bipchaquecoup2");
}
SOLVAGEN_HANDLER(Commentaires1Click) {
    (void)sender;
    toggle(form, "Commentaires1");
}

bool applyHashSize(TForm1* form, int units, int plyOffset) {
    for (const HashSizeChoice& c : hashSizeChoices) form->item(c.item)->setChecked(false);
    // A search under way may hold an entry of the old table: the engine swaps the table only
    // once the search has returned.
    return requestHashTableSize(units, plyOffset);
}

SOLVAGEN_HANDLER(N0Mo1Click) {
    (void)sender;
    chooseHashSize(form, 0);
}
SOLVAGEN_HANDLER(N07Mo1Click) {
    (void)sender;
    chooseHashSize(form, 1);
}
SOLVAGEN_HANDLER(N15Mo1Click) {
    (void)sender;
    chooseHashSize(form, 2);
}
SOLVAGEN_HANDLER(N3Mo1Click) {
    (void)sender;
    chooseHashSize(form, 3);
}
SOLVAGEN_HANDLER(N5Mo1Click) {
    (void)sender;
    chooseHashSize(form, 4);
}
SOLVAGEN_HANDLER(N10Mo1Click) {
    (void)sender;
    chooseHashSize(form, 5);
}
SOLVAGEN_HANDLER(N15Mo2Click) {
    (void)sender;
    chooseHashSize(form, 6);
}
SOLVAGEN_HANDLER(N30Mo1Click) {
    (void)sender;
    chooseHashSize(form, 7);
}

void OngletChanging(TForm1* form, TObject* sender, bool& allowChange) {
    (void)allowChange;
    // Leaving the set-up page ends the set-up mode.
    if (positionSetupMode) Entrerpositionclick(form, sender);
    if (computersTurn == 1) keepToListOrSearch(form);
}

SOLVAGEN_HANDLER(OngletChange) {
    if (computersTurn == 1 || ratedMatch != 0) {
        keepToListOrSearch(form);
        return;
    }
    if (form->Onglet->ActivePage() == page(form, "Probleme0")) {
        // Opening lines would play moves of another game from the set-up position.
        bookEnabled = 0;
        form->item("Bibliothquesactives1")->setChecked(false);
        if (!positionSetupMode) Entrerpositionclick(form, sender);
    }
}

SOLVAGEN_HANDLER(Apropos1Click) {
    (void)sender;
    form->panel("Panel8")->Show();
    form->panel("Panel8")->BringToFront();
}

SOLVAGEN_HANDLER(BitBtn6Click) {
    form->panel("Panel8")->Hide();
    placer_pions(form, sender);
}

void showHelpContents(TForm1* form) {
    showHelp(form, "Solvagen_e.hlp", "Solvagen_p.hlp", "Solvagen_es.hlp", "Solvagen.hlp");
}

SOLVAGEN_HANDLER(Guide1Click) {
    (void)sender;
    showHelpContents(form);
}

SOLVAGEN_HANDLER(Rgles1Click) {
    (void)sender;
    // There are no Spanish rules: Spanish takes the English ones.
    showHelp(form, "Rsolvagen_e.hlp", "Rsolvagen_p.hlp", "Rsolvagen_e.hlp", "Rsolvagen_f.hlp");
}
