/*
 * Runs the dialogs that save and open game files, and brings the window into line with a record
 * just loaded. ouvre goes through loadGame, noteGameChanged and showLoadedGame, which installs the
 * record and hands its listing to showRestoredGame; save goes through prepareSave and
 * saveCurrentGame.
 */
#include "game/game_files_menu.h"

#include <QStringList>

#include "boardview/board2d.h"
#include "engine/search.h"
#include "game/clocks.h"
#include "game/end_game.h"
#include "game/game_generation.h"
#include "game/game_kinds.h"
#include "game/game_state.h"
#include "game/gamefile.h"
#include "game/handlers.h"
#include "game/levels.h"
#include "game/players.h"
#include "game/record.h"

namespace {
// Indexed by languageCode in step with languageHandlers: code 2 picks Nederlands1 in both, so the
// two tables must keep the same order.
const char* const languageItems[languageCount] = {"Franais1", "English1", "Nederlands1",
                                                  "Portugues1", "Espanol1", "Italiano1"};
void (*const languageHandlers[languageCount])(TForm1*, TObject*) = {
    Franais1Click, English1Click, Nederlands1Click, Portugues1Click, Espanol1Click, Italiano1Click};

std::filesystem::path savedGamesFolder() { return programFile("Sauve"); }

void setUpDialog(TOpenDialog& dialog) {
    dialog.Filter = gameFileFilter;
    dialog.FileName = "*.dam";
    dialog.InitialDir = savedGamesFolder();
}
}  // namespace

void showRestoredGame(TForm1* form, const std::vector<std::string>& listing) {
    clearLevelChecks(form);
    if (const char* item = levelItemName(levelId)) form->item(item)->setChecked(true);
    form->find<TEdit>("Nbminutes")->setText(QString::number(periodMinutes));
    placer_pions(form, nullptr);
    QStringList lines;
    for (const auto& l : listing) lines << QString::fromStdString(l);
    form->ListBox1->SetItems(lines);
    // With an empty listing the index passed is -1.
    form->ListBox1->setItemIndex(form->ListBox1->Count() - 1);
    showPlayerNames(form);
    showPieceCounts(form);
    showStoredClocksAfresh(form);
}

void showLoadedGame(TForm1* form, unsigned char languageBefore, bool raiseMaxPly) {
    // The language in force stays; the file's own is applied only at the first activation.
    languageCode = languageBefore;
    for (const char* item : languageItems) form->item(item)->setChecked(false);
    // A code of 6 or more would index past both tables; all language items then stay unchecked.
    if (languageCode < languageCount) {
        languageHandlers[languageCode](form, nullptr);
        form->item(languageItems[languageCode])->setChecked(true);
    }
    // The argument is evaluated first, so the board and its snapshot are restored from the record
    // before showRestoredGame draws them.
    showRestoredGame(form, installLoadedGame(raiseMaxPly));
    skipPondering = 1;
    endGameWhenNoMove(form);
}

void save(TForm1* form, TObject* sender) {
    TSaveDialog& dialog = *form->SaveDialog1;
    setUpDialog(dialog);
    dialog.DefaultExt = "dam";
    if (dialog.Execute()) {
        // The record already holds the shown position; the board is left alone, since during
        // the computer's move display it holds the move half made.
        prepareSave(form);
        saveCurrentGame(std::filesystem::path(dialog.FileName.toStdString()));
    }
    placer_pions(form, sender);
}

void ouvre(TForm1* form, TObject*) {
    // Read before loadGame, which overwrites languageCode with the file's byte.
    const std::uint8_t language = languageCode;
    // Set before the dialog opens, so the stop is requested even when the user cancels or the file
    // is refused.
    stopSearch = 1;
    TOpenDialog& dialog = *form->OpenDialog1;
    setUpDialog(dialog);
    dialog.DefaultExt.clear();
    if (!dialog.Execute()) return;
    if (!loadGame(std::filesystem::path(dialog.FileName.toStdString()))) return;
    // A move being thought or shown belonged to the game just replaced.
    noteGameChanged();
    showLoadedGame(form, language);
}
