#include "game/lessons.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/search.h"
#include "game/game_files_menu.h"
#include "game/game_generation.h"
#include "game/game_state.h"
#include "game/gamefile.h"
#include "game/record.h"
#include "platform/services.h"

std::filesystem::path lessonDir;
std::string findRecord;
std::int32_t problemFileCursor = -1;

namespace {
std::string lowered(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool listedBefore(const std::string& a, const std::string& b) {
    const std::string la = lowered(a), lb = lowered(b);
    return la != lb ? la < lb : a < b;
}

bool isLessonName(const std::string& name) {
    return name.size() > 4 && lowered(name.substr(name.size() - 4)) == ".dam";
}

// Find-first: the first lesson of the folder, or nothing.
bool findFirst() {
    const std::vector<std::string> files = lessonFiles(lessonDir);
    if (files.empty()) {
        problemFileCursor = -1;
        return false;
    }
    findRecord = files.front();
    problemFileCursor = 0;
    return true;
}

// Find-next: the lesson listed after the current one; -1 once the listing is exhausted.
bool findNext() {
    const std::vector<std::string> files = lessonFiles(lessonDir);
    const auto next = std::upper_bound(files.begin(), files.end(), findRecord, listedBefore);
    if (next == files.end()) {
        problemFileCursor = -1;
        return false;
    }
    findRecord = *next;
    problemFileCursor = 0;
    return true;
}

// The lesson's comment in the text editor, then the lesson itself in place of the game.
void showLesson(TForm1* form, const std::filesystem::path& lesson, bool fromMenu) {
    const std::uint8_t language = languageCode;
    services().startEditor(lessonComment(lesson));
    if (!loadGame(lesson)) return;
    if (fromMenu && gameRecordArea[0].header > maxLessonPlies) gameRecordArea[0].header = maxLessonPlies;
    // A move being thought or shown belonged to the game just replaced.
    noteGameChanged();
    showLoadedGame(form, language, false);
}
}  // namespace

std::vector<std::string> lessonFiles(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (isLessonName(name) && it->is_regular_file(ec)) files.push_back(name);
    }
    std::sort(files.begin(), files.end(), listedBefore);
    return files;
}

std::filesystem::path lessonComment(const std::filesystem::path& lesson) { return lesson.string() + "t"; }

void Problmes1Click(TForm1* form, TObject*) {
    stopSearch = 1;
    TOpenDialog& dialog = *form->OpenDialog1;
    dialog.Filter = "Fichiers Solvagen (*.dam)|*.DAM| ";
    dialog.FileName = "*.dam";
    dialog.DefaultExt.clear();
    dialog.InitialDir = programFile(lessonFolder);
    if (!dialog.Execute()) return;
    const std::filesystem::path chosen(dialog.FileName.toStdString());
    lessonDir = chosen.parent_path();
    form->panel("Panel13")->Show();
    form->panel("Panel14")->Show();
    // The walk goes on from the chosen lesson; when the listing does not hold it, the next
    // "Suivant ->" starts again from the first.
    bool found = findFirst();
    while (found && findRecord != chosen.filename().string()) found = findNext();
    if (!found) {
        findRecord = chosen.filename().string();
        problemFileCursor = -1;
    }
    showLesson(form, chosen, true);
}

void Button1Click(TForm1* form, TObject*) {
    if (lessonDir.empty()) return;
    if (!replaySameGame) {
        const bool found = problemFileCursor == 0 && findNext();
        if (!found && !findFirst()) return;  // the folder holds no lesson
    } else if (findRecord.empty()) {
        return;
    }
    stopSearch = 1;
    showLesson(form, lessonDir / findRecord, false);
}

void Panel14Click(TForm1* form, TObject* sender) {
    replaySameGame = 1;
    Button1Click(form, sender);
    replaySameGame = 0;
}
