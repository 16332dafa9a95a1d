#pragma once
// Handlers that replace the game under way (a new game, navigation in the record, a file opened,
// the position set-up, a swap of sides) call noteGameChanged. Work that lets messages be handled
// in the middle of a move (the computer's think and move display, the person's capture steps)
// compares gameGeneration before and after, and gives up the old move when it has changed, so
// that it is never finished on the new position. Defined with the mouse move entry; the
// declarations here are the same as those of boardview/move_entry.h.
#include <cstdint>

extern std::uint32_t gameGeneration;
void noteGameChanged();

// The game as it stood when the watch was made; changed() once a handler has replaced it.
struct GameWatch {
    std::uint32_t start = gameGeneration;
    bool changed() const { return gameGeneration != start; }
};
