#pragma once
// Fixed rules for some endings just beyond the endgame tables. Each concludes with a score near a
// win, or gives 0 (no conclusion). side and ply as for the table probes: the mover at the node is
// White when (side is White) equals (ply is odd); results are from the view of side.
#include <cstdint>

#include "engine/board.h"

// King and man to move against two men: 31000 or 0.
std::int16_t evalKingManVsTwoMen(Side side, int ply);
// Two men to move against king and man: -31000 or 0.
std::int16_t evalTwoMenVsKingMan(Side side, int ply);
// A lone king to move against three men: +-31000 when the king's side wins, else 0.
std::int16_t evalKingToMoveVsThreeMen(Side side, int ply);
// Three men to move against a lone king: +-31000 when the king's side wins, else 0.
std::int16_t evalThreeMenToMoveVsKing(Side side, int ply);
// Kings of kingSide (men of their own allowed) against only men: 30000 White wins, -30000 Black
// wins, 0 no conclusion. men: the number of men of the colour without kings.
std::int16_t isSureKingWin(int men, Side kingSide);
