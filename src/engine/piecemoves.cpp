#include "engine/piecemoves.h"

#include <cstring>

std::uint8_t capturePathJumped[maxCaptureRows][maxCaptures + 1];
std::uint8_t capturePathLanding[maxCaptureRows + 1][maxCaptures + 1];
int capturePathCount;
int pieceMoveCount;

namespace {

// A completed capture of n jumps, as long as the longest of this piece so far: kept in the rows,
// and listed in moveLists[1] too for generatePieceMoves.
// Rows are bounded: no capture of one piece reaches the list capacity, the bound only guards it.
template <bool listed>
void recordPath(int n, bool longer) {
    int& rowCount = listed ? pieceMoveCount : capturePathCount;
    if (longer) rowCount = 0;
    if (rowCount >= maxCaptureRows) return;
    for (int k = 1; k <= n; ++k) {
        capturePathJumped[rowCount][k] = capturePath[k];
        capturePathLanding[rowCount][k] = landingPath[k];
    }
    if (listed)
        addPieceMove(captureFrom, landingPath[n]);  // increments pieceMoveCount = rowCount
    else
        ++rowCount;
}

// The piece on `square`, 0 when it holds none.
std::uint8_t pieceOn(int square) {
    const std::uint8_t piece = board[square];
    return piece >= WhiteMan && piece <= BlackKing ? piece : 0;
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

int generatePieceMoves(int square, Side side) {
    capturePathCount = 0;
    maxCaptureCount = 0;
    pieceMoveCount = 0;
    std::memset(capturePath, 0, sizeof capturePath);
    std::memset(landingPath, 0, sizeof landingPath);
    if (square < 1 || square > 50) return 0;
    if (!moveLists[1]) allocMoveLists();
    const std::uint8_t piece = pieceOn(square);
    if (!piece) return 0;
    searchPieceCaptures(square, recordPath<true>);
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
    if (from < 1 || from > 50 || !pieceOn(from)) return 0;
    searchPieceCaptures(from, recordPath<false>);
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
