#pragma once
// The set-up mode as the game runs it: entering and leaving it, emptying the board, the
// direction of play, the computer's colour and whose turn; and remplir, the initial position
// of every game. The pickers and the pieces placed are the board view's (boardview/position_setup.h).
#include "game/handlers.h"

// The six languages' texts of the set-up panels, in the order the language items are tested.
struct SetupTexts {
    const char* computerWhite;
    const char* computerBlack;
    const char* personsTurn;
    const char* computersTurn;
};
extern const SetupTexts setupTexts[6];

void Entrerpositionclick(TForm1* form, TObject* sender);
// The set-up mode ends as Entrerpositionclick ends it (box hidden, clocks started afresh), but
// hands no turn on: the new-game dialog uses it, whose start sets every turn itself.
void leaveSetUpMode(TForm1* form);
// Play goes on from the position set up, once the set-up mode has been left (by its page or by a
// click on the board with another page in front).
void playFromSetUp(TForm1* form);
void vider(TForm1* form, TObject* sender);
void Change_dir(TForm1* form, TObject* sender);
void Change_couleur(TForm1* form, TObject* sender);
void Couleur_joue(TForm1* form, TObject* sender);
// The turn panel Couleurjoue shows whose turn computersTurn gives, in the language in force.
void showTurnPanel(TForm1* form);

// Records the position set up by hand into the current entry. The entry keeps the move that
// led to it: a piece picked before the set-up leaves its square in lastMove, and the generator
// its capture count, and neither was played. Plies after it are dropped from the record and the
// move listing.
void storeSetupEntry(TForm1* form);
