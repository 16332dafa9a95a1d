// Lessons: the handler bound by the main window, empty until that part of the program lands.
// Whoever builds it replaces this file.
#include "game/handlers.h"

SOLVAGEN_HANDLER(Problmes1Click) {
    (void)form;
    (void)sender;
}
