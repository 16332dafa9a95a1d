#pragma once
// Board work outside the search: playing a move on a square array and finding the legal moves
// from one square to another without disturbing a search that may be under way.
#include <cstdint>
#include <vector>

#include "engine/board.h"
#include "engine/movegen.h"

// The piece that stands on `to` after `piece` moved there: a man reaching the far row is crowned.
inline int crowned(int piece, int to) {
    if (piece == WhiteMan && to <= 5) return WhiteKing;
    if (piece == BlackMan && to >= 46) return BlackKing;
    return piece;
}

// Plays m on squares: the piece leaves first, so a king's capture that ends on its own square
// keeps the king; the captured pieces go; a man reaching the far row is crowned.
void playOnSquares(std::uint8_t* squares, const Move& m);

// While alive, the move generator may be used on any position: the working board, the current
// ply, the list and count of the ply it generates into and the capture scratch come back as they
// were when it goes. A handler run inside the message pump of a think can so look at moves.
class MoveGenerationScratch {
public:
    static constexpr int ply = maxSearchPly;
    MoveGenerationScratch();
    ~MoveGenerationScratch();
    MoveGenerationScratch(const MoveGenerationScratch&) = delete;
    MoveGenerationScratch& operator=(const MoveGenerationScratch&) = delete;

    // The legal moves of side on squares going from `from` to `to`, in scan order.
    std::vector<Move> moves(const std::uint8_t* squares, Side side, int from, int to);

private:
    std::uint8_t savedBoard[51];
    int savedPly, savedCount, savedMaxCaptures;
    std::vector<Move> savedList;
    std::uint8_t savedPath[maxCaptures + 2];
    std::uint8_t savedFrom, savedMan, savedKing;
    bool savedOverflow;
};
