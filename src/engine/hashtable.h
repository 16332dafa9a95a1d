#pragma once
// Position keys and the transposition table.
#include <cstdint>

#include "engine/board.h"

constexpr int hashKeyCount = 255;  // entry piece*50 + square, 51..250 used
constexpr std::uint64_t hashUnitEntries = 1310;
constexpr std::uint64_t hashUnitBytes = 1572864;  // bytes per 100 units

// Table 0 gives the index key, table 1 the lock key.
extern std::uint32_t hashKeyTables[2][hashKeyCount];
// [0] index key, [1] lock key of the position on board.
extern std::uint32_t hashKeys[2];
extern std::int16_t hashUnits;

// type: 0 empty; exact 1,2,51,52; bounds 3..6, 53..56; decided 100 and above.
struct HashEntry {
    std::uint32_t lock;
    std::int16_t score;
    std::uint8_t from;
    std::uint8_t to;
    std::uint8_t type;
    std::uint8_t plyStamp;
    std::uint8_t depthStamp;
    std::uint8_t spare;
};

extern HashEntry* hashTable;
extern std::uint64_t hashEntryCount;  // hashUnits * 1310

// Entries and bytes of a table of `units`, in 64 bits.
constexpr std::uint64_t hashEntriesFor(std::int64_t units) { return std::uint64_t(units) * hashUnitEntries; }
constexpr std::uint64_t hashBytesFor(std::int64_t units) { return std::uint64_t(units) * hashUnitBytes / 100; }

// How the key file was found. The tables are only filled from a whole file.
enum class KeyFile { Read, Missing, Unreadable, Short };
constexpr int keyFileBytes = 2 * hashKeyCount * 4;

// Allocates the table (hashUnits = 100) and reads hashkey51.dat from engineFolder; the caller
// reports a key file that was not read (nothing can work without the keys).
KeyFile allocEngineTablesReadingKeys();
// The same for the developer tools: a missing or short key file is reported on standard error and
// ends the program with status 1.
void allocEngineTables();
// Reads the key file into the key tables (and the learning table's copy).
KeyFile readHashKeys(const char* path);
// readHashKeys(path) == KeyFile::Read.
bool loadHashKeys(const char* path);
void freeEngineTables();
void clearHashTable();
// Replaces the table by one of hashUnits units, empty, and refills key table 0 (not during a search).
void resizeHashTable();
// Sets hashUnits and resizes; returns false (table unchanged) when the allocation fails.
bool setHashTableSize(int units);
// Recomputes hashKeys (and learnIndexKey) from board.
void computeHashKeys();
void storeHashEntry(std::int16_t score, int ply, int type, int from, int to);
// The entry when it holds this position with a usable result, otherwise nullptr.
const HashEntry* probeHashEntry(int ply);
