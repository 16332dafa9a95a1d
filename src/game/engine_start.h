#pragma once
// The engine's part of the initialisation, kept apart from the game record (whose maxPly is not
// the engine's list limit of the same name).
#include <cstdint>
#include <string>

#include "engine/hashtable.h"

void setDefaultHashTableSize();
// The error box's text for a key file that was not read; `bytes` is the size of a short file.
std::string keyFileFaultText(KeyFile fault, std::uintmax_t bytes);
// allocEngineTablesReadingKeys; a key file that was not read is said in the error box, then the
// program ends with status 1 (a desktop user never sees standard error).
void allocEngineTablesOrQuit();
