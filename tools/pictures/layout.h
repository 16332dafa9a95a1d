#pragma once
// What the picture generator writes and where: shared by the generator and its test.

#include <array>
#include <string>
#include <vector>

#include "boardview/square3d.h"

namespace pictures {

// Size of every square picture of a row of places (row 0 holds places 1 to 5). The box starts
// at the place and holds the square with its piece; boxes of one row never meet, and where
// boxes of two rows touch there is only board, so a picture drawn alone never cuts into a
// neighbour's piece.
inline constexpr std::array<int, 10> cellWidth = {42, 43, 44, 46, 47, 48, 49, 51, 52, 54};
inline constexpr std::array<int, 10> cellHeight = {35, 35, 36, 39, 41, 43, 45, 47, 50, 53};

inline int placeRow(int place) { return (place - 1) / 5; }
// Column 0..9 of a place on the 10 by 10 grid, row 0 at the far side.
inline int placeColumn(int place) {
  int r = placeRow(place), i = (place - 1) % 5;
  return r % 2 == 0 ? 2 * i + 1 : 2 * i;
}

inline constexpr int pieceCodes = 5;  // 0 empty, 1 white man, 2 white king, 3 black man, 4 black king
inline constexpr const char* setPrefix[pieceCodes] = {"pv", "pb", "db", "pn", "dn"};

// Picture sets: folder and digit T; Classique and Nuit share set 1.
inline constexpr int setDigits[7] = {1, 3, 4, 5, 6, 7, 8};
inline std::string setFolder(int t) { return "Images" + std::to_string(t) + "d"; }
inline std::string squareFile(int t, int code, int place) {
  return std::string(setPrefix[code]) + std::to_string(t) + "_" + std::to_string(place) + ".bmp";
}
inline std::string backgroundFile(int theme) { return "damier" + std::to_string(theme) + "d.bmp"; }
// The set shown by theme 1..8.
inline int themeSet(int theme) { return theme == 2 ? 1 : theme; }

inline constexpr int flatSize = 50;    // 2D board pictures
inline constexpr int pickerSize = 48;  // set-up pickers
inline constexpr int miniWidth = 160, miniHeight = 106;  // introduction theme buttons
inline constexpr int aboutWidth = 120, aboutHeight = 120;  // Image10 of the about panel

struct FlatFile {
  const char* name;
  int width, height;
};
// In Images1d. Names keep their exact spelling.
inline const std::vector<FlatFile>& images1dFlatFiles() {
  static const std::vector<FlatFile> files = {
      {"1pba.BMP", flatSize, flatSize},   {"1pna.bmp", flatSize, flatSize},
      {"1dba.bmp", flatSize, flatSize},   {"1dna.bmp", flatSize, flatSize},
      {"1pva.bmp", flatSize, flatSize},   {"1cache.BMP", flatSize, flatSize},
      {"b48.Bmp", pickerSize, pickerSize}, {"bd48.Bmp", pickerSize, pickerSize},
      {"n48.Bmp", pickerSize, pickerSize}, {"nd48.Bmp", pickerSize, pickerSize},
      {"v48.Bmp", pickerSize, pickerSize},
  };
  return files;
}
// In the program folder: theme buttons in the order of themes 1..8, then the 2D board.
inline constexpr const char* miniFiles[9] = {
    "miniclassicd.bmp", "mininuitd.bmp", "minimarbred.bmp", "minicopad.bmp", "miniverred.bmp",
    "minifeud.bmp",     "miniluxed.bmp", "minigaletsd.bmp", "mini2dd.bmp"};
inline constexpr const char* aboutFile = "apropos.bmp";

}  // namespace pictures
