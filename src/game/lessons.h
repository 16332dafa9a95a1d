#pragma once
// Lessons, exercises and problems: game files of the "Problemes" folder, each shown with its
// comment text "<name>.damt" opened in the system's text editor. One lesson is chosen in a
// dialog; "Suivant ->" walks on through its folder, wrapping round, and "Revoir coup" shows the
// same lesson again.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/handlers.h"

inline constexpr const char* lessonFolder = "Problemes";
// A lesson opened from the menu holds at most this many plies.
constexpr int maxLessonPlies = 250;

// The folder of the lesson chosen in the dialog; empty until one is chosen.
extern std::filesystem::path lessonDir;
// The lesson file the walk stands on (a name in lessonDir), as the folder listing gave it.
extern std::string findRecord;
// 0 when the last step of the walk found a lesson, -1 when the listing ran out.
extern std::int32_t problemFileCursor;

// The lesson files of a folder in listing order: "*.dam" whatever its case, never a ".damt"
// comment, ordered by name ignoring case.
std::vector<std::string> lessonFiles(const std::filesystem::path& folder);
// The comment file of a lesson: its name with a "t" added.
std::filesystem::path lessonComment(const std::filesystem::path& lesson);

// "Suivant ->" (Panel13), and "Revoir coup" (Panel14) through replaySameGame.
void Button1Click(TForm1* form, TObject* sender);
void Panel14Click(TForm1* form, TObject* sender);
