#include "engine/search.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>

#include "engine/egdb.h"
#include "engine/endgame_rules.h"
#include "engine/evaluation.h"
#include "engine/hashtable.h"
#include "engine/host.h"
#include "engine/learning.h"
#include "engine/makemove.h"
#include "engine/ordering.h"
#include "engine/pv.h"
#include "engine/searchstate.h"
#include "engine/think.h"


std::int32_t nodeCount;
std::int32_t nodeTick;
std::uint8_t quietPlies;
std::uint8_t stopSearch;
std::uint8_t discardSearch;
std::int8_t hashPlyOffset = 2;
Side rootOpponent = Black;
std::uint8_t rootPieceCodes[4] = {WhiteMan, BlackMan, WhiteKing, BlackKing};
std::int32_t rootEval;
std::int8_t rootMovePiece;
std::int32_t advancedManMove;
std::int32_t advancedManMoveMin;
int bestRootIndex;
int iterationBestIndex;
Move bestRootMove;
Move iterationBestMove;

namespace {

inline int staticValue(int alpha, int beta) { return evaluate(rootSide, alpha, beta); }

// The four counts in one load, added bytewise by the multiplication (at most 40 pieces).
inline int piecesOnBoard() {
    static_assert(WhiteMan == 1 && BlackKing == 4);
    std::uint32_t counts;
    std::memcpy(&counts, pieceCount + WhiteMan, sizeof counts);
    return int((counts * 0x01010101u) >> 24);
}

// Endgame tables and rules with at most four pieces; the mover is the side to move at the node.
std::optional<int> probeEndgame(Side mover, int ply) {
    if (!endgameLoaded) {
        endgameLoaded = true;
        loadEndgameDatabases();
    }
    const std::uint8_t moverMan = mover == White ? WhiteMan : BlackMan;
    const std::uint8_t moverKing = mover == White ? WhiteKing : BlackKing;
    const std::uint8_t otherMan = mover == White ? BlackMan : WhiteMan;
    const std::uint8_t otherKing = mover == White ? BlackKing : WhiteKing;
    const EndgameMaterial m{pieceCount[moverMan], pieceCount[moverKing], pieceCount[otherMan],
                            pieceCount[otherKing]};
    if (const auto table = endgameTableFor(m)) {
        const auto v = probeEndgameTable(*table, sideToMove, ply);
        if (!v) return std::nullopt;  // table not available: search the material
        if (*table == EndgameTable::dddod || *table == EndgameTable::doddd) {
            // Small non-zero values of the three-king tables are not trusted.
            if (*v == 0 || *v > 1000 || *v < -1000) return int(*v);
            return std::nullopt;
        }
        return int(*v);
    }
    int r = 0;
    if (m.moverMen == 1 && m.moverKings == 1 && m.otherMen == 2 && m.otherKings == 0)
        r = (evalKingManVsTwoMen(sideToMove, ply));
    else if (m.moverMen == 2 && m.moverKings == 0 && m.otherMen == 1 && m.otherKings == 1)
        r = (evalTwoMenVsKingMan(sideToMove, ply));
    else if (m.moverMen == 3 && m.moverKings == 0 && m.otherMen == 0 && m.otherKings == 1)
        r = (evalThreeMenToMoveVsKing(sideToMove, ply));
    else if (m.moverMen == 0 && m.moverKings == 1 && m.otherMen == 3 && m.otherKings == 0)
        r = (evalKingToMoveVsThreeMen(sideToMove, ply));
    if (r != 0) return r;
    return std::nullopt;
}

// Kings against at most six men, decided without search (both nodes, ply 3 and deeper); 0 when
// not decided. A plain int, inline: the test runs at every node and mostly finds no king.
inline int sureKingWin() {
    if (pieceCount[WhiteKing] > 0 && pieceCount[BlackKing] == 0 && pieceCount[BlackMan] < 7 &&
        (isSureKingWin(pieceCount[BlackMan], White)) == 30000)
        return sideToMove == White ? 31001 : -31001;
    if (pieceCount[BlackKing] > 0 && pieceCount[WhiteKing] == 0 && pieceCount[WhiteMan] < 7 &&
        (isSureKingWin(pieceCount[WhiteMan], Black)) == -30000)
        return sideToMove == White ? -31001 : 31001;
    return 0;
}

// Clock check and message pump every 5001 searchMax nodes. True when the search must stop now:
// a handler may have replaced board, so nothing of this node is trusted any more.
bool pollHost() {
    nodeTick = 0;
    if (!thinkInputs.infiniteThink) {
        readThinkingClock();
        if (clockNow - clockAtStart > moveHardLimit)
            stopSearch = 1;
        else if (clockNow > clockLimit)
            stopSearch = 1;
        host().showThinkingClock(clockNow);
    }
    host().pumpMessages();
    return stopSearch != 0;
}

inline std::int16_t narrow(int v) {
    return std::int16_t(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}

// A transposition entry's type is the node kind's base, plus what the result is, plus the side to
// move of the game at the node (0 or 1).
namespace entry {
constexpr int maxNode = 0, minNode = 50;
constexpr int exact = 1;
constexpr int cutBound = 3;   // the node cut at this score: at least it (Max), at most it (Min)
constexpr int allBound = 5;   // no move raised the node's side beyond this score
constexpr int decided = 100;  // a won or lost score, trusted at any ply of the same parity
}  // namespace entry

// What differs between the two node kinds for the table: Max raises alpha, Min lowers beta.
template <bool Max>
struct NodeKind {
    static constexpr int base = Max ? entry::maxNode : entry::minNode;
    static constexpr int otherBase = Max ? entry::minNode : entry::maxNode;
    static bool better(int a, int b) { return Max ? a > b : a < b; }
    static bool won(int s) { return Max ? s > 30000 : s < -30000; }
    static bool lost(int s) { return Max ? s < -30000 : s > 30000; }
};

// Probes the table at the node: true with `result` when the entry decides the node; otherwise
// a bound narrows the window and gives the move tried first. The other node kind stored its
// results with the other side to move, from its own view: they count negated.
template <bool Max>
inline bool probeNode(int ply, int& alpha, int& beta, int& result) {
    using K = NodeKind<Max>;
    hashMove[0] = hashMove[1] = 0;
    const HashEntry* e = probeHashEntry(ply);
    if (!e) return false;
    const int L = sideToMove;
    int kind = e->type - K::base - L, v = e->score;
    if (kind != entry::exact && kind != entry::cutBound && kind != entry::allBound && kind != entry::decided) {
        kind = e->type - K::otherBase - (1 - L);
        v = -v;
    }
    switch (kind) {
    case entry::exact:
    case entry::decided: result = v; return true;
    case entry::cutBound:
        if (Max ? v >= beta : v <= alpha) break;
        hashMove[0] = e->from, hashMove[1] = e->to;
        (Max ? alpha : beta) = v;
        return false;
    case entry::allBound:
        if (Max ? v <= alpha : v >= beta) break;
        hashMove[0] = e->from, hashMove[1] = e->to;
        (Max ? beta : alpha) = v;
        return false;
    default: return false;
    }
    result = v;
    return true;
}

template <bool Max>
inline void storeNode(int score, int ply, int kind, int from, int to) {
    storeHashEntry(narrow(score), ply, NodeKind<Max>::base + kind + sideToMove, from, to);
}

// The store at a cut: the score bounds the node, or decides it when it wins.
template <bool Max>
inline void storeCut(int s, int ply, int from, int to) {
    storeNode<Max>(s, ply, NodeKind<Max>::won(s) ? entry::decided : entry::cutBound, from, to);
}

// The store when every move was searched: exact when one raised the window's bound of the node's
// side, otherwise a bound (and a lost score is also kept as decided).
template <bool Max>
inline void storeNodeEnd(int best, int entryBound, int ply, int from, int to) {
    using K = NodeKind<Max>;
    if (K::better(best, entryBound)) {
        storeNode<Max>(best, ply, K::won(best) ? entry::decided : entry::exact, from, to);
    } else {
        if (K::lost(best)) storeNode<Max>(best, ply, entry::decided, from, to);
        storeNode<Max>(best, ply, entry::allBound, from, to);
    }
}

// The node's own copy of everything a move changes.
struct NodeState {
    SavedState saved;
    std::uint8_t quietPlies;
    int rootReduction;
    void save() {
        saveState(saved);
        quietPlies = ::quietPlies;
        rootReduction = ::rootReduction;
    }
    void restore() const {
        restoreState(saved);
        ::quietPlies = quietPlies;
        ::rootReduction = rootReduction;
    }
};

// A node below the root reads of its move only the head: origin, destination, the order score and
// the capture count with the first square taken (all a line, a killer or the table keeps). One
// 8-byte load, as the lists are written, where a whole copy is a wider load that waits for the
// list's stores to land; the rest of `to` is left unset and never read.
inline void copyMoveHead(Move& to, const Move& from) {
    static_assert(offsetof(Move, captured) + 1 <= 8);
    std::memcpy(&to, &from, 8);
}

// The index key after move m, read from the board before it (as makeMove will change the key).
inline std::uint32_t indexKeyAfter(const Move& m) {
    const int f = m.from, t = m.to;
    const std::uint8_t piece = board[f];
    const bool promotes = (piece == WhiteMan && t <= 5) || (piece == BlackMan && t >= 46);
    const std::uint32_t* keys = hashKeyTables[0];
    std::uint32_t k = hashKeys[0] ^ keys[piece * 50 + f] ^ keys[(promotes ? piece + 1 : piece) * 50 + t];
    for (int c = 0; c < m.captureCount; ++c) k ^= keys[board[m.captured[c]] * 50 + m.captured[c]];
    return k;
}

// The slot of child i when the children probe the table: asked for one move ahead, so the line
// is on its way while the move before it is searched (most nodes never reach their later moves).
inline void prefetchChildSlot(bool childProbes, int ply, int i, int n) {
    if (childProbes && i < n && i < maxMovesPerList) prefetchHashSlot(indexKeyAfter(moveLists[ply][i]));
}

inline bool advancesMan(const Move& m, std::uint8_t ownMan) {
    if (gamePhase == 0 || board[m.from] != ownMan) return false;
    return ownMan == WhiteMan ? m.to < 16 : m.to > 35;
}

std::string rootLine(const Move& m, bool capture, int value, bool searching) {
    char text[40];
    std::snprintf(text, sizeof text, "%s%s%s : %5d%s", squareNames[m.from], capture ? "x" : "-",
                  squareNames[m.to], value / 2, searching ? " ?<---" : "");
    return text;
}

bool sameRecorded(const RecordedMove& a, const RecordedMove& b) { return a.from == b.from && a.to == b.to; }

// The move repeats the position of four plies earlier.
bool repeatsPosition(const Move& m) {
    if (moveNumber <= 5) return false;
    EngineHost& h = host();
    const RecordedMove back3 = h.recordedMove(moveNumber - 3);
    if (m.from != back3.from || m.to != back3.to) return false;
    return sameRecorded(h.recordedMove(moveNumber), h.recordedMove(moveNumber - 4)) &&
           sameRecorded(h.recordedMove(moveNumber - 1), h.recordedMove(moveNumber - 5));
}

// Root bookkeeping before move i: the display line and the reduction of the move.
void beforeRootMove(const Move& m, int i, bool capture, int best, int previousValue) {
    if (!stopSearch) host().setRootMoveLine(i, rootLine(m, capture, i == 0 ? lastScore : previousValue, true));
    const int order = m.orderScore;
    if (order > -32000 && order < 32000 && best >= -32000 && best <= 32000) {
        rootReduction = order < best - 200 ? -1 : 0;
        if (best > rootEval + 150 && best > lastScore + 150 && best > 200) rootReduction = -2;
    }
}

void newRootBest(const Move& m, int i) {
    bestRootIndex = iterationBestIndex = i;
    bestRootMove = iterationBestMove = m;
    pv[1][1] = m;  // all captured squares, for the capture test of the next iteration
}

}  // namespace

std::int16_t searchMax(int alpha, int beta, int ply) {
    ++nodeCount;
    if (++nodeTick > 5000 && pollHost()) return 0;

    const int pieces = piecesOnBoard();
    if (pieces <= 4 && ply >= 2)
        if (const auto v = probeEndgame(rootSide, ply)) return narrow(*v);
    if (ply >= 3 && pieces > 3)
        if (const int v = sureKingWin()) return narrow(v);

    if (ply >= 4 && ply - hashPlyOffset < 16) {
        int v;
        if (probeNode<true>(ply, alpha, beta, v)) return narrow(v);
    }
    if (ply >= 2 && learningInUse)
        if (const LearnEntry* e = probeLearning(rootSide); e && e->score != 0) return e->score;

    if (ply > searchPlyLimit) return narrow(staticValue(alpha, beta));
    currentPly = ply;
    // Beyond the horizon a node without a capture takes its static value: the test needs only
    // whether the side can capture, so the list is made only for a node that searches moves.
    const bool beyondHorizon =
        ply > 1 && ply - capturePlies[ply - 1] - rootReduction - promotionExtension > searchDepth;
    if (beyondHorizon && !hasCapture(rootSide)) return narrow(staticValue(alpha, beta));
    const int n = generateMoves(rootSide);
    const int listCaptureCount = maxCaptureCount;
    if (beyondHorizon && listCaptureCount == 0) return narrow(staticValue(alpha, beta));
    if (n == 0) return narrow(ply - 32000);

    capturePlies[ply] = std::uint8_t(capturePlies[ply - 1] + (listCaptureCount ? 1 : 0));
    const bool childProbes = ply + 1 >= 3 && ply + 1 - hashPlyOffset < 15;
    prefetchChildSlot(childProbes, ply, 0, n);
    NodeState state;
    state.save();
    const int entryAlpha = alpha;
    const int depth = searchDepth;
    int best = -32000;
    std::uint8_t bestFrom = 0, bestTo = 0;
    const bool root = ply == 1;
    if (root)
        for (int i = 0; i < n && i < maxMovesPerList; ++i) {
            rootMoveFrom[i] = moveLists[1][i].from;
            rootMoveTo[i] = moveLists[1][i].to;
            rootMoveScores[i] = std::int16_t(alpha > -30000 ? alpha - 500 : -32000);
        }
    int previousValue = lastScore;

    for (int i = 0; i < n; ++i) {
        if (i >= maxMovesPerList) return narrow(staticValue(alpha, beta));
        // A copy: handlers inside the search may regenerate the lists. Below the root only the head
        // is read (see copyMoveHead); the root keeps and shows the whole move.
        Move move;
        if (root)
            move = moveLists[1][i];
        else
            copyMoveHead(move, moveLists[ply][i]);
        if (root) beforeRootMove(move, i, listCaptureCount != 0, best, previousValue);
        if (stopSearch) return discardSearch ? 0 : narrow(staticValue(alpha, beta));
        quietPlies = listCaptureCount ? 0 : std::uint8_t(quietPlies + 1);
        promotionExtension = promotionExtension == 2 ? 1 : 0;
        advancedManMove = advancesMan(move, rootPieceCodes[0]);
        currentPly = ply;
        if (root) rootMovePiece = std::int8_t(board[move.from]);
        prefetchChildSlot(childProbes, ply, i + 1, n);
        makeMove(i);

        // Material pruning: a quiet line that has lost material gets a static value.
        if (piecesOnBoard() > 10 && quietPlies >= 2) {
            bool staticMove = false;
            if (materialBalance < 0 && !advancedManMove && !advancedManMoveMin && quietPlies > depth / 2) {
                staticMove = true;
            } else {
                const int h = ply - capturePlies[ply] - rootReduction - (advancedManMove ? 1 : 0) - promotionExtension;
                if (h > depth - 4) {
                    if (materialBalance <= -4) {
                        const int v = staticValue(alpha, beta);
                        state.restore();
                        return narrow(v);
                    }
                    staticMove = materialBalance == -3 || (materialBalance == -2 && h > depth - 2) ||
                                 (materialBalance == -1 && h > depth - 1);
                }
            }
            if (staticMove) {
                const int v = staticValue(alpha, beta);
                state.restore();
                if (v > best) best = v;
                if (i == n - 1) return narrow(best);
                continue;
            }
        }

        // Every node, not only the root, ends its line with the capture of the last piece: the
        // line shown then holds the winning move instead of ending short or on a stale row.
        if (pieceCount[rootPieceCodes[1]] == 0 && pieceCount[rootPieceCodes[3]] == 0) {
            state.restore();
            updatePv(move, ply);
            if (root) newRootBest(move, i);  // the winning move is the one to play
            return narrow(32000 - ply);
        }

        int s;
        if (root && thinkInputs.gameAnalysisMode && moveNumber < thinkInputs.basePly &&
            sameRecorded({move.from, move.to}, host().recordedMove(moveNumber + 1))) {
            s = playedMoveScore;
        } else if (i == 0) {
            s = searchMin(alpha, beta, ply + 1);
        } else {
            s = searchMin(alpha, alpha + 1, ply + 1);
            if (alpha < s && s < beta && s > -31000 && s < 31000) s = searchMin(s - 1, beta, ply + 1);
        }

        pvOrdering = 0;
        if (root) {
            if (s > -30000 && s < 30000 && repeatsPosition(move)) s = 0;
            rootMoveScores[i] = narrow(s > best ? s + 2 * i + 200 : s < best ? s - 300 : s - 200);
        }
        state.restore();

        if (s > best && !stopSearch) {
            best = s;
            bestFrom = move.from;
            bestTo = move.to;
            updatePv(move, ply);
            if (root) newRootBest(move, i);
        }
        if (root && !stopSearch) {
            if (i == n - 1) ++searchDepth;  // the depth shown is that of the next iteration
            if (!thinkInputs.infiniteThink) showSearchInfo(best);
            if (i == n - 1) --searchDepth;
            host().setRootMoveLine(i, rootLine(move, listCaptureCount != 0, s, false));
        }
        previousValue = s;

        if (s > alpha) {
            if (root) bestRootIndex = i;
            if (s >= beta && !stopSearch && s > -30000) {
                if (n > 1 && listCaptureCount == 0) storeKillerMove(move, s, ply);
                if (root) {
                    maxCaptureCount = listCaptureCount;
                    return narrow(s);
                }
                if (ply >= 4 && ply - hashPlyOffset < 16) storeCut<true>(s, ply, bestFrom, bestTo);
                return narrow(s);
            }
            alpha = s;
            if (n > 1) storeAlphaMove(move, s, ply);
        }
        if (ply + 1 < pvSize) pv[ply + 1][ply + 1].from = 0;
    }

    if (root) maxCaptureCount = listCaptureCount;
    if (ply - hashPlyOffset < 16 && ply > 3 && !stopSearch &&
        ply - capturePlies[ply - 1] - rootReduction < searchDepth && ply < beta)
        storeNodeEnd<true>(best, entryAlpha, ply, bestFrom, bestTo);
    return narrow(best);
}

std::int16_t searchMin(int alpha, int beta, int ply) {
    ++nodeCount;

    const int pieces = piecesOnBoard();
    if (pieces <= 4)
        if (const auto v = probeEndgame(rootOpponent, ply)) return narrow(*v);
    if (ply >= 3 && pieces > 3)
        if (const int v = sureKingWin()) return narrow(v);

    if (ply >= 3 && ply - hashPlyOffset < 15) {
        int v;
        if (probeNode<false>(ply, alpha, beta, v)) return narrow(v);
    }
    if (learningInUse)
        if (const LearnEntry* e = probeLearning(rootOpponent); e && e->score != 0) return narrow(-e->score);

    if (ply > searchPlyLimit) return narrow(staticValue(alpha, beta));
    currentPly = ply;
    const bool beyondHorizon = ply - capturePlies[ply - 1] - rootReduction - promotionExtension > searchDepth;
    if (beyondHorizon && !hasCapture(rootOpponent)) return narrow(staticValue(alpha, beta));  // as in searchMax
    const int n = generateMoves(rootOpponent);
    const int listCaptureCount = maxCaptureCount;
    if (beyondHorizon && listCaptureCount == 0) return narrow(staticValue(alpha, beta));
    if (n == 0) return narrow(32000 - ply);

    capturePlies[ply] = std::uint8_t(capturePlies[ply - 1] + (listCaptureCount ? 1 : 0));
    const bool childProbes = ply + 1 >= 4 && ply + 1 - hashPlyOffset < 16;
    prefetchChildSlot(childProbes, ply, 0, n);
    NodeState state;
    state.save();
    const int entryBeta = beta;
    const int depth = searchDepth;
    int best = 32000;
    std::uint8_t bestFrom = 0, bestTo = 0;

    for (int i = 0; i < n; ++i) {
        if (stopSearch) return discardSearch ? 0 : narrow(staticValue(alpha, beta));
        if (i >= maxMovesPerList) return narrow(staticValue(alpha, beta));
        Move move;
        copyMoveHead(move, moveLists[ply][i]);
        quietPlies = listCaptureCount ? 0 : std::uint8_t(quietPlies + 1);
        promotionExtension = promotionExtension == 2 ? 1 : 0;
        advancedManMoveMin = advancesMan(move, rootPieceCodes[1]);
        currentPly = ply;
        prefetchChildSlot(childProbes, ply, i + 1, n);
        makeMove(i);

        if (piecesOnBoard() > 10 && quietPlies >= 2) {
            bool staticMove = false;
            if (materialBalance > 0 && !advancedManMove && !advancedManMoveMin && quietPlies > depth / 2) {
                staticMove = true;
            } else {
                const int h =
                    ply - capturePlies[ply] - rootReduction - (advancedManMoveMin ? 1 : 0) - promotionExtension;
                if (h > depth - 4) {
                    if (materialBalance >= 4) {
                        const int v = staticValue(alpha, beta);
                        state.restore();
                        return narrow(v);
                    }
                    staticMove = materialBalance == 3 || (materialBalance == 2 && h > depth - 2) ||
                                 (materialBalance == 1 && h > depth - 1);
                }
            }
            if (staticMove) {
                const int v = staticValue(alpha, beta);
                state.restore();
                if (v < best) best = v;
                if (i == n - 1) return narrow(best);
                continue;
            }
        }

        if (pieceCount[rootPieceCodes[0]] == 0 && pieceCount[rootPieceCodes[2]] == 0) {
            state.restore();
            updatePv(move, ply);  // as in searchMax
            return narrow(ply - 32000);
        }

        int s;
        if (i == 0) {
            s = searchMax(alpha, beta, ply + 1);
        } else {
            s = searchMax(beta - 1, beta, ply + 1);
            if (alpha < s && s < beta && s > -31000 && s < 31000) s = searchMax(alpha, s + 1, ply + 1);
        }
        pvOrdering = 0;
        state.restore();

        if (s < best) {
            best = s;
            bestFrom = move.from;
            bestTo = move.to;
            updatePv(move, ply);
        }
        if (s < beta) {
            if (s <= alpha && s < 30000 && !stopSearch) {
                if (n > 1 && listCaptureCount == 0) storeKillerMove(move, s, ply);
                if (ply >= 4 && ply - hashPlyOffset < 15) storeCut<false>(s, ply, bestFrom, bestTo);
                return narrow(s);
            }
            beta = s;
            if (n > 1) storeAlphaMove(move, s, ply);
        }
        if (ply + 1 < pvSize) pv[ply + 1][ply + 1].from = 0;
    }

    if (ply - hashPlyOffset < 15 && ply > 2 && !stopSearch &&
        ply - capturePlies[ply - 1] - rootReduction < searchDepth && ply > alpha)
        storeNodeEnd<false>(best, entryBeta, ply, bestFrom, bestTo);
    return narrow(best);
}
