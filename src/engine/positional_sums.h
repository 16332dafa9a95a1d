#pragma once
// Piece-square, tempo and zone sums computed from the whole board (makeMove keeps them after).
#include <cstdint>

#include "engine/board.h"

// The active man table, copied by think from the parameter tables; entry e is a black man on e.
extern std::uint8_t manSquareTable[51];
// King value by square, set by initPieceSquareSum.
extern std::uint8_t kingSquareTable[51];
// 25 on the long diagonal, 10 on the central squares around it.
extern const std::uint8_t kingEndingTable[51];

// Sets kingSquareTable for the material on the board, then returns the positional sum for side.
std::int32_t initPieceSquareSum(Side side);
std::int32_t initTempoSum(Side side);
void countZones(Side side);
