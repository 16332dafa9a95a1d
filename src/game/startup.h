#pragma once
// From the start of the process to the main loop: the application entry, the seven windows,
// the introduction panel's first activation and the program's initialisation.
#include <filesystem>
#include <string>

class TForm1;

// Creates the application object and the seven windows (Form1 first). The program folder is
// taken here, once, as an absolute path.
void createApplication(const std::filesystem::path& programFolder);
// The application entry: the windows, then the one loop until the program ends.
int WinMain();
// Installs the engine's host: message pump, clocks, search display lists, opening lines.
void installGameHost();
// Destroys a component of the main window once the current handler has returned (a button
// may be releasing the panel it sits on).
void releaseLater(TForm1* form, const std::string& name);
// True once the missing last game has been reported (it is reported once per run).
bool lastGameMissingReported();
