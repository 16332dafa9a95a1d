#pragma once
// Learning from an analysed game through the engine's learning table, and learning sessions in
// which the computer plays itself and learns from every game. Lancerunesession1Click and
// Arrterlasession1Click are declared with the main window's handlers.
#include <cstdint>

#include "engine/board.h"
#include "game/handlers.h"

// Learns the scores the analysis found for the rest of the game, walking to its last ply.
void Apprendreposition1Click(TForm1* form, TObject* sender);
// Hides the learning question.
void Learn_noClick(TForm1* form, TObject* sender);

// A session's level and every session analysis run with at least this much time.
inline constexpr std::int32_t sessionLevelTime = 500;
// Plies up to this one are never learnt (the opening is left to the opening lines).
inline constexpr int lastUnlearntPly = 20;

// Both take a board: piece codes indexed by square, 1..50.
// Whether the position is balanced enough to learn: a man weighs 3 and a king
// 1, and the two sides differ by less than 3.
bool learnableMaterial(const std::uint8_t* squares);
// The side to move after the move that led to the position: the side that did not make it,
// taken from the piece standing on the move's destination.
Side sideToMoveAfter(const std::uint8_t* squares, int to);
