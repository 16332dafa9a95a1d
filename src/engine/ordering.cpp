/*
 * Gives the generated moves their order keys and sorts them, so that the search tries the
 * likeliest first. The search feeds the shared tables through storeKillerMove and storeAlphaMove,
 * and orderCaptureList and orderPlainList read them back for the list of currentPly. Both hand
 * over to orderByKillers when the ply lies more than two short of searchDepth and no better source
 * applies. Scores count from the engine's side, so comparisons turn round between odd and even
 * plies.
 */
#include "engine/ordering.h"

#include "engine/pv.h"
#include "engine/searchstate.h"

Move killerMoves[maxSearchPly + 1][2];
Move alphaMoves[maxSearchPly + 2];
std::uint8_t pvOrdering;
std::uint8_t hashMove[2];
std::uint8_t rootMoveFrom[maxMovesPerList];
std::uint8_t rootMoveTo[maxMovesPerList];
std::int16_t rootMoveScores[maxMovesPerList];

namespace {
// Odd plies belong to the side the engine thinks for (higher is better), even plies to the other.
inline std::int16_t emptyKillerScore(int ply) { return ply % 2 ? -32000 : 32000; }

// The score is the worst for the ply's side, -32000 at ply 3 and 32000 at ply 4, so that an
// ordinary score beats it in storeKillerMove.
inline void emptySlot(Move& slot, int ply) {
    slot.from = slot.to = 0;
    slot.captureCount = 0;
    slot.orderScore = emptyKillerScore(ply);
}

// Saturates instead of wrapping: 40000 becomes 32767, where a bare cast would give a negative key.
inline std::int16_t narrow(int v) {
    return std::int16_t(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}

void sortList(Move* list, int count) {
    // Insertion sort: short lists, stable, no allocation.
    for (int i = 1; i < count; ++i) {
        // Equal keys stay where they are, which keeps the sort stable.
        if (list[i].orderScore <= list[i - 1].orderScore) continue;
        const Move m = list[i];
        int j = i;
        while (j > 0 && list[j - 1].orderScore < m.orderScore) {
            list[j] = list[j - 1];
            --j;
        }
        list[j] = m;
    }
}
}  // namespace

void sortMoves(int count) { sortList(moveLists[currentPly], count); }

// Tries the killers of this ply, then of plies 2, 4 and 6 nearer the root, each time with the
// alpha move equally far below; even steps keep the same side to move. The first pass that matches
// a killer is the last. At ply 5 the passes use killers of 5, 3 and 1 with alpha moves of 5, 7 and
// 9.
void orderByKillers(int ply) {
    if (ply < 1 || ply > maxSearchPly) return;
    Move* list = moveLists[ply];
    const int n = moveCounts[ply];
    const bool plainList = n > 0 && list[0].captureCount == 0;
    bool killerMatched = false;
    for (int offset = 0; offset <= 6 && !killerMatched && ply - offset >= 1 && ply + offset <= maxSearchPly;
         offset += 2) {
        const Move& k0 = killerMoves[ply - offset][0];
        const Move& k1 = killerMoves[ply - offset][1];
        const Move& a = alphaMoves[ply + offset];
        // Slot 0 counts on plain lists only, slot 1 and the alpha move on capture lists too.
        const bool useK0 = k0.from != 0 && plainList;
        const bool useK1 = k1.from != 0;
        const bool useA = a.from != 0;
        bool k0Taken = false, k1Taken = false, lastPass = false;
        for (int m = 0; m < n; ++m) {
            Move& move = list[m];
            if (move.orderScore == hashMoveKey) {
                lastPass = true;
                continue;
            }
            // Every pass starts the key afresh, so an alpha key from an earlier pass does not
            // linger. The move at index 3 gets 77 by default and 147 as alpha move.
            move.orderScore = std::int16_t(defaultKey - m);
            if (useK0 && !k0Taken && sameMove(move, k0)) {
                move.orderScore = killer0Key;
                k0Taken = killerMatched = true;
            } else if (useK1 && !k1Taken && sameMove(move, k1)) {
                move.orderScore = killer1Key;
                k1Taken = killerMatched = true;
            } else if (useA && sameMove(move, a)) {
                move.orderScore = std::int16_t(alphaMoveKey - m);
            }
        }
        // With a hash move in the list, only the tables of this ply and offset 0 are consulted.
        if (lastPass) break;
    }
    sortList(list, n);
    for (int m = 0; m < n; ++m) list[m].orderScore = 0;
}

void orderCaptureList(int count) {
    const int p = currentPly;
    Move* list = moveLists[p];
    if (pvOrdering) {
        if (count <= 1) return;
        // A ply beyond the stored line reads entry 0 to stay inside the row, and the p < pvSize
        // test below then rules out a match.
        const Move& line = pv[1][p < pvSize ? p : 0];
        for (int i = 0; i < count; ++i) {
            Move& m = list[i];
            m.orderScore = std::int16_t(defaultKey - i);
            // Different capture routes can share both end squares, so the captured squares must
            // agree as well, in jump order.
            bool same = p < pvSize && m.from == line.from && m.to == line.to && m.captureCount == line.captureCount;
            for (int c = 0; same && c < m.captureCount && c < maxCaptures; ++c)
                same = m.captured[c] == line.captured[c];
            if (same) m.orderScore = pvCaptureKey;
        }
        sortList(list, count);
    } else if (p < searchDepth - 2 && count > 1) {
        // The ply test first: it is false at almost every node, the list size varies.
        orderByKillers(p);
    }
}

void orderPlainList(int count) {
    const int p = currentPly;
    Move* list = moveLists[p];
    // Has to come before orderByKillers, which knows the hash move by this key alone and leaves it
    // above the killers.
    if (p < searchDepth - 2 && hashMove[0] != 0)
        for (int i = 0; i < count; ++i)
            if (list[i].from == hashMove[0] && list[i].to == hashMove[1]) list[i].orderScore = hashMoveKey;
    if (p < searchDepth - 2 && p > 1 && count > 1) {
        orderByKillers(p);
    } else if (p == 1) {
        const int known = moveCounts[1] < maxMovesPerList ? moveCounts[1] : maxMovesPerList;
        // The place in the list is taken off the earlier score, so a score of 40 at index 3
        // becomes 37 and equal scores keep their order. A move found here loses any hash key set
        // above.
        for (int i = 0; i < count; ++i)
            for (int k = 0; k < known; ++k)
                if (list[i].from == rootMoveFrom[k] && list[i].to == rootMoveTo[k])
                    list[i].orderScore = narrow(rootMoveScores[k] - i);
        sortList(list, count);
    }
}

void storeKillerMove(const Move& move, int score, int ply) {
    if (ply < 1 || ply > maxSearchPly) return;
    Move& slot0 = killerMoves[ply][0];
    Move& slot1 = killerMoves[ply][1];
    // A move already in slot 0 keeps the score it was stored with.
    if (sameMove(move, slot0)) return;
    const bool better0 = ply % 2 ? score > slot0.orderScore : score < slot0.orderScore;
    const bool better1 = ply % 2 ? score > slot1.orderScore : score < slot1.orderScore;
    // Slot 0 moves down before it is overwritten. At ply 3 with scores 50 and 30, a new 60 leaves
    // 60 and 50, while a new 40 leaves 50 and 40.
    if (better0) {
        slot1.from = slot0.from;
        slot1.to = slot0.to;
        slot1.orderScore = slot0.orderScore;
        slot0.from = move.from;
        slot0.to = move.to;
        slot0.orderScore = narrow(score);
    } else if (better1) {
        slot1.from = move.from;
        slot1.to = move.to;
        slot1.orderScore = narrow(score);
    }
}

void storeAlphaMove(const Move& move, int /*score*/, int ply) {
    if (ply < 1 || ply > maxSearchPly) return;
    // Slot 0 already gives this move a higher key, so the alpha entry is left for another move.
    if (sameMove(move, killerMoves[ply][0])) return;
    alphaMoves[ply].from = move.from;
    alphaMoves[ply].to = move.to;
}

void resetKillerMoves() {
    for (int p = 1; p <= maxSearchPly; ++p) {
        emptySlot(killerMoves[p][0], p);
        emptySlot(killerMoves[p][1], p);
    }
}

void resetAlphaMoves() {
    for (int p = 1; p <= maxSearchPly; ++p) emptySlot(alphaMoves[p], p);
}

void seedKillersFromPv(int score, int plyLimit) {
    int p = 1;
    for (; p <= maxSearchPly && p <= plyLimit && pv[1][p].from != 0; ++p) {
        const Move& m = pv[1][p];
        emptySlot(killerMoves[p][1], p);
        if (m.captureCount == 0) {
            killerMoves[p][0].from = m.from;
            killerMoves[p][0].to = m.to;
            killerMoves[p][0].captureCount = 0;
            // For a score of 100 this stores -190 at odd plies and 390 at even ones, so a real
            // cut-off can easily replace the seed.
            killerMoves[p][0].orderScore = narrow(p % 2 ? score - 290 : score + 290);
        } else {
            // A capture is not seeded, as orderByKillers ignores slot 0 on capture lists.
            emptySlot(killerMoves[p][0], p);
        }
    }
    // Plies past the end of the line are emptied, so no killers of the previous search remain
    // there.
    for (; p <= maxSearchPly; ++p) {
        emptySlot(killerMoves[p][0], p);
        emptySlot(killerMoves[p][1], p);
    }
}
