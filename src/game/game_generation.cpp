/*
 * Counts game replacements, clearing the clocks' stopped flag at each one.
 */
#include "game/game_generation.h"

#include "game/clocks.h"

std::uint32_t gameGeneration = 0;

void noteGameChanged() {
    ++gameGeneration;
    clocksStopped = false;
}
