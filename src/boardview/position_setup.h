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

void Entrerpositionclick(TForm1* form, TObject* sender);
void vider(TForm1* form, TObject* sender);
void Change_dir(TForm1* form, TObject* sender);
void Change_couleur(TForm1* form, TObject* sender);
void Couleur_joue(TForm1* form, TObject* sender);
void SpeedButton10Click(TForm1* form, TObject* sender);
void SpeedButton11Click(TForm1* form, TObject* sender);
void SpeedButton12Click(TForm1* form, TObject* sender);
void SpeedButton13Click(TForm1* form, TObject* sender);
void SpeedButton14Click(TForm1* form, TObject* sender);
