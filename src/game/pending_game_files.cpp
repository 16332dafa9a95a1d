// Lessons, text export and import: handlers bound by the main window, empty until that part of the program lands.
// Whoever builds it replaces this file.
#include "game/handlers.h"

SOLVAGEN_HANDLER(Problmes1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Imprimer1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Crerunfichiertexte1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Ouvrirunfichiertexte1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Editerlimagefichierbmp1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Best1Click) {
    (void)form;
    (void)sender;
}
