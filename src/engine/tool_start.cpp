/*
 * Records the program folder first, then allocates the engine's tables and move lists and loads
 * the endgame databases.
 */
#include "engine/tool_start.h"

#include "engine/egdb.h"
#include "engine/enginefiles.h"
#include "engine/hashtable.h"
#include "engine/movegen.h"

void startEngineForTools(const char* programDir) {
    engineFolder = programDir;
    allocEngineTables();
    allocMoveLists();
    loadEndgameDatabases();
    endgameLoaded = true;
}
