#pragma once
// Learning table: scores of positions from analysed games, the image of dam.dat.
#include <cstdint>

#include "engine/board.h"

struct LearnEntry {
    std::uint32_t lock;
    std::int16_t score;  // side to move's view; 0 = nothing learnt
    std::uint16_t spare;
};

constexpr int learnEntryCount = 131071;
constexpr int learnFileBytes = learnEntryCount * 8;

extern LearnEntry learnTable[learnEntryCount];
// The index keys as read from hashkey51.dat: slots stay valid when the hash table is resized.
extern std::uint32_t learnKeyTable[255];
// Index key of the position from learnKeyTable, kept current with hashKeys in the working state.
inline constexpr std::uint32_t& learnIndexKey = workingState.learnIndexKey;

// False while no entry holds a learnt score: the search then skips its probe at every node.
// loadLearning and learnPosition keep it; refreshLearningInUse recounts it from the table (think
// does, so a table written directly is seen at the next think).
extern bool learningInUse;
void refreshLearningInUse();

// Reads dam.dat from engineFolder; missing or short = empty table. False when it was not read.
bool loadLearning();
// The entry of the position on board with `toMove` to move, or nullptr.
const LearnEntry* probeLearning(Side toMove);
// Learns score for the position on board with `toMove` to move, then rewrites dam.dat
// (temporary file + rename). False when the file could not be written (the old one stays).
bool learnPosition(std::int16_t score, Side toMove);
