#include "engine/learning.h"

LearnEntry learnTable[learnEntryCount];
std::uint32_t learnKeyTable[255];
std::uint32_t learnIndexKey;

bool loadLearning() { return false; }
const LearnEntry* probeLearning(Side) { return nullptr; }
bool learnPosition(std::int16_t, Side) { return false; }
