#include "engine/movegen.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/ordering.h"

Move* moveLists[maxSearchPly + 1];
int moveCounts[maxSearchPly + 1];
int currentPly = 1;
int maxCaptureCount = 0;
std::uint8_t capturePath[maxCaptures + 2];
std::uint8_t captureFrom;
std::uint8_t opponentMan;
std::uint8_t opponentKing;
bool moveListOverflow = false;

namespace {

Move* moveBlock = nullptr;

inline bool isOpponent(std::uint8_t code) {
    // opponentKing is always opponentMan + 1.
    return std::uint8_t(code - opponentMan) < 2;
}

// Whether the man on s has a jump at all; the common case is no.
inline bool manCanJump(int s) {
    for (int d = 0; d < 4; ++d) {
        const int j = neighbours[d][s];
        if (isOpponent(board[j]) && board[neighbours[d][j]] == Empty) return true;
    }
    return false;
}

}  // namespace

void fatalError(const char* message) {
    std::fputs(message, stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
    std::exit(1);
}

void allocMoveLists() {
    for (int& c : moveCounts) c = 0;
    for (auto& p : capturePath) p = 0;
    if (moveBlock) return;
    // List 0 is left empty so that list p starts p lists into the block.
    moveBlock = new (std::nothrow) Move[std::size_t(maxSearchPly + 1) * maxMovesPerList]();
    if (!moveBlock) fatalError("Allocation mémoire");
    moveLists[0] = nullptr;
    for (int p = 1; p <= maxSearchPly; ++p) moveLists[p] = moveBlock + std::size_t(p) * maxMovesPerList;
}

namespace {

// Same from, to and set of captured pieces: the same position results.
bool sameOutcome(const Move& m, int from, int to) {
    if (m.from != from || m.to != to || m.captureCount != maxCaptureCount) return false;
    for (int i = 1; i <= maxCaptureCount; ++i) {
        bool found = false;
        for (int k = 0; k < m.captureCount && !found; ++k) found = m.captured[k] == capturePath[i];
        if (!found) return false;
    }
    return true;
}

bool sameOutcome(const Move& a, const Move& b) {
    if (a.from != b.from || a.to != b.to || a.captureCount != b.captureCount) return false;
    for (int i = 0; i < a.captureCount; ++i) {
        bool found = false;
        for (int k = 0; k < b.captureCount && !found; ++k) found = b.captured[k] == a.captured[i];
        if (!found) return false;
    }
    return true;
}

// Makes room in a full list by keeping one route per distinct move; false when nothing is freed
// or the new move repeats a listed one.
bool makeRoom(int from, int to, int ply) {
    Move* list = moveLists[ply];
    int& count = moveCounts[ply];
    for (int i = 0; i < count; ++i)
        if (sameOutcome(list[i], from, to)) return false;
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        bool repeat = false;
        for (int k = 0; k < kept && !repeat; ++k) repeat = sameOutcome(list[i], list[k]);
        if (!repeat) list[kept++] = list[i];
    }
    count = kept;
    if (count < maxMovesPerList) return true;
    moveListOverflow = true;
    return false;
}

}  // namespace

void addMove(int from, int to, int ply) {
    int& count = moveCounts[ply];
    if (count >= maxMovesPerList && !makeRoom(from, to, ply)) return;
    Move& m = moveLists[ply][count++];
    m.from = std::uint8_t(from);
    m.to = std::uint8_t(to);
    m.captureCount = std::uint8_t(maxCaptureCount);
    for (int i = 0; i < maxCaptureCount; ++i) m.captured[i] = capturePath[i + 1];
    m.orderScore = 0;
}

void findManCaptures(int square, int depth) {
    for (int d = 0; d < 4; ++d) {
        const int j = neighbours[d][square];
        const int l = neighbours[d][j];
        if (!isOpponent(board[j]) || board[l] != Empty) continue;
        const std::uint8_t jumped = board[j];
        board[j] = JumpedPiece;
        board[square] = Empty;
        capturePath[depth] = std::uint8_t(j);
        // No legal position has more pieces to take; the guard keeps the paths in bounds.
        if (depth < maxCaptures) findManCaptures(l, depth + 1);
        board[j] = jumped;
        if (maxCaptureCount <= depth) {
            if (maxCaptureCount < depth) moveCounts[currentPly] = 0;
            maxCaptureCount = depth;
            addMove(captureFrom, l, currentPly);
        }
    }
}

void findKingCaptures(int square, int arrival, int level) {
    board[square] = Empty;
    for (int d = 0; d < 4; ++d) {
        if (arrival != noDirection && d == 3 - arrival) continue;
        int j = neighbours[d][square];
        // Along the arrival diagonal only an adjacent piece is attacked: the farther squares were
        // landing squares of the previous jump and are searched from there.
        if (board[j] == Empty) {
            if (d == arrival) continue;
            do j = neighbours[d][j];
            while (board[j] == Empty);
        }
        if (!isOpponent(board[j]) || board[neighbours[d][j]] != Empty) continue;
        const std::uint8_t jumped = board[j];
        board[j] = JumpedPiece;
        capturePath[level] = std::uint8_t(j);
        for (int l = neighbours[d][j]; board[l] == Empty; l = neighbours[d][l]) {
            capturePath[level + 1] = std::uint8_t(l);
            if (level < maxCaptures) findKingCaptures(l, d, level + 1);
            board[l] = Empty;
        }
        board[j] = jumped;
    }
    // A landing square from which the capture cannot go on, as long as no longer capture exists.
    if (maxCaptureCount < level && capturePath[level] != 0) {
        if (level - 1 > maxCaptureCount) moveCounts[currentPly] = 0;
        maxCaptureCount = level - 1;
        addMove(captureFrom, capturePath[level], currentPly);
        capturePath[level] = 0;
    }
}

int collectMoves(Side side) {
    const int ply = currentPly;
    moveCounts[ply] = 0;
    maxCaptureCount = 0;
    capturePath[1] = 0;
    const std::uint8_t man = side == White ? WhiteMan : BlackMan;
    const std::uint8_t king = man + 1;
    opponentMan = side == White ? BlackMan : WhiteMan;
    opponentKing = opponentMan + 1;

    std::uint8_t pieces[50];
    int pieceTotal = 0;
    const int first = side == White ? 0 : 49;
    const int step = side == White ? 1 : -1;
    for (int i = first, n = 0; n < 50; ++n, i += step) {
        const int s = scanOrder[i];
        const std::uint8_t code = board[s];
        if (code == man) {
            pieces[pieceTotal++] = std::uint8_t(s);
            if (manCanJump(s)) {
                captureFrom = std::uint8_t(s);
                findManCaptures(s, 1);
                board[s] = man;
            }
        } else if (code == king) {
            pieces[pieceTotal++] = std::uint8_t(s);
            captureFrom = std::uint8_t(s);
            findKingCaptures(s, noDirection, 1);
            board[s] = king;
        }
    }
    if (moveCounts[ply] > 0) return moveCounts[ply];

    Move* list = moveLists[ply];
    int count = 0;
    auto add = [&](int from, int to) {
        Move& m = list[count++];
        m.from = std::uint8_t(from);
        m.to = std::uint8_t(to);
        m.captureCount = 0;
        m.orderScore = 0;
    };
    const int forward = side == White ? 0 : 2;
    for (int k = 0; k < pieceTotal; ++k) {
        const int s = pieces[k];
        if (board[s] == man) {
            const int a = neighbours[forward][s], b = neighbours[forward + 1][s];
            if (board[a] == Empty) add(s, a);
            if (board[b] == Empty) add(s, b);
        } else {
            // A plain move's destination is empty and is reached from at most four directions, so at
    // most 4 x 49 plain moves exist: no bound check is needed here.
            for (int d = 0; d < 4; ++d)
                for (int t = neighbours[d][s]; board[t] == Empty; t = neighbours[d][t]) add(s, t);
        }
    }
    moveCounts[ply] = count;
    return count;
}

int generateMoves(Side side) {
    const int count = collectMoves(side);
    if (count > 0) {
        if (maxCaptureCount > 0)
            orderCaptureList(count);
        else
            orderPlainList(count);
    }
    return count;
}

int generateLegalMoves(Side side) {
    currentPly = 1;
    allocMoveLists();
    resetKillerMoves();
    resetAlphaMoves();
    return generateMoves(side);
}
