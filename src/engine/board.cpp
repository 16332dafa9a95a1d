/*
 * Resets and fills the working board and rebuilds the counts and bit sets derived from it; the
 * keys and running sums in workingState are left untouched.
 */
#include "engine/board.h"

#include <cstring>

WorkingState workingState = {{OffBoard}, {}, {}, {}, 0, {}, 0, 0, 0, 0};
Side sideToMove = White;
int moveNumber = 0;
Side rootSide = White;

void clearBoard() {
    std::memset(board, 0, sizeof board);
    board[0] = OffBoard;
    std::memset(pieceCount, 0, sizeof pieceCount);
    pieceCount[0] = 50;
    std::memset(pieceSets, 0, sizeof pieceSets);
}

void syncPieceSets() {
    std::memset(pieceSets, 0, sizeof pieceSets);
    // Squares 10 and 11 go to bits 9 and 11; bit 10 stays unused.
    for (int s = 1; s <= 50; ++s)
        if (board[s] >= WhiteMan && board[s] <= BlackKing) pieceSets[board[s] - 1] |= squareBits.v[s];
}

void countPieces() {
    std::memset(pieceCount, 0, sizeof pieceCount);
    // The test skips codes such as JumpedPiece (15), which would index past the five counters.
    for (int s = 1; s <= 50; ++s)
        if (board[s] <= BlackKing) ++pieceCount[board[s]];
    syncPieceSets();
}

void setStartPosition() {
    clearBoard();
    for (int s = 1; s <= 20; ++s) board[s] = BlackMan;
    for (int s = 31; s <= 50; ++s) board[s] = WhiteMan;
    countPieces();
}
