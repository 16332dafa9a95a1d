#pragma once
// Position set-up: the set-up mode and its tab (pickers, empty and fill, direction of play,
// the computer's colour, whose turn), and remplir, the initial position of every game.
#include <cstdint>

#include "game/handlers.h"

// The piece code a set-up click places (0 empties the square); 0 until a picker is used.
extern std::int16_t setupPieceType;

// The six languages' texts of the set-up panels, in the order the language items are tested.
struct SetupTexts {
    const char* computerWhite;
    const char* computerBlack;
    const char* personsTurn;
    const char* computersTurn;
};
extern const SetupTexts setupTexts[6];

// Writes both static evaluations, halved, into the edits Blancs and Noirs; recounts pieceCount.
void showStaticEvaluations(TForm1* form);

SOLVAGEN_HANDLER(Entrerpositionclick);
SOLVAGEN_HANDLER(vider);
SOLVAGEN_HANDLER(Change_dir);
SOLVAGEN_HANDLER(Change_couleur);
SOLVAGEN_HANDLER(Couleur_joue);
SOLVAGEN_HANDLER(SpeedButton10Click);
SOLVAGEN_HANDLER(SpeedButton11Click);
SOLVAGEN_HANDLER(SpeedButton12Click);
SOLVAGEN_HANDLER(SpeedButton13Click);
SOLVAGEN_HANDLER(SpeedButton14Click);
