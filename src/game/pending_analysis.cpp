// Game analysis and learning sessions: handlers bound by the main window, empty until that part of the program lands.
// Whoever builds it replaces this file.
#include "game/handlers.h"

SOLVAGEN_HANDLER(Analyser) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Button4Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Lancerunesession1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Arrterlasession1Click) {
    (void)form;
    (void)sender;
}
