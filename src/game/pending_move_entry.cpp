// Move entry, position set-up and the end of a game: handlers bound by the main window, empty until that part of the program lands.
// Whoever builds it replaces this file.
#include "game/handlers.h"
#include "engine/search.h"
#include "game/computer_turn.h"
#include "game/game_state.h"

SOLVAGEN_HANDLER(Installeruneposition1Click) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(AbandonClick) {
    (void)form;
    (void)sender;
}
SOLVAGEN_HANDLER(ProposernulClick) {
    (void)form;
    (void)sender;
}

// A click on the board only queues its position and stops a running think; the main loop
// replays it through clic1.
void clic(TForm1*, TObject*, TMouseButton button, int x, int y) {
    if (button != TMouseButton::mbLeft) return;
    clickX = x;
    clickY = y;
    pendingClick = 1;
    stopSearch = 1;
}

void DamierImage1Click(TForm1* form, TObject* sender, TMouseButton button, int x, int y) {
    clic(form, sender, button, x, y);
}

void clic1(TForm1*, int, int) {}

SOLVAGEN_HANDLER(remplir) {
    (void)form;
    (void)sender;
    setStartPosition();
    for (int s = 0; s <= 50; ++s) boardSnapshot[s] = board[s];
}

void playComputerMove(TForm1*) { computersTurn = 0; }
