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

// Families by one white man and one black man their common tests ask for: a board can only match
// families whose two key men it holds, so the scan visits those alone, still in table order.
// The key men are the most advanced ones, the least often found there. Entry 0 holds the
// families without such a test.
template <std::size_t N>
struct FamilyIndex {
    static constexpr std::size_t words = (N + 63) / 64;
    std::uint64_t byWhite[51][words]{};
    std::uint64_t byBlack[51][words]{};
};

template <std::size_t N>
constexpr FamilyIndex<N> makeIndex(const ShotFamily (&families)[N]) {
    FamilyIndex<N> index{};
    for (std::size_t f = 0; f < N; ++f) {
        int white = 0, black = 0;
        for (int s = 1; s <= 50; ++s) {
            if (white == 0 && (families[f].common.white >> s & 1)) white = s;
            if (families[f].common.black >> s & 1) black = s;
        }
        index.byWhite[white][f / 64] |= std::uint64_t(1) << (f % 64);
        index.byBlack[black][f / 64] |= std::uint64_t(1) << (f % 64);
    }
    return index;
}

constexpr auto whiteIndex = makeIndex(shotdata::whiteFamilies);
constexpr auto blackIndex = makeIndex(shotdata::blackFamilies);

bool familyRowMatches(const ShotTable& t, int f, const ShotBoard& b, int& row) {
    const ShotFamily& family = t.families[f];
    if (!shotTermHolds(family.common, b)) return false;
    const int end = family.firstRow + family.rowCount;
    for (int r = family.firstRow; r < end; ++r) {
        const ShotRow& rw = t.rows[r];
        for (int a = 0; a < rw.termCount; ++a)
            if (shotTermHolds(t.terms[rw.firstTerm + a], b)) {
                row = r;
                return true;
            }
    }
    return false;
}

// Index of the first row that holds, -1 when none. Families are contiguous in row order, so the
// first family in order that holds gives the first row.
template <std::size_t N>
int firstMatchingRow(const ShotTable& t, const FamilyIndex<N>& index, const ShotBoard& b) {
    constexpr std::size_t words = FamilyIndex<N>::words;
    std::uint64_t withWhite[words], withBlack[words];
    for (std::size_t w = 0; w < words; ++w) {
        withWhite[w] = index.byWhite[0][w];
        withBlack[w] = index.byBlack[0][w];
    }
    for (std::uint64_t m = b.white; m; m &= m - 1) {
        const auto& row = index.byWhite[__builtin_ctzll(m)];
        for (std::size_t w = 0; w < words; ++w) withWhite[w] |= row[w];
    }
    for (std::uint64_t m = b.black; m; m &= m - 1) {
        const auto& row = index.byBlack[__builtin_ctzll(m)];
        for (std::size_t w = 0; w < words; ++w) withBlack[w] |= row[w];
    }
    for (std::size_t w = 0; w < words; ++w)
        for (std::uint64_t m = withWhite[w] & withBlack[w]; m; m &= m - 1) {
            int row;
            if (familyRowMatches(t, int(w * 64 + __builtin_ctzll(m)), b, row)) return row;
        }
    return -1;
}

int firstMatchingRow(Side toMove, const ShotBoard& b) {
    return toMove == White ? firstMatchingRow(whiteTable, whiteIndex, b) : firstMatchingRow(blackTable, blackIndex, b);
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
    return firstMatchingRow(toMove, shotBoardOf(squares)) + 1;
}

Side shotSideToMove(Side side) {
    // currentPly is odd on the root side's own moves.
    const bool odd = (currentPly & 1) != 0;
    return odd ? side : Side(side == White ? Black : White);
}

std::int16_t detectShots(Side side) {
    const Side toMove = shotSideToMove(side);
    const ShotTable& t = shotTable(toMove);
    const int r = firstMatchingRow(toMove, shotBoardOf(board));
    if (r < 0) return 0;
    // A gain for the side to move; seen from the side asked.
    const std::int16_t v = t.rows[r].value;
    return toMove == side ? v : std::int16_t(-v);
}
