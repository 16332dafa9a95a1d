// The engine reads the played moves through the game's host: the opening lines and the
// repetition rule depend on it.
#include <gtest/gtest.h>

#include "engine/host.h"
#include "game/record.h"
#include "game/startup.h"
#include "startup_fixture.h"

TEST(GameHost, HandsTheEngineTheRecordedMovesUpToTheLastPly) {
    program(true);
    installGameHost();
    gameRecordArea[1].from = 32;
    gameRecordArea[1].to = 28;
    gameRecordArea[2].from = 18;
    gameRecordArea[2].to = 23;
    maxPly = 1;
    const RecordedMove first = host().recordedMove(1);
    EXPECT_EQ(first.from, 32);
    EXPECT_EQ(first.to, 28);
    // Ply 2 lies past the last ply held: a move left over from a longer game.
    EXPECT_EQ(host().recordedMove(2).from, 0);
    EXPECT_EQ(host().recordedMove(0).from, 0);
    EXPECT_EQ(host().recordedMove(255).from, 0);
    EXPECT_EQ(host().recordedMove(-4).from, 0);
}
