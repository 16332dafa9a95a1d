#pragma once
// The board as one colour sees it, for the terms written once from White's side. In the mirrored
// view square s stands for 51-s and the colours are swapped, so the same pattern code yields
// Black's half. The board is symmetric under that turn: the neighbour tables serve both views.
//
// The terms test square sets on the layout of the sets kept beside the board (pieceSets: square s
// on bit squareBitIndex(s), a diagonal step the same shift from every square) rather than the board
// bytes, so they start from the kept sets as they are. The pattern terms test them through View,
// whose masks for the mirrored view are mirrored when compiled: a pattern of any size is one mask
// test in either view. The man structure works on both views at once, the mirrored one in a lane
// of its own.
#include <cstdint>

#include "engine/board.h"

namespace evalview {

using SquareSet = std::uint64_t;
// Square s's bit; allSquares: every square's.
constexpr SquareSet bit(int s) { return squareBits.v[s]; }
constexpr SquareSet allSquares = allSquareBits;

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

// Square s to 51-s. The layout is symmetric under that turn (bit i to bit 53-i): the bits
// reversed and brought back down.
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
    return x >> 10;
}

// Two sets turned at once, lane by lane: the bits reversed within each byte, then the bytes by
// two 16-bit shuffles and a swap within each 16-bit half.
template <typename T>
T mirroredLanes(T x) {
    using Halves = std::uint16_t __attribute__((vector_size(16)));
    x = ((x >> 1) & 0x5555555555555555ull) | ((x & 0x5555555555555555ull) << 1);
    x = ((x >> 2) & 0x3333333333333333ull) | ((x & 0x3333333333333333ull) << 2);
    x = ((x >> 4) & 0x0f0f0f0f0f0f0f0full) | ((x & 0x0f0f0f0f0f0f0f0full) << 4);
#if defined(__clang__)
    const Halves bytePairs = reinterpret_cast<Halves>(x);
    Halves h = __builtin_shufflevector(bytePairs, bytePairs, 3, 2, 1, 0, 7, 6, 5, 4);
#else
    Halves h = __builtin_shuffle(reinterpret_cast<Halves>(x), Halves{3, 2, 1, 0, 7, 6, 5, 4});
#endif
    h = (h >> 8) | (h << 8);
    return reinterpret_cast<T>(h) >> 10;
}

// mirroredLanes by table lookups, for code compiled for a processor with a byte shuffle (pshufb):
// each byte's bits reversed by looking up its two halves, then the bytes of each lane reversed.
template <typename T>
T mirroredLanesByLookup(T x) {
#if defined(__clang__)
    return mirroredLanes(x);
#else
    using Bytes = std::uint8_t __attribute__((vector_size(16)));
    // Entry n: the four bits of n reversed, in the high half of the byte.
    constexpr Bytes reversedHigh = {0x00, 0x80, 0x40, 0xc0, 0x20, 0xa0, 0x60, 0xe0,
                                    0x10, 0x90, 0x50, 0xd0, 0x30, 0xb0, 0x70, 0xf0};
    constexpr Bytes reversedLow = reversedHigh >> 4;
    const Bytes b = reinterpret_cast<Bytes>(x);
    const Bytes r = __builtin_shuffle(reversedHigh, b & 15) | __builtin_shuffle(reversedLow, b >> 4);
    constexpr Bytes lanesReversed = {7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8};
    return reinterpret_cast<T>(__builtin_shuffle(r, lanesReversed)) >> 10;
#endif
}

// The squares whose neighbour in direction D lies in x (a neighbour off the board never does):
// one shift, and the squares kept (the shift may land on the unused bits).
// T is a SquareSet, or a vector of them (Lanes) shifted lane by lane.
template <int D, typename T>
constexpr T towards(T x) {
    if constexpr (D == UpLeft) return (x << 6) & allSquares;
    if constexpr (D == UpRight) return (x << 5) & allSquares;
    if constexpr (D == DownLeft) return (x >> 5) & allSquares;
    return (x >> 6) & allSquares;
}
// The squares whose square two rows straight ahead (s-10) lies in x.
template <typename T>
constexpr T twoRowsBehind(T x) { return (x << 11) & allSquares; }
// towards and twoRowsBehind without keeping the squares: the shift may leave bits off the board,
// so the result must only be met with a set of squares, never shifted again.
template <int D, typename T>
constexpr T towardsLoose(T x) {
    if constexpr (D == UpLeft) return x << 6;
    if constexpr (D == UpRight) return x << 5;
    if constexpr (D == DownLeft) return x >> 5;
    return x >> 6;
}
template <typename T>
constexpr T twoRowsBehindLoose(T x) { return x << 11; }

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
        if (s > 10 && twoRowsBehind(bit(s - 10)) != one) return false;
        if (mirrored(one) != bit(51 - s)) return false;
    }
    return twoRowsBehind(range(41, 50)) == 0 && mirrored(allSquares) == allSquares;
}
static_assert(shiftsMatchTheNeighbourTable());

// A set on bit s for square s (the numbering the shot matcher reads). T is a set or two of them
// in lanes: the five groups of ten squares each move by their own distance.
template <typename T>
constexpr T toSquareNumbers(T x) {
    constexpr SquareSet group = 0x3FF;
    return ((x & group) << 1) | (x & group << 11) | ((x & group << 22) >> 1) | ((x & group << 33) >> 2) |
           ((x & group << 44) >> 3);
}
constexpr bool squareNumbersComeOut() {
    for (int s = 1; s <= squareCount; ++s)
        if (toSquareNumbers(bit(s)) != SquareSet(1) << s) return false;
    return true;
}
static_assert(squareNumbersComeOut());

// What the pattern terms test, as the board is: the squares without a white man, without a black
// man, the occupied squares, and the black men and kings. Held as complements so that "all of these
// squares" is one test against zero; the mirrored view reads the same words.
struct PatternSets {
    SquareSet notWhiteMen, notBlackMen, occupied, blackPieces;
};
extern PatternSets patternSets;
// Fills patternSets from pieceSets, which must be in step with board (makeMove and countPieces
// keep them so; code that writes board directly calls syncPieceSets first).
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
    static bool anyW(S... s) {
        return (notOwn() & maskOf(s...)) != maskOf(s...);
    }
    template <typename... S>
    static bool allB(S... s) {
        return (notOpp() & maskOf(s...)) == 0;
    }
    template <typename... S>
    static bool allE(S... s) {
        return (patternSets.occupied & maskOf(s...)) == 0;
    }
    // Own men on all of `own`, the other colour's men on all of `opp` and `empty` all empty (masks
    // from maskOf): one test however many squares it names, so a gate whose first square often
    // holds costs one branch instead of a chain of them.
    static bool fits(SquareSet own, SquareSet opp, SquareSet empty) {
        return ((notOwn() & own) | (notOpp() & opp) | (patternSets.occupied & empty)) == 0;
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
