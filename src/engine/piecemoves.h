#pragma once
// The moves of one piece with the landing square after every jump (move entry and replay).
#include <cstdint>

#include "engine/board.h"
#include "engine/movegen.h"

constexpr int maxCaptureRows = maxMovesPerList;

// Row k: captured squares of recorded capture k at positions 1..n.
extern std::uint8_t capturePathJumped[maxCaptureRows][maxCaptures + 1];
// Row k: landing squares of capture k at positions 1..n; row 0 also receives resolveCapturePath's
// result; for a plain move, position 1 holds its destination.
extern std::uint8_t capturePathLanding[maxCaptureRows + 1][maxCaptures + 1];
extern int capturePathCount;
extern int pieceMoveCount;

// Writes the moves of the piece on square into moveLists[1] from entry 0; moveCounts untouched.
int generatePieceMoves(int square, Side side);
// Writes into row 0 of capturePathLanding (positions 1..n) the landing squares of the capture of
// the piece on `from` that takes `captured` (0-based, in jump order, as Move::captured). Call
// while the pieces are still on the board. Returns n, 0 when the piece has no capture.
int resolveCapturePath(int from, int to, const std::uint8_t* captured, int flag = 0);
void addPieceMove(int from, int to);
