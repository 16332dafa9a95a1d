#pragma once
// Handlers that replace the game under way (a new game, navigation in the record, a file opened,
// the position set-up, a swap of sides) call noteGameChanged. Work that lets messages be handled
// in the middle of a move (the computer's think and move display, the person's capture steps)
// compares gameGeneration before and after, and gives up the old move when it has changed, so
// that it is never finished on the new position.
#include <cstdint>
#include <cstring>

#include "engine/board.h"
#include "game/game_state.h"
#include "game/record.h"

extern std::uint32_t gameGeneration;
void noteGameChanged();

// The game as it stood when the watch was made; changed() once a handler has replaced it.
struct GameWatch {
    std::uint32_t start = gameGeneration;
    bool changed() const { return gameGeneration != start; }
};

// What a move in progress is playing on (the computer's move display, the person's capture steps):
// the game, the ply, the last ply, the side to move, the set-up mode and both boards. A handler run
// by a message pump that changed any of it has replaced the game or moved in the record.
struct GameSeen {
    GameWatch game;
    int moveNo = moveNumber;
    std::int32_t plies = maxPly;
    Side side = sideToMove;
    int setup = positionSetupMode;
    std::uint8_t shown[51];
    std::uint8_t working[51];

    GameSeen() {
        std::memcpy(shown, boardSnapshot, sizeof shown);
        std::memcpy(working, board, sizeof working);
    }
    bool changed() const {
        return game.changed() || moveNo != moveNumber || plies != maxPly || side != sideToMove ||
               setup != positionSetupMode || std::memcmp(shown, boardSnapshot, sizeof shown) != 0 ||
               std::memcmp(working, board, sizeof working) != 0;
    }
};
