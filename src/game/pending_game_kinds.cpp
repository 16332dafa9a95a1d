// Game kinds, swapping sides and leaving the program: handlers bound by the main window, empty until that part of the program lands.
// Whoever builds it replaces this file.
#include "game/handlers.h"
#include "game/game_state.h"
#include "platform/services.h"

SOLVAGEN_HANDLER(Ordinateur) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Ordinateurcontreordinateur1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(inverser_joueurs) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Rflexionsurtempsadverse1Click) {
    (void)form;
    (void)sender;
}

// Leaving through the window's close box: ends the program without saving, refused while a
// rated match counts.
SOLVAGEN_HANDLER(quitter) {
    (void)form;
    (void)sender;
    quitRequested = 1;
}

SOLVAGEN_HANDLER(exiter) {
    (void)form;
    (void)sender;
    if (ratedMatch == 0) services().exitProcess(0);
}
