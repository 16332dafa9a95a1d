#pragma once
// Game kinds, swapping sides and leaving the program.
#include <QString>
#include <cstdint>

class TForm1;

// Swaps the computer's side and hands the turn to it: the running main loop goes on with the
// computer to move (no loop is nested). Callers do nothing after it.
void inverser_joueurs1(TForm1* form);

// The language code of the checked language item (the last checked wins, as the items are
// examined in menu order); `current` when none is checked.
std::uint8_t languageCodeFromMenu(TForm1* form, std::uint8_t current);
// The number the leading digits of a text form (after leading blanks), 0 when there are none.
std::int32_t leadingNumber(const QString& text);
// Prepares the record as a game file carries it: the minutes of Nbminutes and the language of
// the menu (maxPly goes into byte 0 of entry 0 with saveCurrentGame).
void prepareSave(TForm1* form);
