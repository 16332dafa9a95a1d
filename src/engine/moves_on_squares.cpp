/*
 * Plays a move on a bare square array and lends the move generator to code outside the search. The
 * constructor copies the generator's shared globals, moves() overwrites them with another
 * position, and the destructor writes them back, so no search step may run while the object lives.
 */
#include "engine/moves_on_squares.h"

#include <algorithm>
#include <cstring>

void playOnSquares(std::uint8_t* squares, const Move& m) {
    const int piece = squares[m.from];
    squares[m.from] = Empty;
    for (int c = 0; c < m.captureCount && c < maxCaptures; ++c) squares[m.captured[c]] = Empty;
    squares[m.to] = std::uint8_t(crowned(piece, m.to));
}

MoveGenerationScratch::MoveGenerationScratch() {
    // allocMoveLists clears the counts of a search under way, so it runs only when there is no
    // block yet for savedList to copy from.
    if (!moveLists[1]) allocMoveLists();
    std::memcpy(savedBoard, board, sizeof savedBoard);
    savedPly = currentPly;
    savedCount = moveCounts[ply];
    savedList.assign(moveLists[ply], moveLists[ply] + maxMovesPerList);
    savedMaxCaptures = maxCaptureCount;
    std::memcpy(savedPath, capturePath, sizeof savedPath);
    savedFrom = captureFrom;
    savedMan = opponentMan;
    savedKing = opponentKing;
    savedOverflow = moveListOverflow;
}

MoveGenerationScratch::~MoveGenerationScratch() {
    std::memcpy(board, savedBoard, sizeof savedBoard);
    currentPly = savedPly;
    moveCounts[ply] = savedCount;
    std::copy(savedList.begin(), savedList.end(), moveLists[ply]);
    maxCaptureCount = savedMaxCaptures;
    std::memcpy(capturePath, savedPath, sizeof savedPath);
    captureFrom = savedFrom;
    opponentMan = savedMan;
    opponentKing = savedKing;
    moveListOverflow = savedOverflow;
}

std::vector<Move> MoveGenerationScratch::moves(const std::uint8_t* squares, Side side, int from, int to) {
    std::memcpy(board, squares, sizeof board);
    currentPly = ply;
    // The scan stops at the list's capacity, whatever count comes back.
    const int n = std::min(collectMoves(side), maxMovesPerList);
    std::vector<Move> found;
    for (int i = 0; i < n; ++i)
        if (moveLists[ply][i].from == from && moveLists[ply][i].to == to) found.push_back(moveLists[ply][i]);
    return found;
}
