#pragma once
// The new-game dialog Nouvelle_partie (training, rated match, two people) and the players' names
// panel Joueurs. Nouveau2Click and Changerlesnoms1Click are declared with the other handlers.
#include <QString>

#include "game/handlers.h"

// The computer's player name, and the name that makes it play both sides of a training game.
inline constexpr const char* computerPlayerName = "Solvagen";
inline constexpr const char* secondComputerName = "Corthel";
// The name whose rating in a rated match is always the unknown player's.
inline constexpr const char* unknownPlayerName = "Inconnu";
inline constexpr int unknownPlayerRating = 1500;

// Fills the dialog pages and the players' panels of the main window and binds their handlers.
void buildNewGamePanels(TForm1* form);

// The human's line in the players and ratings lists for a rated match: the selected line; with
// none selected (negative), the line the same colour had in the previous match; a line of 0 (the
// computer's) is replaced by the line the other colour had. A result that is still the computer's
// line, or not a line of the ratings list, gives -1: the human is rated without a line, starts
// at the unknown player's rating and has no rating written back.
int humanPlayerLine(int selected, int previousSameColour, int previousOtherColour, int ratingLines);

// A typed name as the game keeps it: line breaks become blanks (a list file holds one name a
// line), then cut to the 19 bytes of a record's name field on a character boundary.
QString fittedPlayerName(const QString& typed);

void BitBtn15Click(TForm1* form, TObject* sender);  // starts a training game
void BitBtn16Click(TForm1* form, TObject* sender);  // starts a rated match
void BitBtn17Click(TForm1* form, TObject* sender);  // starts a game between two people
void ListBox8Click(TForm1* form, TObject* sender);
void ListBox9Click(TForm1* form, TObject* sender);
void ListBox10Click(TForm1* form, TObject* sender);
void ListBox11Click(TForm1* form, TObject* sender);
void Annule_nouveauClick(TForm1* form, TObject* sender);
void BitBtn18Click(TForm1* form, TObject* sender);
void BitBtn19Click(TForm1* form, TObject* sender);
void OKjoueurClick(TForm1* form, TObject* sender);  // renames the players of the current game
void Cancel_joueursClick(TForm1* form, TObject* sender);
