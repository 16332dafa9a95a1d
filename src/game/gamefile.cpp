#include "game/gamefile.h"


#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "game/game_state.h"
#include "game/ratings.h"

std::int32_t periodMinutes = 3;

namespace {
std::int32_t readInt32(std::span<const std::uint8_t> b, std::size_t at) {
    std::int32_t v;
    std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}

std::uint8_t* recordBytes() { return reinterpret_cast<std::uint8_t*>(gameRecordArea); }

// Largest capture the rules allow: every one of the opponent's 20 pieces.
constexpr int maxCapturedPieces = 20;
}  // namespace

std::filesystem::path currentDirectory() {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::current_path(ec);
    return ec ? savedDir : p;
}

void storeSettingsInRecord() {
    std::uint8_t* r = recordBytes();
    std::memcpy(r + periodMinutesOffset, &periodMinutes, 4);
    r[languageCodeOffset] = languageCode;
    r[levelIdOffset] = levelId;
    std::memcpy(r + levelTimeOffset, &levelTime, 4);
    std::memcpy(r + periodTimeOffset, &periodTime, 4);
}

std::vector<std::uint8_t> gameFileImage() {
    std::vector<std::uint8_t> image(gameFileSize);
    std::memcpy(image.data(), recordBytes(), gameRecordBytes);
    image[moveNumberOffset] = static_cast<std::uint8_t>(moveNumber);
    image[sideToMoveOffset] = sideToMove;
    return image;
}

bool saveGame(const std::filesystem::path& path) {
    storeSettingsInRecord();
    const std::vector<std::uint8_t> image = gameFileImage();
    if (writeFileReplacing(path, image) != FileWrite::Ok) {
        showError(cannotOpenFileText);
        return false;
    }
    return true;
}

bool saveCurrentGame(const std::filesystem::path& path) {
    gameRecordArea[0].header = static_cast<std::uint8_t>(maxPly);
    const bool ok = saveGame(path);
    gameRecordArea[0].header = recordHeaderIdle;
    return ok;
}

const char* gameFileFault(std::span<const std::uint8_t> b) {
    if (b.size() != gameFileSize) return "wrong size";
    if (b[sideToMoveOffset] > Black) return "side to move";
    const int shown = b[moveNumberOffset];
    const int last = b[0];
    if (shown >= gameRecordEntryCount || last >= gameRecordEntryCount) return "ply outside the record";
    // Every entry that navigation, the listing or the analysis can reach is checked.
    const int reach = std::max(shown, last);
    for (int k = 0; k <= reach; ++k) {
        const std::size_t at = static_cast<std::size_t>(k) * sizeof(GameRecordEntry);
        for (std::size_t s = 0; s < 50; ++s)
            if (b[at + offsetof(GameRecordEntry, squares) + s] > BlackKing) return "piece code";
        if (b[at + offsetof(GameRecordEntry, captureCount)] > maxCapturedPieces) return "capture count";
        // Entry 254 carries the language and the level where the squares would be.
        if (k < gameRecordEntryCount - 1 && (b[at + offsetof(GameRecordEntry, from)] > 50 ||
                                             b[at + offsetof(GameRecordEntry, to)] > 50))
            return "square";
        for (std::size_t field : {offsetof(GameRecordEntry, whiteName), offsetof(GameRecordEntry, blackName)})
            if (std::memchr(b.data() + at + field, 0, nameFieldSize) == nullptr) return "name without end";
        if (b[at + offsetof(GameRecordEntry, computerIsBlack)] > 1) return "computer colour";
    }
    // Older files with zero times take the default settings, their language byte unused.
    const bool oldKind = readInt32(b, levelTimeOffset) == 0 || readInt32(b, periodTimeOffset) == 0;
    if (!oldKind && b[languageCodeOffset] >= languageCount) return "language";
    return nullptr;
}

Side sideAtPly(Side sideShown, int shown, int ply) {
    const int distance = ply > shown ? ply - shown : shown - ply;
    return distance % 2 == 0 ? sideShown : static_cast<Side>(1 - sideShown);
}

bool loadGameImage(std::span<const std::uint8_t> b) {
    if (gameFileFault(b) != nullptr) return false;
    std::memcpy(recordBytes(), b.data(), gameRecordBytes);
    moveNumber = b[moveNumberOffset];
    sideToMove = b[sideToMoveOffset];
    levelTime = readInt32(b, levelTimeOffset);
    periodTime = readInt32(b, periodTimeOffset);
    periodMinutes = readInt32(b, periodMinutesOffset);
    levelId = b[levelIdOffset];
    languageCode = b[languageCodeOffset];
    if (levelTime == 0 || periodTime == 0) {
        levelTime = 160;
        periodTime = 178;
        periodMinutes = 3;
        levelId = 5;
        languageCode = 0;
    }
    // The side of the game's last ply, so that going to the end never lets one colour move twice.
    sideAfterLastMove = sideAtPly(sideToMove, moveNumber, std::max<int>(b[0], moveNumber));
    return true;
}

bool loadGame(const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes;
    std::ifstream in(path, std::ios::binary);
    bool ok = static_cast<bool>(in);
    if (ok) {
        // One byte more than a game file, so that a longer file is seen as such.
        bytes.resize(gameFileSize + 1);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (in.bad()) ok = false;
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    if (!ok || !loadGameImage(bytes)) {
        showError(cannotOpenFileText);
        return false;
    }
    return true;
}

std::vector<std::string> installLoadedGame(bool raiseMaxPly) {
    // The file keeps no result: the result of the game before is not this game's.
    lastResult = noResult;
    maxPly = gameRecordArea[0].header;
    gameRecordArea[0].header = recordHeaderIdle;
    // A lesson may hold a ply byte the loader already refused to go past; keep to the record.
    maxPly = std::min<std::int32_t>(maxPly, gameRecordEntryCount - 1);
    restoreGameRecordEntry();
    std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
    std::vector<std::string> listing = listingFromRecord(maxPly);
    if (raiseMaxPly && moveNumber > maxPly) maxPly = moveNumber;
    sideAfterLastMove = sideAtPly(sideToMove, moveNumber, maxPly);
    return listing;
}

bool reloadLastGameRecord(std::vector<std::string>& listing) {
    const std::uint8_t language = languageCode;
    if (!loadGame(programFile("last50.dam"))) return false;
    // The language in force stays; the stored one is applied only at the first activation.
    languageCode = language;
    listing = installLoadedGame(true);
    return true;
}
