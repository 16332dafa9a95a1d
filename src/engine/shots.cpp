#include "engine/shots.h"

#include "engine/movegen.h"

// Generated from data/shots/*.txt by tools/shotembed: whiteFamilies, whiteRows, whiteTerms and
// the same for Black.
#include "shot_tables.inc"

namespace {
constexpr ShotTable whiteTable{shotdata::whiteFamilies, int(std::size(shotdata::whiteFamilies)),
                               shotdata::whiteRows,     int(std::size(shotdata::whiteRows)),
                               shotdata::whiteTerms,    int(std::size(shotdata::whiteTerms))};
constexpr ShotTable blackTable{shotdata::blackFamilies, int(std::size(shotdata::blackFamilies)),
                               shotdata::blackRows,     int(std::size(shotdata::blackRows)),
                               shotdata::blackTerms,    int(std::size(shotdata::blackTerms))};

// Index of the first row that holds, -1 when none. A family whose common tests fail is skipped
// whole; families are contiguous in row order, so the first match stays the first in order.
int firstMatchingRow(const ShotTable& t, const ShotBoard& b) {
    for (int f = 0; f < t.familyCount; ++f) {
        const ShotFamily& family = t.families[f];
        if (!shotTermHolds(family.common, b)) continue;
        const int end = family.firstRow + family.rowCount;
        for (int r = family.firstRow; r < end; ++r) {
            const ShotRow& row = t.rows[r];
            for (int a = 0; a < row.termCount; ++a)
                if (shotTermHolds(t.terms[row.firstTerm + a], b)) return r;
        }
    }
    return -1;
}
}  // namespace

ShotBoard shotBoardOf(const std::uint8_t (&squares)[51]) {
    ShotBoard b{0, 0};
    for (int s = 1; s <= 50; ++s) {
        const std::uint64_t bit = std::uint64_t(1) << s;
        if (isWhitePiece(squares[s])) b.white |= bit;
        else if (isBlackPiece(squares[s])) b.black |= bit;
    }
    return b;
}

const ShotTable& shotTable(Side toMove) { return toMove == White ? whiteTable : blackTable; }

ShotTerm shotAlternative(const ShotTable& table, int rowIndex, int alt) {
    const ShotRow& row = table.rows[rowIndex];
    const ShotTerm& c = table.families[row.family].common;
    const ShotTerm& t = table.terms[row.firstTerm + alt];
    return {c.white | t.white,       c.black | t.black,       c.empty | t.empty,
            c.occupied | t.occupied, c.notWhite | t.notWhite, c.notBlack | t.notBlack};
}

int findShotRow(Side toMove, const std::uint8_t (&squares)[51]) {
    return firstMatchingRow(shotTable(toMove), shotBoardOf(squares)) + 1;
}

Side shotSideToMove(Side side) {
    // currentPly is odd on the root side's own moves.
    const bool odd = (currentPly & 1) != 0;
    return odd ? side : Side(side == White ? Black : White);
}

std::int16_t detectShots(Side side) {
    const Side toMove = shotSideToMove(side);
    const ShotTable& t = shotTable(toMove);
    const int r = firstMatchingRow(t, shotBoardOf(board));
    if (r < 0) return 0;
    // A gain for the side to move; seen from the side asked.
    const std::int16_t v = t.rows[r].value;
    return toMove == side ? v : std::int16_t(-v);
}
