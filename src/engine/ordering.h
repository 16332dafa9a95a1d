#pragma once
// Move ordering: keys from the previous principal variation, the transposition move, two killer
// moves per ply, one alpha move per ply and, at the root, the previous iteration's move scores.
#include <cstdint>

#include "engine/movegen.h"

// Key values (Move::orderScore, larger first).
constexpr std::int16_t hashMoveKey = 255;
constexpr std::int16_t killer0Key = 250;
constexpr std::int16_t killer1Key = 200;
constexpr std::int16_t alphaMoveKey = 150;  // minus the move's place in the list
constexpr std::int16_t pvCaptureKey = 100;
constexpr std::int16_t defaultKey = 80;     // minus the move's place in the list

// Two slots per ply 1..34: from, to and the cut-off score in orderScore; from 0 = empty.
extern Move killerMoves[maxSearchPly + 1][2];
// From and to of the last move that raised alpha at each ply; from 0 = none.
extern Move alphaMoves[maxSearchPly + 2];
// Set by think after each iteration, cleared once a node has searched its first move.
extern std::uint8_t pvOrdering;
// From and to of the transposition move of the current node, 0 when none.
extern std::uint8_t hashMove[2];
// The root list of the previous iteration with the order score each move earned.
extern std::uint8_t rootMoveFrom[maxMovesPerList];
extern std::uint8_t rootMoveTo[maxMovesPerList];
extern std::int16_t rootMoveScores[maxMovesPerList];

inline bool sameMove(const Move& a, const Move& b) { return a.from == b.from && a.to == b.to; }
// Second key minus first key, for a descending sort.
inline int compareMoveScores(const Move& a, const Move& b) { return b.orderScore - a.orderScore; }

// Sorts the first count moves of the list of currentPly, largest key first (stable).
void sortMoves(int count);
// Killer, alpha and default keys for the list of ply, sort, then every key back to 0.
void orderByKillers(int ply);
// Called by generateMoves on a capture list of `count` moves at currentPly.
void orderCaptureList(int count);
// Called by generateMoves on a list of `count` plain moves at currentPly.
void orderPlainList(int count);

void storeKillerMove(const Move& move, int score, int ply);
void storeAlphaMove(const Move& move, int score, int ply);
void resetKillerMoves();
void resetAlphaMoves();
// Loads the previous principal variation into killer slot 0, 290 on the losing side of score.
void seedKillersFromPv(int score, int plyLimit);
