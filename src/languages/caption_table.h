#pragma once
// The fixed texts of the main window, the two opening-line editors and the analysis window in
// the six interface languages, and the six setters that write one language into all of them.
#include <array>
#include <span>

// Columns of the table, in the order of languageCode.
enum CaptionLanguage : int { French, English, Dutch, Portuguese, Spanish, Italian };
inline constexpr int captionLanguageCount = 6;

// The window a row writes into.
enum class CaptionWindow { Form1, Form2, Form3, Form4 };
// A menu item's caption, or a control's (a window's own caption when the row names no component).
enum class CaptionKind { MenuItem, Control };

struct CaptionRow {
    CaptionWindow window;
    const char* component;  // nullptr: the window's own caption
    CaptionKind kind;
    std::array<const char*, captionLanguageCount> text;  // UTF-8; may be empty
};

// Every row, each target once.
std::span<const CaptionRow> captionTable();

// Writes column `language` of the table into every target that exists, then translates the three
// set-up state panels when they hold a state text of another language.
void setCaptions(int language);

void setCaptionsFrench();
void setCaptionsEnglish();
void setCaptionsDutch();
void setCaptionsPortuguese();
void setCaptionsSpanish();
void setCaptionsItalian();
