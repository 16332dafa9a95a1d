/*
 * Runs the two opening-line editors: builds their controls, checks a typed line by playing it out
 * from the start position, keeps the list sorted, and closes the editors by saving or cancelling.
 * The shared code works on a colour, and small lookups turn a colour into its form or list and
 * back. Added and deleted lines change just the list box until a save, and a cancel reloads the
 * working lines over them. BitBtn1Click and BitBtn2Click are overloaded on the form type: the
 * Form2 and Form3 versions do the editor's part and then call the TForm1 version to close both
 * editors.
 */
#include "game/opening_editors.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/movegen.h"
#include "engine/moves_on_squares.h"
#include "engine/openings.h"
#include "game/game_state.h"
#include "game/gamefile.h"
#include "game/handlers.h"
#include "game/main_window.h"
#include "game/opening_libraries.h"
#include "game/record.h"

namespace {
TEdit* lineEdit(TForm* editor) { return editor->find<TEdit>("Nouvelle_Ouverture"); }

// Two captures may share their squares and take different pieces, so every reading of a move
// is followed until one carries the whole line; the budget bounds a pathological text.
struct LineReplay {
    // The replay has its own work space, so the lists of a search under way are not disturbed.
    MoveGenerationScratch scratch;
    // This is a reference: the vector of moves must outlive the replay.
    const std::vector<OpeningLineMove>& line;
    int furthest = 0;  // moves played on the longest reading
    // One budget serves the whole replay, not each depth. Once it is spent the line counts as not
    // playable, with furthest as reached so far.
    int budget = 20000;

    // Tries to play the line from move k on, depth first, with k moves already played. For a
    // three-move line whose last move fails on every reading, furthest ends at 2 and the caller
    // reports move 3.
    bool from(const std::uint8_t (&squares)[51], Side side, int k) {
        furthest = std::max(furthest, k);
        if (k == int(line.size())) return true;
        if (--budget < 0) return false;
        // The moves are held in a local vector because the deeper calls use the same scratch while
        // this loop is still running.
        const std::vector<Move> moves = scratch.moves(squares, side, line[k].from, line[k].to);
        // Positions already followed at this depth. Two captures that leave the same squares have
        // the same continuation, so following the second would only spend budget.
        std::vector<std::vector<std::uint8_t>> tried;
        for (const Move& m : moves) {
            std::uint8_t next[51];
            std::memcpy(next, squares, sizeof next);
            playOnSquares(next, m);
            std::vector<std::uint8_t> key(next, next + 51);
            if (std::find(tried.begin(), tried.end(), key) != tried.end()) continue;
            tried.push_back(std::move(key));
            if (from(next, side == White ? Black : White, k + 1)) return true;
        }
        return false;
    }
};

void showMainWindow(TForm1* form) {
    for (const char* n : {"Panel6", "Panel7", "ListBox1", "ListBox2", "Onglet", "Joue"}) form->control(n)->Show();
    for (const char* n : {"Fichier1", "Edition1", "Affichage1", "Joueurs1", "Niveau1", "Ouvertures1", "Analyse2",
                          "Apprentissage1", "Options1"})
        form->item(n)->setVisible(true);
    form->item("XSpecial1")->setEnabled(true);
}

// The file dialog belongs to the main form, so its fields are all set here before it opens,
// including the extension cleared of any earlier value. Leaving the dialog without a choice skips
// the save, but the editor closes all the same.
void saveFromEditor(TForm* editor, Side colour) {
    editor->find<TGroupBox>("Fiche_Ouvertures")->Hide();
    TSaveDialog& dialog = *Form1->SaveDialog1;
    dialog.FileName = "*.ovv";
    dialog.Filter = openingLibraryFilter;
    dialog.DefaultExt.clear();
    dialog.InitialDir = programFile(openingLibraryFolder);
    if (dialog.Execute()) saveOpeningLibrary(Form1, libraryMarker(std::filesystem::path(dialog.FileName.toStdString())), colour);
    BitBtn1Click(Form1, nullptr);
    showMainWindow(Form1);
    editor->Hide();
}

void cancelEditor(TForm* editor, Side colour) {
    // Unsaved additions and deletions are lost.
    loadWorkingLines(colour);
    // The argument's type selects the TForm1 version, which redraws the board and hides both
    // editors.
    BitBtn2Click(Form1, nullptr);
    showMainWindow(Form1);
    editor->Hide();
}

void openEditor(TForm1* form, Side colour) {
    Nouvelle_ouv(form);
    TForm* editor = openingEditor(colour);
    // Saving hides this group box, so it has to be shown again at each opening. If the working
    // lines cannot be loaded, the editor itself is not shown.
    editor->find<TGroupBox>("Fiche_Ouvertures")->Show();
    if (!loadWorkingLines(colour)) return;
    editor->ShowMaximized();
}
}  // namespace

TListBox* buildOpeningEditor(TForm* editor, Side colour) {
    editor->setCaption(colour == White ? "White" : "Black");
    editor->setClientSize(640, 480);
    auto* box = makeControl<TGroupBox>(editor, editor, "Fiche_Ouvertures", 8, 8, 624, 464,
                                colour == White ? "Ouvertures (Blancs)" : "Ouvertures (Noirs)");
    makeControl<TEdit>(editor, box, "Nouvelle_Ouverture", 12, 20, 600, 22)->setText("Nouvelle_Ouverture");
    auto* list = makeControl<TListBox>(editor, box, "Liste_Ouvertures", 12, 48, 600, 370);
    // These three handlers take any TForm and find the colour from the captured pointer, so both
    // editors share them.
    list->OnClick = [editor](TObject* s) { Liste_OuverturesClick(editor, s); };
    auto* add = makeControl<TButton>(editor, box, "Valide_Ouverture", 12, 428, 100, 25, "Ajouter");
    add->setHint(QString::fromUtf8("Ajouter l'ouverture ci-dessus dans la liste ci-dessous"));
    add->OnClick = [editor](TObject* s) { Valide_OuvertureClick(editor, s); };
    auto* erase = makeControl<TButton>(editor, box, "Effacer", 120, 428, 100, 25, "Effacer");
    erase->setHint(QString::fromUtf8("Effacer l'ouverture ci-dessus (et la même dessous)"));
    erase->OnClick = [editor](TObject* s) { EffacerClick(editor, s); };
    auto* save = makeControl<TBitBtn>(editor, box, "BitBtn1", 386, 428, 90, 25, "Enregistrer");
    auto* cancel = makeControl<TBitBtn>(editor, box, "BitBtn2", 484, 428, 90, 25, "Annuler");
    // Save and cancel need the exact form type to pick their overload, which a TForm pointer
    // cannot give. Form2 and Form3 are read at the click, so they need not be set yet while the
    // editor is being built.
    if (colour == White) {
        save->OnClick = [](TObject* s) { BitBtn1Click(Form2, s); };
        cancel->OnClick = [](TObject* s) { BitBtn2Click(Form2, s); };
    } else {
        save->OnClick = [](TObject* s) { BitBtn1Click(Form3, s); };
        cancel->OnClick = [](TObject* s) { BitBtn2Click(Form3, s); };
    }
    makeControl<TBitBtn>(editor, box, "BitBtn3", 228, 428, 150, 25, "Construire et enregistrer")->Hide();
    return list;
}

// Any form other than Form3 counts as White.
Side editorColour(const TForm* editor) { return editor == static_cast<const TForm*>(Form3) ? Black : White; }

// The casts give both branches one type; TForm2 and TForm3 pointers have none in common for the
// conditional.
TForm* openingEditor(Side colour) { return colour == White ? static_cast<TForm*>(Form2) : static_cast<TForm*>(Form3); }

TListBox* openingList(Side colour) { return colour == White ? Form2->Liste_Ouvertures : Form3->Liste_Ouvertures; }

std::string offeredOpeningLine() {
    std::string text;
    // Entry 0 is the start position, so moves begin at entry 1, and an entry with from 0 ends the
    // line. Each move takes six characters for squares of up to two digits: 32-28 then 7-11 gives
    // "32-28  7-11 ".
    for (int i = 1; i <= moveNumber && i <= maxOfferedPlies && i < gameRecordEntryCount && gameRecordArea[i].from != 0;
         ++i) {
        char move[16];
        std::snprintf(move, sizeof move, "%2d-%2d ", gameRecordArea[i].from, gameRecordArea[i].to);
        text += move;
    }
    return text;
}

void Nouvelle_ouv(TForm1*) {
    const QString line = QString::fromStdString(offeredOpeningLine());
    for (Side colour : {White, Black}) lineEdit(openingEditor(colour))->setText(line);
}

// The tests run from cheap to costly: characters, blank text, no moves read, too many moves, then
// the replay. A text without moves comes back with badMove 0, which openingLineRefusal tells apart
// from a move that cannot be played.
OpeningLineCheck checkOpeningLine(std::string_view text) {
    OpeningLineCheck result;
    // The lookup reads any character as part of a square; only the line's own are let in.
    if (const std::size_t bad = text.find_first_not_of("0123456789 -x"); bad != std::string_view::npos) {
        result.badCharacter = text[bad];
        return result;
    }
    if (text.find_first_not_of(' ') == std::string_view::npos) return result;
    std::vector<OpeningLineMove> moves;
    readOpeningLine(text, [&](int, const OpeningLineMove& m) {
        moves.push_back(m);
        return true;
    });
    if (moves.empty()) return result;
    // The limit also bounds the recursion of the replay, which goes one call deeper for each move.
    // A line of 250 moves is reported as failing at move 201.
    if (int(moves.size()) > maxOpeningLinePlies) {
        result.badMove = maxOpeningLinePlies + 1;
        return result;
    }
    std::uint8_t start[51];
    start[0] = OffBoard;
    // Black men stand on 1 to 20, White men on 31 to 50, and 21 to 30 are empty. Filling a local
    // board leaves the one in play untouched.
    for (int s = 1; s <= 50; ++s) start[s] = s <= 20 ? BlackMan : (s >= 31 ? WhiteMan : Empty);
    LineReplay replay{{}, moves};
    result.legal = replay.from(start, White, 0);
    // furthest counts the moves played, so the next one is at fault. For "32-28 32-28" the first
    // move is played, the second is not possible for Black, and badMove becomes 2.
    if (!result.legal) result.badMove = replay.furthest + 1;
    return result;
}

// Meant for a failed check only: a legal result has both fields at zero and would get the text
// about a line without moves.
QString openingLineRefusal(const OpeningLineCheck& check) {
    if (check.badCharacter) {
        // A byte of a longer UTF-8 character is not shown on its own.
        const bool printable = check.badCharacter > ' ' && check.badCharacter < 127;
        return QString::fromUtf8("Ouverture refusée : le caractère « %1 » n'a pas sa place dans une ligne")
            .arg(printable ? QString(QChar(check.badCharacter)) : QString("?"));
    }
    if (check.badMove == 0) return QString::fromUtf8("Ouverture refusée : la ligne ne contient aucun coup");
    return QString::fromUtf8("Ouverture refusée : le coup %1 n'est pas jouable depuis la position de départ")
        .arg(check.badMove);
}

// The comparison must stay the same as in addSortedLine, which relies on this order to find its
// place.
void sortOpeningLines(QStringList& lines) {
    std::stable_sort(lines.begin(), lines.end(),
                     [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
}

// The line goes before the first one that is greater, hence after any equal ones, or at the end if
// there is none. Adding "31-27" to "31-26", "32-28" returns 1; an empty list returns 0.
int addSortedLine(TListBox& list, const QString& line) {
    int at = list.Count();
    for (int i = 0; i < list.Count(); ++i)
        if (QString::compare(line, list.Item(i), Qt::CaseInsensitive) < 0) {
            at = i;
            break;
        }
    list.Insert(at, line);
    return at;
}

void Valide_OuvertureClick(TForm* editor, TObject*) {
    const QString line = lineEdit(editor)->Text();
    const OpeningLineCheck check = checkOpeningLine(line.toStdString());
    if (!check.legal) {
        showError(openingLineRefusal(check).toStdString());
        return;
    }
    TListBox* list = openingList(editorColour(editor));
    // The new line is selected, so an immediate EffacerClick takes it out again.
    list->setItemIndex(addSortedLine(*list, line));
}

void EffacerClick(TForm* editor, TObject*) {
    lineEdit(editor)->setText("");
    TListBox* list = openingList(editorColour(editor));
    // The line deleted is the selected one, whatever the edit held. With nothing selected, only
    // the edit is cleared.
    const int selected = list->ItemIndex();
    if (selected >= 0 && selected < list->Count()) list->Delete(selected);
}

void Liste_OuverturesClick(TForm* editor, TObject*) {
    TListBox* list = openingList(editorColour(editor));
    const int selected = list->ItemIndex();
    if (selected >= 0 && selected < list->Count()) lineEdit(editor)->setText(list->Item(selected));
}

void BitBtn1Click(TForm2* editor, TObject*) {
    saveFromEditor(editor, White);
}
void BitBtn1Click(TForm3* editor, TObject*) {
    saveFromEditor(editor, Black);
}
void BitBtn2Click(TForm2* editor, TObject*) {
    cancelEditor(editor, White);
}
void BitBtn2Click(TForm3* editor, TObject*) {
    cancelEditor(editor, Black);
}

// Both editors are hidden, so the callers need not say which one was open.
void BitBtn1Click(TForm1*, TObject*) {
    // Every path is built from the program folder: there is no working folder to go back to.
    Form2->Hide();
    Form3->Hide();
}

void BitBtn2Click(TForm1* form, TObject* sender) {
    placer_pions(form, sender);
    Form2->Hide();
    Form3->Hide();
}

void Ouverturespourlesblancs1Click(TForm1* form, TObject*) {
    openEditor(form, White);
}

void Ouverturespourlesnoirs1Click(TForm1* form, TObject*) {
    openEditor(form, Black);
}
