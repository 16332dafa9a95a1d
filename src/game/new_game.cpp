/*
 * Starts the three kinds of new game from the dialog Nouvelle_partie, renames the players of a
 * running game, and builds the controls all this needs. A start first resets the game with remplir
 * and sets the clocks back, then puts the names in force with showPlayers, and last settles the
 * computer's colour. That order matters: recordPlayers copies the names from the globals whiteName
 * and blackName into the entry at moveNumber, so it must come after both the reset and the names.
 * The rated match also leaves the players' list lines and ratings in globals.
 */
#include "game/new_game.h"

#include <memory>

#include "engine/search.h"
#include "game/computer_turn.h"
#include "game/end_game.h"
#include "game/game_kinds.h"
#include "game/game_state.h"
#include "game/players.h"
#include "game/ratings.h"
#include "game/record.h"
#include "game/setup_tab.h"

namespace {
// The click goes to the global Form1, read at the moment of the click, and not to the form the
// control was built on. The handler pointer is captured by value, so it outlives this call.
void bind(TControl* control, void (*handler)(TForm1*, TObject*)) {
    control->OnClick = [handler](TObject* sender) { handler(Form1, sender); };
}

TEdit* edit(TForm1* form, const char* name) { return form->find<TEdit>(name); }
TListBox* listBox(TForm1* form, const char* name) { return form->find<TListBox>(name); }
bool radioChecked(TForm1* form, const char* name) { return form->find<TRadioButton>(name)->Checked(); }
void hideDialog(TForm1* form) { form->control("Nouvelle_partie")->Hide(); }

// BitBtn15Click and BitBtn16Click compare whole panel captions, so they append this same suffix to
// the names they look for. A suffix written differently in one place would break those tests.
const QString nameSuffix = QStringLiteral(" : ");

// The globals are set before the display call, which receives only the form and the suffix. They
// are also what recordPlayers copies afterwards.
void showPlayers(TForm1* form, const QString& white, const QString& black) {
    whiteName = white.toStdString();
    blackName = black.toStdString();
    showPlayerNames(form, nameSuffix);
}

// remplir has stored entry 0 before the new players were known: it takes them now, with the
// computer's colour, so that a save or a step back to the start gives this game's players.
void recordPlayers(int computerBlack) {
    // A ply outside the record is passed over, so the index cannot leave the array.
    if (moveNumber < 0 || moveNumber >= gameRecordEntryCount) return;
    GameRecordEntry& e = gameRecordArea[moveNumber];
    storeNameField(e.whiteName, whiteName);
    storeNameField(e.blackName, blackName);
    e.computerIsBlack = std::uint8_t(computerBlack);
}

// The computer takes White: the board turns and the swap hands it the first move. The swap
// turns computerIsBlack over, so it starts from Black whatever the previous game left.
void computerTakesWhite(TForm1* form, TObject* sender) {
    // The entry gets the final colour, 0, at once, while the global is put to 1 just so that the
    // swap can bring it to 0. Recording comes before the swap because the swap hands over the
    // first move, after which moveNumber may no longer stand on the starting entry.
    recordPlayers(0);
    computerIsBlack = 1;
    Inverser(form, sender);
    inverser_joueurs1(form);
}
void computerTakesBlack(TForm1* form) {
    // No swap is needed here: the human has White and moves first, so the colour is simply set,
    // shown and recorded.
    computerIsBlack = 1;
    showComputerColour(form);
    recordPlayers(1);
}

// The computer's draw offer, its refusal of the person's and its remark on its move belong to the
// last game: an offer left up would end the new game as a draw (and score a rated match) when
// accepted.
void hideLastGamesPanels(TForm1* form) {
    form->panel("Match_nul")->Hide();
    form->panel("Nulrefus")->Hide();
    form->panel("Zut")->Hide();
}

// The common start of a training game and a rated match. Callers still have to set ratedMatch,
// then the names, then the computer's colour, in that order, because the last step writes the
// names into the record and may set the computer moving.
void startAgainstComputer(TForm1* form, TObject* sender) {
    hideDialog(form);
    hideLastGamesPanels(form);
    remplir(form, sender);
    Horlogeszro1Click(form, sender);
    againstComputer = 1;
}

// Just the text is copied. The selection stays in the list, where BitBtn16Click reads it again to
// find the player's rating line.
void takeSelectedName(TForm1* form, const char* list, const char* target) {
    TListBox* l = listBox(form, list);
    // A click beside the lines selects nothing: the name typed stays.
    if (l->ItemIndex() >= 0) edit(form, target)->setText(l->Item(l->ItemIndex()));
}

std::int32_t ratingOfLine(TForm1* form, int line) { return parseRating(listBox(form, "ListBox12")->Item(line).toStdString()); }
}  // namespace

int humanPlayerLine(int selected, int previousSameColour, int previousOtherColour, int ratingLines) {
    int line = selected >= 0 ? selected : previousSameColour;
    if (line == 0) line = previousOtherColour;
    return line > 0 && line < ratingLines ? line : -1;
}

// The cut counts UTF-8 bytes, not letters: of nineteen "é", at two bytes each, nine remain (18
// bytes), because a tenth would need 20. A "\r\n" pair becomes two blanks.
QString fittedPlayerName(const QString& typed) {
    QString name = typed;
    name.replace(QChar('\r'), QChar(' ')).replace(QChar('\n'), QChar(' '));
    return QString::fromStdString(fitNameField(name.toStdString()));
}

void Nouveau2Click(TForm1* form, TObject*) {
    // The stop is requested before anything else, so that a search still under way is told to end
    // while the dialog opens.
    stopSearch = 1;
    lastResult = noResult;
    form->control("Nouvelle_partie")->Show();
    form->control("Nouvelle_partie")->BringToFront();
    // Placing pieces ends, and its box goes with it, whether the dialog starts a game or not.
    if (positionSetupMode == 1) leaveSetUpMode(form);
    // The names go to four lists and the ratings to three, and a player has the same line number
    // in both files' lists. If either load fails the handler ends there: the dialog is already
    // open, but the two panels and ListBox1 are left as they were.
    if (!loadPlayerListBoxes(form, playersFileName, {"ListBox8", "ListBox9", "ListBox10", "ListBox11"})) return;
    if (!loadPlayerListBoxes(form, ratingsFileName, {"ListBox12", "ListBox13", "ListBox14"})) return;
    form->control("Panel13")->Hide();
    form->control("Panel14")->Hide();
    form->ListBox1->Clear();
}

void BitBtn15Click(TForm1* form, TObject* sender) {
    startAgainstComputer(form, sender);
    ratedMatch = 0;
    form->item("Arretrflexionparclicsouris1")->setChecked(true);
    form->item("Humaincontrehumain1")->setChecked(false);
    form->item("Ordinateurcontreordinateur1")->setChecked(false);
    const QString human = fittedPlayerName(edit(form, "Joueur0")->Text());
    // The radio buttons give the computer's colour, not the human's. When checked, the human is
    // White and so comes first in showPlayers.
    if (radioChecked(form, "Solvagen_noir")) {
        showPlayers(form, human, computerPlayerName);
        computerTakesBlack(form);
        // The engine's second name as the human's: the computer plays both sides.
        if (form->panel("N3D")->Caption() == QString(computerPlayerName) + nameSuffix &&
            form->panel("B3D")->Caption() == QString(secondComputerName) + nameSuffix)
            form->item("Ordinateurcontreordinateur1")->setChecked(true);
        return;
    }
    showPlayers(form, computerPlayerName, human);
    computerTakesWhite(form, sender);
}

// An empty name is refused before anything is touched, so the dialog stays open and the current
// game goes on.
void BitBtn16Click(TForm1* form, TObject* sender) {
    const QString typed = edit(form, "Joueur1")->Text();
    if (typed.isEmpty()) return;
    const int previousWhite = whitePlayerIndex, previousBlack = blackPlayerIndex;

    startAgainstComputer(form, sender);
    form->item("Humaincontrehumain1")->setChecked(false);
    form->item("Ordinateurcontreordinateur1")->setChecked(false);
    ratedMatch = 1;
    TMenuItem* stopOnClick = form->item("Arretrflexionparclicsouris1");
    stopOnClick->setChecked(false);
    stopOnClick->setEnabled(false);  // the end of the game enables it again

    const QString human = fittedPlayerName(typed);
    const int selected = listBox(form, "ListBox9")->ItemIndex();
    const int ratingLines = listBox(form, "ListBox12")->Count();
    const bool unknown = typed == unknownPlayerName;
    if (radioChecked(form, "Solvagen_noir1")) {
        blackPlayerIndex = 0;
        whitePlayerIndex = humanPlayerLine(selected, previousWhite, previousBlack, ratingLines);
        showPlayers(form, human, computerPlayerName);
        // The condition groups as (unknown or negative line), then the choice. The list is
        // therefore read only for a real line, and the name Inconnu gets 1500 even with a line
        // selected.
        whiteRating = unknown || whitePlayerIndex < 0 ? unknownPlayerRating : ratingOfLine(form, whitePlayerIndex);
        blackRating = ratingOfLine(form, 0);
        computerTakesBlack(form);
        // The computer's own name typed for the human: it plays both sides and nothing is rated.
        const QString computerShown = QString(computerPlayerName) + nameSuffix;
        if (form->panel("N3D")->Caption() == computerShown && form->panel("B3D")->Caption() == computerShown) {
            form->item("Ordinateurcontreordinateur1")->setChecked(true);
            ratedMatch = 0;
            stopOnClick->setChecked(true);
        }
        return;
    }
    whitePlayerIndex = 0;
    // The mirror of the other branch: the human is Black now, so the previous Black line is the
    // same-colour one and goes first.
    blackPlayerIndex = humanPlayerLine(selected, previousBlack, previousWhite, ratingLines);
    showPlayers(form, computerPlayerName, human);
    blackRating = unknown || blackPlayerIndex < 0 ? unknownPlayerRating : ratingOfLine(form, blackPlayerIndex);
    whiteRating = ratingOfLine(form, 0);
    // This comes last because it hands the computer the first move: names, lines and ratings must
    // all be in place by then.
    computerTakesWhite(form, sender);
}

// All refusals come before the first change, so a refused start leaves the current game alone. The
// fitted names are compared, so two long names that differ only beyond the 19 bytes kept count as
// equal.
void BitBtn17Click(TForm1* form, TObject* sender) {
    const QString white = fittedPlayerName(edit(form, "Joueur2")->Text());
    const QString black = fittedPlayerName(edit(form, "Joueur3")->Text());
    // Line 0 is the computer's; no selection is allowed.
    if (white.isEmpty() || black.isEmpty() || white == black || listBox(form, "ListBox10")->ItemIndex() == 0 ||
        listBox(form, "ListBox11")->ItemIndex() == 0)
        return;
    hideDialog(form);
    hideLastGamesPanels(form);
    form->item("Humaincontrehumain1")->setChecked(true);
    form->item("Ordinateurcontreordinateur1")->setChecked(false);
    againstComputer = 0;
    ratedMatch = 0;
    form->item("Arretrflexionparclicsouris1")->setChecked(true);
    remplir(form, sender);
    Horlogeszro1Click(form, sender);
    showPlayers(form, white, black);
    // Neither player is the computer, so the colour flag is recorded just as it stands.
    recordPlayers(computerIsBlack);
}

void ListBox8Click(TForm1* form, TObject*) {
    takeSelectedName(form, "ListBox8", "Joueur0");
}
void ListBox9Click(TForm1* form, TObject*) {
    takeSelectedName(form, "ListBox9", "Joueur1");
}
void ListBox10Click(TForm1* form, TObject*) {
    takeSelectedName(form, "ListBox10", "Joueur2");
}
void ListBox11Click(TForm1* form, TObject*) {
    takeSelectedName(form, "ListBox11", "Joueur3");
}

void Annule_nouveauClick(TForm1* form, TObject*) {
    hideDialog(form);
}
// Unlike Annule_nouveauClick, this cancel also has the board redrawn, as does BitBtn19Click on the
// page for two people.
void BitBtn18Click(TForm1* form, TObject* sender) {
    hideDialog(form);
    placer_pions(form, sender);
}
void BitBtn19Click(TForm1* form, TObject* sender) {
    hideDialog(form);
    placer_pions(form, sender);
}

// The edits are filled afresh at each opening, so text left by a cancelled change never comes
// back.
void Changerlesnoms1Click(TForm1* form, TObject*) {
    edit(form, "Edit2")->setText(form->label("Nom_blanc")->Caption());
    edit(form, "Edit3")->setText(form->label("Nom_noir")->Caption());
    form->control("Joueurs")->Show();
    form->control("Joueurs")->BringToFront();
}

void OKjoueurClick(TForm1* form, TObject*) {
    form->control("Joueurs")->Hide();
    const QString white = fittedPlayerName(edit(form, "Edit2")->Text());
    const QString black = fittedPlayerName(edit(form, "Edit3")->Text());
    showPlayers(form, white, black);
    // Only the entry of the ply shown takes the new names; entries stored from now on carry them.
    if (moveNumber >= 0 && moveNumber < gameRecordEntryCount) {
        // The fields are written directly and not through recordPlayers, which would also
        // overwrite the entry's computer colour; a change of names must not touch it.
        storeNameField(gameRecordArea[moveNumber].whiteName, whiteName);
        storeNameField(gameRecordArea[moveNumber].blackName, blackName);
    }
}

void Cancel_joueursClick(TForm1* form, TObject*) {
    form->control("Joueurs")->Hide();
}

// The strings given here are the only link between a control and the handlers that look it up with
// find or control. Renaming one means changing each lookup too, and the compiler will not notice a
// mismatch. The pages and outer panels must exist before this runs.
void buildNewGamePanels(TForm1* f) {
    f->item("Nouveau2")->setShortCut("Ctrl+N");
    auto* dialog = f->find<TPageControl>("Nouvelle_partie");
    // Black is checked at the start, so unless the user changes it the human gets White and the
    // first move.
    auto colourChoice = [f](TControl* page, const char* group, const char* white, const char* black) {
        auto* box = makeControl<TGroupBox>(f, page, group, 8, 8, 160, 72, "Couleur de Corthel");
        makeControl<TRadioButton>(f, box, white, 12, 20, 120, 20, "blanc");
        makeControl<TRadioButton>(f, box, black, 12, 44, 120, 20, "noir")->setChecked(true);
    };
    auto buttons = [f](TControl* page, const char* ok, void (*okHandler)(TForm1*, TObject*), const char* cancel,
                       void (*cancelHandler)(TForm1*, TObject*)) {
        bind(makeControl<TBitBtn>(f, page, ok, 60, 280, 90, 25, "OK"), okHandler);
        bind(makeControl<TBitBtn>(f, page, cancel, 220, 280, 90, 25, "Annuler"), cancelHandler);
    };

    TTabSheet* training = f->find<TTabSheet>("Entrainement");
    colourChoice(training, "Choixcouleur1", "Solvagen_blanc", "Solvagen_noir");
    makeControl<TLabel>(f, training, "Label15", 180, 8, 180, 18, "Joueur :");
    makeControl<TEdit>(f, training, "Joueur0", 180, 28, 185, 22)->setText("Mister X");
    bind(makeControl<TListBox>(f, training, "ListBox8", 180, 56, 185, 214), ListBox8Click);
    buttons(training, "BitBtn15", BitBtn15Click, "Annule_nouveau", Annule_nouveauClick);

    TTabSheet* match = f->find<TTabSheet>("Match1");
    colourChoice(match, "RadioGroup2", "Solvagen_blanc1", "Solvagen_noir1");
    // The helper gives the same caption to every group it makes, so the match page replaces it
    // afterwards.
    f->find<TGroupBox>("RadioGroup2")->setCaption("Couleur de Solvagen");
    bind(makeControl<TButton>(f, match, "RamenerSolvagen", 8, 92, 160, 25, QString::fromUtf8("Ramener Solvagen à 2050")),
         RamenerSolvagenClick);
    makeControl<TEdit>(f, match, "Joueur1", 180, 28, 185, 22)->setText("Mister X");
    bind(makeControl<TListBox>(f, match, "ListBox9", 180, 56, 130, 214), ListBox9Click);
    makeControl<TListBox>(f, match, "ListBox14", 312, 56, 53, 214);
    buttons(match, "BitBtn16", BitBtn16Click, "BitBtn18", BitBtn18Click);

    TTabSheet* people = f->find<TTabSheet>("Humain");
    makeControl<TLabel>(f, people, "Label16", 8, 8, 170, 18, "Joueur blanc :");
    makeControl<TLabel>(f, people, "Label17", 190, 8, 170, 18, "Joueur noir :");
    makeControl<TEdit>(f, people, "Joueur2", 8, 28, 170, 22);
    makeControl<TEdit>(f, people, "Joueur3", 190, 28, 170, 22);
    bind(makeControl<TListBox>(f, people, "ListBox10", 8, 56, 120, 214), ListBox10Click);
    // This list serves the rated match as well: BitBtn16Click counts its lines and ratingOfLine
    // reads from it, although it sits on the page for two people.
    makeControl<TListBox>(f, people, "ListBox12", 130, 56, 48, 214);
    bind(makeControl<TListBox>(f, people, "ListBox11", 190, 56, 120, 214), ListBox11Click);
    makeControl<TListBox>(f, people, "ListBox13", 312, 56, 48, 214);
    buttons(people, "BitBtn17", BitBtn17Click, "BitBtn19", BitBtn19Click);

    // The match page shows first until the user picks another.
    dialog->setActivePage(match);

    TControl* newPlayer = f->control("Nouveau_joueur");
    makeControl<TLabel>(f, newPlayer, "Label19", 16, 20, 150, 18, "Nom du joueur :");
    makeControl<TEdit>(f, newPlayer, "Joueur", 170, 16, 210, 22);
    auto* capital = makeControl<TGroupBox>(f, newPlayer, "RadioGroup3", 16, 56, 369, 110, "Capital points");
    makeControl<TRadioButton>(f, capital, "K1600", 12, 22, 350, 22,
                       QString::fromUtf8("1600 (l'ordinateur vous laisse le double de son temps)"));
    makeControl<TRadioButton>(f, capital, "K1700", 12, 50, 350, 22,
                       QString::fromUtf8("1700 (l'ordinateur vous laisse voir sa réflexion)"));
    makeControl<TRadioButton>(f, capital, "K1800", 12, 78, 350, 22,
                       QString::fromUtf8("1800 (l'ordinateur ne fait pas de cadeau)"))
        ->setChecked(true);
    // Handler names on these two panels do not follow the control names: BitBtn22 runs
    // BitBtn7Click, ListBox15 runs ListBox7Click and BitBtn21 runs BitBtn12Click. Go by the
    // binding when looking for what a button does.
    bind(makeControl<TBitBtn>(f, newPlayer, "BitBtn22", 90, 340, 90, 25, "OK"), BitBtn7Click);
    bind(makeControl<TBitBtn>(f, newPlayer, "BitBtn23", 220, 340, 90, 25, "Annuler"), OClick);

    TControl* erase = f->control("Efface_j");
    makeControl<TLabel>(f, erase, "Label18", 16, 20, 150, 18, QString::fromUtf8("Joueur à effacer :"));
    makeControl<TEdit>(f, erase, "joueur_efface", 170, 16, 210, 22);
    bind(makeControl<TListBox>(f, erase, "ListBox15", 16, 50, 364, 276), ListBox7Click);
    bind(makeControl<TBitBtn>(f, erase, "BitBtn20", 90, 340, 90, 25, "OK"), BitBtn20Click);
    bind(makeControl<TBitBtn>(f, erase, "BitBtn21", 220, 340, 90, 25, "Annuler"), BitBtn12Click);

    bind(f->find<TBitBtn>("OKjoueur"), OKjoueurClick);
    bind(f->find<TBitBtn>("Cancel_joueurs"), Cancel_joueursClick);
}
