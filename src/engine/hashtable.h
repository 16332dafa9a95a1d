#pragma once
// Position keys and the transposition table.
#include <cstdint>

#include "engine/board.h"

constexpr int hashKeyCount = 255;  // entry piece*50 + square, 51..250 used
constexpr std::uint64_t hashUnitEntries = 1310;
constexpr std::uint64_t hashUnitBytes = 1572864;  // bytes per 100 units

// Table 0 gives the index key, table 1 the lock key.
extern std::uint32_t hashKeyTables[2][hashKeyCount];
// [0] index key, [1] lock key of the position on board, kept in the working state (board.h).
inline constexpr std::uint32_t (&hashKeys)[2] = workingState.hashKeys;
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

// 2^64 / hashEntryCount rounded up (0 for an empty table): the slot index by multiplications.
extern std::uint64_t hashSlotMultiplier;
// indexKey modulo hashEntryCount without a division: the fraction indexKey / N kept in 64 bits,
// times N, gives the remainder in the top word, exactly for every 32-bit key and N (N < 2^32).
inline std::uint32_t hashSlotIndex(std::uint32_t indexKey) {
    const std::uint64_t fraction = hashSlotMultiplier * indexKey;
    return std::uint32_t((static_cast<unsigned __int128>(fraction) * hashEntryCount) >> 64);
}
// Starts loading the slot of the position with index key `indexKey`: the search asks for its
// children's slots before it plays their moves, so the lines are on their way by the probes.
inline void prefetchHashSlot(std::uint32_t indexKey) { __builtin_prefetch(hashTable + hashSlotIndex(indexKey)); }
// The entry when it holds this position with a usable result, otherwise nullptr.
const HashEntry* probeHashEntry(int ply);
