#include "engine/fen.h"

std::optional<Side> parseFen(std::string_view, std::uint8_t (&)[51]) { return std::nullopt; }
std::optional<Side> readFen(std::string_view) { return std::nullopt; }
std::string writeFen(const std::uint8_t (&)[51], Side) { return {}; }
std::string writeFen(Side) { return {}; }
