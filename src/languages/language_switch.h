#pragma once
// Language switching: the six language-button handlers (introduction buttons and language menu
// items), the six menu handlers, and the texts they write besides the caption table. The
// handlers themselves are declared in game/handlers.h; the activation of the main window
// (FormActivate) applies languageCode through them.
#include <QString>

class TForm1;

// The language items in the order texts chosen at the point of use test them (languageCode order).
inline constexpr const char* languageMenuItems[6] = {"Franais1", "English1", "Nederlands1",
                                                     "Portugues1", "Espanol1", "Italiano1"};

// The about panel's title and two theme names; while the introduction shows, its title, two
// theme names and the nine theme-button glyphs. False when a glyph could not be read: the
// file error has been shown (once for the same file) and the caller stops.
bool setLanguageScreenCaptions(TForm1* form);

// The language-button handler of a language (0 French .. 5 Italian), and its menu handler.
void chooseLanguage(TForm1* form, int language);
void applyLanguageMenu(TForm1* form, int language);

// Texts the language buttons write, for the introduction and the display menu.
QString gameTitle(int language);
QString garonneThemeName(int language);
// The about panel's and the introduction's version text (French outside 0..5).
QString versionText(int language);
