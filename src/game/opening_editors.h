#pragma once
// The two opening-line editors: Form2 holds the lines the engine plays White from, Form3 those
// it plays Black from. A line is added, deleted, offered from the game, saved or given up here;
// the files and libraries behind the lists are in opening_libraries.h.
#include <QString>
#include <string>
#include <string_view>

#include "engine/board.h"

class TForm;
class TForm1;
class TForm2;
class TForm3;
class TListBox;
class TObject;

// The game offered as a new line stops after this many plies (21 moves of each side).
constexpr int maxOfferedPlies = 42;

// Builds an editor's group box with its edit, sorted list and buttons; returns the list.
TListBox* buildOpeningEditor(TForm* editor, Side colour);

// The colour an editor's lines are for.
Side editorColour(const TForm* editor);
TForm* openingEditor(Side colour);
TListBox* openingList(Side colour);

// The game played so far up to the shown ply, at most 42 plies, each as "%2d-%2d ".
std::string offeredOpeningLine();
// Both editors' Nouvelle_Ouverture edits take the offered line.
void Nouvelle_ouv(TForm1* form);

// Why a typed line cannot be an opening line: nothing when every move of it is legal from the
// start position in turn, else the text to show. The check runs beside a think that may be
// under way (a handler inside its message pump): the search's lists and board are left as found.
struct OpeningLineCheck {
    bool legal = false;
    int badMove = 0;         // 1-based move that is not legal; 0 when the text holds no move at all
    char badCharacter = 0;   // a character no line is written with (the first one)
};
// Far beyond the plies the lookup reads (it stops at ply 41), so a longer line is a typing slip.
constexpr int maxOpeningLinePlies = 200;
OpeningLineCheck checkOpeningLine(std::string_view text);
QString openingLineRefusal(const OpeningLineCheck& check);

// Puts the line at its alphabetical place (equal lines side by side); returns its index.
int addSortedLine(TListBox& list, const QString& line);
// The lines in the list's order.
void sortOpeningLines(QStringList& lines);

// The editors' own handlers (each editor's buttons and list).
void Valide_OuvertureClick(TForm* editor, TObject* sender);
void EffacerClick(TForm* editor, TObject* sender);
void Liste_OuverturesClick(TForm* editor, TObject* sender);
// "Enregistrer": saves a library and the editor's working file, then closes the editors.
void BitBtn1Click(TForm2* editor, TObject* sender);
void BitBtn1Click(TForm3* editor, TObject* sender);
// Cancel: the list goes back to its working file, then the editors close.
void BitBtn2Click(TForm2* editor, TObject* sender);
void BitBtn2Click(TForm3* editor, TObject* sender);
// The main window's part of leaving an editor: both editors closed and the main window's
// panels, lists and menus shown; the cancel also redraws the board.
void BitBtn1Click(TForm1* form, TObject* sender);
void BitBtn2Click(TForm1* form, TObject* sender);
