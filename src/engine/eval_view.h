#pragma once
// The board as one colour sees it, for the terms written once from White's side. In the mirrored
// view square s stands for 51-s and the colours are swapped, so the same pattern code yields
// Black's half. The board is symmetric under that turn: the neighbour tables serve both views.
//
// The terms test square sets (bit s for square s) rather than the board bytes: loadBoardSets
// builds them once per evaluation from the sets kept beside the board (pieceSets), not from the
// board bytes. The pattern terms test the kept sets themselves through View, whose masks for the
// mirrored view are mirrored when compiled, so a pattern of any size is one mask test in either view.
#include <cstdint>

#include "engine/board.h"

namespace evalview {

struct MirrorTable {
    std::uint8_t v[51]{};
};
constexpr MirrorTable makeMirror() {
    MirrorTable t{};
    for (int s = 1; s <= 50; ++s) t.v[s] = std::uint8_t(51 - s);
    return t;  // 0 (off the board) stays 0
}
inline constexpr MirrorTable mirror = makeMirror();

using SquareSet = std::uint64_t;
constexpr SquareSet bit(int s) { return SquareSet(1) << s; }
constexpr SquareSet allSquares = ((SquareSet(1) << 51) - 1) & ~SquareSet(1);

template <typename... S>
constexpr SquareSet setOf(S... s) {
    return (bit(s) | ...);
}
constexpr SquareSet range(int from, int to) {
    SquareSet m = 0;
    for (int s = from; s <= to; ++s) m |= bit(s);
    return m;
}

// Without a popcount instruction in the baseline target, the library call costs more than this.
constexpr int count(SquareSet x) {
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return int((x * 0x0101010101010101ull) >> 56);
}

// A sum of weighted counts of several sets, in one pass: each set adds its count per byte (at
// most 8) times its weight, so weights adding up to at most 31 keep every byte below 256; the
// bytes are summed once at the end.
class WeightedCount {
public:
    void add(SquareSet x, int weight) {
        x = x - ((x >> 1) & 0x5555555555555555ull);
        x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
        bytes_ += std::uint64_t(weight) * ((x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full);
    }
    int total() const {
        const std::uint64_t pairs = (bytes_ & 0x00ff00ff00ff00ffull) + ((bytes_ >> 8) & 0x00ff00ff00ff00ffull);
        return int((pairs * 0x0001000100010001ull) >> 48);
    }

private:
    std::uint64_t bytes_ = 0;
};

// Square s to 51-s: the bits reversed and brought back to 1..50.
constexpr SquareSet mirrored(SquareSet x) {
    x = ((x >> 1) & 0x5555555555555555ull) | ((x & 0x5555555555555555ull) << 1);
    x = ((x >> 2) & 0x3333333333333333ull) | ((x & 0x3333333333333333ull) << 2);
    x = ((x >> 4) & 0x0f0f0f0f0f0f0f0full) | ((x & 0x0f0f0f0f0f0f0f0full) << 4);
#if defined(__GNUC__)
    x = __builtin_bswap64(x);
#else
    x = ((x >> 8) & 0x00ff00ff00ff00ffull) | ((x & 0x00ff00ff00ff00ffull) << 8);
    x = ((x >> 16) & 0x0000ffff0000ffffull) | ((x & 0x0000ffff0000ffffull) << 16);
    x = (x >> 32) | (x << 32);
#endif
    return x >> 12;
}

// The squares whose neighbour in direction D lies in x (a neighbour off the board never does).
// Along a direction a square's neighbour is at one of two distances, by the parity of its row.
struct NeighbourShift {
    int near, far;             // distances (negative: toward square 1)
    SquareSet nearAt, farAt;   // the squares whose neighbour lies at that distance
};
constexpr NeighbourShift makeShift(int d) {
    NeighbourShift n{d <= UpRight ? -5 : 5, 0, 0, 0};
    n.far = d == UpLeft ? -6 : d == UpRight ? -4 : d == DownLeft ? 4 : 6;
    for (int s = 1; s <= 50; ++s) {
        const int t = neighbours[d][s];
        if (t == 0) continue;
        if (t - s == n.near) n.nearAt |= bit(s);
        if (t - s == n.far) n.farAt |= bit(s);
    }
    return n;
}
inline constexpr NeighbourShift shifts[4] = {makeShift(0), makeShift(1), makeShift(2), makeShift(3)};

// T is a SquareSet, or a vector of them (Lanes) shifted lane by lane.
template <int D, typename T>
constexpr T towards(T x) {
    constexpr NeighbourShift n = shifts[D];
    if constexpr (D <= UpRight)
        return ((x << -n.near) & n.nearAt) | ((x << -n.far) & n.farAt);
    else
        return ((x >> n.near) & n.nearAt) | ((x >> n.far) & n.farAt);
}
// The squares whose square two rows straight ahead (s-10) lies in x.
template <typename T>
constexpr T twoRowsBehind(T x) { return (x << 10) & allSquares; }

// Two square sets worked on at once, lane 0 and lane 1 (both views of the board in one register).
using Lanes = SquareSet __attribute__((vector_size(16)));

constexpr bool shiftsMatchTheNeighbourTable() {
    for (int s = 1; s <= 50; ++s) {
        const SquareSet one = bit(s);
        const SquareSet got[4] = {towards<0>(one), towards<1>(one), towards<2>(one), towards<3>(one)};
        for (int d = 0; d < 4; ++d) {
            SquareSet want = 0;
            for (int t = 1; t <= 50; ++t)
                if (neighbours[d][t] == s) want |= bit(t);
            if (got[d] != want) return false;
        }
    }
    return true;
}
static_assert(shiftsMatchTheNeighbourTable());
static_assert(mirrored(bit(1)) == bit(50) && mirrored(bit(24)) == bit(27) && mirrored(allSquares) == allSquares);

// One colour's view for the man structure: its men, the other colour's men, the empty squares,
// all in the view's numbering. Off the board (square 0) is in none of them, so it reads as occupied.
struct Sets {
    SquareSet own, opp, empty;
};
// [0] White's view (the board as it is), [1] Black's (mirrored); set by loadBoardSets.
extern Sets boardSets[2];

// What the pattern terms test, on the kept sets' layout (squareBits) and as the board is: the
// squares without a white man, without a black man, the occupied squares, and the black men and
// kings. Held as complements so that "all of these squares" is one test against zero; the mirrored
// view reads the same words through masks mirrored when compiled, so it costs nothing.
struct PatternSets {
    SquareSet notWhiteMen, notBlackMen, occupied, blackPieces;
};
extern PatternSets patternSets;
// Fills boardSets and patternSets from pieceSets, which must be in step with board (makeMove and
// countPieces keep them so; code that writes board directly calls syncPieceSets first).
void loadBoardSets();

template <bool Mirrored>
struct View {
    // The bit of view square s on the board as it is.
    static constexpr SquareSet at(int s) { return squareBits.v[Mirrored ? 51 - s : s]; }
    template <typename... S>
    static constexpr SquareSet maskOf(S... s) {
        return (at(s) | ...);
    }
    static SquareSet notOwn() { return Mirrored ? patternSets.notBlackMen : patternSets.notWhiteMen; }
    static SquareSet notOpp() { return Mirrored ? patternSets.notWhiteMen : patternSets.notBlackMen; }

    // W: a man of the colour the pattern favours; B: a man of the other colour.
    static bool W(int s) { return (notOwn() & at(s)) == 0; }
    static bool B(int s) { return (notOpp() & at(s)) == 0; }
    static bool e(int s) { return (patternSets.occupied & at(s)) == 0; }
    static bool o(int s) { return !e(s); }

    template <typename... S>
    static bool allW(S... s) {
        return (notOwn() & maskOf(s...)) == 0;
    }
    template <typename... S>
    static bool allB(S... s) {
        return (notOpp() & maskOf(s...)) == 0;
    }
    template <typename... S>
    static bool allE(S... s) {
        return (patternSets.occupied & maskOf(s...)) == 0;
    }
    template <typename... S>
    static bool anyO(S... s) {
        return (patternSets.occupied & maskOf(s...)) != 0;
    }
    // Whether view square s holds a piece of `pieces` (a set as the board is).
    static bool in(SquareSet pieces, int s) { return (pieces & at(s)) != 0; }
    // "A black piece": a man or a king in White's view; in Black's view only a white man counts.
    static SquareSet blackPieces() { return Mirrored ? ~patternSets.notWhiteMen : patternSets.blackPieces; }

    // Men counted on the board itself; kings by pieceCount, as the terms were specified.
    static int ownMenOnBoard() { return count(~notOwn() & allSquareBits); }
    static bool oppHasKing() { return pieceCount[Mirrored ? WhiteKing : BlackKing] != 0; }
};

}  // namespace evalview
