#pragma once
// Positions of play for the shot table generator: games the engine plays against itself from the
// start positions and opening lines, the quiet kingless positions taken from them, and the
// measure of a table on such positions.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/board.h"

struct PlayedPosition {
    std::array<std::uint8_t, 51> squares;
    Side toMove;
};

// The starts of one set: "learn" takes four in five of the start positions and opening lines,
// "measure" the fifth, so the measuring games never share a start with the learning ones.
// Plays `games` games from them with think at `depth` (seeded; a few moves at random so that
// the games differ and mistakes occur) and writes every quiet kingless position once to `out`,
// one position a line.
int harvestPositions(const std::string& set, int games, unsigned seed, int depth, const std::string& out);

// The positions of a file written by harvestPositions (or any file of one position a line);
// stops the program with a message on a line it cannot read.
std::vector<PlayedPosition> readPositions(const std::string& path);

// The position seen with the colours swapped (square s to 51 - s): White is then to move
// wherever Black was.
PlayedPosition withWhiteToMove(const PlayedPosition& p);

// The two figures of a shot table on positions of play: of the positions where the side to move
// can force a gain of a man or more (sacrifices and captures played out), the share the table
// answers; and of its answers, the share where that forced play wins what the row's value says
// (80 a man, 120 two, 180 three or a king). With no table files, the compiled-in tables.
// Positions that also stand in one of the `learnt` files are left out.
int measureTables(const std::string& positions, const std::string& whiteTable, const std::string& blackTable,
                  const std::vector<std::string>& learnt);
