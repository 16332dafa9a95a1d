// The end of a game and the computer's turn: handlers bound by the main window, empty until that part of the program lands.
// Whoever builds it replaces this file.
#include "game/handlers.h"
#include "engine/search.h"
#include "game/computer_turn.h"
#include "game/game_state.h"

SOLVAGEN_HANDLER(AbandonClick) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(ProposernulClick) {
    (void)form;
    (void)sender;
}

void playComputerMove(TForm1*) { computersTurn = 0; }
