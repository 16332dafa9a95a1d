#pragma once
// Move lists and legal move generation under the majority rule with flying kings.
#include <cstdint>

#include "engine/board.h"

// The rules allow a capture of up to 20 pieces; every path below holds that.
constexpr int maxCaptures = 20;
// Room per ply list. Plain moves never exceed 4 x 49; capture routes can run into the hundreds
// with many kings (the movegen tests hold the largest found, 892). A full list first drops
// routes that repeat an already listed move (same from, to and captured pieces).
constexpr int maxMovesPerList = 2048;
constexpr int maxSearchPly = 34;  // lists 1..34; there is no list 0
constexpr int noDirection = -1;

// The order key sits before the count so that the generator writes a plain move or a single jump
// (from, to, key, count, first captured square) with one 8-byte store.
struct Move {
    std::uint8_t from;
    std::uint8_t to;
    std::int16_t orderScore;  // larger first
    std::uint8_t captureCount;
    std::uint8_t captured[maxCaptures];  // in jump order, the first captureCount used
};

// moveLists[p] is the list of ply p (1..34), all in one block allocated once.
extern Move* moveLists[maxSearchPly + 1];
extern int moveCounts[maxSearchPly + 1];
extern int currentPly;
extern int maxCaptureCount;  // pieces taken by every move of the last list; 0 for plain moves
// Squares jumped so far at positions 1..n; the king search keeps its landing square at n+1.
extern std::uint8_t capturePath[maxCaptures + 2];
// Landing square after jump k at position k; written by searchPieceCaptures only.
extern std::uint8_t landingPath[maxCaptures + 2];
extern std::uint8_t captureFrom;
extern std::uint8_t opponentMan;
extern std::uint8_t opponentKing;
// Set when a distinct move could not be stored (more distinct moves than a list holds).
extern bool moveListOverflow;

// Clears the counts and the capture path; allocates the block on the first call.
void allocMoveLists();
// Writes the message and a line end to standard output and exits with status 1.
[[noreturn]] void fatalError(const char* message);
void addMove(int from, int to, int ply);
// Called by searchPieceCaptures for a completed capture of n jumps, n at least every earlier one
// (`longer` when more than the earlier ones); maxCaptureCount is then n.
using CaptureFound = void (*)(int n, bool longer);
// The capture search of the legal moves run for the one piece on `square`, read from `board`
// (the kept sets are not used), against the pieces of the other colour: found(n, longer) for each
// capture as long as the longest so far, in the order of the legal moves, with capturePath[1..n]
// its jumped squares and landingPath[1..n] its landing squares. maxCaptureCount starts at 0.
void searchPieceCaptures(int square, CaptureFound found);
// Fills moveLists[currentPly] with the legal moves of side in scan order, without ordering keys.
int collectMoves(Side side);
// generateMoves, countMoves and hasCapture read the kept `pieceSets` (board.h) instead of the board:
// after writing `board` directly, call countPieces or syncPieceSets first (generateLegalMoves does).
// The count collectMoves would return, counted without writing moveLists[currentPly] (its entries
// and count are then unspecified); maxCaptureCount is set as collectMoves sets it.
int countMoves(Side side);
// Whether side has a capture. Starts as collectMoves does (maxCaptureCount 0, the opponent's
// codes) but writes no list: moveLists[currentPly] and its count are left as they were.
bool hasCapture(Side side);
struct SavedState;
// Perft's last ply with every leaf made: plays each move collectMoves would list (on the kept sets)
// with makeMove's own code, restoring `saved` (the state before) after each, and returns their
// count. Plain moves are played as they are found, in no particular order and without a list:
// moveLists[currentPly] and its count are then unspecified.
int makeEachMove(Side side, const SavedState& saved);
// The same, calling made(context) in each made position before it is taken back; made may use
// the lists of the plies after currentPly and must leave the working state and currentPly as it
// found them.
int makeEachMove(Side side, const SavedState& saved, void (*made)(void* context), void* context);
// collectMoves (on the kept sets), then the ordering of the search; returns the move count.
int generateMoves(Side side);
// currentPly = 1, clears lists, killers and alpha moves, then generateMoves into moveLists[1].
int generateLegalMoves(Side side);
