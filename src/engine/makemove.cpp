#include "engine/makemove.h"

std::int32_t positionalSum;
std::int32_t tempoSum;
std::uint8_t zoneCounts[12];
std::int32_t materialBalance;
std::int16_t promotionExtension;
std::uint8_t madeMoveTo;

void makeMove(int) {}
void saveState(SavedState&) {}
void restoreState(const SavedState&) {}
