#pragma once
// Draughts FEN: "W:W31,32,K45:B1-20" (side to move, then each colour's squares, K for a king).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/board.h"

// Parses text into squares (element 0 = OffBoard); squares untouched on bad input.
std::optional<Side> parseFen(std::string_view text, std::uint8_t (&squares)[51]);
// Sets board and pieceCount from text; the board is untouched on bad input.
std::optional<Side> readFen(std::string_view text);
std::string writeFen(const std::uint8_t (&squares)[51], Side toMove);
std::string writeFen(Side toMove);  // of board
