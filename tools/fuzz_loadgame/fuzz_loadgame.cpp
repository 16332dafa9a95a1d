// libFuzzer target for loadGame: any file is either refused with the game left exactly as it
// was, or taken, after which the steps after a load stay inside the record.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/gamefile.h"
#include "game/record.h"
#include "platform/services.h"

namespace {

// A snapshot of the game globals that loadGame must leave alone when it refuses a file. The
// defaulted comparison covers each member, so a field added here must also be added to take and
// put.
struct State {
    std::vector<std::uint8_t> record;
    int moveNumber, maxPly;
    Side side, sideAfter;
    std::int32_t levelTime, periodTime, periodMinutes;
    std::uint8_t levelId, languageCode;
    std::vector<std::uint8_t> board;
    bool operator==(const State&) const = default;
};

State take() {
    const auto* r = reinterpret_cast<const std::uint8_t*>(gameRecordArea);
    // The values follow the declaration order of State; swapping two of the same type would
    // compile unnoticed.
    return {{r, r + sizeof gameRecordArea}, moveNumber, maxPly, sideToMove, sideAfterLastMove, levelTime,
            periodTime, periodMinutes, levelId, languageCode, {board, board + 51}};
}

// The inverse of take. It runs before each input, so what one file changed in these globals can't
// affect the next.
void put(const State& s) {
    std::memcpy(gameRecordArea, s.record.data(), s.record.size());
    moveNumber = s.moveNumber;
    maxPly = s.maxPly;
    sideToMove = s.side;
    sideAfterLastMove = s.sideAfter;
    levelTime = s.levelTime;
    periodTime = s.periodTime;
    periodMinutes = s.periodMinutes;
    levelId = s.levelId;
    languageCode = s.languageCode;
    std::memcpy(board, s.board.data(), 51);
}

// abort makes libFuzzer treat the input as a crash and keep it.
void fail(const char* what) {
    std::fprintf(stderr, "fuzz_loadgame: %s\n", what);
    std::abort();
}

ScriptedServices quiet;  // the error box only counts
State baseline;
std::string file;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setServices(&quiet);
    resetGameState();
    board[0] = OffBoard;
    for (int s = 1; s <= 50; ++s) board[s] = s <= 20 ? BlackMan : s >= 31 ? WhiteMan : Empty;
    whiteName = "Blanc";
    blackName = "Solvagen";
    levelTime = 160;
    periodTime = 178;
    levelId = 5;
    storeGameRecordEntry();
    gameRecordArea[0].header = recordHeaderIdle;
    // Taken last, once the board, the levels and the record header are set, because every refused
    // file is compared with this state.
    baseline = take();
    // The process id keeps parallel fuzzing processes from overwriting each other's file.
    file = (std::filesystem::temp_directory_path() / ("fuzz_loadgame_" + std::to_string(::getpid()) + ".dam")).string();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    put(baseline);
    {
        // The inner scope closes the stream, which flushes the bytes to disk before loadGame opens
        // the file.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // Emptied for each input, so that the count of exactly one box below concerns this file alone.
    quiet.boxes.clear();
    if (!loadGame(file)) {
        if (!(take() == baseline)) fail("a refused file changed the game");
        if (quiet.boxes.size() != 1) fail("a refused file gave no error box");
        return 0;
    }
    // Passing this check also means data is not empty, which the read of data[0] further down
    // relies on.
    if (size != gameFileSize) fail("a file of the wrong size was taken");
    const std::vector<std::string> listing = installLoadedGame(true);
    if (moveNumber < 0 || moveNumber >= gameRecordEntryCount || maxPly < moveNumber || maxPly >= gameRecordEntryCount)
        fail("plies outside the record");
    if (sideToMove > Black || sideAfterLastMove > Black) fail("side out of range");
    if (languageCode >= languageCount) fail("language out of range");
    for (int s = 1; s <= 50; ++s)
        if (board[s] > BlackKing) fail("piece code out of range");
    if (whiteName.size() >= nameFieldSize || blackName.size() >= nameFieldSize) fail("name too long");
    // Byte 0 holds the number of plies and a listing line holds two of them, rounded up: 7 plies
    // give 4 lines, and so do 8.
    if (listing.size() != static_cast<std::size_t>((data[0] + 1) / 2)) fail("listing of the wrong length");
    // Walking the record as navigation does reaches only sound entries.
    for (moveNumber = 0; moveNumber <= maxPly; ++moveNumber) {
        restoreGameRecordEntry();
        for (int s = 1; s <= 50; ++s)
            if (board[s] > BlackKing) fail("piece code out of range while stepping");
    }
    return 0;
}
