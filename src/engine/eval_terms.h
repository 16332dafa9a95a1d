#pragma once
// Hand-made knowledge terms of the evaluation: man structure, breakthroughs and the outpost.
// Each is written from White's side of the board and applied to Black through the mirror
// (square s -> 51-s, colours swapped); the few places where Black's half departs from the mirror
// are marked where they are coded.
#include <cstdint>

#include "engine/board.h"
#include "engine/eval_view.h"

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
int outposts(Side side);

// Every rule of the right-hand corner asks for 10 free and 4 or 5 free. Computed without a
// branch: whether the road is open changes from board to board and is hard to foretell.
template <bool M>
inline bool cornerRoadOpen() {
    using V = evalview::View<M>;
    const evalview::SquareSet occupied = evalview::patternSets.occupied;
    constexpr evalview::SquareSet backPair = V::maskOf(4, 5);
    return int((occupied & V::at(10)) == 0) & int((occupied & backPair) != backPair);
}

// Every rule of the men asks for a man of its own on 6 to 17, or on 19, 20, 24 or 25 with 9, 10
// and 14 free; most boards have neither. Without a branch, as the road open.
template <bool M>
inline bool hasRunner() {
    using V = evalview::View<M>;
    const evalview::SquareSet own = ~V::notOwn();
    const evalview::SquareSet roadFree =
        evalview::SquareSet(0) - evalview::SquareSet((evalview::patternSets.occupied & V::maskOf(9, 10, 14)) == 0);
    return ((own & V::maskOf(6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17)) |
            (own & V::maskOf(19, 20, 24, 25) & roadFree)) != 0;
}

// The breakthrough term for the gates that hold: bit 0 a white runner, 1 White's corner road
// open, 2 and 3 the same for Black.
int breakthroughOfGates(Side side, unsigned gates);

// The four gates at once, with one branch; inline so that the evaluation tests them on the sets
// it has just built.
inline int breakthrough(Side side) {
    const unsigned gates = unsigned(hasRunner<false>()) | unsigned(cornerRoadOpen<false>()) << 1 |
                           unsigned(hasRunner<true>()) << 2 | unsigned(cornerRoadOpen<true>()) << 3;
    if (gates == 0) return 0;
    return breakthroughOfGates(side, gates);
}
}  // namespace evalterms
