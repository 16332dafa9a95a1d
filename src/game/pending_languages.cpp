// Language switching: handlers bound by the main window, empty until that part of the program lands.
// Whoever builds it replaces this file.
#include "game/handlers.h"

SOLVAGEN_HANDLER(Button2Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Button5Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Button6Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Button7Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Button8Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Button1AClick) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Franais1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(English1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Nederlands1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Portugues1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Espanol1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(Italiano1Click) {
    (void)form;
    (void)sender;
}
