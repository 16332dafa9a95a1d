#include "engine/shots.h"

std::int16_t detectShots(Side) { return 0; }
