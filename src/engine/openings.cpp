/*
 * Walks every opening line of the side to move beside the game's recorded moves and keeps the move
 * that follows the shared beginning.
 */
#include "engine/openings.h"

#include <string>

#include "engine/board.h"
#include "engine/host.h"

std::int32_t bookMoveCount;
std::int32_t bookFrom[maxBookProposals];
std::int32_t bookTo[maxBookProposals];

void lookupOpeningBook() {
    bookMoveCount = 0;
    EngineHost& h = host();
    const int lines = h.openingLineCount(sideToMove);
    for (int line = 0; line < lines; ++line) {
        const std::string text = h.openingLine(sideToMove, line);
        readOpeningLine(text, [&](int k, const OpeningLineMove& m) {
            if (k > moveNumber + 1) return false;
            // With moveNumber 4, moves 1 to 4 must equal the record and move 5 is the proposal; a
            // line that ends earlier proposes nothing.
            if (k == moveNumber + 1) {
                const bool onBoard = m.from >= 1 && m.from <= 50 && m.to >= 1 && m.to <= 50;
                // Compared with the last stored proposal only, so a run of lines with the same
                // continuation takes one place.
                const bool repeat = bookMoveCount > 0 && bookFrom[bookMoveCount - 1] == m.from &&
                                    bookTo[bookMoveCount - 1] == m.to;
                if (onBoard && !repeat && bookMoveCount < maxBookProposals) {
                    bookFrom[bookMoveCount] = m.from;
                    bookTo[bookMoveCount] = m.to;
                    ++bookMoveCount;
                }
                return false;
            }
            const RecordedMove played = h.recordedMove(k);
            return m.from == played.from && m.to == played.to;
        });
    }
}
