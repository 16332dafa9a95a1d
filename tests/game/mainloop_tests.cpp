/*
 * Runs the main loop one pass at a time and checks what a pass does to the game's global flags and
 * to the window. The fixture zeroes those flags, replaces the thinking on the opponent's time with
 * a counter and enters the loop; a test then sets the flag it studies and calls mainLoopPass.
 * Waits, fed input and exit codes go through scripted().
 */
#include <cstring>

#include "engine/search.h"
#include "game/mainloop.h"
#include "startup_fixture.h"

namespace {
struct LoopFixture : ::testing::Test {
    TForm1* f = program(true);
    int thinks = 0;
    void SetUp() override {
        opponentTimeThink = [this](Side) {
            ++thinks;
            return 0;
        };
        // These are globals and outlive a test, so values left by one would steer the next one's
        // passes.
        computersTurn = 0;
        computerMoveRequest = 0;
        positionSetupMode = 0;
        ratedMatch = 0;
        pendingClick = 0;
        skipPondering = 0;
        gameAnalysisMode = 0;
        f->item("Humaincontrehumain1")->setChecked(false);
        f->item("Ordinateurcontreordinateur1")->setChecked(false);
        f->item("Rflexionsurtempsadverse1")->setChecked(true);
        enterMainLoop(f);
    }
    void TearDown() override { f->item("Humaincontrehumain1")->setChecked(false); }
};
}  // namespace

TEST_F(LoopFixture, ThinksOnceOnTheOpponentsTimeThenWaitsForEvents) {
    f->item("Humaincontrehumain1")->setChecked(true);
    // The counter may already stand above zero, so the difference over the four passes is what
    // counts.
    const int waits = scripted().waits;
    for (int i = 0; i < 4; ++i) mainLoopPass(f);
    EXPECT_EQ(1, thinks);
    EXPECT_GE(scripted().waits - waits, 2);  // idle passes wait instead of spinning
}

TEST_F(LoopFixture, ScriptedClickIsQueuedAndReplayedInTheSamePass) {
    scripted().input.push_back([this] { clic(f, f, TMouseButton::mbLeft, 60, 10); });
    stopSearch = 0;
    mainLoopPass(f);
    EXPECT_EQ(0, pendingClick);  // replayed through clic1
    EXPECT_EQ(60, clickX);
}

TEST_F(LoopFixture, RatedMatchLocksMenusAndAfterScoringShowsMatchWithMenusBack) {
    ratedMatch = 1;
    mainLoopPass(f);
    EXPECT_EQ(QString("Match"), f->panel("Panel11")->Caption());
    EXPECT_FALSE(f->item("Fichier1")->Enabled());
    EXPECT_TRUE(f->control("Abandon")->Visible());
    // Value 5 gives the menus back but keeps Abandon on show; 0 hides it.
    ratedMatch = 5;
    mainLoopPass(f);
    EXPECT_EQ(QString("Match"), f->panel("Panel11")->Caption());
    EXPECT_TRUE(f->control("Abandon")->Visible());
    EXPECT_TRUE(f->item("Fichier1")->Enabled());
    ratedMatch = 0;
    mainLoopPass(f);
    EXPECT_FALSE(f->control("Abandon")->Visible());
}

TEST_F(LoopFixture, SetUpModeNeitherMovesNorThinks) {
    positionSetupMode = 1;
    computerMoveRequest = 1;
    mainLoopPass(f);
    EXPECT_EQ(0, thinks);
    EXPECT_EQ(0, computerMoveRequest);  // one-shot, cleared at the end of the pass
    positionSetupMode = 0;
}

TEST_F(LoopFixture, QuitEndsTheProcessWithStatusZero) {
    quitRequested = 1;
    EXPECT_THROW(mainLoopPass(f), ProcessExit);
    EXPECT_EQ(0, scripted().exits.back());
    quitRequested = 0;
}
