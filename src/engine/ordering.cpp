#include "engine/ordering.h"

// Keys are given by the search's ordering; until then lists keep their generation order.
void orderCaptureList(int) {}
void orderPlainList(int) {}
void resetKillerMoves() {}
void resetAlphaMoves() {}
