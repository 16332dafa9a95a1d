#pragma once
// The players and ratings lists: "joueurs.dat" (names) and "points.dat" (ratings), one player a
// line in the same order, line 0 the computer. New player, delete a player, and the reset of
// the computer's rating. Match21Click and Effacerunjoueur1Click are declared with the others.
#include <QString>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/handlers.h"

inline constexpr const char* playersFileName = "joueurs.dat";
inline constexpr const char* ratingsFileName = "points.dat";
inline constexpr const char* resetComputerRatingText = "2050";
inline constexpr const char* playersOutOfStepText =
    "Les fichiers joueurs.dat et points.dat n'ont pas le même nombre de lignes : aucun joueur ajouté";

// How a list file is written (through a temporary file renamed over the old one); tests make
// it fail.
extern std::function<bool(const std::filesystem::path&, const std::vector<std::string>&)> writePlayerList;

// Writes both lists, names first. When the ratings cannot be written the names file gets its
// old lines back, so the two files never fall out of step; every failure is shown in the error
// box. True when both were written.
bool savePlayerLists(const std::vector<std::string>& names, const std::vector<std::string>& ratings,
                     const std::vector<std::string>& oldNames);

// Loads a list file into the list boxes named; a file that cannot be read is shown in the error
// box and leaves them as they were. True when it was read.
bool loadPlayerListBoxes(TForm1* form, const char* fileName, std::initializer_list<const char*> lists);

// The dialog's lists (names in ListBox8 to ListBox11 and ListBox15, ratings in ListBox12 to
// ListBox14) take the lists as the files now hold them, so that every line number chosen
// afterwards is a line of the files.
void showPlayerLists(TForm1* form, const std::vector<std::string>& names, const std::vector<std::string>& ratings);

// Shows the names in force (whiteName, blackName) beside the 2D board and on the 3D board's
// panels, there followed by panelSuffix.
void showPlayerNames(TForm1* form, const QString& panelSuffix = {});

void BitBtn7Click(TForm1* form, TObject* sender);  // adds a player
void OClick(TForm1* form, TObject* sender);        // cancels the new player
void ListBox7Click(TForm1* form, TObject* sender);
void BitBtn20Click(TForm1* form, TObject* sender);  // deletes a player
void BitBtn12Click(TForm1* form, TObject* sender);  // cancels the deletion
void RamenerSolvagenClick(TForm1* form, TObject* sender);
