/*
 * Checks the clock display against scripted time: a test sets the tick counter and the stored
 * clocks, calls the handlers directly and reads the label captions back. A shown time is the
 * stored clock plus the seconds since the turn started, and the stored clock itself does not move
 * while the turn runs. The handlers work on shared globals, so a test has to set the ones it
 * depends on before it looks at a caption.
 */
#include "game/clocks.h"
#include "startup_fixture.h"
#include "game/setup_tab.h"

TEST(Clocks, TimerShowsTheRunningClockOfTheSideToMove) {
    TForm1* f = program(true);
    computersTurn = 0;
    sideToMove = Black;
    blackClock = 0;
    scripted().nowMs = 1'000'000;
    blackTurnStart = nowSeconds();
    // 65,000 ms are 65 s on top of a stored 0, shown as 1 minute and 05 seconds.
    scripted().nowMs += 65'000;
    ajouter_temps(f, nullptr);
    EXPECT_EQ(QString("1"), f->label("minnoir")->Caption());
    EXPECT_EQ(QString("05"), f->label("secnoir")->Caption());
    EXPECT_EQ(QString("05"), f->label("secnoir3d")->Caption());
    EXPECT_EQ(0, blackClock);  // the stored clock is not changed by the timer
    sideToMove = White;
}

TEST(Clocks, TimerDoesNothingDuringTheComputersTurn) {
    TForm1* f = program(true);
    // No clock ever shows x, so finding it again proves that the label was not written.
    f->label("minblanc")->setCaption("x");
    computersTurn = 1;
    ajouter_temps(f, nullptr);
    EXPECT_EQ(QString("x"), f->label("minblanc")->Caption());
    computersTurn = 0;
}

TEST(Clocks, ResetMakesARatedMatchUnratedAndPauseRestartsFromTheStoredClock) {
    TForm1* f = program(true);
    ratedMatch = 1;
    whiteClock = 100;
    Horlogeszro1Click(f, nullptr);
    EXPECT_EQ(0, ratedMatch);
    EXPECT_EQ(0, whiteClock);
    EXPECT_EQ(QString("0"), f->label("secblanc")->Caption());

    computersTurn = 0;
    sideToMove = White;
    whiteClock = 30;
    scripted().nowMs = 5'000'000;
    whiteTurnStart = nowSeconds();
    Pause2Click(f, nullptr);
    EXPECT_FALSE(f->Timer1->Enabled());
    EXPECT_TRUE(f->item("Pause2")->Checked());
    // These 40 s fall inside the pause. If they counted, the clock would show 1:10 instead of
    // 0:30.
    scripted().nowMs += 40'000;
    Pause2Click(f, nullptr);
    EXPECT_TRUE(f->Timer1->Enabled());
    ajouter_temps(f, nullptr);
    EXPECT_EQ(QString("30"), f->label("secblanc")->Caption());
}

namespace {
void choosePage(TForm1* f, const char* name) {
    for (int i = 0; i < f->Onglet->PageCount(); ++i)
        if (f->Onglet->Page(i)->Name() == name) f->Onglet->userSelectPage(i);
}
std::string shownClock(TForm1* f, const char* side) {
    const std::string s = side;
    return f->label(("min" + s).c_str())->Caption().toStdString() + ":" +
           f->label(("sec" + s).c_str())->Caption().toStdString();
}
}  // namespace

TEST(Clocks, PlacingPiecesCountsForNeitherSideAndPlayCountsOnFromTheStoredClocks) {
    TForm1* f = program(true);
    choosePage(f, "Liste");
    computersTurn = 0;
    sideToMove = White;
    whiteClock = 30;
    blackClock = 12;
    scripted().nowMs = 7'000'000;
    showStoredClocksAfresh(f);
    scripted().nowMs += 4'000;
    ajouter_temps(f, nullptr);
    ASSERT_EQ("0:34", shownClock(f, "blanc"));

    computerIsBlack = 1;
    // The 4 s White has used are not in whiteClock, so the set-up drops them: 0:34 falls back to
    // 0:30 on leaving it.
    choosePage(f, "Probleme0");
    ASSERT_EQ(1, positionSetupMode);
    // Two minutes of placing, with the side to move changed back and forth on the way.
    for (int round = 0; round < 2; ++round) {
        scripted().nowMs += 60'000;
        // Two changes bring White back to move, which the check after the loop needs.
        Change_couleur(f, nullptr);
        ajouter_temps(f, nullptr);
        EXPECT_EQ("0:34", shownClock(f, "blanc")) << round;
        EXPECT_EQ("0:12", shownClock(f, "noir")) << round;
    }
    ASSERT_EQ(White, sideToMove);

    // Leaving the set-up shows the stored clocks, and White's turn counts from then.
    choosePage(f, "Liste");
    ASSERT_EQ(0, positionSetupMode);
    EXPECT_EQ("0:30", shownClock(f, "blanc"));
    EXPECT_EQ("0:12", shownClock(f, "noir"));
    scripted().nowMs += 5'000;
    ajouter_temps(f, nullptr);
    EXPECT_EQ("0:35", shownClock(f, "blanc"));
    EXPECT_EQ(35, runningWhiteClock);  // what White's move will store
    EXPECT_EQ(30, whiteClock);
    f->control("Probleme")->Hide();
}
