#pragma once
// Mouse move entry: the two mouse-down handlers only queue the click; clic1, run by the main
// loop, turns queued clicks into the person's move (or, in set-up mode, a placed piece).
#include <cstdint>

#include "engine/movegen.h"
#include "game/game_generation.h"
#include "platform/components.h"

class TForm1;

// Code of the piece picked up (1..4), 0 while none is.
extern std::int16_t selectedPiece;
// [0] the square of the picked piece, [1..entryStep] the landings entered so far; as long as
// the engine's capture-path rows, so no capture it generates can run past it.
extern std::uint8_t entryPath[maxCaptures + 1];
extern std::uint8_t entryStep;
// Set when the current step offers a choice.
extern std::uint8_t entryAmbiguous;
// Per square: 0 no mark, 1 a landing (or plain destination) that may be clicked, 100 a capture
// destination that finishes the move.
extern std::uint8_t squareMark[51];
// Moves in moveLists[1]: the side's legal moves, after the pick the picked piece's own. A king
// can have hundreds of capture routes, more than a byte counts.
extern int legalMoveCount;

// Marks set by move entry.
inline constexpr int markLanding = 1;
inline constexpr int markDestination = 100;

// gameGeneration and noteGameChanged (game/game_generation.h) are defined here: the capture
// display pumps messages between its steps and gives up the old move when a handler replaced
// the game meanwhile.

// Where a click on Image5 lands: the place hit (1..50), 0 between or outside the places. Where
// the boxes of two rows overlap the lower row wins.
int place3dAt(int x, int y);
// The point of the 2D board inside the cell of place p, as a 3D click is handed on to clic1.
void place3dToBoardPoint(int place, int& x, int& y);
// The square of a point of the 2D board (turned board included), 0 when it is not a dark square.
int squareAtBoardPoint(int x, int y);

// The handlers (declared for the main window in game/handlers.h).
void clic(TForm1* form, TObject* sender, TMouseButton button, int x, int y);
void DamierImage1Click(TForm1* form, TObject* sender, TMouseButton button, int x, int y);
void clic1(TForm1* form, int x, int y);
// The red capture-rule labels of the 3D view: shown by a click while a capture is compulsory,
// hidden again by the main loop once that position is left (a move made, a new game).
void hideCaptureRuleWhenPassed(TForm1* form);

// How long the capture display shows each intermediate landing, and the destination.
inline constexpr int stepDisplayMs = 500;
inline constexpr int lastStepDisplayMs = 1000;
