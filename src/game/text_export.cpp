/*
 * Turns the game on show into text, and saves that text, the picture in Image5 or the lines of
 * ListBox2 to disk. The text is built by functions that touch no form, while small readers fetch
 * the names and listing from the window's controls. The two handlers with a dialog share
 * SaveDialog1, so each sets its extension, name and filter before every Execute.
 */
#include "game/text_export.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/board.h"
#include "game/game_state.h"
#include "game/gamefile.h"
#include "game/ratings.h"

// Two blanks precede a result because the text import drops the digit before the result's "-" from
// Black's name only when a blank stands in front of it.
std::string textGameHeader(const std::string& white, const std::string& black, int result) {
    std::string line = white + "-" + black;
    switch (result) {
        case whiteWon: return line + "  2-0";
        case drawResult: return line + "  1-1";
        case blackWon: return line + "  0-2";
        default: return line + " ";
    }
}

// With moveNumber 7 and 10 listing lines this gives 3; with only 2 lines it gives 2. The inner max
// keeps clamp's upper bound from falling below 0.
int completeListingLines(int moveNumber, int listingCount) {
    // Only whole moves up to the shown ply: a lone White move and the moves after the position
    // shown stay out.
    return std::clamp(moveNumber / 2, 0, std::max(listingCount, 0));
}

std::string textGameFile(const std::string& white, const std::string& black, int result,
                         const std::vector<std::string>& listing, int moveNumber) {
    // The tag needs a line to itself: the import accepts it only at a line start with a line end
    // or the text's end behind it.
    std::string out = textGameHeader(white, black, result) + "\r\n" + textGameTag + "\r\n";
    const int lines = completeListingLines(moveNumber, static_cast<int>(listing.size()));
    // Five lines give a break after the fourth and one after the loop. An empty line here would
    // make the import end the game early.
    for (int i = 0; i < lines; ++i) {
        out += listing[i] + "  ";
        if (i % 4 == 3) out += "\r\n";
    }
    // The last, shorter line ends like the others; no empty line follows a full one.
    if (lines % 4 != 0) out += "\r\n";
    return out;
}

std::vector<std::string> shownListing(TForm1* form) {
    std::vector<std::string> lines;
    for (const QString& line : form->ListBox1->ItemsList()) lines.push_back(line.toStdString());
    return lines;
}

std::string shownWhiteName(TForm1* form) { return form->label("Nom_blanc")->Caption().toStdString(); }
std::string shownBlackName(TForm1* form) { return form->label("Nom_noir")->Caption().toStdString(); }

void Crerunfichiertexte1Click(TForm1* form, TObject*) {
    // Paths are absolute, so the working folder needs no saving and restoring around the dialog.
    TSaveDialog& dialog = *form->SaveDialog1;
    dialog.DefaultExt = "txt";
    dialog.FileName = "*.txt";
    dialog.Filter = textFileFilter;
    if (!dialog.Execute()) return;
    const std::string text =
        textGameFile(shownWhiteName(form), shownBlackName(form), lastResult, shownListing(form), moveNumber);
    // This pointer looks into text, which must stay alive and unchanged until the write returns.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (writeFileReplacing(std::filesystem::path(dialog.FileName.toStdString()), std::span(bytes, text.size())) !=
        FileWrite::Ok)
        showError(cannotOpenFileText);
}

void Editerlimagefichierbmp1Click(TForm1* form, TObject*) {
    TSaveDialog& dialog = *form->SaveDialog1;
    dialog.Filter = pictureFileFilter;
    dialog.DefaultExt = "bmp";
    dialog.FileName = "*.bmp";
    if (!dialog.Execute()) return;
    if (!form->Image5->Picture.SaveToFile(std::filesystem::path(dialog.FileName.toStdString())))
        showError(cannotOpenFileText);
}

void Best1Click(TForm1* form, TObject*) {
    if (!form->ListBox2->SaveToFile(programFile(bestMoveFileName))) showError(cannotOpenFileText);
}
