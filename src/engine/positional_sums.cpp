#include "engine/positional_sums.h"

std::uint8_t manSquareTable[51];
std::uint8_t kingSquareTable[51];
const std::uint8_t kingEndingTable[51] = {};

std::int32_t initPieceSquareSum(Side) { return 0; }
std::int32_t initTempoSum(Side) { return 0; }
void countZones(Side) {}
