#pragma once
// The computer's turn, run by the main loop when the computer is to move: it thinks, weakens the
// choice at the lowest level, offers a draw in quiet drawn endings, shows the move step by step,
// records and lists it, hands the turn over and tests for the end of the game.
#include <cstdint>
#include <functional>

#include "engine/board.h"
#include "engine/movegen.h"
#include "engine/think.h"

class TForm1;

void playComputerMove(TForm1* form);

// The think of the computer's turn: the engine's think with the level and clocks in force.
// Tests wrap it to see the move list as the engine left it.
extern std::function<ThinkResult(Side)> computerThink;

// Pieces on the board before the computer's move of each ply (the computer-against-computer
// draw rule compares them 60 plies apart).
extern std::int32_t materialAtPly[256];
// Squares jumped by the computer's last move, positions 1 to its capture count.
extern std::uint8_t computerCaptured[maxCaptures + 1];

// The caption of Couleurordi for computerIsBlack, in the language whose item is checked.
void showComputerColour(TForm1* form);

// Display timing of the computer's move, in milliseconds of the tick counter.
inline constexpr int blinkCount = 10;
inline constexpr int blinkHalfMs = 10;
inline constexpr int landingShowMs = 500;
inline constexpr int destinationShowMs = 1000;
