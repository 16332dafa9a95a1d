#include "engine/eval_terms.h"

#include <algorithm>
#include <cstring>

#include "engine/eval_view.h"
#include "engine/movegen.h"
#include "engine/think.h"

using evalview::View;

// Odd plies belong to side: by the parity alone, with no branch (White is 0, Black 1).
static_assert(White == 0 && Black == 1);
bool whiteIsToMove(Side side) { return ((currentPly ^ side) & 1) != 0; }

namespace evalview {

PatternSets patternSets;

void loadBoardSets() {
    // The sets makeMove keeps beside the board: white men, white kings, black men, black kings.
    const SquareSet occupied = pieceSets[0] | pieceSets[1] | pieceSets[2] | pieceSets[3];
    patternSets = PatternSets{~pieceSets[WhiteMan - 1], ~pieceSets[BlackMan - 1], occupied,
                              pieceSets[BlackMan - 1] | pieceSets[BlackKing - 1]};
}

}  // namespace evalview

namespace {

inline int clampTo(int v, int limit) { return std::clamp(v, -limit, limit); }

constexpr evalview::SquareSet makeInteriorSquares() {
    evalview::SquareSet m = 0;
    for (int s = 1; s <= squareCount; ++s)
        if (interiorSquare[s]) m |= evalview::bit(s);
    return m;
}
constexpr evalview::SquareSet interiorSquares = makeInteriorSquares();

// ---------------------------------------------------------------------------------------------
// Man structure: one colour's men, as a loss (negative) for that colour.

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define SOLVAGEN_POPCNT_CLONE 1
#define SOLVAGEN_INLINE __attribute__((always_inline)) inline
#else
#define SOLVAGEN_INLINE inline
#endif

// The term works on both views at once, White's in lane 0 and Black's in lane 1: each count is
// lane 0's less lane 1's, which is White's half less Black's. The counts and the turned board by
// bit arithmetic on any processor, or by the popcnt instruction and byte lookups where the
// processor has them (the same numbers; the baseline target has neither).
using evalview::Lanes;
struct PortableCount {
    class Weighted {
    public:
        SOLVAGEN_INLINE void add(Lanes x, int weight) {
            white_.add(x[0], weight);
            black_.add(x[1], weight);
        }
        SOLVAGEN_INLINE int total() const { return white_.total() - black_.total(); }

    private:
        evalview::WeightedCount white_, black_;
    };
    static SOLVAGEN_INLINE int of(Lanes x) { return evalview::count(x[0]) - evalview::count(x[1]); }
    static SOLVAGEN_INLINE Lanes turned(Lanes x) { return evalview::mirroredLanes(x); }
};
struct InstructionCount {
    class Weighted {
    public:
        SOLVAGEN_INLINE void add(Lanes x, int weight) { sum_ += weight * of(x); }
        SOLVAGEN_INLINE int total() const { return sum_; }

    private:
        int sum_ = 0;
    };
    static SOLVAGEN_INLINE int of(Lanes x) { return __builtin_popcountll(x[0]) - __builtin_popcountll(x[1]); }
    static SOLVAGEN_INLINE Lanes turned(Lanes x) { return evalview::mirroredLanesByLookup(x); }
};

SOLVAGEN_INLINE bool any(Lanes x) { return (x[0] | x[1]) != 0; }

// White's half less Black's. Inlined into its callers so that the instruction variant is compiled
// for the popcnt target.
template <typename Count>
SOLVAGEN_INLINE int manStructureHalves() {
    using namespace evalview;
    // Lane 1 is Black's view: the board turned, the colours swapped. The kings are turned only
    // when there are any.
    // The kept sets in two loads: white men and kings, black men and kings.
    static_assert(WhiteMan == 1 && WhiteKing == 2 && BlackMan == 3 && BlackKing == 4);
    Lanes whites, blacks;
    std::memcpy(&whites, &pieceSets[0], sizeof whites);
    std::memcpy(&blacks, &pieceSets[2], sizeof blacks);
#if defined(__clang__)
    const Lanes men2 = __builtin_shufflevector(whites, blacks, 0, 2);
    const Lanes kingsOf = __builtin_shufflevector(whites, blacks, 1, 3);
#else
    using LaneIndex = std::int64_t __attribute__((vector_size(16)));
    const Lanes men2 = __builtin_shuffle(whites, blacks, LaneIndex{0, 2});
    const Lanes kingsOf = __builtin_shuffle(whites, blacks, LaneIndex{1, 3});
#endif
    const SquareSet kings = kingsOf[0] | kingsOf[1];
    const Lanes turned = Count::turned(men2);
    const Lanes kings2 = {kings, kings ? Count::turned(Lanes{kings, 0})[0] : 0};
#if defined(__clang__)
    const Lanes own = __builtin_shufflevector(men2, turned, 0, 3);
    const Lanes opp = __builtin_shufflevector(men2, turned, 1, 2);
#else
    const Lanes own = __builtin_shuffle(men2, turned, LaneIndex{0, 3});
    const Lanes opp = __builtin_shuffle(men2, turned, LaneIndex{1, 2});
#endif
    const Lanes empty = allSquares & ~(own | opp | kings2);
    // Every rule is a test on the neighbours of each man, made here for all the men at once on
    // the sets of squares whose neighbour in a direction holds what the rule asks. Every amount
    // counts men of `men`, so a set met with them needs no mask after its last shift. The tests
    // on a set that is almost never empty are not made.
    constexpr SquareSet subjects = interiorSquares & range(11, 49);
    const Lanes men = own & subjects;
    const Lanes eUL = towards<UpLeft>(empty), eUR = towards<UpRight>(empty);
    const Lanes eDL = towards<DownLeft>(empty), eDR = towards<DownRight>(empty);
    // The common amounts, by weight (each side's weights add up to 14).
    typename Count::Weighted loss, gain;
    int n = 0;

    // Backing: a man without men behind it can be attacked from the back.
    const Lanes openDL = men & eDL, openDR = men & eDR, openBoth = openDL & eDR;
    // 2 for each open side and 4 more for both: 2 for a man open on either side, 6 more on both.
    loss.add(openDL | openDR, 2);
    loss.add(openBoth, 6);
    loss.add(openDL & towardsLoose<DownLeft>(eDL), 3);
    loss.add(openDR & towardsLoose<DownRight>(eDR), 3);

    // Hanging formation: a man carrying two men ahead of it with nothing behind.
    const Lanes carrying = openBoth & range(16, 50) & towardsLoose<UpLeft>(own) & towardsLoose<UpRight>(own);
    if (any(carrying)) {
        constexpr SquareSet hasUL2 = towards<UpLeft>(towards<UpLeft>(allSquares));
        constexpr SquareSet hasUR2 = towards<UpRight>(towards<UpRight>(allSquares));
        const Lanes hanging = carrying & (~hasUL2 | towardsLoose<UpLeft>(eUL)) &
                              (~hasUR2 | towardsLoose<UpRight>(eUR)) & twoRowsBehindLoose(empty);
        if (any(hanging)) {
            n -= (gamePhase == 3 ? 36 : 18) * Count::of(hanging);
            const Lanes oppAhead = twoRowsBehind(opp);
            n -= 15 * Count::of(hanging & towardsLoose<UpLeft>(oppAhead) & towardsLoose<UpRight>(oppAhead));
        }
    }

    // Threats: a black man that can jump it at once; free squares ahead.
    const Lanes bUL = towards<UpLeft>(opp), bUR = towards<UpRight>(opp);
    const Lanes bDL = towardsLoose<DownLeft>(opp), bDR = towardsLoose<DownRight>(opp);
    constexpr SquareSet not24 = ~bit(24);
    const Lanes freeUL = men & eUL & ~bDR, freeUR = men & eUR & ~bDL;
    const Lanes takenFromUL = (men & eUL & bDR) | (men & bUL & not24 & eDR);
    const Lanes takenFromUR = (men & eUR & bDL) | (men & bUR & not24 & eDL);
    if (any(takenFromUL | takenFromUR)) n -= 50 * (Count::of(takenFromUL) + Count::of(takenFromUR));
    // UR neither empty nor a black man that threatens, nothing free on UL, both back squares empty.
    const Lanes bare = openBoth & range(1, 34) & ~eUR & ~(bUR & not24) & ~freeUL;
    if (any(bare)) n -= 10 * Count::of(bare);
    gain.add(freeUL, 2);
    gain.add(freeUR, 2);

    // Open front: both squares ahead free; a black man two rows ahead can come to attack.
    const Lanes front = freeUL & freeUR & range(16, 34);
    const Lanes bUL2 = towardsLoose<UpLeft>(bUL), bUR2 = towardsLoose<UpRight>(bUR);
    gain.add(front & ~bUL2, 5);
    gain.add(front & ~bUR2, 5);
    const Lanes attacked = front & (bUL2 | bUR2) & twoRowsBehindLoose(opp) & eDL & eDR;
    if (any(attacked)) n -= 5 * Count::of(attacked) + 15 * Count::of(attacked & bUL2 & bUR2);
    return n + gain.total() - loss.total();
}

// ---------------------------------------------------------------------------------------------
// Breakthrough: the men of one colour that run to promotion, as a gain for that colour.

// A man on S (7, 8 or 9: one pattern a square apart) on the row before promotion.
template <bool M, int S>
SOLVAGEN_INLINE int manBeforePromotion(bool otm) {
    using V = View<M>;
    if (!V::W(S)) return 0;
    if (V::allE(S - 6, S - 5)) return (otm || (!V::B(S + 4) && !V::B(S + 5))) ? 75 : 0;
    if (V::e(S - 5) && V::o(S - 6) && V::o(S + 5) && !V::B(S + 4)) return (V::o(S + 11) ? 35 : 0) + (otm ? 40 : 0);
    if (V::e(S - 6) && V::o(S - 5) && V::o(S + 4) && !V::B(S + 5)) return (V::o(S + 10) ? 35 : 0) + (otm ? 40 : 0);
    return 0;
}

// A man on S (12 or 13: one pattern a square apart) two rows from promotion. blackPieces as in
// runningMen.
template <bool M, int S>
SOLVAGEN_INLINE int manTwoRowsBack(bool otm, evalview::SquareSet blackPieces) {
    using V = View<M>;
    if (!V::W(S)) return 0;
    const bool ptm = !otm;
    auto bp = [blackPieces](int s) { return V::in(blackPieces, s); };
    if (V::anyO(S - 5, S - 4, S - 10) || (ptm && (bp(S + 5) || bp(S + 6)))) {
        if (V::e(S - 5) && V::o(S - 4) && V::o(S + 5) && V::o(S + 9)) {
            if (V::anyO(S - 11, S - 10, S - 1)) return -25;
            return (otm || (!bp(S - 6) && !bp(S + 6))) ? 25 : -25;
        }
        if (V::e(S - 4) && V::o(S - 5) && V::o(S + 6) && V::o(S + 11)) {
            if (V::anyO(S - 10, S - 9, S + 1)) return -25;
            return (otm || (!bp(S - 3) && !bp(S + 5))) ? 25 : -25;
        }
        return 0;
    }
    if (V::anyO(S - 1, S - 11)) {
        if (V::allE(S + 1, S - 9)) return (ptm && V::anyO(S - 3, S + 5, S + 6)) ? 40 : 60;
        return 20;
    }
    return (ptm && V::anyO(S - 6, S + 5, S + 6)) ? 40 : 60;
}

// The rules of the men on 6 to 25, one man each.
template <bool M>
int runningMen(bool ownToMove) {
    using V = View<M>;
    const bool otm = ownToMove, ptm = !ownToMove;
    const evalview::SquareSet blackPieces = V::blackPieces();
    auto bp = [blackPieces](int s) { return V::in(blackPieces, s); };
    const bool noOppKing = !V::oppHasKing();
    int e = 0;

    // Men on the row before promotion (most boards have none there).
    if (V::anyW(6, 7, 8, 9, 10)) {
        if (V::W(6) && V::e(1)) e += 75;
        e += manBeforePromotion<M, 7>(otm) + manBeforePromotion<M, 8>(otm) + manBeforePromotion<M, 9>(otm);
        if (V::W(10)) {
            if (V::allE(4, 5)) {
                if (otm || (!V::B(14) && !V::B(15))) e += 75;
            } else if (V::e(5) && V::o(4) && V::o(15) && !V::B(14)) {
                e += (otm || V::e(9)) ? 75 : 35;
            } else if (V::e(4) && V::o(5) && V::o(14) && !V::B(15)) {
                if (V::o(19)) e += 35;
                if (otm) e += 40;
            }
        }
    }

    // Men two rows from promotion.
    if (V::anyW(11, 12, 13, 14, 15)) {
        if (V::W(11)) {
            if (V::anyO(6, 7, 1) || (ptm && (bp(16) || bp(17)))) {
                if (V::e(6) && V::o(7) && V::o(16)) {
                    if (otm)
                        e += 25;
                    else if (!bp(17))
                        e += 30;
                } else if (V::e(7) && V::o(6) && V::o(17) && V::o(22)) {
                    e += (V::allE(1, 2, 12) && (otm || (!bp(8) && !bp(16)))) ? 25 : -25;
                }
            } else {
                e += (otm || !bp(12)) ? 60 : 35;
            }
        }
        e += manTwoRowsBack<M, 12>(otm, blackPieces) + manTwoRowsBack<M, 13>(otm, blackPieces);
        if (V::W(14)) {
            if (V::anyO(9, 10, 4)) {
                if (V::e(9) && V::o(10) && V::o(19) && V::o(23)) {
                    if (V::anyO(3, 4, 13))
                        e -= 25;
                    else if (otm)
                        e += 25;
                    else
                        e += V::o(8) ? -25 : 25;
                } else if (V::e(10) && V::o(9) && V::o(20) && V::o(25)) {
                    e += V::anyO(4, 5, 15) ? -25 : 25;
                } else if (V::B(M ? 5 : 15) && V::B(4) && (V::allE(19, 20, 3, 25) || otm)) {
                    // Black's half looks at white men on 46 and 47, not at the mirror 36 and 47.
                    e += 40;
                }
            } else if (V::anyO(13, 3) || (ptm && (bp(19) || bp(20)))) {
                e += (V::anyO(15, 5) || (ptm && V::anyO(19, 20))) ? 20 : 70;
            } else {
                e += (ptm && V::anyO(8, 19, 20)) ? 40 : 60;
            }
        }
        if (V::W(15)) {
            if (V::anyO(4, 5)) {
                if (V::e(4) && V::e(10) && V::o(5) && V::o(14) && otm) e += 10;
            } else {
                const int x = (bp(10) && (otm || V::o(14))) ? 40 : 20;
                if (bp(14) || (ptm && bp(9)))
                    e += x;
                else
                    e += V::oppHasKing() ? x + 10 : x + 40;
            }
        }
    }
    if (V::W(16) && V::allE(1, 6, 7, 11)) {
        e += (V::e(2) || otm) ? 20 : 10;
        if (!bp(17)) e += ((!bp(12) && !bp(2)) || otm) ? 40 : 25;
    }
    if (V::W(17) && V::allE(1, 2, 7, 11, 12) && noOppKing) {
        // Black's half asks for white men on 35 and 33 here, not for the mirrored black men.
        const bool w16 = M ? V::B(16) : V::W(16);
        const bool w18 = M ? V::B(18) : V::W(18);
        if (V::B(6) && V::B(16))
            e += 20;
        else if (V::o(6) || w16)
            e += (V::o(8) || w18) ? 15 : (V::o(6) ? 40 : 55);
        else
            e += 65;
    }

    // Men further back with an open road.
    if (V::W(19) && V::allE(13, 14, 8, 9, 10, 3, 4) && noOppKing) {
        const int x = V::allE(2, 5) ? 30 : 15;
        e += (V::o(18) && V::o(20)) ? x : x + 10;
    }
    // Both halves ask for 15 occupied: with 15 empty the run is the next rule's.
    if (V::W(20) && V::allE(14, 10, 9, 5, 4) && V::o(15) && noOppKing) e += V::o(3) ? 25 : 60;
    if (V::W(24) && V::allE(9, 10, 14, 19, 20) && noOppKing) {
        if (V::B(15) && V::B(25))
            e += 13;
        else if (V::B(25) || V::anyO(15, 3, 4, 5))
            e += 8;
        else
            e += 43;
    }
    if (V::W(25) && V::allE(9, 10, 14, 19, 20, 15, 5, 4) && !V::B(24) && noOppKing) e += V::o(3) ? 10 : 45;

    return e;
}

template <bool M>
int breakthroughHalf(bool ownToMove, bool runner, bool roadOpen) {
    using V = View<M>;
    const bool otm = ownToMove;
    const evalview::SquareSet blackPieces = V::blackPieces();
    auto bp = [blackPieces](int s) { return V::in(blackPieces, s); };
    int e = runner ? runningMen<M>(ownToMove) : 0;
    if (!roadOpen) return e;

    // The right-hand corner road 20-15-10-4/5.
    if (V::allE(4, 5, 10, 15)) {
        if (V::W(20)) {
            const int x = (V::e(14) || V::o(25) || otm) ? 15 : 5;
            if (V::o(14))
                e += x;
            else if (!bp(9) || otm || !bp(3))
                e += x + 27;
            else
                e += x + 12;
        } else {
            e += 5;
        }
    }
    // A black man on 4 with 5 free or on 5 with 4 free, 10 and 9 free, no black man on 19: one
    // branch for the lot.
    const bool on4 = V::fits(0, V::maskOf(4), V::maskOf(5, 10, 9));
    const bool on5 = V::fits(0, V::maskOf(5), V::maskOf(4, 10, 9));
    if ((int(on4) | int(on5)) & int(!V::B(19))) {
        if (V::allW(14, 15))
            e += 60;
        else if (V::allW(14, 20) && V::e(15))
            e += 30;
        else if (V::allW(15, 20) && V::e(14))
            e += 30;
        else if (V::allW(20, 25) && V::allE(14, 15))
            e += 20;
    }
    if (V::allE(4, 5, 10, 19) && V::allW(20, 25)) e += V::o(15) ? 10 : 30;
    return e;
}

// ---------------------------------------------------------------------------------------------
// Outpost: White's man on 24 (Black's on 27), as a gain for its owner.

template <bool M>
int outpostHalf(bool ownToMove) {
    using V = View<M>;
    if (!V::W(24) || !V::e(30)) return 0;
    // Black's outpost departs from the mirror in three squares (in this view's numbering): its
    // attackers include 4 instead of 3, the square that turns the support of 35 is 3 instead of
    // 4, and the -30 for a back man needs black men on 8 and 3 instead of 8 and 13.
    constexpr int attacker5 = M ? 4 : 3;
    constexpr int switchSquare = M ? 3 : 4;
    constexpr int backPair = M ? 3 : 13;

    const int own = V::W(40) + V::W(44) + V::W(45) + V::W(49) + V::W(50);
    const int t = own + V::W(35);
    int r = own - (V::B(19) + V::B(14) + V::B(10) + V::B(9) + V::B(attacker5)) - V::B(5);
    if (!V::B(switchSquare)) {
        if (V::W(35)) r += 1;
    } else if (!V::W(35)) {
        r -= 1;
    }
    const int d = t - r;

    int v;
    if (r < 0) {
        v = d >= 3 ? -20 : d == 2 ? -23 : -25;
        if (V::allB(13, 8, 2)) v -= 30;
    } else {
        v = d >= 3 ? 50 : d == 2 ? 55 : d == 1 ? 60 : 67;
        if (V::B(2)) {
            if (V::B(8) && V::B(backPair))
                v -= 30;
            else if (!V::B(8) && !V::B(13))
                v -= 10;
            else
                v -= 15;
        }
        if (V::W(32) && V::allE(28, 29, 33) && (V::B(22) || V::B(23))) v -= 70;
        if (!V::B(25)) v /= 2;
        if (V::B(20) && V::B(15)) v /= 2;
        if (V::allE(20, 19, 14, 9) && V::o(10)) v += 20;
    }
    if (V::B(4)) v -= 5;
    if (V::allW(29, 33) && V::allB(15, 14, 13) && V::o(25) && V::allE(19, 20, 9, 18)) {
        if (ownToMove)
            v += 80;
        else if (V::B(25) && V::allE(35, 40, 45, 44))
            v -= 35;
    }
    return v;
}

}  // namespace

namespace evalterms {

}  // namespace evalterms

namespace {

int manStructurePortableHalves() { return manStructureHalves<PortableCount>(); }

#if defined(SOLVAGEN_POPCNT_CLONE)
// Compiled for processors with popcnt, the byte shuffle of SSSE3 (the boards turned by lookups)
// and SSE4.1's lane extraction.
__attribute__((target("popcnt,ssse3,sse4.1"))) int manStructureInstructionHalves() {
    return manStructureHalves<InstructionCount>();
}
const bool fastCountsRun = (__builtin_cpu_init(), __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("ssse3") &&
                                                     __builtin_cpu_supports("sse4.1"));
#endif

}  // namespace

namespace evalterms {

int manStructure(Side side) {
#if defined(SOLVAGEN_POPCNT_CLONE)
    const int halves = fastCountsRun ? manStructureInstructionHalves() : manStructurePortableHalves();
#else
    const int halves = manStructurePortableHalves();
#endif
    const int n = clampTo(halves, 70);
    return side == Black ? -n : n;
}

int manStructurePortable(Side side) {
    const int n = clampTo(manStructurePortableHalves(), 70);
    return side == Black ? -n : n;
}

__attribute__((noinline)) int breakthroughOfGates(Side side, unsigned gates) {
    const bool wtm = whiteIsToMove(side);
    int e = breakthroughHalf<false>(wtm, gates & 1, gates & 2) - breakthroughHalf<true>(!wtm, gates & 4, gates & 8);
    e = clampTo(2 * e, 120);
    // A run is worth half as much again to the side that moves first; by a mask, as which side
    // leads the runs is hard to foretell.
    const int forMover = wtm ? e : -e;
    e += (e / 2) & -int(forMover > 0);
    return side == Black ? -e : e;
}

namespace {
__attribute__((noinline)) int outpostsOfBoth(Side side) {
    const bool wtm = whiteIsToMove(side);
    const int c = clampTo(2 * (outpostHalf<false>(wtm) - outpostHalf<true>(!wtm)), 90);
    return side == Black ? -c : c;
}
}  // namespace

int outposts(Side side) {
    // Either half asks first for its man on the outpost with the square behind it free: most
    // boards have neither, and then the term is nothing.
    using W = View<false>;
    using B = View<true>;
    if (!(W::W(24) && W::e(30)) && !(B::W(24) && B::e(30))) return 0;
    return outpostsOfBoth(side);
}

}  // namespace evalterms

int evalManStructure(Side side) {
    syncPieceSets();
    evalview::loadBoardSets();
    return evalterms::manStructure(side);
}

int evalBreakthrough(Side side) {
    syncPieceSets();
    evalview::loadBoardSets();
    return evalterms::breakthrough(side);
}

int evalOutposts(Side side) {
    syncPieceSets();
    evalview::loadBoardSets();
    return evalterms::outposts(side);
}
