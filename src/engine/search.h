#pragma once
// The alpha-beta nodes: searchMax where the thinking side moves (odd plies), searchMin where its
// opponent moves (even plies). Every score is seen from rootSide.
#include <cstdint>

#include "engine/board.h"
#include "engine/movegen.h"

constexpr int searchPlyLimit = 32;  // deeper nodes are evaluated statically

extern std::int32_t nodeCount;
extern std::int32_t nodeTick;  // searchMax nodes since the last clock check and message pump
extern std::uint8_t quietPlies;
extern std::uint8_t stopSearch;
extern std::uint8_t discardSearch;
extern std::int8_t hashPlyOffset;  // the transposition table is used deeper with larger tables
extern Side rootOpponent;
// Own man, opponent's man, own king, opponent's king.
extern std::uint8_t rootPieceCodes[4];
extern std::int32_t rootEval;
extern std::int8_t rootMovePiece;  // piece on the origin of the root move being searched
extern std::int32_t advancedManMove;
extern std::int32_t advancedManMoveMin;
// Index in moveLists[1] of the best root move, with a copy of it (the list may change under it).
extern int bestRootIndex;
extern int iterationBestIndex;
extern Move bestRootMove;
extern Move iterationBestMove;

std::int16_t searchMax(int alpha, int beta, int ply);
std::int16_t searchMin(int alpha, int beta, int ply);
