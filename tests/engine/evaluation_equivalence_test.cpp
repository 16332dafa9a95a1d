// The evaluation terms and evaluate against a frozen copy of the pattern-by-pattern code they were
// rewritten from: every term, every traced step and the final score must stay exactly equal (the
// parameter tuning relies on it), over random boards, random games and their perturbations, with
// both colours to move, kings, every phase and several plies, windows and parameter tables.
#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/eval_terms.h"
#include "engine/formations.h"
#include "engine/shots.h"
#include "evaluation_fixture.h"

// =============================================================================================
// The reference: the terms and evaluate exactly as they stood before the set-based rewrite.
namespace frozen {
namespace view {
// Wraps the 51 bytes in a struct because a constexpr function can return a struct but not a bare
// array. The other lookup table below is built the same way.
struct MirrorTable {
    std::uint8_t v[51]{};
};
// Square s goes to 51 - s, a half turn of the board: 24 becomes 27 and 1 becomes 50. Applying it
// twice gives s back, so the same table serves in both directions.
constexpr MirrorTable makeMirror() {
    MirrorTable t{};
    for (int s = 1; s <= 50; ++s) t.v[s] = std::uint8_t(51 - s);
    return t;  // 0 (off the board) stays 0
}
inline constexpr MirrorTable mirror = makeMirror();

// Lets each pattern be written once, from White's side. With Mirrored set, a read of square s goes
// to 51 - s and the colours swap, so W(24) is true when a black man stands on the real square 27.
// Square numbers passed in are view numbers; the functions hold no state and read the global board
// at each call.
template <bool Mirrored>
struct View {
    // W: a man of the colour the pattern favours; B: a man of the other colour.
    static constexpr PieceCode own = Mirrored ? BlackMan : WhiteMan;
    static constexpr PieceCode ownKing = Mirrored ? BlackKing : WhiteKing;
    static constexpr PieceCode opp = Mirrored ? WhiteMan : BlackMan;
    static constexpr PieceCode oppKing = Mirrored ? WhiteKing : BlackKing;

    static int at(int s) { return board[Mirrored ? mirror.v[s] : s]; }
    static bool W(int s) { return at(s) == own; }
    static bool B(int s) { return at(s) == opp; }
    static bool e(int s) { return at(s) == Empty; }
    static bool o(int s) { return at(s) != Empty; }

    // The fold stops at the first square that fails. The pieces are compared by exact code, so a
    // king of the same colour on one of the squares makes allW or allB false.
    template <typename... S>
    static bool allW(S... s) { return (W(s) && ...); }
    template <typename... S>
    static bool allB(S... s) { return (B(s) && ...); }
    template <typename... S>
    static bool allE(S... s) { return (e(s) && ...); }
    template <typename... S>
    static bool anyO(S... s) { return (o(s) || ...); }

    // This and oppHasKing read pieceCount, not the board, so the counts must match the board
    // before a term is called.
    static int ownMen() { return pieceCount[own]; }
    static bool oppHasKing() { return pieceCount[oppKing] != 0; }
};

}  // namespace view

namespace terms {
using view::View;
// Turns a square into row r and column c from 0 to 9, then drops the outer ring. Dark squares
// start at column 1 on even rows and column 0 on odd ones: 24 gives r = 4, c = 7 and is interior,
// 25 gives c = 9 and is not, 26 gives r = 5, c = 0 and is not. An interior square has all four
// diagonal neighbours on the board.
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
inline constexpr const std::uint8_t (&interiorSquare)[51] = interiorTable.v;

// At an odd ply `side` itself has the move, at an even ply its opponent. With side Black at ply 2
// the second comparison holds, so White is to move.
bool whiteIsToMove(Side side) { return (currentPly & 1) ? side == White : side == Black; }

namespace {

inline int clampTo(int v, int limit) { return std::clamp(v, -limit, limit); }

// ---------------------------------------------------------------------------------------------
// Man structure: one colour's men, as a loss (negative) for that colour.

template <bool M>
int manStructureHalf() {
    using V = View<M>;
    // Adds up separate amounts for each interior man, and one man can collect several of them. The
    // total is in the view's terms; evalManStructure subtracts the mirrored total from White's.
    int n = 0;
    // The board and its neighbour tables are symmetric under the mirror, so `neighbours` works in
    // the view's numbering too; every square used below is a neighbour (0 = off the board, which
    // reads as the off-board code) or lies inside 1..50 by the bounds on s.
    for (int s = 11; s <= 49; ++s) {
        if (!interiorSquare[s] || !V::W(s)) continue;
        // For an interior s these four are real squares. The squares one step further may be 0, as
        // for s = 11, where ul is the edge square 6 and ul2 is off the board.
        const int ul = neighbours[UpLeft][s], ur = neighbours[UpRight][s];
        const int dl = neighbours[DownLeft][s], dr = neighbours[DownRight][s];
        const int ul2 = neighbours[UpLeft][ul], ur2 = neighbours[UpRight][ur];
        const int dl2 = neighbours[DownLeft][dl], dr2 = neighbours[DownRight][dr];

        // Backing: a man without men behind it can be attacked from the back.
        if (V::e(dl)) {
            // Both blocks count when both squares behind are empty, so the amounts add up: with
            // dl, dr, dl2 and dr2 all empty the man costs (2 + 3 + 2) twice, 14 in all. With only
            // dl and dl2 empty it costs 5.
            n -= 2;
            if (V::e(dl2)) n -= 3;
            if (V::e(dr)) n -= 2;
        }
        if (V::e(dr)) {
            n -= 2;
            if (V::e(dr2)) n -= 3;
            if (V::e(dl)) n -= 2;
        }

        // Hanging formation: a man carrying two men ahead of it with nothing behind.
        if (s >= 16 && V::W(ul) && V::W(ur) && V::e(dl) && V::e(dr) && (ul2 == 0 || V::e(ul2)) &&
            (ur2 == 0 || V::e(ur2)) && V::e(s - 10)) {
            // For s = 28 this is the picture of own men on 22 and 23 with 32, 33, 17, 18 and 19
            // empty. It costs 18, or 36 in phase 3, and 15 more when opposing men stand on both 12
            // and 13, so 51 at the worst.
            n -= 18;
            if (gamePhase == 3) n -= 18;
            if (ul > 10 && ur > 10 && V::B(ul - 10) && V::B(ur - 10)) n -= 15;
        }

        // Threats: a black man that can jump it at once; free squares ahead.
        int t = 0;
        // Men also capture backwards, so a jump over s can start from behind. On s = 28 a black
        // man on 33 with 22 empty is such a jump, and so is one on 22 with 33 empty. A free square
        // ahead earns 2 only if no black man stands opposite it.
        if (V::e(ul)) {
            if (V::B(dr))
                n -= 50;
            else
                t += 2;
        } else if (V::B(ul) && s != 24 && V::e(dr)) {
            n -= 50;
        }
        if (V::e(ur)) {
            if (V::B(dl))
                n -= 50;
            else
                t += 2;
        } else if (V::B(ur) && s != 24) {
            // The test of dl sits inside this branch on purpose for the chain: a black man on ur
            // ends it even when dl is covered. The -10 below is therefore reached only with some
            // other piece on ur, or with the man on 24.
            if (V::e(dl)) n -= 50;
        } else if (s < 35 && t == 0 && V::e(dl) && V::e(dr)) {
            // Since dr is empty here, t can be 0 only if ul is occupied. The man is blocked on
            // both squares ahead and has nothing behind it.
            n -= 10;
        }
        n += t;

        // Open front: both squares ahead free; a black man two rows ahead can come to attack.
        if (t == 4 && s >= 16 && s <= 34) {
            // t is 4 only when both squares ahead are empty and no black man stands behind to jump
            // into them. f counts the black men two steps out. For s = 28 with black men on 17, 18
            // and 19 and nothing on 32 and 33, no 5 is earned and 5 + 15 = 20 is lost.
            int f = 0;
            if (!V::B(ul2))
                n += 5;
            else
                ++f;
            if (!V::B(ur2))
                n += 5;
            else
                ++f;
            if (f > 0 && V::B(s - 10) && V::e(dl) && V::e(dr)) {
                n -= 5;
                if (f == 2) n -= 15;
            }
        }
    }
    return n;
}

// ---------------------------------------------------------------------------------------------
// Breakthrough: the men of one colour that run to promotion, as a gain for that colour.

template <bool M>
int breakthroughHalf(bool ownToMove) {
    using V = View<M>;
    // Exactly one of the two is true: otm when the view's own colour has the move, ptm when the
    // other colour has it. The caller passes opposite values to the two halves.
    const bool otm = ownToMove, ptm = !ownToMove;
    // "A black piece" is a man or a king in White's half; in Black's half only a white man counts.
    auto bp = [](int s) { return V::at(s) == V::opp || (!M && V::at(s) == V::oppKing); };
    // Read once here; the long runs from 17, 19, 20, 24 and 25 count only while the other colour
    // has no king.
    const bool noOppKing = !V::oppHasKing();
    int e = 0;

    // Men on the row before promotion.
    if (V::W(6) && V::e(1)) e += 75;
    if (V::W(7)) {
        if (V::allE(1, 2)) {
            // A black man on 11 would jump 7 and land on 2, and one on 12 would land on 1. With
            // the move, the man on 7 can step to promotion before that happens, so the check is
            // needed only when the other side moves.
            if (otm || (!V::B(11) && !V::B(12))) e += 75;
        } else if (V::e(2) && V::o(1) && V::o(12) && !V::B(11)) {
            // Square 18 is where the man on 7 would land if it jumped back over 12, so an occupied
            // 18 rules that jump out. The two amounts are independent and add up to 75, the value
            // of the fully open road.
            if (V::o(18)) e += 35;
            if (otm) e += 40;
        } else if (V::e(1) && V::o(2) && V::o(11) && !V::B(12)) {
            if (V::o(17)) e += 35;
            if (otm) e += 40;
        }
    }
    // The rules for 7, 8 and 9 are one rule moved along by one square each time: what 7 asks of 1,
    // 2, 11, 12 and 18, 8 asks of 2, 3, 12, 13 and 19. A change to one belongs in all three.
    if (V::W(8)) {
        if (V::allE(2, 3)) {
            if (otm || (!V::B(12) && !V::B(13))) e += 75;
        } else if (V::e(3) && V::o(2) && V::o(13) && !V::B(12)) {
            if (V::o(19)) e += 35;
            if (otm) e += 40;
        } else if (V::e(2) && V::o(3) && V::o(12) && !V::B(13)) {
            if (V::o(18)) e += 35;
            if (otm) e += 40;
        }
    }
    if (V::W(9)) {
        if (V::allE(3, 4)) {
            if (otm || (!V::B(13) && !V::B(14))) e += 75;
        } else if (V::e(4) && V::o(3) && V::o(14) && !V::B(13)) {
            if (V::o(20)) e += 35;
            if (otm) e += 40;
        } else if (V::e(3) && V::o(4) && V::o(13) && !V::B(14)) {
            if (V::o(19)) e += 35;
            if (otm) e += 40;
        }
    }
    if (V::W(10)) {
        if (V::allE(4, 5)) {
            if (otm || (!V::B(14) && !V::B(15))) e += 75;
        } else if (V::e(5) && V::o(4) && V::o(15) && !V::B(14)) {
            // 15 is on the edge, so the man on 10 cannot jump over it and there is no landing
            // square to test, unlike the cases above. An empty 9 gives the full 75 instead, even
            // without the move.
            e += (otm || V::e(9)) ? 75 : 35;
        } else if (V::e(4) && V::o(5) && V::o(14) && !V::B(15)) {
            if (V::o(19)) e += 35;
            if (otm) e += 40;
        }
    }

    // Men two rows from promotion.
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
            // Reached only with 1, 6 and 7 empty and, if the other side moves, no black piece on
            // 16 or 17. What remains to check is a black piece on 12, which lowers 60 to 35 when
            // that side has the move.
            e += (otm || !bp(12)) ? 60 : 35;
        }
    }
    if (V::W(12)) {
        // Three tiers: a road that is blocked or under attack gives at most plus or minus 25 and
        // often nothing, a road hindered on the left is judged by its right side, and an open one
        // gives 40 or 60. The rules for 13 are these with each square number raised by one.
        if (V::anyO(7, 8, 2) || (ptm && (bp(17) || bp(18)))) {
            if (V::e(7) && V::o(8) && V::o(17) && V::o(21)) {
                if (V::anyO(1, 2, 11))
                    e -= 25;
                else
                    e += (otm || (!bp(6) && !bp(18))) ? 25 : -25;
            } else if (V::e(8) && V::o(7) && V::o(18) && V::o(23)) {
                if (V::anyO(2, 3, 13))
                    e -= 25;
                else
                    e += (otm || (!bp(9) && !bp(17))) ? 25 : -25;
            }
        } else if (V::anyO(11, 1)) {
            if (V::allE(13, 3))
                e += (ptm && V::anyO(9, 17, 18)) ? 40 : 60;
            else
                e += 20;
        } else {
            e += (ptm && V::anyO(6, 17, 18)) ? 40 : 60;
        }
    }
    if (V::W(13)) {
        if (V::anyO(8, 9, 3) || (ptm && (bp(18) || bp(19)))) {
            if (V::e(8) && V::o(9) && V::o(18) && V::o(22)) {
                if (V::anyO(2, 3, 12))
                    e -= 25;
                else
                    e += (otm || (!bp(7) && !bp(19))) ? 25 : -25;
            } else if (V::e(9) && V::o(8) && V::o(19) && V::o(24)) {
                if (V::anyO(3, 4, 14))
                    e -= 25;
                else
                    e += (otm || (!bp(10) && !bp(18))) ? 25 : -25;
            }
        } else if (V::anyO(12, 2)) {
            if (V::allE(14, 4))
                e += (ptm && V::anyO(10, 18, 19)) ? 40 : 60;
            else
                e += 20;
        } else {
            e += (ptm && V::anyO(7, 18, 19)) ? 40 : 60;
        }
    }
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
            // With the other side to move and a piece on 19 or 20 the inner test always holds, so
            // that way in gives 20. The 70 needs 13 or 3 occupied, 15 and 5 empty, and no such
            // threat.
            e += (V::anyO(15, 5) || (ptm && V::anyO(19, 20))) ? 20 : 70;
        } else {
            e += (ptm && V::anyO(8, 19, 20)) ? 40 : 60;
        }
    }
    if (V::W(15)) {
        if (V::anyO(4, 5)) {
            if (V::e(4) && V::e(10) && V::o(5) && V::o(14) && otm) e += 10;
        } else {
            // x is the base and the second step tells how free the run is. With 9, 10 and 14 empty
            // and no opposing king the man is worth 20 + 40 = 60; an opposing king makes it 30, a
            // black man on 14 leaves 20.
            const int x = (bp(10) && (otm || V::o(14))) ? 40 : 20;
            if (bp(14) || (ptm && bp(9)))
                e += x;
            else
                e += V::oppHasKing() ? x + 10 : x + 40;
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
        // The four possible results are 15, 25, 30 and 40: the base depends on 2 and 5 being
        // empty, and the extra 10 is lost only when both 18 and 20 are occupied.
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

    // The right-hand corner road 20-15-10-4/5.
    if (V::allE(4, 5, 10, 15)) {
        if (V::W(20)) {
            // An empty 14 already makes x 15, so the open road gives 15 + 27 = 42, or 27 when the
            // other side moves with pieces on both 9 and 3. The 5 is possible only with 14
            // occupied, 25 empty and the other side to move.
            const int x = (V::e(14) || V::o(25) || otm) ? 15 : 5;
            if (V::o(14))
                e += x;
            else if (!bp(9) || otm || !bp(3))
                e += x + 27;
            else
                e += x + 12;
        } else {
            // An empty corner earns this even with no man on 20. The other half has the same rule
            // for its own corner, so the two amounts cancel when both corners are open and unused.
            e += 5;
        }
    }
    if (((V::B(4) && V::e(5)) || (V::B(5) && V::e(4))) && V::allE(10, 9) && !V::B(19)) {
        if (V::allW(14, 15))
            e += 60;
        else if (V::allW(14, 20) && V::e(15))
            e += 30;
        else if (V::allW(15, 20) && V::e(14))
            e += 30;
        else if (V::allW(20, 25) && V::allE(14, 15))
            e += 20;
    }
    // Comes on top of the corner road above. With men on 20 and 25, and 4, 5, 9, 10, 14, 15 and 19
    // empty, the two rules give 42 + 30 = 72.
    if (V::allE(4, 5, 10, 19) && V::allW(20, 25)) e += V::o(15) ? 10 : 30;
    return e;
}

// ---------------------------------------------------------------------------------------------
// Outpost: White's man on 24 (Black's on 27), as a gain for its owner.

template <bool M>
int outpostHalf(bool ownToMove) {
    using V = View<M>;
    // The term is about this one man only: without it, or with a piece on 30 behind it, the half
    // is worth 0 and nothing below runs.
    if (!V::W(24) || !V::e(30)) return 0;
    // Black's outpost departs from the mirror in three squares (in this view's numbering): its
    // attackers include 4 instead of 3, the square that turns the support of 35 is 3 instead of
    // 4, and the -30 for a back man needs black men on 8 and 3 instead of 8 and 13.
    constexpr int attacker5 = M ? 4 : 3;
    constexpr int switchSquare = M ? 3 : 4;
    constexpr int backPair = M ? 3 : 13;

    // own counts supporters without 35, t includes it, and r is the support left after the
    // attackers are taken off. d = t - r then grows with the attackers. Men on 35, 40 and 44
    // against black men on 19 and 14, with 4 empty: own = 2, t = 3, r = 0 + 1 = 1, d = 2, so v
    // starts at 55.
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
        // The order of these steps matters. The 70 comes off before the halvings, so 50 - 70 = -20
        // shrinks to -10 when no black man is on 25. The 20 added last for the cleared road is
        // never halved.
        if (V::W(32) && V::allE(28, 29, 33) && (V::B(22) || V::B(23))) v -= 70;
        if (!V::B(25)) v /= 2;
        if (V::B(20) && V::B(15)) v /= 2;
        if (V::allE(20, 19, 14, 9) && V::o(10)) v += 20;
    }
    // This and the next item apply to a weak outpost as well as a strong one, after every halving.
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

// White's half minus Black's, held within 70 points, then turned to the view of `side`. Unlike the
// two terms below it is not doubled and does not depend on who has the move.
int evalManStructure(Side side) {
    const int n = clampTo(manStructureHalf<false>() - manStructureHalf<true>(), 70);
    return side == Black ? -n : n;
}

int evalBreakthrough(Side side) {
    const bool wtm = whiteIsToMove(side);
    int e = breakthroughHalf<false>(wtm) - breakthroughHalf<true>(!wtm);
    // The limit of 120 comes before the bonus for the side to move, so the result can reach 180. A
    // difference of 30 becomes 60, and 90 if White has the move; a difference of -30 with White to
    // move stays -60.
    e = clampTo(2 * e, 120);
    // A run is worth half as much again to the side that moves first.
    if ((e > 0 && wtm) || (e < 0 && !wtm)) e += e / 2;
    return side == Black ? -e : e;
}

int evalOutposts(Side side) {
    const bool wtm = whiteIsToMove(side);
    const int c = clampTo(2 * (outpostHalf<false>(wtm) - outpostHalf<true>(!wtm)), 90);
    return side == Black ? -c : c;
}
}  // namespace terms

namespace formations {
using terms::whiteIsToMove;
using view::View;
namespace {

// Counts on the real board without the mirror table, since a total over all 50 squares is the same
// either way round.
template <bool M>
int countMen() {
    int n = 0;
    for (int s = 1; s <= 50; ++s) n += board[s] == View<M>::own;
    return n;
}

// The cut-off man on the left flank (White 36, 31 against a black man on 16). Black's version
// departs from the mirror in two amounts, marked below.
template <bool M>
int leftFlankItem(bool otm) {
    using V = View<M>;
    // Own men on 36 and 31, the opposing man on 16 and an empty 21 are required by everything
    // below. From there an occupied 22 and an empty 22 are judged by separate rules, and the first
    // returns on its own.
    if (!V::allW(36, 31) || !V::B(16) || !V::e(21)) return 0;
    int m = 0;
    if (V::o(22)) {
        if (V::W(27) && V::B(22)) {
            m += (V::B(18) && !V::B(28)) ? 15 : 10;
            // n runs from 0 to 3 and indexes both four-entry arrays, so counting another square
            // here would need longer arrays. With an own man on 26, an opposing man on 17 and n =
            // 2, White's version adds 18 - 8 = 10.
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
    // The two cases cannot both hold, because one needs a man on 26 and the other needs 26 empty.
    const bool caseA = V::W(26) && (V::e(27) || V::W(27)) && (V::e(17) || V::W(27));
    const bool caseB = V::W(27) && V::allE(26, 17);
    if (!caseA && !caseB) return 0;
    if (V::B(28) && V::e(33) && (V::e(32) || V::allW(32, 38))) {
        m += otm ? 70 : 30;
    } else if (V::B(18) && V::e(13)) {
        // The three pairs are onward jumps from 13, the square behind the black man on 18: over 8
        // to 2, over 9 to 4, over 19 to 24. With the move, one open continuation raises the item
        // from 15 to 50 or 60.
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
    // The pictures are tried from the most valuable down and the first that fits decides, so a
    // black man on 33 with 38 empty hides whatever stands on 23 or 24.
    if (!V::allW(40, 45) || !V::B(25) || !V::allE(30, 29)) return 0;
    if (!((V::W(34) && (V::W(35) || V::e(24))) || (V::e(34) && V::W(35) && V::e(24)))) return 0;
    if (V::B(33) && V::e(38)) return otm ? 70 : 30;
    if (V::B(23)) {
        if (V::o(18) || (!M && !otm)) return 5;
        // 18 is known to be empty here. Each pair is a further jump from it: over 12 to 7, over 13
        // to 9, or over 22 to 27.
        const bool free = (V::B(12) && V::e(7)) || (V::B(13) && V::e(9)) || (V::B(22) && V::e(27));
        return free ? (M ? 40 : 50) : 10;
    }
    if (V::B(24) && V::e(20)) return 5;
    return 0;
}

// The items every colour has by the mirror; the result is a gain for the view's colour.
template <bool M>
int mirroredItems(bool otm, int ownMen) {
    using V = View<M>;
    int m = 0;

    if (gamePhase == 2 && V::allW(42, 36) && V::allB(31, 27, 26) && V::allE(32, 38, 37, 41, 46, 47)) {
        // The 8 for a black man on 16 comes on top of the amount chosen here: men on both 21 and
        // 16 give 68, 21 alone 50, 16 alone 48, neither 40.
        m += V::B(21) ? (V::B(16) ? 60 : 50) : 40;
        if (V::B(16)) m += 8;
    }
    if (V::allE(1, 2, 21, 22) && V::allB(7, 16, 18) && V::allW(27, 28, 31, 32, 36, 38) && V::o(26)) {
        // Splits on whether a black man on 11 or 12 faces an empty 17. If so the item is worth 25
        // or 35. Otherwise it needs a black man on 17 with 11 or 12 empty behind it, and gives 70
        // or 25 by who has the move, or nothing.
        if ((!V::B(12) && !V::B(11)) || V::o(17)) {
            if (V::B(17) && (V::e(12) || V::e(11))) m += otm ? 70 : 25;
        } else {
            m += otm ? 25 : 35;
        }
    }
    if (V::B(20)) {
        if (V::W(25)) m += 5;
        if (V::B(24)) {
            m += (V::e(15) && gamePhase < 3) ? 13 : 5;
            if (V::allW(25, 35)) m += V::W(30) ? 13 : 5;
        }
    }
    // This item and the four after it are one picture slid over the board: a black wedge with its
    // point on 22, 23, 18, 28 or 29, white men close in front, and empty squares on both sides of
    // the point. Two more empty squares raise the base amount, and a black man closing the wedge
    // from behind adds 8.
    if (V::allW(33, 28, 27, 31) && V::allB(22, 17, 18) && V::allE(23, 21)) {
        m += V::allE(26, 29) ? 10 : 5;
        if (V::B(12)) m += 8;
    }
    if (V::allW(28, 29, 32, 34) && V::allB(23, 18, 19) && V::allE(22, 24)) {
        m += V::allE(27, 30) ? 7 : 2;
        if (V::B(13)) m += 8;
    }
    if (V::allW(22, 23, 27, 29) && V::allB(18, 12, 13) && V::allE(17, 19)) {
        m += V::allE(21, 24) ? 7 : 2;
        if (V::B(8)) m += 8;
    }
    if (V::allB(28, 23, 22) && V::allW(32, 33, 37, 39) && V::allE(27, 29)) {
        m += V::allE(31, 34) ? 4 : 1;
        if (V::B(18)) m += 8;
    }
    if (V::allB(23, 29, 24) && V::allW(33, 34, 38, 40) && V::allE(28, 30)) {
        m += V::allE(32, 35) ? 7 : 2;
        if (V::B(19)) m += 8;
    }
    if (V::allB(22, 24) && V::e(23)) {
        // ownMen is the count of the view's colour, so each half applies this to its own men, not
        // to White's.
        if (ownMen > 12) m += 15;
        if (V::allW(33, 27, 30, 31, 35) && V::allB(18, 19) && V::allE(28, 29, 25)) m += V::B(13) ? 17 : 12;
    }
    if (V::allW(31, 34, 36, 38, 40) && V::allB(27, 29, 22, 23) && V::allE(28, 32, 33)) m += V::B(18) ? 10 : 5;
    if (V::allW(30, 21, 28, 24, 26) && V::allB(17, 19, 12, 13) && V::allE(18, 22, 23)) m += V::B(8) ? 13 : 8;
    if (V::allW(29, 27, 22, 25) && V::allB(18, 20, 13, 14) && V::allE(24, 19, 23)) {
        m += V::B(9) ? 7 : 2;
        if (V::allE(15, 10)) m += 8;
    }
    if (V::allW(29, 26, 32, 34) && V::allB(21, 23, 17, 18) && V::allE(22, 27, 28) &&
        (V::allE(16, 11) || V::W(31)))
        m += V::B(12) ? 13 : 8;
    m += leftFlankItem<M>(otm);
    if (V::allB(22, 24) && V::allE(17, 20, 28, 29) && V::W(33)) m += 5;
    if (V::W(26) && V::allB(21, 17)) {
        if (V::allW(27, 32) && V::B(16) && V::e(22)) {
            m += V::B(11) ? 13 : 8;
            if (V::B(6)) m += 5;
        } else {
            m += 5;
        }
    }
    if (V::allW(35, 30) && V::allB(19, 20) && V::e(24) && (V::e(34) || V::allW(34, 39))) {
        if (V::e(15)) {
            m += V::W(25) ? 8 : 4;
            if (otm) m += 40;
        }
        if (V::B(29)) m += V::o(33) ? 4 : (otm ? 49 : 9);
    }
    if (V::W(25)) {
        // The tests are negated, so the complete pictures are handled in the else parts: here the
        // one with 33 white and 20, 14 and 24 black. Reordering the branches would change which
        // picture claims a board that fits more than one.
        if (!V::W(33) || !V::B(20) || !V::B(14) || !V::B(24)) {
            if (V::allW(24, 29) && V::allB(20, 14, 15) && V::e(19) && !V::B(18)) {
                m += V::B(10) ? 7 : 5;
                if (V::B(5)) m += 2;
                if (V::e(4)) m += 2;
            } else if (!V::W(30) || !V::W(35) || !V::B(14) || !V::B(15) || !V::B(19) || !V::B(29) ||
                       V::o(20) || V::o(24)) {
                // The fallback for a man on 25 in none of the named pictures. An empty 3 counts
                // twice when 5 is empty too: 5 + 5 + 9 = 19, or 24 with black men on both 10 and
                // 15.
                if (V::e(5)) {
                    m += (V::B(10) && V::B(15)) ? 10 : 5;
                    if (V::e(3)) m += 5;
                }
                if (V::e(3)) m += 9;
            } else if (V::allE(10, 23)) {
                // Here the whole picture stands: own men on 25, 30 and 35, black men on 14, 15, 19
                // and 29, with 20 and 24 empty. The squares 10, 23 and 5 only choose between 7, 5
                // and 12.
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
    if (V::W(45)) {
        if (V::W(40)) m += 2;
    } else if (!V::W(50) && ownMen > 6) {
        // The amounts add up: with 14 men, none on 45 or 50, and men on 40 and 34, the loss is 5 +
        // 7 + 2 + 2 = 16. With six men or fewer the empty corner costs nothing.
        if (ownMen > 11) m -= 5;
        if (ownMen > 13) m -= 7;
        if (V::W(40)) m -= 2;
        if (V::W(34)) m -= 2;
    }
    if (V::allW(29, 33, 38)) {
        if (V::e(24)) m += 2;
        if (V::B(24)) m -= 5;
    }
    if (V::allW(29, 34, 40)) {
        if (V::o(24) || V::o(23)) {
            if (V::B(24) || V::B(23)) m -= 5;
        } else {
            m += 2;
        }
    }
    if (V::allW(30, 35, 33) && V::allB(24, 19) && V::e(23) && !V::B(25)) {
        if (V::o(29) || V::o(20))
            m += (!V::W(29) || V::o(20)) ? 2 : 4;
        else
            m += 7;
    }
    if (V::allW(27, 28, 32, 37, 38) && V::e(22)) m += 2;
    m += rightFlankItem<M>(otm);
    if (V::allW(16, 21, 26) && V::B(12)) {
        if (!V::B(17)) {
            if (V::e(17) && V::allB(11, 22) && (V::e(28) || V::e(6))) m += otm ? 45 : 5;
        } else if (ownMen < 10 && V::allE(11, 6, 7, 1, 22, 27, 28)) {
            m -= 20;
        } else if (V::allB(11, 7)) {
            m += V::B(6) ? 20 : 10;
            if (V::B(1)) m += 10;
        }
    }
    return m;
}

// Items that name both colours, or are their own mirror: counted once, from White's view.
int sharedItems(int whiteMen) {
    using V = View<false>;
    // The sum is from White's view, so an item good for Black is subtracted. evalFormations adds
    // it once, next to the difference of the two mirrored halves; an item placed in both would
    // count twice.
    int m = 0;
    if (gamePhase <= 1) {
        if (V::allW(29, 15)) m -= 10;
        if (V::allB(22, 36)) m += 10;
        if (V::W(29) && V::B(25))
            m -= 5;
        else if (gamePhase == 0 && (V::B(29) || V::B(28)))
            m += 8;
        if (V::B(22) && V::W(26))
            m += 5;
        else if (gamePhase == 0 && (V::W(22) || V::W(23)))
            m -= 8;
        if (V::W(17) || V::W(18) || V::W(19)) m -= 38;
        if (V::B(34) || V::B(33) || V::B(32)) m += 38;
        // Adds to the smaller amounts above. In phase 0 a black man on 29 usually brings 8 + 12 =
        // 20; the 8 is lost if White has 29 or, as the chain goes, when a white man on 29 meets a
        // black one on 25.
        if (gamePhase == 0) {
            if (V::W(22) || V::W(23)) m -= 12;
            if (V::B(29) || V::B(28)) m += 12;
        }
    }
    // The two centre pictures exclude each other: Black's needs 23 occupied, White's needs 28
    // white with 23 empty. The negated condition sends each board to one of them at most.
    if (!V::W(28) || V::o(23)) {
        if (V::B(23) && V::allE(28, 29)) {
            if (V::allB(19, 14)) m -= 2;
            if (V::allB(18, 12)) m -= 2;
        }
    } else if (V::e(22)) {
        if (V::allW(32, 37)) m += 2;
        if (V::allW(33, 39)) m += 2;
    }
    if (V::allW(28, 29, 33, 38, 39) && V::e(23))
        m += 2;
    else if (V::allB(23, 22, 18, 13, 12) && V::e(28))
        m -= 2;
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

// The men are counted from the board here, and each half gets its own colour's count and its own
// answer to who has the move. The sum is doubled and then held within 80 points before the sign is
// turned for Black.
int evalFormations(Side side) {
    const bool wtm = whiteIsToMove(side);
    const int whiteMen = countMen<false>(), blackMen = countMen<true>();
    int m = sharedItems(whiteMen) + mirroredItems<false>(wtm, whiteMen) - mirroredItems<true>(!wtm, blackMen);
    m = std::clamp(2 * m, -80, 80);
    return side == Black ? -m : m;
}
}  // namespace formations

namespace evaluation {
using formations::evalFormations;
using terms::evalBreakthrough;
using terms::evalManStructure;
using terms::evalOutposts;
namespace {

inline int clampTo(int v, int limit) { return std::clamp(v, -limit, limit); }

// The divisor of a drawish ending with kings on both sides and at most five pieces; 1 otherwise.
int endingDivisor(int wm, int wk, int bm, int bk) {
    // The first match wins. Three kings against one, without men, give 8 through the test for four
    // kings; a king and a man against a king also give 8. Six pieces, or a side without a king,
    // leave the score whole.
    if (wm + wk + bm + bk > 5 || wk == 0 || bk == 0) return 1;
    if (wm == 0 && bm == 0 && wk + bk == 4) return 8;
    if (wk == 1 && bk == 1 && ((wm <= 2 && bm == 0) || (wm == 0 && bm <= 2))) return 8;
    if (wm + bm == 1 && wk + bk == 3) return 8;  // one man and two kings against one king
    if (wk == 1 && bk == 1 && ((wm == 2 && bm == 1) || (wm == 1 && bm == 2))) return 4;
    // A single man with three kings has already returned 8, so this is left with three kings and
    // either no men or one man on each side.
    if (wm <= 1 && bm <= 1 && wk + bk == 3) return 4;
    return 1;
}

// Both public entries share this body. Every use of `terms` is under if constexpr, so the untraced
// form never touches the pointer and may be given nullptr.
template <bool Traced>
std::int16_t evaluateWith(Side side, int alpha, int beta, EvaluationTerms* terms) {
    const int wm = pieceCount[WhiteMan], wk = pieceCount[WhiteKing];
    const int bm = pieceCount[BlackMan], bk = pieceCount[BlackKing];
    const int pieces = wm + wk + bm + bk, men = wm + bm;
    const int t0 = phaseThresholds[0], t1 = phaseThresholds[1], t2 = phaseThresholds[2];

    // A king gains value as the board empties: 520, 580, 620, then 660 after the doubling, plus 30
    // if it is the only king on the board. The result goes into the global kingValue before any
    // return, so it is set even when the evaluation stops early.
    int king = pieces > t0 ? 260 : pieces > t1 ? 290 : pieces > t2 ? 310 : 330;
    king *= 2;
    if (wk + bk == 1) king += 30;  // a lone king controls the board more freely
    kingValue = king;

    std::int16_t material = std::int16_t((wm - bm) * manValue + (wk - bk) * king);
    if (side == Black) material = std::int16_t(-material);
    if constexpr (Traced) terms->material = material;

    const bool oddPly = (currentPly & 1) != 0;
    // The margin is inclusive. At an odd ply with alpha 100, material of -85 returns at once and
    // -84 goes on to the full evaluation. In the traced form the steps not reached keep their
    // initial values.
    if ((oddPly && material <= alpha - 185) || (!oddPly && material >= beta + 185)) {
        if constexpr (Traced) {
            terms->earlyReturn = true;
            terms->score = material;
        }
        return material;
    }

    // Worked out early because its size later decides whether man structure is looked at. It joins
    // the sum only after the last limit, so that limit does not cut it.
    const int breakthrough = evalBreakthrough(side);

    // The tempo weight of the phase and formation in force, by the men now on the board.
    const int phaseSlot = men > t0 ? 0 : men > t1 ? 1 : men > t2 ? 2 : 3;
    // Slots 0 to 3 are the plain phases; the first two phases have their own slots 4 and 5 for the
    // first formation flag and 6 and 7 for the second. The first flag wins if both are set. Men in
    // the second band with only the second flag give 6 + 1 = 7.
    int weightIndex = phaseSlot;
    if (phaseSlot <= 1) {
        if (formationFlags[0])
            weightIndex = 4 + phaseSlot;
        else if (formationFlags[1])
            weightIndex = 6 + phaseSlot;
    }
    const int weight = tempoWeights[weightIndex];
    // Both sums are taken from globals, not worked out here, so they must already belong to this
    // board and this `side`.
    int d = 2 * positionalSum + weight * tempoSum;
    if constexpr (Traced) {
        terms->positional = 2 * positionalSum;
        terms->tempoWeight = weight;
        terms->tempo = weight * tempoSum;
    }

    const auto z = [](int i) { return int(std::int8_t(zoneCounts[i])); };
    const int beforeZones = d;
    if (pieces > t2) {
        d += 5 * (z(10) - z(11)) + 8 * (std::abs(z(6) - z(7)) - std::abs(z(1) - z(2)));
        // The limit falls on the whole running sum, not just on the zone part. A sum of 60 with 10
        // from the zones is cut to 45, and the traced zones value then reads -15.
        d = clampTo(d, 45);
    }
    if (pieces > t0) {
        // Outnumbered on a wing of one's own half, outnumbering on a wing of the far half.
        if (const int a = z(1) - z(9); a < 0) d += 15 * a;
        if (const int b = z(2) - z(8); b < 0) d += 15 * b;
        if (const int c = z(4) - z(6); c > 0) d += 15 * c;
        if (const int e = z(3) - z(7); e > 0) d += 15 * e;
    }
    if constexpr (Traced) terms->zones = d - beforeZones;
    // The limits of 85, 110 and 170 work on the sum as it stands at that point. Moving a term
    // across one of them changes the score even though the terms themselves stay equal.
    d = clampTo(d, 85);

    if (pieces > 14) {
        const int outposts = evalOutposts(side);
        d += outposts;
        if constexpr (Traced) terms->outposts = outposts;
    }
    d = clampTo(d, 110);

    // Shots are looked for only with no king on the board. A shot found replaces formations and
    // man structure, and its value is added after the 170 limit so that it keeps its full size.
    const int shot = (wk == 0 && bk == 0) ? detectShots(side) : 0;
    if constexpr (Traced) terms->shots = shot;
    if (shot == 0) {
        if (gamePhase < 3) {
            const int formations = evalFormations(side);
            d += formations;
            if constexpr (Traced) terms->formations = formations;
        }
        // Man structure counts only while the breakthrough term lies between -8 and 8.
        if (breakthrough > -9 && breakthrough < 9) {
            const int structure = evalManStructure(side);
            d += structure;
            if constexpr (Traced) terms->manStructure = structure;
        }
    }

    // The man just moved stands next to an enemy man with the square behind it free: the enemy
    // may capture at once, which the search at this leaf did not look at.
    if (currentPly > 2 && madeMoveTo >= 1 && madeMoveTo <= squareCount) {
        const int s = madeMoveTo;
        for (int dir = 0; dir < 4; ++dir) {
            // 3 - dir is the opposite direction, which relies on the order of the direction codes.
            // Codes of a white and a black piece of the same kind are two apart, which is what the
            // difference of 2 tests.
            const int n = neighbours[dir][s], m = neighbours[3 - dir][s];
            if (board[n] == Empty && std::abs(board[s] - board[m]) == 2) {
                const int lastMove = oddPly ? -100 : 100;
                d += lastMove;
                if constexpr (Traced) terms->lastMove = lastMove;
                // One such neighbour is enough: the amount is applied once, however many
                // directions fit.
                break;
            }
        }
    }
    d = clampTo(d, 170);

    d += breakthrough;
    if constexpr (Traced) terms->breakthrough = breakthrough;

    if (wm == 1 && bm == 1 && ((wk == 2 && bk == 1) || (wk == 1 && bk == 2))) {
        d += 25 * tempoSum;
        if constexpr (Traced) terms->kingsEnding = 25 * tempoSum;
    }
    d += shot;

    if (gamePhase == 3) {
        // Stays 0 when the root move was made by anything but a man, and the whole item is limited
        // to phase 3.
        int rootMove = 0;
        if (rootMovePiece == BlackMan) rootMove = side == Black ? 30 : -30;
        if (rootMovePiece == WhiteMan) rootMove = side == White ? 30 : -30;
        d += rootMove;
        if constexpr (Traced) terms->rootMove = rootMove;
    }
    d += material;

    // Scores at or beyond 31000 either way are left undivided, so a decisive result is not scaled
    // down into the range of ordinary scores.
    if (d > -31000 && d < 31000) {
        const int divisor = endingDivisor(wm, wk, bm, bk);
        d /= divisor;
        if constexpr (Traced) terms->endingDivisor = divisor;
    }
    if constexpr (Traced) terms->score = std::int16_t(d);
    return std::int16_t(d);
}

}  // namespace

std::int16_t evaluate(Side side, int alpha, int beta) { return evaluateWith<false>(side, alpha, beta, nullptr); }

std::int16_t evaluateTerms(Side side, int alpha, int beta, EvaluationTerms& terms) {
    // Clears values left from an earlier call. The traced body writes only the steps it reaches,
    // and an early return skips most of them.
    terms = EvaluationTerms{};
    return evaluateWith<true>(side, alpha, beta, &terms);
}

std::int16_t staticEvaluation(Side side) {
    // Ply 2 keeps the item for the man just moved out, as that needs a ply above 2. The sums and
    // zones are rebuilt here for `side`, and the ply and sums stay changed for whoever called.
    currentPly = 2;
    positionalSum = initPieceSquareSum(side);
    tempoSum = initTempoSum(side);
    countZones(side);
    return evaluate(side, -32000, 32000);
}
}  // namespace evaluation
}  // namespace frozen
// =============================================================================================

namespace {

// Keeps positions as plain 51-byte arrays and loads the global state from them, so that both
// implementations see the same board, counts and sums. compare does the checking; the tests differ
// only in where their positions come from.
class EvaluationEquivalence : public EvaluationTest {
protected:
    // Runs before each test, so the parameters are read again after a test that has filled the
    // tables with random values.
    void SetUp() override {
        EvaluationTest::SetUp();
        ASSERT_EQ(loadParameters(parameterFolder(PROGRAM_DIR) / "defaut_dam.par"), ParameterFileResult::Ok);
        allocMoveLists();
    }

    // The inputs of the evaluation that are not on the board. Keeping them together lets a failing
    // case be printed in full and set up again.
    struct Context {
        Side side;
        int ply;
        int moved;
        int rootPiece;
        int phase;  // -1: as choosePhaseAndManTable sets it
        std::uint8_t flags[2];
    };

    static Context randomContext(std::mt19937& rng, int moved) {
        Context c{};
        c.side = Side(rng() % 2);
        // Plies 1 to 6 cover both answers to who has the move and both sides of the ply > 2 test
        // for the man just moved.
        c.ply = 1 + int(rng() % 6);
        c.moved = moved;
        c.rootPiece = int(rng() % 5);
        c.phase = rng() % 3 == 0 ? int(rng() % 4) : -1;
        c.flags[0] = std::uint8_t(rng() % 2);
        c.flags[1] = std::uint8_t(rng() % 2);
        return c;
    }

    // Board, counts, sums and context as a search leaf would see them.
    static void setUpLeaf(const std::uint8_t (&squares)[51], const Context& c) {
        std::memcpy(board, squares, sizeof board);
        countPieces();
        formationFlags[0] = c.flags[0];
        formationFlags[1] = c.flags[1];
        // The order matters: a forced phase must be written after this call, which sets gamePhase
        // itself. The sums are built once phase and flags are in place.
        choosePhaseAndManTable();
        if (c.phase >= 0) gamePhase = std::uint8_t(c.phase);
        setSums(c.side);
        currentPly = c.ply;
        madeMoveTo = std::uint8_t(c.moved);
        rootMovePiece = std::int8_t(c.rootPiece);
    }

    // Prints occupied squares as square:code and the phase actually in force rather than the -1 of
    // the context, so that the position can be rebuilt from the message.
    static std::string describe(const std::uint8_t (&squares)[51], const Context& c) {
        std::string s = "board";
        for (int q = 1; q <= 50; ++q)
            if (squares[q] != Empty) s += " " + std::to_string(q) + ":" + std::to_string(squares[q]);
        s += " side " + std::to_string(c.side) + " ply " + std::to_string(c.ply) + " moved " +
             std::to_string(c.moved) + " phase " + std::to_string(gamePhase) + " flags " +
             std::to_string(c.flags[0]) + std::to_string(c.flags[1]) + " root piece " + std::to_string(c.rootPiece);
        return s;
    }

    // Counts of positions where each term was not zero, so that a harness that stopped reaching the
    // patterns shows.
    struct Reached {
        int structure = 0, breakthrough = 0, outposts = 0, formations = 0, cases = 0;
    };

    // Every term for both colours, the traced evaluation and evaluate in several windows.
    void compare(const std::uint8_t (&squares)[51], const Context& c, std::mt19937& rng, Reached& reached) {
        setUpLeaf(squares, c);
        ++reached.cases;
        for (Side side : {White, Black}) {
            const int ms = evalManStructure(side), bt = evalBreakthrough(side);
            const int op = evalOutposts(side), fm = evalFormations(side);
            ASSERT_EQ(ms, frozen::terms::evalManStructure(side)) << "man structure " << int(side) << " " << describe(squares, c);
            // evalManStructure left the sets of this board: the portable counts give the same.
            ASSERT_EQ(ms, evalterms::manStructurePortable(side)) << "portable man structure " << describe(squares, c);
            ASSERT_EQ(bt, frozen::terms::evalBreakthrough(side)) << "breakthrough " << int(side) << " " << describe(squares, c);
            ASSERT_EQ(op, frozen::terms::evalOutposts(side)) << "outposts " << int(side) << " " << describe(squares, c);
            ASSERT_EQ(fm, frozen::formations::evalFormations(side)) << "formations " << int(side) << " " << describe(squares, c);
            // Counted for one side only, so each position adds at most one to every count and the
            // totals can be compared with `cases`.
            if (side == White) {
                reached.structure += ms != 0;
                reached.breakthrough += bt != 0;
                reached.outposts += op != 0;
                reached.formations += fm != 0;
            }
        }

        EvaluationTerms now, then;
        const int a = evaluateTerms(c.side, -32000, 32000, now);
        // Both implementations write the same global kingValue, so the first result has to be
        // saved before the second call overwrites it.
        const int kingNow = kingValue;
        const int b = frozen::evaluation::evaluateTerms(c.side, -32000, 32000, then);
        ASSERT_EQ(a, b) << describe(squares, c);
        ASSERT_EQ(kingNow, kingValue) << describe(squares, c);
        // Walks the traced steps by pointer to member, so a mismatch names the first step that
        // differs and not only the final score.
        const std::pair<const char*, int EvaluationTerms::*> fields[] = {
            {"material", &EvaluationTerms::material},     {"positional", &EvaluationTerms::positional},
            {"tempo", &EvaluationTerms::tempo},           {"tempoWeight", &EvaluationTerms::tempoWeight},
            {"zones", &EvaluationTerms::zones},           {"breakthrough", &EvaluationTerms::breakthrough},
            {"outposts", &EvaluationTerms::outposts},     {"shots", &EvaluationTerms::shots},
            {"formations", &EvaluationTerms::formations}, {"manStructure", &EvaluationTerms::manStructure},
            {"lastMove", &EvaluationTerms::lastMove},     {"kingsEnding", &EvaluationTerms::kingsEnding},
            {"rootMove", &EvaluationTerms::rootMove},     {"endingDivisor", &EvaluationTerms::endingDivisor},
            {"score", &EvaluationTerms::score},
        };
        for (const auto& [name, field] : fields)
            ASSERT_EQ(now.*field, then.*field) << name << " " << describe(squares, c);
        ASSERT_EQ(now.earlyReturn, then.earlyReturn) << describe(squares, c);

        // Windows around the score, so that the early return is taken and missed at its edge.
        const int windows[][2] = {{-32000, 32000},
                                  {now.material + 184, now.material + 300},
                                  {now.material + 185, now.material + 300},
                                  {now.material - 300, now.material - 185},
                                  {now.material - 300, now.material - 184},
                                  {b - int(rng() % 400), b + int(rng() % 400)}};
        // The four windows built on the material sit on both sides of the early return. At an odd
        // ply an alpha of material + 185 returns and + 184 does not; at an even ply a beta of
        // material - 185 returns and - 184 does not.
        for (const auto& w : windows) {
            const int x = evaluate(c.side, w[0], w[1]);
            ASSERT_EQ(x, frozen::evaluation::evaluate(c.side, w[0], w[1]))
                << "window " << w[0] << ".." << w[1] << " " << describe(squares, c);
            EvaluationTerms tracedNow, tracedThen;
            // Also ties the traced form to the plain one: both must give the same score in the
            // same window.
            ASSERT_EQ(evaluateTerms(c.side, w[0], w[1], tracedNow), x);
            frozen::evaluation::evaluateTerms(c.side, w[0], w[1], tracedThen);
            ASSERT_EQ(tracedNow.earlyReturn, tracedThen.earlyReturn);
            ASSERT_EQ(tracedNow.score, tracedThen.score);
        }
    }

    // A random position: men never on their promotion row, kings in one position of three.
    static void randomPosition(std::mt19937& rng, std::uint8_t (&squares)[51]) {
        squares[0] = OffBoard;
        // Each square is filled with a chance of 4 to 47 in 50, so boards run from nearly empty to
        // nearly full. White's share of the pieces varies from a quarter to three quarters.
        const int fill = 4 + int(rng() % 44);
        const bool kings = rng() % 3 == 0;
        const int whiteShare = 5 + int(rng() % 11);  // of 20
        for (int s = 1; s <= 50; ++s) {
            std::uint8_t c = Empty;
            if (int(rng() % 50) < fill) {
                const int r = int(rng() % 20);
                c = r < whiteShare ? WhiteMan : BlackMan;
                if (kings && rng() % 8 == 0) c = c == WhiteMan ? WhiteKing : BlackKing;
                // Comes after the step that turns some men into kings, so a king may stand on the
                // far row while a man there is dropped.
                if ((c == WhiteMan && s <= 5) || (c == BlackMan && s >= 46)) c = Empty;
            }
            squares[s] = c;
        }
    }

    // One or a few squares of a position changed, the way the patterns differ from their near misses.
    static void perturb(std::mt19937& rng, std::uint8_t (&squares)[51]) {
        const int changes = 1 + int(rng() % 3);
        for (int k = 0; k < changes; ++k) {
            const int s = 1 + int(rng() % 50);
            const std::uint8_t codes[] = {Empty, Empty, WhiteMan, BlackMan, WhiteKing, BlackKing};
            // One draw in four can pick a king; the others choose from the first four codes, where
            // half the choices empty the square.
            std::uint8_t c = codes[rng() % (rng() % 4 == 0 ? 6 : 4)];
            if ((c == WhiteMan && s <= 5) || (c == BlackMan && s >= 46)) c = Empty;
            squares[s] = c;
        }
    }

    // The move of moveLists[1][index] applied to `squares` (promotion included).
    static void play(std::uint8_t (&squares)[51], const Move& m) {
        // The start square is cleared first and the target written last, so a capture that ends
        // where it began leaves the piece on the board. Promotion looks only at the final square;
        // merely passing the far row does not promote.
        std::uint8_t piece = squares[m.from];
        squares[m.from] = Empty;
        for (int k = 0; k < m.captureCount; ++k) squares[m.captured[k]] = Empty;
        if (piece == WhiteMan && m.to <= 5) piece = WhiteKing;
        if (piece == BlackMan && m.to >= 46) piece = BlackKing;
        squares[m.to] = piece;
    }
};

TEST_F(EvaluationEquivalence, RandomBoardsGiveTheSameTermsAndScores) {
    // A fixed seed with plain remainders, not library distributions, gives the same numbers on
    // every standard library.
    std::mt19937 rng(51);
    Reached reached;
    for (int n = 0; n < 12000; ++n) {
        std::uint8_t squares[51];
        randomPosition(rng, squares);
        // Zero stands for no last move. Half of the draws that hit an empty square are turned into
        // 0, so the item for the man just moved is mostly tried on a real piece but also on an
        // empty square.
        int moved = int(rng() % 51);
        if (squares[moved] == Empty && rng() % 2) moved = 0;
        compare(squares, randomContext(rng, moved), rng, reached);
        // A failed ASSERT inside compare returns only from compare, so the loop has to stop
        // itself; otherwise one difference would be reported thousands of times.
        if (HasFailure()) return;
    }
    EXPECT_GT(reached.structure, reached.cases / 2);
    EXPECT_GT(reached.breakthrough, reached.cases / 4);
    EXPECT_GT(reached.outposts, reached.cases / 50);
    EXPECT_GT(reached.formations, reached.cases / 4);
}

TEST_F(EvaluationEquivalence, RandomGamesAndTheirNearMissesGiveTheSameTermsAndScores) {
    std::mt19937 rng(1951);
    Reached reached;
    // game % 4 picks the start, so each of the four positions begins 40 games. The last one has
    // Black to move, and parseFen returns that side.
    const char* starts[] = {
        "W:W31-50:B1-20",
        "W:W27,30,31,32,37,39,40,41,42,43,44,45,46,47,48,49,50:B1,2,3,4,5,6,7,8,11,12,15,16,17,18,19,23",
        "W:W24,27,28,30,32,33,34,35,37,38,39,40,42,43,44,45,47,48:B3,4,6,7,8,9,11,12,13,14,16,17,18,19,20,21,22,26",
        "B:W25,29,30,32,33,34,35,38,39,40,43,44,45,48:B6,7,8,11,12,13,14,16,17,18,19,21,22,23",
    };
    for (int game = 0; game < 160; ++game) {
        const char* fen = starts[game % 4];
        std::uint8_t squares[51];
        Side side = parseFen(fen, squares).value();
        for (int ply = 0; ply < 150; ++ply) {
            // compare may have left a changed board and another ply in the globals, so both are
            // put back before the moves are collected into moveLists[1].
            std::memcpy(board, squares, sizeof board);
            currentPly = 1;
            const int n = collectMoves(side);
            if (n == 0) break;
            // A copy, so that nothing collected later can change the move still needed for the
            // near miss below.
            const Move m = moveLists[1][rng() % n];
            play(squares, m);
            side = Side(1 - side);
            compare(squares, randomContext(rng, m.to), rng, reached);
            if (HasFailure()) return;
            if (ply % 3 == 0) {
                std::uint8_t near[51];
                std::memcpy(near, squares, sizeof near);
                perturb(rng, near);
                // Half of the near misses keep the square of the real last move; the rest take any
                // number from 0 to 50, which may be empty.
                compare(near, randomContext(rng, rng() % 2 ? m.to : int(rng() % 51)), rng, reached);
                if (HasFailure()) return;
            }
        }
    }
    EXPECT_GT(reached.structure, reached.cases / 2);
    EXPECT_GT(reached.breakthrough, reached.cases / 10);
    EXPECT_GT(reached.outposts, reached.cases / 50);
    EXPECT_GT(reached.formations, reached.cases / 4);
}

TEST_F(EvaluationEquivalence, GamesMadeMoveByMoveGiveTheSameScores) {
    // The evaluation reads the square sets that makeMove keeps beside the board; along games made
    // move by move, without a recount, it still gives what the reference reading the board gives.
    std::mt19937 rng(17);
    const char* starts[] = {
        "W:W31-50:B1-20",
        "W:W24,27,28,30,32,33,34,35,37,38,39,40,42,43,44,45,47,48:B3,4,6,7,8,9,11,12,13,14,16,17,18,19,20,21,22,26",
    };
    int evaluated = 0;
    for (int game = 0; game < 40; ++game) {
        Side side = readFen(starts[game % 2]).value();
        // Set up once per game, after readFen has loaded the board. From here the sums and square
        // sets are carried from move to move by makeMove, and a mistake there shows up as a
        // different score later in the game.
        rootSide = White;
        choosePhaseAndManTable();
        setSums(White);
        for (int ply = 0; ply < 120; ++ply) {
            currentPly = 1;
            const int n = collectMoves(side);
            if (n == 0) break;
            makeMove(int(rng() % n));
            side = Side(1 - side);
            // The random ply is for the evaluation only; the loop sets it back to 1 before it
            // collects moves again.
            currentPly = 1 + int(rng() % 6);
            // The full window and windows below, around and above the score.
            const int score = evaluate(White, -32000, 32000);
            for (const int alpha : {-32000, score - 300, score + 184, score + 185}) {
                ASSERT_EQ(evaluate(White, alpha, alpha + 600), frozen::evaluation::evaluate(White, alpha, alpha + 600))
                    << "game " << game << " ply " << ply << " window from " << alpha;
            }
            ++evaluated;
        }
    }
    // At most 40 * 120 = 4800 positions are possible, so this fails if games break off early and
    // the comparison would cover little.
    EXPECT_GT(evaluated, 2000);
}

// The squares that the larger patterns ask for (white men, black men, empty squares), planted on
// random boards so that they and their near misses are met at all: random boards alone almost
// never hold eight or more squares as a pattern wants them.
struct Seed {
    // Squares are in White's numbering, and an empty list asks for nothing. Squares not listed
    // keep whatever the random board put there.
    std::vector<int> w, b, e;
};
const Seed seeds[] = {
    // Formations, the items of both colours.
    {{42, 36}, {31, 27, 26}, {32, 38, 37, 41, 46, 47}},
    {{27, 28, 31, 32, 36, 38, 26}, {7, 16, 18}, {1, 2, 21, 22}},
    {{27, 28, 31, 32, 36, 38}, {7, 16, 18, 26, 17}, {1, 2, 21, 22}},
    {{25, 35, 30}, {20, 24}, {15}},
    {{33, 28, 27, 31}, {22, 17, 18}, {23, 21}},
    {{28, 29, 32, 34}, {23, 18, 19}, {22, 24}},
    {{22, 23, 27, 29}, {18, 12, 13}, {17, 19}},
    {{32, 33, 37, 39}, {28, 23, 22}, {27, 29}},
    {{33, 34, 38, 40}, {23, 29, 24}, {28, 30}},
    {{33, 27, 30, 31, 35}, {22, 24, 18, 19}, {23, 28, 29, 25}},
    {{31, 34, 36, 38, 40}, {27, 29, 22, 23}, {28, 32, 33}},
    {{30, 21, 28, 24, 26}, {17, 19, 12, 13}, {18, 22, 23}},
    {{29, 27, 22, 25}, {18, 20, 13, 14}, {24, 19, 23}},
    {{29, 26, 32, 34}, {21, 23, 17, 18}, {22, 27, 28}},
    {{36, 31, 27}, {16, 22}, {21}},
    {{36, 31, 27, 26}, {16, 22, 17}, {21}},
    {{36, 31, 26}, {16, 18}, {21, 22, 13}},
    {{36, 31, 26}, {16, 28}, {21, 22, 33}},
    {{36, 31, 27}, {16, 18}, {21, 22, 26, 17, 13}},
    {{33}, {22, 24}, {17, 20, 28, 29}},
    {{26, 27, 32}, {21, 17, 16}, {22}},
    {{35, 30}, {19, 20}, {24, 15}},
    {{35, 30, 34, 39}, {19, 20, 29}, {24}},
    {{25, 24, 29}, {20, 14, 15}, {19}},
    {{25, 30, 35}, {14, 15, 19, 29}, {20, 24}},
    {{25, 33, 29}, {20, 14, 24}, {}},
    {{25, 33, 28, 35}, {20, 14, 24, 19, 23}, {4, 5, 10, 29}},
    {{45, 40}, {}, {}},
    {{40, 34}, {}, {45, 50}},
    {{29, 33, 38}, {24}, {}},
    {{29, 34, 40}, {}, {23, 24}},
    {{30, 35, 33}, {24, 19}, {23}},
    {{27, 28, 32, 37, 38}, {}, {22}},
    {{40, 45, 34, 35}, {25, 33}, {30, 29, 38}},
    {{40, 45, 34}, {25, 23}, {30, 29, 24}},
    {{40, 45, 35}, {25, 24}, {30, 29, 34, 20}},
    {{16, 21, 26}, {12, 11, 22}, {17}},
    {{16, 21, 26}, {12, 17}, {11, 6, 7, 1, 22, 27, 28}},
    {{16, 21, 26}, {12, 17, 11, 7}, {}},
    // Formations, the items counted once.
    {{29, 15}, {22, 36}, {}},
    {{28, 32, 37, 33, 39}, {}, {23, 22}},
    {{}, {23, 19, 14, 18, 12}, {28, 29}},
    {{28, 29, 33, 38, 39}, {}, {23}},
    {{15, 20, 25}, {9}, {4, 5, 10, 23, 24}},
    {{42}, {36, 31, 26}, {47, 46, 41, 28, 27}},
    // The outpost.
    {{24, 29, 33}, {15, 14, 13}, {30, 19, 20, 9, 18}},
    {{24, 29, 33}, {15, 14, 13, 25}, {30, 19, 20, 9, 18, 35, 40, 45, 44}},
    {{24, 32}, {22}, {30, 28, 29, 33}},
    {{24}, {13, 8, 2}, {30}},
    // Breakthroughs on the right-hand corner.
    {{14, 15}, {4}, {5, 10, 9}},
    {{20, 25}, {}, {4, 5, 10, 19}},
};

TEST_F(EvaluationEquivalence, PlantedPatternsAndTheirNearMissesGiveTheSameTermsAndScores) {
    std::mt19937 rng(4);
    Reached reached;
    for (int n = 0; n < 16000; ++n) {
        const Seed& seed = seeds[n % std::size(seeds)];
        std::uint8_t squares[51];
        randomPosition(rng, squares);
        // White's pattern as it is, or Black's: mirrored squares, colours swapped.
        const bool mirror = rng() % 2;
        // The mapping is its own inverse, so one function serves all three lists: a white man
        // asked for on 24 becomes a black man on 27.
        const auto at = [mirror](int s) { return mirror ? 51 - s : s; };
        // Planting overwrites the random pieces. No seed asks for a white man on 1 to 5 or a black
        // man on 46 to 50, so the boards keep the rule that no man stands on its promotion row; a
        // new seed should too.
        for (int s : seed.w) squares[at(s)] = mirror ? BlackMan : WhiteMan;
        for (int s : seed.b) squares[at(s)] = mirror ? WhiteMan : BlackMan;
        for (int s : seed.e) squares[at(s)] = Empty;
        if (rng() % 2) perturb(rng, squares);
        Context c = randomContext(rng, int(rng() % 51));
        // evaluate looks at formations only below phase 3, and some patterns ask for an early
        // phase or for phase 2, so half of the boards are given one of the phases 0 to 2.
        if (rng() % 2) c.phase = int(rng() % 3);
        compare(squares, c, rng, reached);
        if (HasFailure()) return;
    }
    EXPECT_GT(reached.formations, reached.cases / 2);
    EXPECT_GT(reached.outposts, reached.cases / 50);
}

TEST_F(EvaluationEquivalence, OtherParameterTablesGiveTheSameScores) {
    // Thresholds, tempo weights and man tables drawn at random: the positional steps and the phase
    // tests around the terms must still agree.
    std::mt19937 rng(8);
    Reached reached;
    for (int n = 0; n < 3000; ++n) {
        if (n % 50 == 0) {
            int t[3] = {int(rng() % 41), int(rng() % 41), int(rng() % 41)};
            // Sorted from high to low because the phase is chosen by a chain of greater-than tests
            // that expects falling thresholds. Equal values are allowed and simply leave a phase
            // without boards.
            std::sort(t, t + 3, std::greater<>());
            for (int k = 0; k < 3; ++k) phaseThresholds[k] = std::int8_t(t[k]);
            for (auto& w : tempoWeights) w = std::int8_t(int(rng() % 256) - 128);
            for (auto& table : manSquareTables)
                for (auto& v : table) v = std::uint8_t(rng() % 256);
        }
        std::uint8_t squares[51];
        randomPosition(rng, squares);
        // compare rebuilds the sums through setUpLeaf for every position, so the random tables
        // take effect on the next board.
        compare(squares, randomContext(rng, int(rng() % 51)), rng, reached);
        if (HasFailure()) return;
    }
}

TEST_F(EvaluationEquivalence, StaticEvaluationStaysTheSame) {
    std::mt19937 rng(3);
    for (int n = 0; n < 2000; ++n) {
        std::uint8_t squares[51];
        randomPosition(rng, squares);
        const Context c = randomContext(rng, 0);
        for (Side side : {White, Black}) {
            setUpLeaf(squares, c);
            const int now = staticEvaluation(side);
            const int kingNow = kingValue;
            // The first call changed the ply and the sums, so the same state is loaded again
            // before the second one.
            setUpLeaf(squares, c);
            ASSERT_EQ(now, frozen::evaluation::staticEvaluation(side)) << describe(squares, c);
            ASSERT_EQ(kingNow, kingValue);
        }
    }
}

}  // namespace
