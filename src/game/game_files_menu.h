#pragma once
// The menu commands "Sauver" and "Ouvrir" on the game files of the "Sauve" folder.
#include <string>
#include <vector>

class TForm1;

inline constexpr const char* gameFileFilter = "Fichiers Solvagen (*.dam)|*.DAM| ";

// The program brought to a game just loaded (the record part is done by installLoadedGame): the
// language in force kept, the loaded level checked, the minutes, the board, the listing, the
// names and piece counts shown, and no think on the user's time before the next move. A lesson
// keeps its last ply where the file put it (raiseMaxPly false).
void showLoadedGame(TForm1* form, unsigned char languageBefore, bool raiseMaxPly = true);
// The part a game brought back from its record shares with every load: the loaded level checked,
// the minutes, the board, the listing, the names and the piece counts.
void showRestoredGame(TForm1* form, const std::vector<std::string>& listing);
