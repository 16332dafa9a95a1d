#include "engine/formations.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/eval_terms.h"
#include "engine/eval_view.h"
#include "engine/think.h"

using evalview::SquareSet;
using evalview::View;
using evalview::mirrored;
using evalview::patternSets;

namespace {

// The cut-off man on the left flank (White 36, 31 against a black man on 16). Black's version
// departs from the mirror in two amounts, marked below.
template <bool M>
int leftFlankItem(bool otm) {
    using V = View<M>;
    if (!V::fits(V::maskOf(36, 31), V::maskOf(16), V::maskOf(21))) return 0;
    int m = 0;
    if (V::o(22)) {
        if (V::W(27) && V::B(22)) {
            m += (V::B(18) && !V::B(28)) ? 15 : 10;
            const int n = V::W(37) + V::W(41) + V::W(46);
            if (V::allE(26, 17, 32)) {
                constexpr int bonus[4] = {10, 8, 2, -2};
                m += bonus[n];
            }
            if (V::W(26)) {
                m += V::B(17) ? (M ? 13 : 18) : (M ? 5 : 10);
                constexpr int malus[4] = {0, 2, 8, 12};
                m -= malus[n];
            }
        }
        return m;
    }
    const bool caseA = V::W(26) && (V::e(27) || V::W(27)) && (V::e(17) || V::W(27));
    const bool caseB = V::W(27) && V::allE(26, 17);
    if (!caseA && !caseB) return 0;
    if (V::B(28) && V::e(33) && (V::e(32) || V::allW(32, 38))) {
        m += otm ? 70 : 30;
    } else if (V::B(18) && V::e(13)) {
        if (!otm)
            m += 5;
        else if (!(V::B(8) && V::e(2)) && !(V::B(9) && V::e(4)) && !(V::B(19) && V::e(24)))
            m += 15;
        else
            m += (caseA && !M) ? 50 : 60;  // Black's case A takes what case B takes
    }
    return m;
}

// The right-flank pair White 40, 45 against a black man on 25. Black's version departs from the
// mirror on its second line, marked below.
template <bool M>
int rightFlankItem(bool otm) {
    using V = View<M>;
    if (!V::fits(V::maskOf(40, 45), V::maskOf(25), V::maskOf(30, 29))) return 0;
    if (!((V::W(34) && (V::W(35) || V::e(24))) || (V::e(34) && V::W(35) && V::e(24)))) return 0;
    if (V::B(33) && V::e(38)) return otm ? 70 : 30;
    if (V::B(23)) {
        if (V::o(18) || (!M && !otm)) return 5;
        const bool free = (V::B(12) && V::e(7)) || (V::B(13) && V::e(9)) || (V::B(22) && V::e(27));
        return free ? (M ? 40 : 50) : 10;
    }
    if (V::B(24) && V::e(20)) return 5;
    return 0;
}

// The centre items: pictures of many squares, rarely met. Their gates (own men, the other colour's
// men and empty squares, from White's side, in the order of centreItems then secondBlockItems) are
// checked first for both views at once on the rows 16-35, where a table read by each row's men gives
// the gates that the row closes. Kings are not seen there, so a gate left open may still fail (the
// item tests it in full), but a closed one cannot be met. The second block is met more often: it is
// looked at apart, so that the first stays closed in most evaluations.
struct Gate {
    SquareSet own, opp, empty;
};
using W = View<false>;
constexpr Gate centreGates[] = {
    {W::maskOf(42, 36), W::maskOf(31, 27, 26), W::maskOf(32, 38, 37, 41, 46, 47)},
    {W::maskOf(27, 28, 31, 32, 36, 38), W::maskOf(7, 16, 18), W::maskOf(1, 2, 21, 22)},
    {W::maskOf(33, 28, 27, 31), W::maskOf(22, 17, 18), W::maskOf(23, 21)},
    {W::maskOf(28, 29, 32, 34), W::maskOf(23, 18, 19), W::maskOf(22, 24)},
    {W::maskOf(22, 23, 27, 29), W::maskOf(18, 12, 13), W::maskOf(17, 19)},
    {W::maskOf(32, 33, 37, 39), W::maskOf(28, 23, 22), W::maskOf(27, 29)},
    {W::maskOf(33, 34, 38, 40), W::maskOf(23, 29, 24), W::maskOf(28, 30)},
    {W::maskOf(31, 34, 36, 38, 40), W::maskOf(27, 29, 22, 23), W::maskOf(28, 32, 33)},
    {W::maskOf(30, 21, 28, 24, 26), W::maskOf(17, 19, 12, 13), W::maskOf(18, 22, 23)},
    {W::maskOf(29, 27, 22, 25), W::maskOf(18, 20, 13, 14), W::maskOf(24, 19, 23)},
    {W::maskOf(29, 26, 32, 34), W::maskOf(21, 23, 17, 18), W::maskOf(22, 27, 28)},
    {W::maskOf(33), W::maskOf(22, 24), W::maskOf(17, 20, 28, 29)},
    {W::maskOf(16, 21, 26), W::maskOf(12), 0},
    {0, W::maskOf(22, 24), W::maskOf(23)},
    // The second block; some gates are only the part of a picture on the rows.
    {W::maskOf(35, 30), W::maskOf(19, 20), W::maskOf(24)},
    {W::maskOf(29, 34), 0, 0},
    {W::maskOf(29, 33), 0, 0},
    {W::maskOf(28, 29, 33), 0, W::maskOf(23)},
};
constexpr int centreGateCount = int(std::size(centreGates));
constexpr int firstBlockCount = 14;
constexpr int gateFieldBits = 40;  // the rows' early-phase amounts and men follow
static_assert(2 * centreGateCount <= gateFieldBits);

// Gate k as view M sees the board: Black's view turns the squares (its own men are the black ones).
template <bool M>
constexpr Gate inView(const Gate& g) {
    return M ? Gate{mirrored(g.own), mirrored(g.opp), mirrored(g.empty)} : g;
}

// Gate k of White's view on bit 2k, of Black's on bit 2k+1.
template <bool M>
constexpr std::uint64_t gateBit(int k) {
    return std::uint64_t(1) << (2 * k + M);
}
constexpr std::uint64_t gateBits(int from, int to) {
    return (std::uint64_t(1) << 2 * to) - (std::uint64_t(1) << 2 * from);
}

// The first bit of each row the gates are checked on, and a row's five squares.
constexpr int gateRowShift[4] = {squareBitIndex(16), squareBitIndex(21), squareBitIndex(26), squareBitIndex(31)};
constexpr SquareSet rowSquares = 0x1F;

// The early-phase items (phases 0 and 1) read the same rows, so each row's entry carries, above its
// closed gates, what the row adds to them in phase 0 and in phase 1 (each biased so that it is never
// negative) and the men that the items spanning two rows ask about, one bit each.
constexpr int earlyBias = 64;
constexpr int earlyField = 9;  // bits of each phase's amount (four rows sum to at most 306); the men's bits follow
enum CrossMan : unsigned {
    blackOn25 = 1,
    blackOn22 = 2,
    whiteOn22Or23 = 4,
    whiteOn29 = 8,
    blackOn28Or29 = 16,
    whiteOn26 = 32,  // the last bit of a row entry
    whiteOn15 = 64,  // off the rows: read apart
    blackOn36 = 128,
};

// By row and by the row's squares without a white man (bits 0-4) and without a black man (bits
// 5-9), as loadBoardSets keeps them: the gates the row closes (bits 0-39), then its early-phase
// amounts and men (from bit 40).
struct GateRows {
    std::uint64_t entry[4][1024];
};
constexpr GateRows makeGateRows() {
    GateRows t{};
    for (int r = 0; r < 4; ++r) {
        for (int index = 0; index < 1024; ++index) {
            const SquareSet notWhite = SquareSet(index & 31) << gateRowShift[r];
            const SquareSet notBlack = SquareSet(index >> 5) << gateRowShift[r];
            const SquareSet row = rowSquares << gateRowShift[r];
            const SquareSet men = row & ~(notWhite & notBlack);
            std::uint64_t closed = 0;
            for (int k = 0; k < centreGateCount; ++k) {
                const Gate& g = centreGates[k];
                const Gate b = inView<true>(g);
                if ((notWhite & g.own) | (notBlack & g.opp) | (men & g.empty)) closed |= gateBit<false>(k);
                if ((notBlack & b.own) | (notWhite & b.opp) | (men & b.empty)) closed |= gateBit<true>(k);
            }
            const auto anyWhite = [&](SquareSet squares) { return (row & squares & ~notWhite) != 0; };
            const auto anyBlack = [&](SquareSet squares) { return (row & squares & ~notBlack) != 0; };
            int early[2] = {0, 0};
            unsigned cross = 0;
            if (anyWhite(W::maskOf(17, 18, 19))) early[0] -= 38, early[1] -= 38;
            if (anyBlack(W::maskOf(34, 33, 32))) early[0] += 38, early[1] += 38;
            if (anyWhite(W::maskOf(22, 23))) early[0] -= 12, cross |= whiteOn22Or23;
            if (anyBlack(W::maskOf(29, 28))) early[0] += 12, cross |= blackOn28Or29;
            if (anyBlack(W::maskOf(25))) cross |= blackOn25;
            if (anyBlack(W::maskOf(22))) cross |= blackOn22;
            if (anyWhite(W::maskOf(29))) cross |= whiteOn29;
            if (anyWhite(W::maskOf(26))) cross |= whiteOn26;
            const std::uint64_t above = std::uint64_t(early[0] + earlyBias) |
                                        std::uint64_t(early[1] + earlyBias) << earlyField |
                                        std::uint64_t(cross) << 2 * earlyField;
            t.entry[r][index] = closed | above << gateFieldBits;
        }
    }
    return t;
}
constexpr GateRows gateRows = makeGateRows();

// The early-phase items that join squares of two rows, or squares off them, by phase and men.
struct CrossAmounts {
    std::int8_t v[2][256];
};
constexpr CrossAmounts makeCrossAmounts() {
    CrossAmounts t{};
    for (int phase = 0; phase < 2; ++phase) {
        for (unsigned c = 0; c < 256; ++c) {
            const auto has = [c](unsigned men) { return (c & men) == men; };
            int m = 0;
            if (has(whiteOn29 | whiteOn15)) m -= 10;
            if (has(blackOn22 | blackOn36)) m += 10;
            if (has(whiteOn29 | blackOn25))
                m -= 5;
            else if (phase == 0 && has(blackOn28Or29))
                m += 8;
            if (has(blackOn22 | whiteOn26))
                m += 5;
            else if (phase == 0 && has(whiteOn22Or23))
                m -= 8;
            t.v[phase][c] = std::int8_t(m);
        }
    }
    return t;
}
constexpr CrossAmounts crossAmounts = makeCrossAmounts();

// The rows read once: the gates no row closes, and the early-phase amounts and men summed.
struct RowReading {
    std::uint64_t open;
    std::uint64_t early;
};
RowReading readRows() {
    const SquareSet notWhite = patternSets.notWhiteMen, notBlack = patternSets.notBlackMen;
    std::uint64_t closed = 0, early = 0;
    for (int r = 0; r < 4; ++r) {
        const int shift = gateRowShift[r];
        const std::uint64_t e = gateRows.entry[r][((notWhite >> shift) & rowSquares) | ((notBlack >> shift) & rowSquares) << 5];
        closed |= e;
        early += e >> gateFieldBits;
    }
    return {~closed & gateBits(0, centreGateCount), early};
}

// The items of phases 0 and 1 that name both colours, from the rows' sum.
int earlyPhaseItems(std::uint64_t early) {
    const int phase = gamePhase;
    const int amount = int((early >> (earlyField * phase)) & ((1u << earlyField) - 1)) - 4 * earlyBias;
    const unsigned offRows =
        (View<false>::W(15) ? unsigned(whiteOn15) : 0u) | (View<false>::B(36) ? unsigned(blackOn36) : 0u);
    return amount + crossAmounts.v[phase][unsigned(early >> 2 * earlyField) | offRows];
}

// Item K's first test: its gate left open by the rows, then met in full (kings seen).
template <bool M, int K>
bool meets(std::uint64_t open) {
    constexpr Gate g = inView<M>(centreGates[K]);
    return (open & gateBit<M>(K)) && View<M>::fits(g.own, g.opp, g.empty);
}

// The centre items, in the order of their gates.
template <bool M>
int centreItems(std::uint64_t open, bool otm, int ownMen) {
    using V = View<M>;
    int m = 0;
    if (gamePhase == 2 && meets<M, 0>(open)) {
        m += V::B(21) ? (V::B(16) ? 60 : 50) : 40;
        if (V::B(16)) m += 8;
    }
    if (meets<M, 1>(open) && V::o(26)) {
        if ((!V::B(12) && !V::B(11)) || V::o(17)) {
            if (V::B(17) && (V::e(12) || V::e(11))) m += otm ? 70 : 25;
        } else {
            m += otm ? 25 : 35;
        }
    }
    if (meets<M, 2>(open)) {
        m += V::allE(26, 29) ? 10 : 5;
        if (V::B(12)) m += 8;
    }
    if (meets<M, 3>(open)) {
        m += V::allE(27, 30) ? 7 : 2;
        if (V::B(13)) m += 8;
    }
    if (meets<M, 4>(open)) {
        m += V::allE(21, 24) ? 7 : 2;
        if (V::B(8)) m += 8;
    }
    if (meets<M, 5>(open)) {
        m += V::allE(31, 34) ? 4 : 1;
        if (V::B(18)) m += 8;
    }
    if (meets<M, 6>(open)) {
        m += V::allE(32, 35) ? 7 : 2;
        if (V::B(19)) m += 8;
    }
    if (meets<M, 7>(open)) m += V::B(18) ? 10 : 5;
    if (meets<M, 8>(open)) m += V::B(8) ? 13 : 8;
    if (meets<M, 9>(open)) {
        m += V::B(9) ? 7 : 2;
        if (V::allE(15, 10)) m += 8;
    }
    if (meets<M, 10>(open) && (V::allE(16, 11) || V::W(31))) m += V::B(12) ? 13 : 8;
    if (meets<M, 11>(open)) m += 5;
    if (meets<M, 12>(open)) {
        if (!V::B(17)) {
            if (V::e(17) && V::allB(11, 22) && (V::e(28) || V::e(6))) m += otm ? 45 : 5;
        } else if (ownMen < 10 && V::allE(11, 6, 7, 1, 22, 27, 28)) {
            m -= 20;
        } else if (V::allB(11, 7)) {
            m += V::B(6) ? 20 : 10;
            if (V::B(1)) m += 10;
        }
    }
    if (meets<M, 13>(open)) {
        if (ownMen > 12) m += 15;
        if (V::allW(33, 27, 30, 31, 35) && V::allB(18, 19) && V::allE(28, 29, 25)) m += V::B(13) ? 17 : 12;
    }
    return m;
}

// The second block's items.
template <bool M>
int secondBlockItems(std::uint64_t open, bool otm) {
    using V = View<M>;
    int m = 0;
    if (meets<M, 14>(open) && (V::e(34) || V::allW(34, 39))) {
        if (V::e(15)) {
            m += V::W(25) ? 8 : 4;
            if (otm) m += 40;
        }
        if (V::B(29)) m += V::o(33) ? 4 : (otm ? 49 : 9);
    }
    if (meets<M, 15>(open) && V::W(40)) {
        if (V::o(24) || V::o(23)) {
            if (V::B(24) || V::B(23)) m -= 5;
        } else {
            m += 2;
        }
    }
    if (meets<M, 16>(open) && V::W(38)) {
        if (V::e(24)) m += 2;
        if (V::B(24)) m -= 5;
    }
    // White's picture and Black's cannot both be met (one asks for 23 empty, the other for a man).
    if (meets<M, 17>(open) && V::allW(38, 39)) m += 2;
    return m;
}

// The items every colour has by the mirror; the result is a gain for the view's colour. Kept
// inline: called once a view, and out of line it costs its calls and the loads of the sets.
template <bool M>
__attribute__((always_inline)) inline int mirroredItems(bool otm, int ownMen) {
    using V = View<M>;
    int m = 0;

    // The black man on 20 alone is a coin toss; the amounts behind it are small.
    m += 5 * V::fits(V::maskOf(25), V::maskOf(20), 0);
    if (V::allB(20, 24)) {
        m += (V::e(15) && gamePhase < 3) ? 13 : 5;
        if (V::allW(25, 35)) m += V::W(30) ? 13 : 5;
    }
    m += leftFlankItem<M>(otm);
    if (V::fits(V::maskOf(26), V::maskOf(21, 17), 0)) {
        if (V::allW(27, 32) && V::B(16) && V::e(22)) {
            m += V::B(11) ? 13 : 8;
            if (V::B(6)) m += 5;
        } else {
            m += 5;
        }
    }
    if (V::W(25)) {
        if (!V::W(33) || !V::B(20) || !V::B(14) || !V::B(24)) {
            if (V::allW(24, 29) && V::allB(20, 14, 15) && V::e(19) && !V::B(18)) {
                m += V::B(10) ? 7 : 5;
                if (V::B(5)) m += 2;
                if (V::e(4)) m += 2;
            } else if (!V::W(30) || !V::W(35) || !V::B(14) || !V::B(15) || !V::B(19) || !V::B(29) ||
                       V::o(20) || V::o(24)) {
                if (V::e(5)) {
                    m += (V::B(10) && V::B(15)) ? 10 : 5;
                    if (V::e(3)) m += 5;
                }
                if (V::e(3)) m += 9;
            } else if (V::allE(10, 23)) {
                m += 7;
            } else if (!V::B(10) || V::o(5)) {
                m += 5;
            } else {
                m += 12;
            }
        } else if (V::W(29)) {
            m += V::B(15) ? 15 : 10;
            if (V::B(10)) m += 5;
            if (V::B(5)) m += 5;
        } else if (V::allW(28, 35) && V::allB(19, 23) && V::allE(4, 5, 10)) {
            m += 5;
        }
    }
    m += 2 * V::allW(40, 45);
    if (!V::anyW(45, 50) && ownMen > 6) {
        if (ownMen > 11) m -= 5;
        if (ownMen > 13) m -= 7;
        if (V::W(40)) m -= 2;
        if (V::W(34)) m -= 2;
    }
    if (V::fits(V::maskOf(30, 35, 33), V::maskOf(24, 19), V::maskOf(23)) && !V::B(25)) {
        if (V::o(29) || V::o(20))
            m += (!V::W(29) || V::o(20)) ? 2 : 4;
        else
            m += 7;
    }
    if (V::allW(27, 28, 32, 37, 38) && V::e(22)) m += 2;
    m += rightFlankItem<M>(otm);
    return m;
}

// Items that name both colours, or are their own mirror: counted once, from White's view.
int sharedItems(int whiteMen, std::uint64_t early) {
    using V = View<false>;
    int m = 0;
    if (gamePhase <= 1) m += earlyPhaseItems(early);
    if (!V::W(28) || V::o(23)) {
        if (V::B(23) && V::allE(28, 29)) {
            if (V::allB(19, 14)) m -= 2;
            if (V::allB(18, 12)) m -= 2;
        }
    } else if (V::e(22)) {
        if (V::allW(32, 37)) m += 2;
        if (V::allW(33, 39)) m += 2;
    }
    // Both edge pictures are judged by White's number of men.
    if (whiteMen < 10) {
        if (V::B(9) && V::allW(15, 20, 25) && V::allE(4, 5, 10, 23, 24)) {
            if (V::B(14) && V::e(19)) m -= 10;
            if (V::e(14) && V::B(19) && V::e(13)) m += 20;
        }
        if (V::W(42) && V::allB(36, 31, 26) && V::allE(47, 46, 41, 28, 27)) {
            if (V::W(37) && V::e(32)) m += 10;
            if (V::e(37) && V::W(32) && V::e(38)) m -= 20;
        }
    }
    return m;
}

}  // namespace

int evalterms::formations(Side side, int whiteMen, int blackMen) {
    const bool wtm = whiteIsToMove(side);
    const RowReading rows = readRows();
    int m = sharedItems(whiteMen, rows.early) + mirroredItems<false>(wtm, whiteMen) - mirroredItems<true>(!wtm, blackMen);
    if (rows.open & gateBits(0, firstBlockCount))
        m += centreItems<false>(rows.open, wtm, whiteMen) - centreItems<true>(rows.open, !wtm, blackMen);
    if (rows.open & gateBits(firstBlockCount, centreGateCount))
        m += secondBlockItems<false>(rows.open, wtm) - secondBlockItems<true>(rows.open, !wtm);
    m = std::clamp(2 * m, -80, 80);
    return side == Black ? -m : m;
}

int evalFormations(Side side) {
    syncPieceSets();
    evalview::loadBoardSets();
    return evalterms::formations(side, View<false>::ownMenOnBoard(), View<true>::ownMenOnBoard());
}
