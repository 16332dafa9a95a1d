#pragma once
// Hand-made knowledge terms of the evaluation: man structure, breakthroughs and the outpost.
// Each is written from White's side of the board and applied to Black through the mirror
// (square s -> 51-s, colours swapped); the few places where Black's half departs from the mirror
// are marked where they are coded.
#include <cstdint>

#include "engine/board.h"

namespace evalterms {
constexpr bool isInterior(int s) {
    const int r = (s - 1) / 5;
    const int c = r % 2 == 0 ? 2 * ((s - 1) % 5) + 1 : 2 * ((s - 1) % 5);
    return r >= 1 && r <= 8 && c >= 1 && c <= 8;
}
struct InteriorTable {
    std::uint8_t v[51]{};
};
constexpr InteriorTable makeInterior() {
    InteriorTable t{};
    for (int s = 1; s <= 50; ++s) t.v[s] = isInterior(s) ? 1 : 0;
    return t;
}
inline constexpr InteriorTable interiorTable = makeInterior();
}  // namespace evalterms

// 1 on the squares whose four diagonal neighbours are all on the board (7-14, 17-24, 27-34, 37-44).
inline constexpr const std::uint8_t (&interiorSquare)[51] = evalterms::interiorTable.v;

// Whether White is to move at the node being evaluated for `side` (odd plies belong to side).
bool whiteIsToMove(Side side);

// Backing of the men and their exposure to a capture, -70..70, from side's point of view.
int evalManStructure(Side side);
// Men close to promotion that cannot be stopped, -180..180, from side's point of view.
int evalBreakthrough(Side side);
// A man on the outpost 24 (for Black 27), -90..90, from side's point of view.
int evalOutposts(Side side);

// The same three terms on the kept square sets (pieceSets), as they stand, and the pattern words
// evalview::loadBoardSets last built from them: evaluate builds those once for all its terms.
namespace evalterms {
int manStructure(Side side);
// manStructure by the portable counts whatever the processor (the tests hold the two equal).
int manStructurePortable(Side side);
int breakthrough(Side side);
int outposts(Side side);
}  // namespace evalterms
