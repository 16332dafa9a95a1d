// Options, tabs, table sizes and help: handlers bound by the main window, empty until that part of the program lands.
// Whoever builds it replaces this file.
#include "game/handlers.h"

void OngletChanging(TForm1*, TObject*, bool&) {}
SOLVAGEN_HANDLER(Arretrflexionparclicsouris1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Indicationdesmouvements1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Dcomposerlesprises1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Bipchaquecoup2Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Commentaires1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(N0Mo1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(N07Mo1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(N15Mo1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(N3Mo1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(N5Mo1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(N10Mo1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(N15Mo2Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(N30Mo1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Guide1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Rgles1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Apropos1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(OngletChange) {
    (void)form;
    (void)sender;
}
