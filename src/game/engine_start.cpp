#include "game/engine_start.h"

#include "engine/hashtable.h"
#include "engine/search.h"

void setDefaultHashTableSize() {
    // The default size item "1,5Mo".
    hashUnits = 100;
    hashPlyOffset = 2;
}
