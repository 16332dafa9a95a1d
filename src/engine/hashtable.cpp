/*
 * Keeps one search result per slot of a flat array. The XOR of the piece-square keys from table 0
 * picks the slot, and the XOR from table 1 is stored as the lock that tells positions sharing a
 * slot apart. Storing weighs the new result against the one in the slot, and probing accepts an
 * entry only when lock, depth and ply fit. The keys must be read before they are computed for a
 * board, and computed again after a resize, which changes table 0.
 */
#include "engine/hashtable.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/enginefiles.h"
#include "engine/host.h"
#include "engine/learning.h"
#include "engine/movegen.h"
#include "engine/searchstate.h"

std::uint32_t hashKeyTables[2][hashKeyCount];
std::int16_t hashUnits = 100;
HashEntry* hashTable = nullptr;
std::uint64_t hashEntryCount = 0;
std::uint64_t hashSlotMultiplier = 0;

namespace {

// The block for `units` holds its entries (checked for every size of the menu by the tests).
HashEntry* allocateTable(int units, std::uint64_t& entries) {
    entries = hashEntriesFor(units);
    const std::uint64_t bytes = hashBytesFor(units);
    // An entry takes 12 bytes, so 100 units use 131000 * 12 = 1572000 of their 1572864 bytes.
    if (bytes < entries * sizeof(HashEntry)) return nullptr;
    auto* table = new (std::nothrow) HashEntry[entries == 0 ? 1 : entries];
    if (table) std::memset(static_cast<void*>(table), 0, sizeof(HashEntry) * (entries == 0 ? 1 : entries));
    return table;
}

void setEntryCount(std::uint64_t entries) {
    hashEntryCount = entries;
    // With 3 entries this is 0x5555555555555556. Key 4 then gives the fraction 0x5555555555555558,
    // and 3 times that has 1 in its top word, which is 4 modulo 3.
    hashSlotMultiplier = entries == 0 ? 0 : ~std::uint64_t(0) / entries + 1;
}

// The tests below are combined with & and | rather than && and ||: each part is a plain read, and
// one branch on the whole is cheaper than a chain of branches the predictor keeps missing.
inline bool isDecided(int type) { return type >= 100; }
inline bool isExact(int type) { return (type == 1) | (type == 2) | (type == 51) | (type == 52); }
inline bool isBound(int type) { return (type != 0) & (type < 100) & !isExact(type); }

}  // namespace

KeyFile readHashKeys(const char* path) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return errno == ENOENT ? KeyFile::Missing : KeyFile::Unreadable;
    unsigned char bytes[keyFileBytes];
    const std::size_t got = std::fread(bytes, 1, sizeof bytes, f);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return KeyFile::Unreadable;  // a folder, for one
    if (got != sizeof bytes) return KeyFile::Short;
    for (int t = 0; t < 2; ++t)
        for (int i = 0; i < hashKeyCount; ++i) {
            const unsigned char* b = bytes + 4 * (t * hashKeyCount + i);
            hashKeyTables[t][i] = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 |
                                  std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
        }
    std::memcpy(learnKeyTable, hashKeyTables[0], sizeof learnKeyTable);
    return KeyFile::Read;
}

bool loadHashKeys(const char* path) { return readHashKeys(path) == KeyFile::Read; }

KeyFile allocEngineTablesReadingKeys() {
    delete[] hashTable;
    hashUnits = 100;
    std::uint64_t entries = 0;
    hashTable = allocateTable(hashUnits, entries);
    if (!hashTable) fatalError("Erreur allocation Hash tables");
    setEntryCount(entries);
    return readHashKeys(engineFilePath("hashkey51.dat").string().c_str());
}

void allocEngineTables() {
    if (allocEngineTablesReadingKeys() != KeyFile::Read) {
        // Nothing can work without the keys.
        std::fprintf(stderr, "Cannot read the position keys %s (2040 bytes expected)\n",
                     engineFilePath("hashkey51.dat").string().c_str());
        std::exit(1);
    }
}

void freeEngineTables() {
    delete[] hashTable;
    hashTable = nullptr;
    // With a count of zero, storing and probing return before they touch the null table.
    setEntryCount(0);
}

void clearHashTable() {
    // Type 0 alone marks a slot as empty for both storing and probing, so the other fields may
    // keep old values.
    for (std::uint64_t i = 0; i < hashEntryCount; ++i) hashTable[i].type = 0;
}

// The new table is allocated before the old one is freed, so a failure leaves everything as it
// was, but both are in memory for a moment. The XOR of several keys below N can exceed N, so
// hashSlotIndex must still reduce it.
bool setHashTableSize(int units) {
    std::uint64_t entries = 0;
    HashEntry* table = allocateTable(units, entries);
    if (!table) return false;
    delete[] hashTable;
    hashTable = table;
    setEntryCount(entries);
    hashUnits = std::int16_t(units);
    // Index keys below N spread the positions over the whole new table.
    for (int s = 0; s <= 50; ++s)
        for (int p = 1; p <= 4; ++p)
            hashKeyTables[0][p * 50 + s] = entries == 0 ? 0 : std::uint32_t(host().random32() % entries);
    return true;
}

void resizeHashTable() {
    if (!setHashTableSize(hashUnits)) fatalError("Erreur allocation Hash tables");
}

void computeHashKeys() {
    hashKeys[0] = hashKeys[1] = 0;
    learnIndexKey = 0;
    for (int s = 1; s <= 50; ++s) {
        const int p = board[s];
        if (p < WhiteMan || p > BlackKing) continue;
        hashKeys[0] ^= hashKeyTables[0][p * 50 + s];
        hashKeys[1] ^= hashKeyTables[1][p * 50 + s];
        learnIndexKey ^= learnKeyTable[p * 50 + s];
    }
}

namespace {
inline HashEntry& slotOfPosition() { return hashTable[hashSlotIndex(hashKeys[0])]; }
}  // namespace

void storeHashEntry(std::int16_t score, int ply, int type, int from, int to) {
    if (hashEntryCount == 0) return;
    HashEntry& e = slotOfPosition();
    // Both stamps count from moveNumber, so results carry over between searches: moveNumber 20,
    // depth 9, ply 3 gives stamps 29 and 23, and so does moveNumber 22, depth 7, ply 1.
    const int depthStamp = moveNumber + searchDepth;
    const int plyStamp = ply + moveNumber;
    const int oldType = e.type, oldDepth = e.depthStamp;
    // The lock is not compared, so another position's entry is judged by the same tests. An old
    // bound yields to any result of equal depth, or to an exact one a step shallower. Against an
    // old depth stamp of 30, a new one below 14 or above 46 replaces even a decided entry.
    const bool replace = (oldType == 0) | (isDecided(type) & !isDecided(oldType)) |
                         ((type == oldType) & (plyStamp < e.plyStamp)) |
                         (!isDecided(oldType) & (depthStamp > oldDepth)) |
                         (isBound(oldType) & ((depthStamp == oldDepth) | ((depthStamp == oldDepth - 1) & isExact(type)))) |
                         (depthStamp < oldDepth - 16) | (depthStamp > oldDepth + 16);
    // The stamp is kept in one byte; a larger one would be cut and look shallow.
    if (!replace || depthStamp >= 255) return;
    if (pieceCount[1] + pieceCount[2] + pieceCount[3] + pieceCount[4] <= 3) return;
    e.lock = hashKeys[1];
    e.score = score;
    e.from = std::uint8_t(from);
    e.to = std::uint8_t(to);
    e.type = std::uint8_t(type);
    e.plyStamp = std::uint8_t(plyStamp);
    e.depthStamp = std::uint8_t(depthStamp);
}

const HashEntry* probeHashEntry(int ply) {
    if (hashEntryCount == 0) return nullptr;
    const HashEntry& e = slotOfPosition();
    const int depthStamp = moveNumber + searchDepth;
    const int plyStamp = ply + moveNumber;
    // This position, searched deep enough, at this ply or decided at a ply of the same parity.
    const bool held = (e.type != 0) & (e.lock == hashKeys[1]) & (e.depthStamp >= depthStamp);
    // A decided entry stamped 23 serves at 25 but not at 24; others need the same stamp. The keys
    // leave out the side to move, which the parity tells apart for equal moveNumber.
    const bool usable = (e.plyStamp == plyStamp) | ((((plyStamp - e.plyStamp) & 1) == 0) & isDecided(e.type));
    return held & usable ? &e : nullptr;
}
