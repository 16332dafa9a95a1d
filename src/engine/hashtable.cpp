#include "engine/hashtable.h"

std::uint32_t hashKeyTables[2][hashKeyCount];
std::uint32_t hashKeys[2];
std::int16_t hashUnits = 100;
HashEntry* hashTable = nullptr;
std::uint64_t hashEntryCount = 0;

void allocEngineTables() {}
bool loadHashKeys(const char*) { return false; }
void freeEngineTables() {}
void clearHashTable() {}
void resizeHashTable() {}
bool setHashTableSize(int) { return false; }
void computeHashKeys() {}
void storeHashEntry(std::int16_t, int, int, int, int) {}
const HashEntry* probeHashEntry(int) { return nullptr; }
