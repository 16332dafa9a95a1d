#pragma once
// What the user sees, written out: the game as text (the format the text import reads back, and
// with the comment-file type the comment text of a lesson), the 3D board picture as a bitmap and
// the search information list as "Bestmove.txt".
#include <string>
#include <vector>

#include "game/handlers.h"

inline constexpr const char* textGameTag = "Solvagen144";
inline constexpr const char* textFileFilter = "Fichiers texte (*.txt)|*.TXT|Fichiers commentaires (*.damt)|*.DAMT";
inline constexpr const char* pictureFileFilter = "Picture (*.bmp)|*.BMP| ";
inline constexpr const char* bestMoveFileName = "Bestmove.txt";

// The header line: "White-Black " with no result, else "White-Black  2-0", "  1-1" or "  0-2"
// (lastResult 2, 1, 0). Without its line end.
std::string textGameHeader(const std::string& white, const std::string& black, int result);

// The number of listing lines that hold complete moves up to the shown ply: moveNumber / 2,
// never more than the listing has.
int completeListingLines(int moveNumber, int listingCount);

// The whole text file: header, tag line, then the complete moves' listing lines four to a line,
// each followed by two blanks; every line ends with CR LF.
std::string textGameFile(const std::string& white, const std::string& black, int result,
                         const std::vector<std::string>& listing, int moveNumber);

// The lines of ListBox1 and the captions of the name labels, as the exports take them.
std::vector<std::string> shownListing(TForm1* form);
std::string shownWhiteName(TForm1* form);
std::string shownBlackName(TForm1* form);
