/*
 * Copies the game's global state into members when constructed and writes it back when destroyed,
 * so a test that holds one of these objects leaves that state as it was when the object was made.
 * Constructor and destructor mirror each other: a global that is read in one needs its write in
 * the other, or a test's change to it stays.
 */
#pragma once
// A fixture piece shared by the record and game-file tests.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/movegen.h"
#include "game/game_state.h"
#include "game/gamefile.h"
#include "game/record.h"

// The game state these tests change, put back afterwards so that tests of the window that share
// the binary find it as they left it.
class SavedGameState {
public:
    // A board copy takes 51 bytes: the slot at index 0 and then squares 1 to 50.
    SavedGameState()
        : record(sizeof gameRecordArea), boardCopy(board, board + 51), snapshotCopy(boardSnapshot, boardSnapshot + 51),
          moves(moveNumber), plies(maxPly), side(sideToMove), sideAfter(sideAfterLastMove),
          captures(maxCaptureCount), wClock(whiteClock), bClock(blackClock), wName(whiteName), bName(blackName),
          computerBlack(computerIsBlack), lTime(levelTime), pTime(periodTime), pMinutes(periodMinutes),
          level(levelId), language(languageCode), splits{whiteMinutes, whiteSeconds, blackMinutes, blackSeconds} {
        // The initialiser gave record its size and zero bytes, so the contents are copied here.
        std::memcpy(record.data(), gameRecordArea, record.size());
        last[0] = lastMove[0];
        last[1] = lastMove[1];
    }
    ~SavedGameState() {
        std::memcpy(gameRecordArea, record.data(), record.size());
        std::memcpy(board, boardCopy.data(), 51);
        std::memcpy(boardSnapshot, snapshotCopy.data(), 51);
        moveNumber = moves;
        maxPly = plies;
        sideToMove = side;
        sideAfterLastMove = sideAfter;
        maxCaptureCount = captures;
        whiteClock = wClock;
        blackClock = bClock;
        whiteName = wName;
        blackName = bName;
        computerIsBlack = computerBlack;
        levelTime = lTime;
        periodTime = pTime;
        periodMinutes = pMinutes;
        levelId = level;
        languageCode = language;
        lastMove[0] = last[0];
        lastMove[1] = last[1];
        whiteMinutes = splits[0];
        whiteSeconds = splits[1];
        blackMinutes = splits[2];
        blackSeconds = splits[3];
    }

private:
    std::vector<std::uint8_t> record, boardCopy, snapshotCopy;
    int moves;
    std::int32_t plies;
    Side side, sideAfter;
    int captures;
    std::int32_t wClock, bClock;
    std::string wName, bName;
    int computerBlack;
    std::int32_t lTime, pTime, pMinutes;
    std::uint8_t level, language;
    // The order is White's minutes and seconds, then Black's; the destructor reads them back by
    // index, so both places must agree.
    std::int32_t splits[4];
    std::uint8_t last[2];
};
