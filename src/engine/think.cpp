/*
 * Chooses a move by iterative deepening: searchMax is run at growing depths, up to 30, inside a
 * score window, until time, depth, a decisive score or a stop request ends the loop. Before that,
 * think resets the shared state, sets the time limits and returns early when a side has no pieces,
 * when there is no move or a single one, or when an opening line supplies one. Each iteration
 * starts from the same saved root state. A hash table size requested while think runs waits until
 * the outermost call returns.
 */
#include "engine/think.h"

#include <cmath>

#include "engine/evaluation.h"
#include "engine/hashtable.h"
#include "engine/host.h"
#include "engine/learning.h"
#include "engine/makemove.h"
#include "engine/openings.h"
#include "engine/ordering.h"
#include "engine/positional_sums.h"
#include "engine/pv.h"
#include "engine/search.h"
#include "engine/searchstate.h"


ThinkInputs thinkInputs;
// Host time at which the side's clock would have read 0, so host time minus this is the clock's
// present reading.
double clockBase;
std::int32_t clockAtStart;
std::int32_t clockNow;
std::int32_t moveAllotment;
std::int32_t moveHardLimit;
std::int32_t clockLimit;
std::uint8_t gamePhase;
std::uint8_t formationFlags[2];
std::uint8_t aspirationFails;
std::int16_t lastScore;
std::int16_t playedMoveScore;

namespace {
// A count rather than a flag, so that a think started inside another does not resize the table
// while the outer one still runs.
int searchNesting = 0;
bool hashSizePending = false;
int pendingHashUnits = 0;
int pendingHashPlyOffset = 0;

bool applyHashTableSize(int units, int plyOffset) {
    // The offset changes only after a successful resize, which keeps it matched to the table in
    // use.
    if (!setHashTableSize(units)) return false;
    hashPlyOffset = std::int8_t(plyOffset);
    return true;
}

// Marks the search as running; a table size asked for meanwhile is applied once it has returned.
struct SearchScope {
    SearchScope() { ++searchNesting; }
    ~SearchScope() {
        if (--searchNesting == 0 && hashSizePending) {
            hashSizePending = false;
            applyHashTableSize(pendingHashUnits, pendingHashPlyOffset);
        }
    }
};

// Captured squares are compared too, because two captures can share origin, destination and count
// yet take different men.
bool sameFullMove(const Move& a, const Move& b) {
    if (a.from != b.from || a.to != b.to || a.captureCount != b.captureCount) return false;
    for (int c = 0; c < a.captureCount && c < maxCaptures; ++c)
        if (a.captured[c] != b.captured[c]) return false;
    return true;
}

// The index is looked up by comparing moves; it keeps its default when the root list does not hold
// the move.
ThinkResult chosen(const Move& move, ThinkOutcome outcome = ThinkOutcome::Chosen) {
    ThinkResult r;
    r.outcome = outcome;
    r.move = move;
    const int n = moveCounts[1] < maxMovesPerList ? moveCounts[1] : maxMovesPerList;
    for (int i = 0; i < n; ++i)
        if (sameFullMove(moveLists[1][i], move)) {
            r.index = i;
            break;
        }
    return r;
}

ThinkResult outcomeOnly(ThinkOutcome outcome) {
    ThinkResult r;
    r.outcome = outcome;
    return r;
}

// A random legal root move among those the opening lines propose; -1 when none is legal.
int chooseBookMove(int rootMoves) {
    int candidates = 0;
    // Matching pairs are counted, so a move the book proposes twice is twice as likely to be
    // picked.
    for (int i = 0; i < rootMoves; ++i)
        for (int b = 0; b < bookMoveCount; ++b)
            if (moveLists[1][i].from == bookFrom[b] && moveLists[1][i].to == bookTo[b]) ++candidates;
    if (candidates == 0) return -1;
    int pick = int(host().random32() % std::uint32_t(candidates));
    // Repeats the scan in the same order. pick drops only on a match, so a pick of 1 passes over
    // the first match and returns the second.
    for (int i = 0; i < rootMoves; ++i)
        for (int b = 0; b < bookMoveCount; ++b)
            if (moveLists[1][i].from == bookFrom[b] && moveLists[1][i].to == bookTo[b] && pick-- == 0) return i;
    return -1;
}
}  // namespace

void readThinkingClock() {
    // The clock counts up in whole seconds: one that stood at 120 reads 127 after 7.6 seconds.
    clockNow = std::int32_t(std::floor(host().elapsedSeconds() - clockBase));
}

MoveAllotment computeMoveAllotment(std::int32_t t, std::int32_t periodTime, std::int32_t u, int m,
                                   bool gameAnalysis, bool infinite) {
    MoveAllotment r{};
    std::int64_t a;
    if (gameAnalysis) {
        a = t / 50;
    } else {
        const std::int64_t g = m / 50;
        // Below move 100 the time left is spread over the moves left to 100: t 6000, u 0, m 0
        // gives 60. Later each block of 50 moves adds t / 2: at m 120 with u 7000, (9000 - 7000) /
        // 30 = 66. Both divisors are at least 1.
        if (m < 100)
            a = (std::int64_t(t) - u) / (100 - m);
        else
            a = ((g + 1) * t / 2 - u) / (50 * g + 50 - m);
        a = a * 9 / 10;
        if (a < 1 && t != 50) a = 1;
        // A side short of time still gets t / 150 while that fits in periodTime: t 6000, u 5900, m
        // 80 gives 5, then 4 after the nine tenths, raised to 40 if periodTime exceeds 5940.
        if (t / 150 > a && t / 150 + std::int64_t(u) < periodTime) a = t / 150;
    }
    // This cap comes after the minimum of 1, so a t below 10 ends with 0.
    if (a > t / 10) a = t / 10;
    r.allotment = std::int32_t(a);
    r.hardLimit = std::int32_t(5 * a);
    // From move 100 the limit grows by a hundredth of periodTime per move: 6000 becomes 7260 at m
    // 120.
    r.clockLimit = m < 100 ? periodTime : std::int32_t((std::int64_t(m) + 1) * periodTime / 100);
    if (t == 32000 || infinite) r.allotment = r.hardLimit = 3200000;
    return r;
}

bool searchRunning() { return searchNesting > 0; }

bool requestHashTableSize(int units, int plyOffset) {
    if (!searchRunning()) return applyHashTableSize(units, plyOffset);
    // Only the latest request is kept, and true here means queued, not resized.
    hashSizePending = true;
    pendingHashUnits = units;
    pendingHashPlyOffset = plyOffset;
    return true;
}

ThinkResult think(Side side, const ThinkInputs& inputs) {
    // Declared first, so that every return below ends the running state and lets a waiting table
    // size be applied.
    SearchScope scope;
    thinkInputs = inputs;
    const bool infinite = inputs.infiniteThink != 0;

    // 1. Start.
    board[0] = OffBoard;
    int alpha = -32000, beta = 32000;
    allocMoveLists();
    clockAtStart = side == White ? inputs.whiteClock : inputs.blackClock;
    clockBase = host().elapsedSeconds() - clockAtStart;
    clockNow = clockAtStart;
    computeHashKeys();
    resetKillerMoves();
    resetAlphaMoves();

    // 2. Time allotment.
    const MoveAllotment allot = computeMoveAllotment(inputs.levelTime, inputs.periodTime, clockAtStart, moveNumber,
                                                     inputs.gameAnalysisMode != 0, infinite);
    moveAllotment = allot.allotment;
    moveHardLimit = allot.hardLimit;
    clockLimit = allot.clockLimit;

    // 3. Reset for the search.
    bestRootIndex = iterationBestIndex = 0;
    bestRootMove = iterationBestMove = Move{};
    clearPv();
    nodeCount = 0;
    countPieces();
    refreshLearningInUse();

    // 4. Phase and man table; the formation flags of the previous think choose the table.
    choosePhaseAndManTable();

    // 5. No pieces.
    if (pieceCount[WhiteMan] + pieceCount[WhiteKing] == 0 || pieceCount[BlackMan] + pieceCount[BlackKing] == 0)
        return outcomeOnly(ThinkOutcome::NoMove);

    // 6. Root set-up.
    for (int p = 1; p <= maxSearchPly; ++p) moveCounts[p] = 0;
    for (auto& c : capturePath) c = 0;
    for (auto& c : capturePlies) c = 0;
    rootSide = side;
    rootOpponent = side == White ? Black : White;
    stopSearch = 0;
    currentPly = 1;
    quietPlies = 0;
    aspirationFails = 0;
    promotionExtension = 0;
    positionalSum = initPieceSquareSum(rootSide);
    tempoSum = initTempoSum(rootSide);
    countZones(rootSide);
    materialBalance = 0;
    rootEval = evaluate(side, -32000, 32000);

    // 7. Root moves.
    const int n = generateMoves(rootSide);
    if (n == 0) return outcomeOnly(ThinkOutcome::NoMove);
    // A single legal move needs no search, except at basePly in game analysis; an infinite think
    // searches it anyway.
    if (n == 1 && !(inputs.gameAnalysisMode && moveNumber == inputs.basePly)) {
        if (inputs.gameAnalysisMode) lastScore = 32001;
        if (!infinite) return chosen(moveLists[1][0], ThinkOutcome::SingleMove);
    }

    // 8. Opening lines.
    if (inputs.bookEnabled &&
        ((moveNumber < 3 && pieceCount[WhiteMan] == 20 && pieceCount[BlackMan] == 20) ||
         (moveNumber > 2 && moveNumber < 42))) {
        lookupOpeningBook();
        if (bookMoveCount > 0) {
            const int pick = chooseBookMove(n);
            if (pick >= 0) {
                ThinkResult r = chosen(moveLists[1][pick]);
                r.fromBook = true;
                return r;
            }
        }
    }

    // 9. Before the first iteration.
    rootPieceCodes[0] = side == White ? WhiteMan : BlackMan;
    rootPieceCodes[1] = side == White ? BlackMan : WhiteMan;
    rootPieceCodes[2] = side == White ? WhiteKing : BlackKing;
    rootPieceCodes[3] = side == White ? BlackKing : WhiteKing;
    SavedState rootState;
    // Every iteration starts from this copy; quietPlies and maxCaptureCount are put back
    // separately.
    saveState(rootState);
    const std::uint8_t rootQuietPlies = quietPlies;
    const int rootCaptureCount = maxCaptureCount;
    host().clearRootMoveLines();
    playedMoveScore = std::int16_t(-lastScore);
    // A legal move is in place from the start, so a stop during the first iteration still has one
    // to return.
    bestRootMove = iterationBestMove = moveLists[1][0];
    searchDepth = 1;
    int count = 35;
    bool researching = false;

    // 10. Iterations.
    while (searchDepth <= 30) {
        restoreState(rootState);
        quietPlies = rootQuietPlies;
        maxCaptureCount = rootCaptureCount;
        rootReduction = 0;
        nodeTick = 0;
        iterationBestIndex = 0;
        // Carries the previous best move into the iteration, in case a stop comes before a new one
        // is found.
        iterationBestMove = bestRootMove;

        int s = searchMax(alpha, beta, 1);

        pvOrdering = 1;
        restoreState(rootState);
        quietPlies = rootQuietPlies;
        maxCaptureCount = rootCaptureCount;

        // A re-search that misses its window too gives up on narrow bounds and opens the window
        // fully.
        if (researching && (s <= alpha || s >= beta)) {
            aspirationFails = 1;
            researching = false;
            alpha = -32000;
            beta = 32000;
        } else if (alpha < s && s < beta) {
            aspirationFails = 0;
            researching = false;
            // The next window reaches 250 either side of the score: 120 gives -130 to 370. Beyond
            // 31000 in size, the bound on that side stays as it was.
            if (s > -31000) alpha = s - 250;
            if (s < 31000) beta = s + 250;
        } else if (s <= alpha) {
            // Cancels the increment at the end of the loop, so the same depth is searched again,
            // now with the failed side open.
            --searchDepth;
            aspirationFails = s > -30000 ? std::uint8_t(aspirationFails + 1) : 0;
            researching = true;
            alpha = -32000;
            beta = s + 250;
        } else {
            --searchDepth;
            aspirationFails = s < 30000 ? std::uint8_t(aspirationFails + 1) : 0;
            researching = true;
            alpha = s - 250;
            beta = 32000;
        }

        // An interrupted iteration has no usable score, so lastScore is kept, or 0 when the search
        // is to be discarded.
        if (stopSearch) {
            bestRootIndex = iterationBestIndex;
            bestRootMove = iterationBestMove;
            s = discardSearch ? 0 : lastScore;
        }
        lastScore = std::int16_t(s);
        if (infinite) showSearchInfo(lastScore);
        // Falls by 4 a pass but not below the depth: without re-searches it is 31 after depth 1,
        // 11 after depth 6, 7 after depth 7, then equals the depth.
        count = count - 4 > searchDepth ? count - 4 : searchDepth;
        seedKillersFromPv(s, count);

        // stopSearch is tested again after this call, so a stop raised while messages are handled
        // ends the think before another depth starts.
        host().pumpMessages();

        // A stop or discard request comes before every other test, so a thrown-away search
        // never hands back a move.
        if (stopSearch) {
            if (discardSearch) {
                lastScore = 0;
                return outcomeOnly(ThinkOutcome::Discarded);
            }
            return chosen(bestRootMove);
        }
        // While aspirationFails is 1 the score is only a bound from a missed window, so time alone
        // does not end the think.
        if (!infinite && clockNow - clockAtStart > moveAllotment && aspirationFails != 1 && searchDepth > 5)
            return chosen(bestRootMove);
        // Levels 1 to 5 act as depths rather than times: level 3 ends after depth 4.
        if (!infinite && inputs.levelTime >= 1 && inputs.levelTime <= 5 && searchDepth == inputs.levelTime + 1)
            return chosen(bestRootMove);
        if (!infinite && inputs.fixedDepth > 0 && searchDepth == inputs.fixedDepth) return chosen(bestRootMove);
        if (!infinite && s > 30000 && aspirationFails != 1) return chosen(bestRootMove);
        // A lost score ends the loop only in game analysis; otherwise deeper iterations go on.
        if (inputs.gameAnalysisMode && s < -30000 && aspirationFails != 1) return chosen(bestRootMove);
        ++searchDepth;
    }
    return chosen(bestRootMove);
}
