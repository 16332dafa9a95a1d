// New games, players and ratings: handlers bound by the main window, empty until that part of the program lands.
// Whoever builds it replaces this file.
#include "game/handlers.h"

SOLVAGEN_HANDLER(Nouveau2Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Match21Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Effacerunjoueur1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Changerlesnoms1Click) {
    (void)form;
    (void)sender;
}
