#include "game/clocks.h"
#include "startup_fixture.h"

TEST(Clocks, TimerShowsTheRunningClockOfTheSideToMove) {
    TForm1* f = program(true);
    computersTurn = 0;
    sideToMove = Black;
    blackClock = 0;
    scripted().nowMs = 1'000'000;
    blackTurnStart = nowSeconds();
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
    scripted().nowMs += 40'000;
    Pause2Click(f, nullptr);
    EXPECT_TRUE(f->Timer1->Enabled());
    ajouter_temps(f, nullptr);
    EXPECT_EQ(QString("30"), f->label("secblanc")->Caption());
}
