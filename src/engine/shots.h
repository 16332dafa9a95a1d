#pragma once
// Shot detector: recognises known tactical shots in kingless positions by matching the board
// against two ordered tables of square patterns (one for each side to move). The tables are
// written as text in data/shots and compiled in by the build (tools/shotembed).
#include <cstdint>

#include "engine/board.h"

// 0 when no shot is known, else 80, 120 or 180 with a sign, from `side`'s point of view.
// Reads `board` and `currentPly` only. Precondition: no king on the board.
std::int16_t detectShots(Side side);
// The same on sets laid out as pieceSets (square s on bit squareBitIndex(s)) that the caller
// already holds: `white` and `black` are the squares of each colour's men.
std::int16_t detectShotsOnPieceSets(Side side, std::uint64_t white, std::uint64_t black);

// One conjunction of square tests; bit s stands for square s. A square in `white` must hold a
// white man, in `notWhite` must hold no white man, and so on for the six tests.
struct ShotTerm {
    std::uint64_t white, black, empty, occupied, notWhite, notBlack;
};

// The board as the six masks the tests read.
struct ShotBoard {
    std::uint64_t white, black;
};
ShotBoard shotBoardOf(const std::uint8_t (&squares)[51]);

// Every test at once: the squares where one fails, ORed, with a single branch at the end.
constexpr bool shotTermHolds(const ShotTerm& t, const ShotBoard& b) {
    constexpr std::uint64_t allSquares = ((std::uint64_t(1) << 51) - 1) & ~std::uint64_t(1);
    const std::uint64_t empty = allSquares & ~(b.white | b.black);
    return ((t.white & ~b.white) | (t.black & ~b.black) | (t.empty & ~empty) | (t.occupied & empty) |
            (t.notWhite & b.white) | (t.notBlack & b.black)) == 0;
}

// A row: any one of its alternatives, each the family's common tests and its own.
struct ShotRow {
    std::uint16_t firstTerm;
    std::uint16_t termCount;
    std::uint16_t family;
    std::int16_t value;
};
// Consecutive rows of one motif; `common` holds in every alternative of every row.
struct ShotFamily {
    ShotTerm common;
    std::uint16_t firstRow;
    std::uint16_t rowCount;
};
struct ShotTable {
    const ShotFamily* families;
    int familyCount;
    const ShotRow* rows;
    int rowCount;
    const ShotTerm* terms;  // each alternative without the family's common tests
    int termCount;
};

// The table used when `toMove` is to move.
const ShotTable& shotTable(Side toMove);
// Alternative `alt` of row `rowIndex` (0-based) with the family's common tests put back.
ShotTerm shotAlternative(const ShotTable& table, int rowIndex, int alt);
// Number (1-based) of the first row of toMove's table that holds on `squares`, 0 when none.
int findShotRow(Side toMove, const std::uint8_t (&squares)[51]);
// The side to move as detectShots decides it from currentPly and the side asked.
Side shotSideToMove(Side side);
