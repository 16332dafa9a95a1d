#pragma once
// Shot detector: recognises known tactical shots in kingless positions by matching the board
// against two ordered tables of square patterns (one for each side to move).
#include <cstdint>

#include "engine/board.h"

// 0 when no shot is known, else 80, 120 or 180 with a sign, from `side`'s point of view.
// Reads `board` and `currentPly` only. Precondition: no king on the board.
std::int16_t detectShots(Side side);
