// Record navigation: handlers bound by the main window, empty until that part of the program lands.
// Whoever builds it replaces this file.
#include "game/handlers.h"

SOLVAGEN_HANDLER(reprise) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(avancer) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(revenir_debut) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Aller_fin) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(revenir_n) {
    (void)form;
    (void)sender;
}
