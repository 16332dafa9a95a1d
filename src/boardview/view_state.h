#pragma once
// What the board view shows and how: the shown position, the board's orientation, the square
// numbers, the 3D theme and the piece counts. The game sets the shown position; the view reads it.
#include <cstdint>

// The position shown to the user; copied into `board` before every think and back after moves.
extern std::uint8_t boardSnapshot[51];

// From and to of the move just played, set before it is recorded; move entry sets them as the
// person enters the move.
extern std::uint8_t lastMove[2];

extern std::uint8_t boardInverted;
extern std::uint8_t squareNumbers;
extern std::uint8_t boardTheme;  // 0 none yet, 1..8
extern int whitePieceCount, blackPieceCount;
