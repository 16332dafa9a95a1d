/*
 * Scans squares 1 to 50 of the board and totals table values as one side sees them: in the two
 * sums its own pieces count plus and the opponent's minus, while the zone counts keep both apart.
 * A white man on s is looked up at 51 - s, so one table serves both colours. manSquareTable must
 * be filled before the piece-square sum is taken.
 */
#include "engine/positional_sums.h"

#include <cstring>

#include "engine/makemove.h"

std::uint8_t manSquareTable[51];
std::uint8_t kingSquareTable[51];

// 25 on the long diagonal 46-5, 10 on the central squares beside it.
const std::uint8_t kingEndingTable[51] = {
    0, 0, 0, 0, 0, 25, 0, 0, 0, 0,
    25, 0, 10, 10, 25, 0, 0, 10, 10, 25,
    0, 0, 10, 25, 10, 0, 0, 10, 25, 10,
    0, 0, 25, 10, 10, 0, 0, 25, 10, 10,
    0, 25, 0, 0, 0, 0, 25, 0, 0, 0,
    0,
};

namespace {
// A man's square as its own side sees it (tables are laid out from Black's side).
inline int ownNumbering(std::uint8_t code, int s) { return code == WhiteMan ? 51 - s : s; }
}  // namespace

// pieceCount must agree with board: the counts select the king table, the squares are then summed
// with it.
std::int32_t initPieceSquareSum(Side side) {
    const int wm = pieceCount[WhiteMan], wk = pieceCount[WhiteKing];
    const int bm = pieceCount[BlackMan], bk = pieceCount[BlackKing];
    for (int s = 1; s <= 50; ++s) kingSquareTable[s] = 1;
    kingSquareTable[1] = kingSquareTable[6] = kingSquareTable[45] = kingSquareTable[50] = 0;
    // These values last only when side owns the four kings. With four white kings, one black king
    // and side Black, the next test overwrites the whole table.
    if (wm == 0 && bm == 0 && ((wk == 4 && bk == 1) || (wk == 1 && bk == 4))) {
        kingSquareTable[1] = kingSquareTable[6] = 40;
        kingSquareTable[12] = kingSquareTable[17] = 10;
    }
    // A lone king of the evaluated side against more than two values the long diagonal.
    if (wm < 5 && bm < 5 &&
        ((side == Black && bk == 1 && wk > 2) || (side == White && wk == 1 && bk > 2)))
        std::memcpy(kingSquareTable, kingEndingTable, sizeof kingSquareTable);

    const std::uint8_t ownMan = side == White ? WhiteMan : BlackMan;
    std::int32_t sum = 0;
    for (int s = 1; s <= 50; ++s) {
        const std::uint8_t code = board[s];
        if (code == Empty || code > BlackKing) continue;
        // A king's code is its man's code plus 1.
        const int sign = (code == ownMan || code == ownMan + 1) ? 1 : -1;
        if (isMan(code))
            sum += sign * manSquareTable[ownNumbering(code, s)];
        else
            sum += sign * kingSquareTable[s];
    }
    return sum;
}

std::int32_t initTempoSum(Side side) {
    const std::uint8_t ownMan = side == White ? WhiteMan : BlackMan;
    std::int32_t sum = 0;
    for (int s = 1; s <= 50; ++s) {
        const std::uint8_t code = board[s];
        if (!isMan(code)) continue;
        // Kings add nothing here; a white man on 31 takes the row of square 20.
        sum += (code == ownMan ? 1 : -1) * squareRow[ownNumbering(code, s)];
    }
    return sum;
}

void countZones(Side side) {
    const std::uint8_t ownMan = side == White ? WhiteMan : BlackMan;
    std::memset(zoneCounts, 0, sizeof zoneCounts);
    for (int s = 1; s <= 50; ++s) {
        const std::uint8_t code = board[s];
        if (!isMan(code)) continue;
        const int o = ownNumbering(code, s);
        if (code == ownMan) {
            ++zoneCounts[squareZone[o]];
            zoneCounts[10] += keySquare[o];
        } else {
            // The opponent's zones are counted from entry 5 on, its key squares in entry 11.
            ++zoneCounts[5 + squareZone[o]];
            zoneCounts[11] += keySquare[o];
        }
    }
}
