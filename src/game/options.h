#pragma once
// The options menu's toggles, the transposition-table sizes, the page control's allowed pages,
// the about panel and the help items. The handlers are declared in game/handlers.h.
#include <cstdint>

#include "game/handlers.h"

// One item of the size submenu: the table holds units * 1310 entries; larger tables are used
// deeper in the search (hashPlyOffset).
struct HashSizeChoice {
    const char* item;
    std::int16_t units;
    std::int8_t plyOffset;
};
inline constexpr HashSizeChoice hashSizeChoices[8] = {
    {"N0Mo1", 1, -4},   {"N07Mo1", 50, 0},  {"N15Mo1", 100, 2},  {"N3Mo1", 200, 2},
    {"N5Mo1", 350, 2},  {"N10Mo1", 700, 4}, {"N15Mo2", 1000, 6}, {"N30Mo1", 2000, 8},
};

// Unchecks the eight size items and replaces the table by one of hashUnits units (once a search
// under way has returned). False when the new table could not be had: the old one stays.
bool applyHashSize(TForm1* form, int units, int plyOffset);

// Opening lines would play moves of another game from a position set up by hand: entering the
// set-up switches them off, and "Bibliothèques actives" shows it.
void switchOpeningLinesOff(TForm1* form);

// The help file of the language whose item is checked, shown at its contents page.
void showHelpContents(TForm1* form);

void BitBtn6Click(TForm1* form, TObject* sender);
