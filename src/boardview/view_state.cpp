/*
 * Defines the view's shared globals: at start an empty, unturned board without a theme.
 */
#include "boardview/view_state.h"

#include "engine/board.h"

// The other fifty elements start at 0, which is Empty.
std::uint8_t boardSnapshot[51] = {OffBoard};

std::uint8_t lastMove[2] = {0, 0};

std::uint8_t boardInverted = 0;
std::uint8_t squareNumbers = 0;
std::uint8_t boardTheme = 0;
int whitePieceCount = 0, blackPieceCount = 0;
