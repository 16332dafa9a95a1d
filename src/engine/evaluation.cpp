#include "engine/evaluation.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/eval_terms.h"
#include "engine/eval_view.h"
#include "engine/formations.h"
#include "engine/makemove.h"
#include "engine/movegen.h"
#include "engine/parameter_tables.h"
#include "engine/positional_sums.h"
#include "engine/search.h"
#include "engine/shots.h"
#include "engine/think.h"

std::int32_t kingValue;

namespace {

inline int clampTo(int v, int limit) { return std::clamp(v, -limit, limit); }

// By piece code, the kept set of the code two away from it (for a white king, the black kings;
// the empty squares are added apart).
constexpr std::uint8_t partnerSet[5] = {WhiteKing - 1, BlackMan - 1, BlackKing - 1, WhiteMan - 1, WhiteKing - 1};

// The divisor of a drawish ending with kings on both sides and at most five pieces; 1 otherwise.
int endingDivisor(int wm, int wk, int bm, int bk) {
    if (wm + wk + bm + bk > 5 || wk == 0 || bk == 0) return 1;
    if (wm == 0 && bm == 0 && wk + bk == 4) return 8;
    if (wk == 1 && bk == 1 && ((wm <= 2 && bm == 0) || (wm == 0 && bm <= 2))) return 8;
    if (wm + bm == 1 && wk + bk == 3) return 8;  // one man and two kings against one king
    if (wk == 1 && bk == 1 && ((wm == 2 && bm == 1) || (wm == 1 && bm == 2))) return 4;
    if (wm <= 1 && bm <= 1 && wk + bk == 3) return 4;
    return 1;
}

// Everything beyond the material, for the nodes the early return does not cut: out of line, so
// that the early return costs no more than the material.
template <bool Traced>
__attribute__((noinline)) std::int16_t evaluateBeyondMaterial(Side side, int material, EvaluationTerms* terms) {
    const int wm = pieceCount[WhiteMan], wk = pieceCount[WhiteKing];
    const int bm = pieceCount[BlackMan], bk = pieceCount[BlackKing];
    const int pieces = wm + wk + bm + bk, men = wm + bm;
    const int t0 = phaseThresholds[0], t1 = phaseThresholds[1], t2 = phaseThresholds[2];
    const bool oddPly = (currentPly & 1) != 0;

    // The terms below test square sets; they are built once here for all of them.
    evalview::loadBoardSets();
    const int breakthrough = evalterms::breakthrough(side);

    // The tempo weight of the phase and formation in force, by the men now on the board.
    const int phaseSlot = men > t0 ? 0 : men > t1 ? 1 : men > t2 ? 2 : 3;
    int weightIndex = phaseSlot;
    if (phaseSlot <= 1) {
        if (formationFlags[0])
            weightIndex = 4 + phaseSlot;
        else if (formationFlags[1])
            weightIndex = 6 + phaseSlot;
    }
    const int weight = tempoWeights[weightIndex];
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
    d = clampTo(d, 85);

    if (pieces > 14) {
        const int outposts = evalterms::outposts(side);
        d += outposts;
        if constexpr (Traced) terms->outposts = outposts;
    }
    d = clampTo(d, 110);

    // Without kings the men are the two colours' pieces.
    int shot = 0;
    if (wk == 0 && bk == 0) {
        shot = detectShotsOnPieceSets(side, pieceSets[WhiteMan - 1], pieceSets[BlackMan - 1]);
    }
    if constexpr (Traced) terms->shots = shot;
    if (shot == 0) {
        if (gamePhase < 3) {
            const int formations = evalterms::formations(side, wm, bm);
            d += formations;
            if constexpr (Traced) terms->formations = formations;
        }
        if (breakthrough > -9 && breakthrough < 9) {
            const int structure = evalterms::manStructure(side);
            d += structure;
            if constexpr (Traced) terms->manStructure = structure;
        }
    }

    // The man just moved stands next to an enemy man with the square behind it free: the enemy
    // may capture at once, which the search at this leaf did not look at.
    if (currentPly > 2 && madeMoveTo >= 1 && madeMoveTo <= squareCount) {
        const int s = madeMoveTo, piece = board[s];
        // On the kept sets, the four directions at once: an empty neighbour on one side and, on the
        // other, a piece whose code is two from this one's (the enemy man; for a king the enemy king,
        // and for a white king an empty square too, as the codes pair them).
        const std::uint64_t empty = allSquareBits & ~(pieceSets[0] | pieceSets[1] | pieceSets[2] | pieceSets[3]);
        const std::uint64_t partner =
            pieceSets[partnerSet[piece]] | (empty & (0 - std::uint64_t(piece == WhiteKing)));
        const std::uint64_t exposedSquares = ((empty << 6) & (partner >> 6)) | ((empty >> 6) & (partner << 6)) |
                                             ((empty << 5) & (partner >> 5)) | ((empty >> 5) & (partner << 5));
        const int lastMove = (exposedSquares & squareBits.v[s]) ? (oddPly ? -100 : 100) : 0;
        d += lastMove;
        if constexpr (Traced) terms->lastMove = lastMove;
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
        int rootMove = 0;
        if (rootMovePiece == BlackMan) rootMove = side == Black ? 30 : -30;
        if (rootMovePiece == WhiteMan) rootMove = side == White ? 30 : -30;
        d += rootMove;
        if constexpr (Traced) terms->rootMove = rootMove;
    }
    d += material;

    // Most positions have no king on one side: no division then.
    if (d > -31000 && d < 31000 && wk != 0 && bk != 0) {
        const int divisor = endingDivisor(wm, wk, bm, bk);
        d /= divisor;
        if constexpr (Traced) terms->endingDivisor = divisor;
    }
    if constexpr (Traced) terms->score = std::int16_t(d);
    return std::int16_t(d);
}

template <bool Traced>
std::int16_t evaluateWith(Side side, int alpha, int beta, EvaluationTerms* terms) {
    const int wm = pieceCount[WhiteMan], wk = pieceCount[WhiteKing];
    const int bm = pieceCount[BlackMan], bk = pieceCount[BlackKing];
    const int pieces = wm + wk + bm + bk;
    const int t0 = phaseThresholds[0], t1 = phaseThresholds[1], t2 = phaseThresholds[2];

    int king = pieces > t0 ? 260 : pieces > t1 ? 290 : pieces > t2 ? 310 : 330;
    king *= 2;
    if (wk + bk == 1) king += 30;  // a lone king controls the board more freely
    kingValue = king;

    std::int16_t material = std::int16_t((wm - bm) * manValue + (wk - bk) * king);
    if (side == Black) material = std::int16_t(-material);
    if constexpr (Traced) terms->material = material;

    const bool oddPly = (currentPly & 1) != 0;
    if ((oddPly && material <= alpha - 185) || (!oddPly && material >= beta + 185)) {
        if constexpr (Traced) {
            terms->earlyReturn = true;
            terms->score = material;
        }
        return material;
    }
    return evaluateBeyondMaterial<Traced>(side, material, terms);
}

}  // namespace

std::int16_t evaluate(Side side, int alpha, int beta) { return evaluateWith<false>(side, alpha, beta, nullptr); }

std::int16_t evaluateTerms(Side side, int alpha, int beta, EvaluationTerms& terms) {
    terms = EvaluationTerms{};
    return evaluateWith<true>(side, alpha, beta, &terms);
}

std::int16_t staticEvaluation(Side side) {
    currentPly = 2;
    syncPieceSets();
    positionalSum = initPieceSquareSum(side);
    tempoSum = initTempoSum(side);
    countZones(side);
    return evaluate(side, -32000, 32000);
}

namespace {
int countVariant(const std::int8_t (&whiteSquares)[variantSquareCount],
                 const std::int8_t (&blackSquares)[variantSquareCount]) {
    int c = 0;
    // Slots outside 1..50 (0 marks an empty slot) never count.
    for (int i = 0; i < variantSquareCount; ++i) {
        const int w = whiteSquares[i], b = blackSquares[i];
        if (w >= 1 && w <= squareCount && board[w] == WhiteMan) ++c;
        if (b >= 1 && b <= squareCount && board[b] == BlackMan) ++c;
    }
    return c;
}
}  // namespace

void choosePhaseAndManTable() {
    const int men = pieceCount[WhiteMan] + pieceCount[BlackMan];
    gamePhase = men > phaseThresholds[0] ? 0 : men > phaseThresholds[1] ? 1 : men > phaseThresholds[2] ? 2 : 3;
    int table = gamePhase;
    if (gamePhase <= 1) {
        if (formationFlags[0])
            table = 4 + gamePhase;
        else if (formationFlags[1])
            table = 6 + gamePhase;
    }
    std::memcpy(manSquareTable, manSquareTables[table], sizeof manSquareTable);
    if (gamePhase <= 1) {
        formationFlags[0] = countVariant(variant1WhiteSquares, variant1BlackSquares) > 8;
        formationFlags[1] =
            !formationFlags[0] && countVariant(variant2WhiteSquares, variant2BlackSquares) > 8;
    }
}
