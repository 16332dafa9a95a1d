#include "engine/piecemoves.h"

#include <cstring>

std::uint8_t landingPath[maxCaptures + 2];
std::uint8_t capturePathJumped[maxCaptureRows][maxCaptures + 1];
std::uint8_t capturePathLanding[maxCaptureRows + 1][maxCaptures + 1];
int capturePathCount;
int pieceMoveCount;

namespace {

inline bool isOpponent(std::uint8_t code) { return code == opponentMan || code == opponentKing; }

void setOpponents(std::uint8_t code) {
    const bool white = isWhitePiece(code);
    opponentMan = white ? BlackMan : WhiteMan;
    opponentKing = white ? BlackKing : WhiteKing;
}

// A completed capture of n jumps: keep it when it is the longest of this piece so far.
// Rows are bounded: no capture of one piece reaches the list capacity, the bound only guards it.
void recordPath(int n, int& rowCount, bool addToList) {
    if (n < maxCaptureCount) return;
    if (n > maxCaptureCount) rowCount = 0;
    maxCaptureCount = n;
    if (rowCount >= maxCaptureRows) return;
    for (int k = 1; k <= n; ++k) {
        capturePathJumped[rowCount][k] = capturePath[k];
        capturePathLanding[rowCount][k] = landingPath[k];
    }
    if (addToList)
        addPieceMove(captureFrom, landingPath[n]);  // increments pieceMoveCount = rowCount
    else
        ++rowCount;
}

// The shared recursion of the one-piece searches; `addToList` selects generatePieceMoves' use.
void manSearch(int square, int level, bool addToList) {
    int& rows = addToList ? pieceMoveCount : capturePathCount;
    bool continued = false;
    for (int d = 0; d < 4; ++d) {
        const int j = neighbours[d][square];
        const int l = neighbours[d][j];
        if (!isOpponent(board[j]) || board[l] != Empty) continue;
        continued = true;
        const std::uint8_t jumped = board[j];
        board[j] = JumpedPiece;
        board[square] = Empty;
        capturePath[level] = std::uint8_t(j);
        landingPath[level] = std::uint8_t(l);
        if (level < maxCaptures) manSearch(l, level + 1, addToList);
        board[j] = jumped;
    }
    if (!continued && level > 1) recordPath(level - 1, rows, addToList);
}

void kingSearch(int square, int arrival, int level, bool addToList) {
    int& rows = addToList ? pieceMoveCount : capturePathCount;
    bool continued = false;
    board[square] = Empty;
    for (int d = 0; d < 4; ++d) {
        if (arrival != noDirection && d == 3 - arrival) continue;
        int j = neighbours[d][square];
        if (board[j] == Empty) {
            if (d == arrival) continue;
            do j = neighbours[d][j];
            while (board[j] == Empty);
        }
        if (!isOpponent(board[j]) || board[neighbours[d][j]] != Empty) continue;
        continued = true;
        const std::uint8_t jumped = board[j];
        board[j] = JumpedPiece;
        capturePath[level] = std::uint8_t(j);
        for (int l = neighbours[d][j]; board[l] == Empty; l = neighbours[d][l]) {
            landingPath[level] = std::uint8_t(l);
            if (level < maxCaptures) kingSearch(l, d, level + 1, addToList);
            board[l] = Empty;
        }
        board[j] = jumped;
    }
    if (!continued && level > 1) recordPath(level - 1, rows, addToList);
}

}  // namespace

void addPieceMove(int from, int to) {
    if (pieceMoveCount >= maxMovesPerList) return;
    Move& m = moveLists[1][pieceMoveCount++];
    m.from = std::uint8_t(from);
    m.to = std::uint8_t(to);
    m.captureCount = std::uint8_t(maxCaptureCount);
    for (int i = 0; i < maxCaptureCount; ++i) m.captured[i] = capturePath[i + 1];
    m.orderScore = 0;
}

void findManPieceCaptures(int square, int level) { manSearch(square, level, true); }
void findKingPieceCaptures(int square, int arrival, int level) { kingSearch(square, arrival, level, true); }
void findManCapturePaths(int square, int level) { manSearch(square, level, false); }
void findKingCapturePaths(int square, int arrival, int level) { kingSearch(square, arrival, level, false); }

int generatePieceMoves(int square, Side side) {
    capturePathCount = 0;
    maxCaptureCount = 0;
    pieceMoveCount = 0;
    std::memset(capturePath, 0, sizeof capturePath);
    std::memset(landingPath, 0, sizeof landingPath);
    if (square < 1 || square > 50) return 0;
    if (!moveLists[1]) allocMoveLists();
    const std::uint8_t piece = board[square];
    if (piece < WhiteMan || piece > BlackKing) return 0;
    captureFrom = std::uint8_t(square);
    setOpponents(piece);
    if (isKing(piece))
        findKingPieceCaptures(square, noDirection, 1);
    else
        findManPieceCaptures(square, 1);
    board[square] = piece;
    if (pieceMoveCount > 0) return pieceMoveCount;

    if ((side == White) != isWhitePiece(piece)) return 0;
    auto addPlain = [&](int to) {
        capturePathLanding[pieceMoveCount][1] = std::uint8_t(to);
        addPieceMove(square, to);
    };
    if (isMan(piece)) {
        const int forward = piece == WhiteMan ? 0 : 2;
        for (int d = forward; d < forward + 2; ++d)
            if (board[neighbours[d][square]] == Empty) addPlain(neighbours[d][square]);
    } else {
        for (int d = 0; d < 4; ++d)
            for (int t = neighbours[d][square]; board[t] == Empty; t = neighbours[d][t]) addPlain(t);
    }
    return pieceMoveCount;
}

int resolveCapturePath(int from, int /*to*/, const std::uint8_t* captured, int /*flag*/) {
    capturePathCount = 0;
    maxCaptureCount = 0;
    if (from < 1 || from > 50) return 0;
    const std::uint8_t piece = board[from];
    if (piece < WhiteMan || piece > BlackKing) return 0;
    captureFrom = std::uint8_t(from);
    setOpponents(piece);
    if (isKing(piece))
        findKingCapturePaths(from, noDirection, 1);
    else
        findManCapturePaths(from, 1);
    board[from] = piece;
    // With nothing recorded there are no intermediate steps to show.
    if (capturePathCount == 0) return 0;
    int row = capturePathCount - 1;
    for (int k = 0; k < capturePathCount; ++k)
        if (std::memcmp(&capturePathJumped[k][1], captured, std::size_t(maxCaptureCount)) == 0) {
            row = k;
            break;
        }
    for (int i = 1; i <= maxCaptureCount; ++i) capturePathLanding[0][i] = capturePathLanding[row][i];
    return maxCaptureCount;
}
