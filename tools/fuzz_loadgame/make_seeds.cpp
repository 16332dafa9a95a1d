// Writes a few saved games to seed the fuzzer: the start position, a short game with captures,
// an older file with zero times and a game that filled the record.
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/movegen.h"
#include "game/game_state.h"
#include "game/gamefile.h"
#include "game/record.h"
#include "platform/services.h"


namespace {
void startPosition() {
    // Clearing the whole record keeps plies of the previous seed out of the next, shorter game.
    std::memset(gameRecordArea, 0, sizeof gameRecordArea);
    board[0] = OffBoard;
    for (int s = 1; s <= 50; ++s) board[s] = s <= 20 ? BlackMan : s >= 31 ? WhiteMan : Empty;
    moveNumber = maxPly = 0;
    sideToMove = White;
    lastMove[0] = lastMove[1] = 0;
    maxCaptureCount = 0;
    whiteName = "Blanc";
    blackName = "Solvagen";
    levelTime = 160;
    periodTime = 178;
    periodMinutes = 3;
    levelId = 5;
    storeGameRecordEntry();
}

// Plays a move without checking the rules, so the caller must give legal squares. It takes at most
// one piece; captured = 0 means none. The entry is stored after the board and move number change
// but before the side flips.
void ply(int from, int to, int captured = 0) {
    board[to] = board[from];
    board[from] = Empty;
    if (captured) board[captured] = Empty;
    ++moveNumber;
    maxPly = moveNumber;
    lastMove[0] = static_cast<std::uint8_t>(from);
    lastMove[1] = static_cast<std::uint8_t>(to);
    maxCaptureCount = captured ? 1 : 0;
    whiteClock += 3;
    storeGameRecordEntry();
    sideToMove = static_cast<Side>(1 - sideToMove);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    ScriptedServices quiet;
    setServices(&quiet);
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    bool ok = true;

    startPosition();
    ok &= saveCurrentGame(dir / "start.dam");

    startPosition();
    ply(32, 28);
    ply(19, 23);
    ply(28, 19, 23);
    ply(14, 23, 19);
    ply(37, 32);
    ply(10, 14);
    ply(41, 37);
    // Saves the game as if stepped back to ply 4 of 7. An even ply has White to move, so the side
    // is set to match.
    moveNumber = 4;
    sideToMove = White;
    languageCode = 5;
    ok &= saveCurrentGame(dir / "seven.dam");

    // The same seven-ply game, with only the level time changed.
    levelTime = 0;
    ok &= saveCurrentGame(dir / "older.dam");

    startPosition();
    // One white man shuttles between 32 and 28, on Black's plies too, until the last recordable
    // ply is filled.
    for (int i = 0; i < lastRecordedPly; ++i) i % 2 == 0 ? ply(32, 28) : ply(28, 32);
    ok &= saveCurrentGame(dir / "full.dam");
    // Every seed is attempted even after a failed save; one failure is enough for exit code 1.
    return ok ? 0 : 1;
}
