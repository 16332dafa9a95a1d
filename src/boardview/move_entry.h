#pragma once
// Mouse move entry on the board: the hit tests, the piece picked up, the landings marked, and
// the clicks turned into a chosen move. The game feeds it the clicks and completes the move it
// reports (game/move_completion.h).
#include <cstdint>

#include "engine/movegen.h"
#include "platform/colors.h"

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

// Where a click on Image5 lands: the place hit (1..50), 0 between or outside the places. Where
// the boxes of two rows overlap the lower row wins.
int place3dAt(int x, int y);
// The point of the 2D board inside the cell of place p, as a 3D click is handed on to clic1.
void place3dToBoardPoint(int place, int& x, int& y);
// The square of a point of the 2D board (turned board included), 0 when it is not a dark square.
int squareAtBoardPoint(int x, int y);

// The square a replayed click of the 2D board falls on, 0 for none. In blindfold play a click
// inside the board shows the theme's empty background again first, on any cell.
int clickedSquare(TForm1* form, int x, int y);

// What a click on square s made of the move being entered.
struct ChosenMove {
    enum Kind { None, Plain, Capture } kind = None;
    int to = 0;  // the destination of a chosen move
};
// One click of the person's move on square s of the working board, whose legal moves for the
// side to move are in moveLists[1] (legalMoveCount) while no piece is picked up. Picks the piece
// up, marks its landings, puts it down again, or reports the move chosen.
ChosenMove enterMoveClick(TForm1* form, int s);
// A chosen capture: the picked piece and the pieces it takes off the working board.
void takeCapturedPieces();
// The chosen move's piece put on its square (crowned on the far row), the marks and the entry
// cleared. A plain move also empties its from-square.
void putPieceDown(TForm1* form, int s, bool plain);
// The game under the move was replaced: the move is forgotten, the new game's drawing stands.
void dropMoveEntry();
// The picked piece put back on its square with its outline and the marked landings wiped, the
// entry cleared; nothing when no piece is picked.
void putPickedPieceBack(TForm1* form);
// Draws every empty square again, which removes the outlines and the jumped pieces.
void drawEmptySquares(TForm1* form);
