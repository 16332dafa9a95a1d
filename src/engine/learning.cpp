/*
 * Keeps learnt scores in a fixed table with one entry per slot and mirrors it in dam.dat. Probing
 * and learning share the same slot choice and use the search's lock key to recognise a position,
 * so hashKeys and learnIndexKey must be current for the board before either is called.
 */
#include "engine/learning.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/enginefiles.h"
#include "engine/file_replace.h"
#include "engine/hashtable.h"

LearnEntry learnTable[learnEntryCount];
std::uint32_t learnKeyTable[255];
bool learningInUse;

void refreshLearningInUse() {
    bool any = false;
    for (const LearnEntry& e : learnTable) any |= e.score != 0;
    learningInUse = any;
}

namespace {

inline LearnEntry& slotOf(Side toMove) {
    // The side to move is added to the index key: White to move +1.
    const std::uint32_t index = learnIndexKey + (toMove == White ? 1u : 0u);
    // White and Black to move get neighbouring slots: key 131070 gives slot 130...
    return learnTable[index % learnEntryCount];
}

bool writeLearningFile() {
    // About a megabyte, so it is static rather than on the stack; two calls must not overlap.
    static unsigned char bytes[learnFileBytes];
    for (int k = 0; k < learnEntryCount; ++k) {
        unsigned char* b = bytes + 8 * k;
        const LearnEntry& e = learnTable[k];
        const std::uint16_t score = std::uint16_t(e.score);
        b[0] = std::uint8_t(e.lock);
        b[1] = std::uint8_t(e.lock >> 8);
        b[2] = std::uint8_t(e.lock >> 16);
        b[3] = std::uint8_t(e.lock >> 24);
        b[4] = std::uint8_t(score);
        b[5] = std::uint8_t(score >> 8);
        b[6] = std::uint8_t(e.spare);
        b[7] = std::uint8_t(e.spare >> 8);
    }
    return writeFileReplacing(engineFilePath("dam.dat"), bytes) == FileWrite::Ok;
}

}  // namespace

bool loadLearning() {
    // Clearing first means that every early return leaves an empty table with the search's probe
    // switched off.
    std::memset(learnTable, 0, sizeof learnTable);
    learningInUse = false;
    std::FILE* f = std::fopen(engineFilePath("dam.dat").c_str(), "rb");
    if (!f) return false;
    static unsigned char bytes[learnFileBytes];
    const std::size_t got = std::fread(bytes, 1, sizeof bytes, f);
    std::fclose(f);
    // A short file is not trusted at all: the table starts empty.
    if (got != sizeof bytes) return false;
    for (int k = 0; k < learnEntryCount; ++k) {
        const unsigned char* b = bytes + 8 * k;
        LearnEntry& e = learnTable[k];
        e.lock = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                 std::uint32_t(b[3]) << 24;
        e.score = std::int16_t(std::uint16_t(b[4] | b[5] << 8));
        e.spare = std::uint16_t(b[6] | b[7] << 8);
    }
    refreshLearningInUse();
    return true;
}

const LearnEntry* probeLearning(Side toMove) {
    const LearnEntry& e = slotOf(toMove);
    // Only the lock is compared, so the entry returned may hold score 0, which means nothing
    // learnt.
    return e.lock == hashKeys[1] ? &e : nullptr;
}

bool learnPosition(std::int16_t score, Side toMove) {
    LearnEntry& e = slotOf(toMove);
    // A decided score stays, even against another position.
    if (e.score > -30000 && e.score < 30000) {
        e.lock = hashKeys[1];
        e.score = score;
        // Learning a 0 over the last score leaves the flag true until refreshLearningInUse
        // recounts.
        if (score != 0) learningInUse = true;
    }
    // The whole file is rewritten even when a decided score was kept, and a failed write does not
    // undo the change in memory.
    const bool ok = writeLearningFile();
    if (!ok) std::fprintf(stderr, "Cannot write %s\n", engineFilePath("dam.dat").c_str());
    return ok;
}
