// Evaluation parameter editor and files: handlers bound by the main window, empty until that part of the program lands.
// Whoever builds it replaces this file.
#include "game/handlers.h"

SOLVAGEN_HANDLER(Changer1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Sauverlesparamtres1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Chargerdesparamtres1Click) {
    (void)form;
    (void)sender;
}
