#pragma once
// The files behind the opening-line lists: the two working files in the program folder, which
// start-up loads, and the named libraries of the "Parametres" folder, each a marker
// "<name>.ovv" (its content is never read) beside "<name>_b.ouv" and "<name>_n.ouv".
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/board.h"

class TForm1;

inline constexpr const char* openingLibraryFilter = "Fichiers d'ouvertures (*.ovv)|*.OVV| ";
inline constexpr const char* openingLibraryFolder = "Parametres";

// "Ouvert_b.ouv" for White, "Ouvert_n.ouv" for Black (found whatever the case on disk).
const char* workingLineFileName(Side colour);
std::filesystem::path workingLineFile(Side colour);

// The marker of the library last saved or loaded through a dialog.
extern std::filesystem::path openingLibraryPath;

// A line file larger than this is no list of openings and is refused unread.
constexpr std::uintmax_t maxLineFileBytes = std::uintmax_t(4) << 20;

enum class LineFileRead { Ok, Missing, Unreadable };
// One line per line of the file, UTF-8, any line ending; a missing file reads as Missing.
LineFileRead readLineFile(const std::filesystem::path& path, QStringList& lines);
// Every line ended by CR LF, written beside the file and renamed over it; false when any step
// failed, the old file then being as it was.
bool writeLineFile(const std::filesystem::path& path, const QStringList& lines);

// `name` in `folder`, its case matched against the files there (an exact match first).
std::filesystem::path fileIgnoringCase(const std::filesystem::path& folder, const std::string& name);
// The marker a save-dialog name stands for: ".ovv" appended unless it already ends so, and a
// bare name taken in the "Parametres" folder.
std::filesystem::path libraryMarker(const std::filesystem::path& chosen);
// "<name>_b.ouv" or "<name>_n.ouv" beside the marker "<name>.ovv".
std::filesystem::path libraryLineFile(const std::filesystem::path& marker, Side colour);

// The colour's list takes its working file (a missing file is an empty list). An unreadable
// file is reported and leaves the list as it was.
bool loadWorkingLines(Side colour);
// The colour's list written to its working file; a failure is reported.
bool saveWorkingLines(Side colour);

// Saving from the editor of `edited`: the marker gets the main window's ListBox6, the library
// the edited list and the other colour's working file, and the edited list becomes its working
// file. Everything is read before anything is written; the first failure is reported and stops.
bool saveOpeningLibrary(TForm1* form, const std::filesystem::path& marker, Side edited);
// Both lists take the library's two files and become the working files. Both files are read
// before either list changes, so a library with a file missing changes nothing.
bool loadOpeningLibrary(const std::filesystem::path& marker);
