#pragma once
// Position set-up on the board: the piece pickers, the piece a set-up click places and the
// static evaluations shown on the set-up tab. The game runs the set-up mode (game/setup_tab.h).
#include <cstdint>

class TForm1;
class TObject;

// The piece code a set-up click places (0 empties the square); 0 until a picker is used.
extern std::int16_t setupPieceType;

// Writes both static evaluations, halved, into the edits Blancs and Noirs; recounts pieceCount.
void showStaticEvaluations(TForm1* form);
// A set-up click on square s: the picked piece drawn there and put on the working board.
void placeSetupPiece(TForm1* form, int s);

// The pickers: white man, white king, black man, black king, empty square.
void SpeedButton10Click(TForm1* form, TObject* sender);
void SpeedButton11Click(TForm1* form, TObject* sender);
void SpeedButton12Click(TForm1* form, TObject* sender);
void SpeedButton13Click(TForm1* form, TObject* sender);
void SpeedButton14Click(TForm1* form, TObject* sender);
