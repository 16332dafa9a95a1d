#pragma once
// The formation term: hand-set patterns of the men in the centre and on the flanks, outside the
// final phase. Written from White's side and applied to Black through the mirror, except where an
// item is its own mirror or Black's version departs from it.
#include "engine/board.h"

// -80..80 and always even, from side's point of view. Reads board, currentPly and gamePhase.
int evalFormations(Side side);

// The same on the square sets evalview::loadBoardSets last built (evaluate builds them once),
// with the men of each colour on the board counted by the caller (evaluate has them in pieceCount).
namespace evalterms {
int formations(Side side, int whiteMen, int blackMen);
}  // namespace evalterms
