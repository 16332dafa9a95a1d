#pragma once
// The board: 50 dark squares numbered 1..50, one byte per square, and the constant geometry tables.
#include <cstdint>

// Piece codes held in `board`.
using PieceCode = std::uint8_t;
constexpr PieceCode Empty = 0;
constexpr PieceCode WhiteMan = 1;
constexpr PieceCode WhiteKing = 2;
constexpr PieceCode BlackMan = 3;
constexpr PieceCode BlackKing = 4;
constexpr PieceCode OffBoard = 10;     // element 0 of the board only
constexpr PieceCode JumpedPiece = 15;  // a piece already jumped by the capture being generated

// 0 White (men move toward 1..5), 1 Black (men move toward 46..50).
using Side = std::uint8_t;
constexpr Side White = 0;
constexpr Side Black = 1;

constexpr int squareCount = 50;
constexpr int manValue = 200;

// The working position and everything makeMove keeps beside it, the position's keys included, in
// one block, so that the search's saved copy of it (SavedState, makemove.h) is one copy of eight
// 16-byte parts. The names below and in makemove.h, hashtable.h and learning.h refer into it.
struct alignas(16) WorkingState {
    std::uint8_t board[51];
    std::uint8_t pieceCount[5];
    std::uint32_t hashKeys[2];  // index and lock key (hashtable.h)
    std::uint8_t zoneCounts[12];
    std::int16_t promotionExtension;
    std::uint64_t pieceSets[4];
    std::int32_t positionalSum;
    std::int32_t tempoSum;
    std::int32_t materialBalance;
    std::uint32_t learnIndexKey;  // learning.h
};
static_assert(sizeof(WorkingState) == 128);
extern WorkingState workingState;

// The working position: element 0 always holds OffBoard, 1..50 the piece codes.
inline constexpr std::uint8_t (&board)[51] = workingState.board;
// Square sets of each kind of piece, kept beside `board` for the move generator: pieceSets[c - 1]
// holds the squares of piece code c (1..4), square s on bit squareBitIndex(s). makeMove and the
// saved state of the search keep them in step with the board; code that writes `board` directly
// rebuilds them with countPieces (or syncPieceSets).
inline constexpr std::uint64_t (&pieceSets)[4] = workingState.pieceSets;
// Pieces by code: [1] white men, [2] white kings, [3] black men, [4] black kings ([0] empty squares).
inline constexpr std::uint8_t (&pieceCount)[5] = workingState.pieceCount;

// Game-wide state the engine reads (the game layer writes these very globals).
extern Side sideToMove;
extern int moveNumber;  // plies played before the current position
extern Side rootSide;   // the side the engine thinks for

// Directions: 0 up-left, 1 up-right, 2 down-left, 3 down-right; the reverse of d is 3-d.
constexpr int UpLeft = 0, UpRight = 1, DownLeft = 2, DownRight = 3;

// One unused bit after every ten squares, so that a diagonal step is the same shift from every
// square (up-left >> 6, up-right >> 5, down-left << 5, down-right << 6) and a step off the board
// falls on an unused bit or off the word.
constexpr int squareBitIndex(int s) { return s - 1 + (s - 1) / 10; }
// The squares' bits on that layout; element 0 is no square and has none.
struct SquareBitTable {
    std::uint64_t v[51]{};
};
constexpr SquareBitTable makeSquareBits() {
    SquareBitTable t{};
    for (int s = 1; s <= 50; ++s) t.v[s] = std::uint64_t(1) << squareBitIndex(s);
    return t;
}
inline constexpr SquareBitTable squareBits = makeSquareBits();
// Every square's bit.
constexpr std::uint64_t allSquareBits = 0x3FFull | 0x3FFull << 11 | 0x3FFull << 22 | 0x3FFull << 33 | 0x3FFull << 44;

namespace boardgeometry {
constexpr int rowOf(int s) { return (s - 1) / 5; }
constexpr int columnOf(int s) {
    return rowOf(s) % 2 == 0 ? 2 * ((s - 1) % 5) + 1 : 2 * ((s - 1) % 5);
}
struct NeighbourTable {
    std::uint8_t v[4][51]{};
};
constexpr NeighbourTable makeNeighbours() {
    NeighbourTable t{};
    const int dr[4] = {-1, -1, 1, 1};
    const int dc[4] = {-1, 1, -1, 1};
    for (int d = 0; d < 4; ++d)
        for (int s = 1; s <= 50; ++s) {
            const int r = rowOf(s) + dr[d], c = columnOf(s) + dc[d];
            t.v[d][s] = (r >= 0 && r <= 9 && c >= 0 && c <= 9) ? std::uint8_t(5 * r + c / 2 + 1) : 0;
        }
    return t;
}
struct SquareTable {
    std::uint8_t v[51]{};
};
template <typename F>
constexpr SquareTable makeSquareTable(F f) {
    SquareTable t{};
    for (int s = 1; s <= 50; ++s) t.v[s] = std::uint8_t(f(s));
    return t;
}
struct NameTable {
    char v[51][3]{};
};
constexpr NameTable makeNames() {
    NameTable t{};
    t.v[0][0] = '0';
    for (int s = 1; s <= 50; ++s) {
        t.v[s][0] = char('0' + s / 10);
        t.v[s][1] = char('0' + s % 10);
    }
    return t;
}
inline constexpr NeighbourTable neighbourTable = makeNeighbours();
inline constexpr SquareTable rowTable = makeSquareTable([](int s) { return rowOf(s); });
inline constexpr SquareTable zoneTable = makeSquareTable([](int s) {
    const int r = rowOf(s), k = (s - 1) % 5;
    if (r == 9 || k == 2) return 0;
    if (r <= 4) return k < 2 ? 1 : 2;
    return k < 2 ? 3 : 4;
});
inline constexpr SquareTable keyTable = makeSquareTable([](int s) {
    return s == 2 || s == 3 || s == 8 || s == 12 || s == 13 || s == 18 || s == 22 || s == 23 || s == 28;
});
inline constexpr SquareTable downTable =
    makeSquareTable([](int s) { return (columnOf(s) - rowOf(s) + 11) / 2; });
inline constexpr SquareTable upTable = makeSquareTable([](int s) { return (rowOf(s) + columnOf(s) + 1) / 2; });
inline constexpr NameTable nameTable = makeNames();
}  // namespace boardgeometry

// neighbours[d][s]: the diagonal neighbour of s in direction d, 0 off the board.
inline constexpr const std::uint8_t (&neighbours)[4][51] = boardgeometry::neighbourTable.v;
// "01".."50", entry 0 is "0".
inline constexpr const char (&squareNames)[51][3] = boardgeometry::nameTable.v;
// White visits first to last, Black last to first.
inline constexpr std::int16_t scanOrder[50] = {50, 49, 48, 47, 46, 45, 44, 43, 42, 41, 40, 39, 38,
                                               37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25,
                                               24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12,
                                               11, 10, 9,  8,  7,  6,  3,  4,  1,  2,  5};
// Per-square tables laid out from Black's side (a white man on s is looked up at 51-s).
inline constexpr const std::uint8_t (&squareRow)[51] = boardgeometry::rowTable.v;
inline constexpr const std::uint8_t (&squareZone)[51] = boardgeometry::zoneTable.v;
inline constexpr const std::uint8_t (&keySquare)[51] = boardgeometry::keyTable.v;
// Diagonal numbers: two squares share a diagonal when they share either number.
inline constexpr const std::uint8_t (&diagonalDown)[51] = boardgeometry::downTable.v;
inline constexpr const std::uint8_t (&diagonalUp)[51] = boardgeometry::upTable.v;

constexpr bool isWhitePiece(int code) { return code == WhiteMan || code == WhiteKing; }
constexpr bool isBlackPiece(int code) { return code == BlackMan || code == BlackKing; }
constexpr bool isMan(int code) { return code == WhiteMan || code == BlackMan; }
constexpr bool isKing(int code) { return code == WhiteKing || code == BlackKing; }
constexpr int mirrorSquare(int s) { return 51 - s; }

// Empties the board (element 0 = OffBoard) and clears the counts.
void clearBoard();
// Recomputes `pieceCount` from `board` ([0] receives the empty squares), and `pieceSets`.
void countPieces();
// Recomputes `pieceSets` from `board`.
void syncPieceSets();
// Black men on 1..20, white men on 31..50.
void setStartPosition();
