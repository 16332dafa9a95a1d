#pragma once
// The move list on the printer: the names, then the complete moves up to the shown ply.
#include <QStringList>
#include <string>
#include <vector>

#include "game/handlers.h"

inline constexpr const char* printFailedText = "Impossible d'imprimer";

// "WhitexBlack ", then the listing lines of the complete moves three to a line, each followed by
// one blank.
QStringList printedMoveList(const std::string& white, const std::string& black,
                            const std::vector<std::string>& listing, int moveNumber);
