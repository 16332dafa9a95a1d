// Opening-line editors and libraries: handlers bound by the main window, empty until that part of the program lands.
// Whoever builds it replaces this file.
#include "game/handlers.h"

SOLVAGEN_HANDLER(Bibliothquesactives1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Changerbibliothqueouvertures1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Ouverturespourlesblancs1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Ouverturespourlesnoirs1Click) {
    (void)form;
    (void)sender;
}
