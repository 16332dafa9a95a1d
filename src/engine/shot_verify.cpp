/*
 * Works out by exhaustive play how much material one side can win through sacrifices and compelled
 * captures, and builds random quiet positions to try shots on. attackerNode and defenderNode call
 * each other one ply deeper each time, playing moves on the global board and taking them back,
 * with both scores counted for the attacker. They share currentPly, which picks the move list
 * collectMoves fills, and maxCaptureCount, which the next collectMoves overwrites. The public
 * functions start at ply 1 and put currentPly back at the end.
 */
#include "engine/shot_verify.h"

#include <algorithm>
#include <cstring>

#include "engine/movegen.h"
#include "engine/moves_on_squares.h"

namespace {

constexpr int lastPly = maxSearchPly;

int pieceGain(std::uint8_t code) { return isKing(code) ? shotKingGain : shotManGain; }

struct Undo {
    std::uint8_t piece;
    std::uint8_t captured[maxCaptures];
};

// Plays m on board; returns the material it wins for the mover (captures and promotion).
int play(const Move& m, Undo& u) {
    u.piece = board[m.from];
    // The origin is emptied before the destination is filled, because a capture can end on the
    // square it started from.
    board[m.from] = Empty;
    int gain = 0;
    for (int i = 0; i < m.captureCount; ++i) {
        u.captured[i] = board[m.captured[i]];
        gain += pieceGain(u.captured[i]);
        board[m.captured[i]] = Empty;
    }
    const std::uint8_t piece = std::uint8_t(crowned(u.piece, m.to));
    if (piece != u.piece) gain += shotKingGain - shotManGain;
    board[m.to] = piece;
    return gain;
}

void takeBack(const Move& m, const Undo& u) {
    // Same order as in play: when from and to are one square, writing the piece second keeps it
    // from being erased. u.piece is the piece before crowning, so a promotion is undone too.
    board[m.to] = Empty;
    board[m.from] = u.piece;
    for (int i = 0; i < m.captureCount; ++i) board[m.captured[i]] = u.captured[i];
}

Side other(Side s) { return s == White ? Black : White; }

int defenderNode(Side attacker, int sacrifices, int ply, int alpha, int beta);

// Attacker to move: it must capture when it can; otherwise it may stop (0) or sacrifice.
// Alpha-beta on the material the attacker wins from here.
int attackerNode(Side attacker, int sacrifices, int ply, int alpha, int beta) {
    // Past the last move list the line counts as finished, with nothing more won or lost.
    if (ply > lastPly) return 0;
    currentPly = ply;
    const int n = collectMoves(attacker);
    if (n == 0) return 0;
    // Deeper nodes write to their own lists, so this one survives the recursion. maxCaptureCount
    // does not, which is why it is tested before a child runs.
    const Move* list = moveLists[ply];
    if (maxCaptureCount > 0) {
        int best = -1000;
        for (int i = 0; i < n && best < beta; ++i) {
            Undo u;
            const int won = play(list[i], u);
            // The child counts only what follows, so its window is shifted by what this move won:
            // with alpha 0, beta 4 and a capture worth 3 it searches from -3 to 1.
            const int v = won + defenderNode(attacker, sacrifices, ply + 1, std::max(alpha, best) - won, beta - won);
            takeBack(list[i], u);
            best = std::max(best, v);
        }
        return best;
    }
    // Stopping is worth 0, so a losing sacrifice cannot lower the result.
    int best = 0;
    for (int i = 0; i < n && sacrifices > 0 && best < beta; ++i) {
        Undo u;
        const int won = play(list[i], u);
        // A quiet move counts as a sacrifice only if the opponent must then capture. The list one
        // ply down is generated for that test, and defenderNode generates it again.
        currentPly = ply + 1;
        collectMoves(other(attacker));
        if (maxCaptureCount > 0)
            best = std::max(best, won + defenderNode(attacker, sacrifices - 1, ply + 1, std::max(alpha, best) - won,
                                                     beta - won));
        takeBack(list[i], u);
        currentPly = ply;
    }
    return best;
}

// Defender to move: it has to take one of its captures, and picks the one worst for the attacker.
int defenderNode(Side attacker, int sacrifices, int ply, int alpha, int beta) {
    if (ply > lastPly) return 0;
    currentPly = ply;
    const int n = collectMoves(other(attacker));
    // Without a compelled reply the line ends here, and the attacker keeps only what it has won so
    // far.
    if (n == 0 || maxCaptureCount == 0) return 0;
    const Move* list = moveLists[ply];
    int worst = 1000;
    for (int i = 0; i < n && worst > alpha; ++i) {
        Undo u;
        const int lost = play(list[i], u);
        // Both bounds move up by what the defender takes, and the same amount comes off the
        // result: if it takes a man and the attacker then wins 3, the value is 2.
        const int v = attackerNode(attacker, sacrifices, ply + 1, alpha + lost, std::min(beta, worst) + lost) - lost;
        takeBack(list[i], u);
        worst = std::min(worst, v);
    }
    return worst;
}

}  // namespace

int forcedShotGain(Side attacker, int maxSacrifices) {
    const int savedPly = currentPly;
    const int v = attackerNode(attacker, maxSacrifices, 1, -1000, 1000);
    currentPly = savedPly;
    return v;
}

// The window from target - 1 to target only tells whether the gain reaches target, which allows
// far more cutoffs than an exact value.
bool shotWins(Side attacker, int maxSacrifices, int target) {
    const int savedPly = currentPly;
    bool wins = false;
    // Most shots need one sacrifice; the deeper searches only run when the shallow one fails.
    for (int s = 1; s <= maxSacrifices && !wins; ++s) wins = attackerNode(attacker, s, 1, target - 1, target) >= target;
    currentPly = savedPly;
    return wins;
}

int forcedShotLine(Side attacker, int maxSacrifices, Move* line, int maxLength) {
    const int savedPly = currentPly;
    // Each step re-searches the choices of the node it stands on and follows the one whose value
    // is the node's value; what was played is taken back at the end.
    Move played[2 * maxSearchPly];
    Undo undos[2 * maxSearchPly];
    int length = 0, sacrifices = maxSacrifices, ply = 1;
    bool attackerToMove = true;
    while (length < maxLength && ply <= lastPly) {
        currentPly = ply;
        const Side mover = attackerToMove ? attacker : other(attacker);
        const int n = collectMoves(mover);
        if (n == 0) break;
        // Kept in a local because the searches below overwrite maxCaptureCount.
        const bool capturing = maxCaptureCount > 0;
        if (!attackerToMove && !capturing) break;
        if (attackerToMove && !capturing && sacrifices == 0) break;
        Move copy[maxMovesPerList];
        std::copy(moveLists[ply], moveLists[ply] + n, copy);
        // An attacker that may stop starts from 0, so a sacrifice must win something to be chosen.
        // Among equal values the first move stays.
        int bestValue = attackerToMove ? (capturing ? -1000 : 0) : 1000, best = -1;
        for (int i = 0; i < n; ++i) {
            Undo u;
            const int won = play(copy[i], u);
            int v;
            if (attackerToMove && capturing) {
                v = won + defenderNode(attacker, sacrifices, ply + 1, -1000, 1000);
            } else if (attackerToMove) {
                // A quiet move that compels no capture scores -1000 and so can never beat
                // stopping.
                currentPly = ply + 1;
                collectMoves(other(attacker));
                v = maxCaptureCount > 0 ? won + defenderNode(attacker, sacrifices - 1, ply + 1, -1000, 1000) : -1000;
            } else {
                v = attackerNode(attacker, sacrifices, ply + 1, -1000, 1000) - won;
            }
            takeBack(copy[i], u);
            if (attackerToMove ? v > bestValue : v < bestValue) bestValue = v, best = i;
        }
        if (best < 0) break;  // stopping is the attacker's best
        // Only quiet moves use up the allowance; captures are free.
        if (attackerToMove && !capturing) --sacrifices;
        played[length] = copy[best];
        play(played[length], undos[length]);
        line[length] = played[length];
        ++length;
        ++ply;
        attackerToMove = !attackerToMove;
    }
    // Last move first, since a later move may have started from or captured on a square that an
    // earlier one changed.
    for (int i = length - 1; i >= 0; --i) takeBack(played[i], undos[i]);
    currentPly = savedPly;
    return length;
}

bool fillShotPosition(const ShotTerm& t, Side toMove, ShotRandom& rng, std::uint8_t (&squares)[51],
                      bool threatsAllowed) {
    std::uint8_t saved[51];
    std::memcpy(saved, board, sizeof saved);
    const int savedPly = currentPly;
    bool found = false;
    for (int attempt = 0; attempt < 40 && !found; ++attempt) {
        // A middle-game density: each square outside the tests holds a man with a chance that
        // varies from filling to filling.
        const int whiteShare = 12 + rng.below(20), blackShare = 12 + rng.below(20);
        int whiteMen = 0, blackMen = 0;
        squares[0] = OffBoard;
        for (int s = 1; s <= 50; ++s) {
            const std::uint64_t bit = std::uint64_t(1) << s;
            bool canEmpty = !(t.white & bit) && !(t.black & bit) && !(t.occupied & bit);
            bool canWhite = !(t.black & bit) && !(t.empty & bit) && !(t.notWhite & bit) && s > 5;
            bool canBlack = !(t.white & bit) && !(t.empty & bit) && !(t.notBlack & bit) && s < 46;
            // A required man stays among the choices even where the lines above ruled it out;
            // shotTermHolds later rejects a filling that breaks another test.
            if (t.white & bit) canWhite = true;
            if (t.black & bit) canBlack = true;
            std::uint8_t code;
            const bool tested = (t.white | t.black | t.empty | t.occupied | t.notWhite | t.notBlack) & bit;
            if (tested) {
                // Among the contents the tests allow, each equally likely.
                std::uint8_t choice[3];
                int k = 0;
                if (canEmpty) choice[k++] = Empty;
                if (canWhite) choice[k++] = WhiteMan;
                if (canBlack) choice[k++] = BlackMan;
                // With no choice left the square must be an occupied one, so Empty makes
                // shotTermHolds reject the filling.
                code = k ? choice[rng.below(k)] : Empty;
            } else {
                const int r = rng.below(100);
                // One roll serves both colours from opposite ends: with shares 20 and 15, 0-19
                // gives a white man, 85-99 a black man, the rest an empty square. Shares stop at
                // 31, so the ranges cannot overlap.
                code = r < whiteShare && canWhite ? WhiteMan
                       : r >= 100 - blackShare && canBlack ? BlackMan
                                                           : Empty;
            }
            squares[s] = code;
            whiteMen += code == WhiteMan;
            blackMen += code == BlackMan;
        }
        if (whiteMen > 20 || blackMen > 20 || whiteMen == 0 || blackMen == 0) continue;
        if (!shotTermHolds(t, shotBoardOf(squares))) continue;
        // collectMoves works on the global board, so the filling has to be copied there first.
        std::memcpy(board, squares, sizeof saved);
        currentPly = 1;
        const int n = collectMoves(toMove);
        found = n > 0 && maxCaptureCount == 0;
        if (found && !threatsAllowed) {
            collectMoves(toMove == White ? Black : White);
            found = maxCaptureCount == 0;
        }
    }
    // Reached on success and failure alike. After a failure, squares still holds the last filling
    // tried.
    std::memcpy(board, saved, sizeof saved);
    currentPly = savedPly;
    return found;
}
