/*
 * Works out, shows and resets the two sides' clocks in whole seconds. A running clock is derived
 * at each tick as the stored seconds plus the time since the turn began, so a late tick loses
 * nothing. The tick leaves the stored clocks alone; the thinking display writes them.
 */
#include "game/clocks.h"

#include "engine/search.h"
#include "game/game_state.h"
#include "game/handlers.h"
#include "platform/services.h"

bool clocksStopped = false;

std::int32_t nowSeconds() { return std::int32_t(services().tickCount() / 1000); }

// Minutes are not folded into hours: 3725 gives 62 and 5, shown as 62 and 05 with padSeconds.
void showClock(TForm1* form, bool black, std::int32_t t, bool padSeconds) {
    const std::int32_t minutes = t / 60, seconds = t % 60;
    const QString sec = (padSeconds && seconds < 10 ? "0" : "") + QString::number(seconds);
    const QString min = QString::number(minutes);
    if (black) {
        blackMinutes = minutes;
        blackSeconds = seconds;
        form->label("secnoir")->setCaption(sec);
        form->label("secnoir3d")->setCaption(sec);
        form->label("minnoir")->setCaption(min);
        form->label("minnoir3d")->setCaption(min);
    } else {
        whiteMinutes = minutes;
        whiteSeconds = seconds;
        form->label("secblanc")->setCaption(sec);
        form->label("secblanc3d")->setCaption(sec);
        form->label("minblanc")->setCaption(min);
        form->label("minblanc3d")->setCaption(min);
    }
}

void showStoredClocksAfresh(TForm1* form) {
    showClock(form, true, blackClock, false);
    showClock(form, false, whiteClock, false);
    runningWhiteClock = whiteClock;
    runningBlackClock = blackClock;
    runningClock = sideToMove == Black ? blackClock : whiteClock;
    // Turn starts of now make the next tick begin at the stored seconds just shown.
    whiteTurnStart = blackTurnStart = nowSeconds();
}

void ajouter_temps(TForm1* form, TObject*) {
    // Placing pieces is no one's turn: the clocks stand still until the set-up mode is left.
    if (computersTurn || clocksStopped || positionSetupMode) return;
    if (sideToMove == Black) {
        // With 40 seconds stored and a turn begun at reading 1000, a reading of 1007 shows 47.
        const std::int32_t t = nowSeconds() + blackClock - blackTurnStart;
        runningClock = runningBlackClock = t;
        showClock(form, true, t, true);
    } else {
        const std::int32_t t = nowSeconds() + whiteClock - whiteTurnStart;
        runningClock = runningWhiteClock = t;
        showClock(form, false, t, true);
    }
}

void showThinkingClock(TForm1* form, std::int32_t seconds) {
    if (infiniteThink) return;
    // The value is the side's whole time, not an increment, and replaces the stored clock.
    if (sideToMove == Black) blackClock = seconds;
    else whiteClock = seconds;
    showClock(form, sideToMove == Black, seconds, true);
}

void Horlogeszro1Click(TForm1* form, TObject*) {
    whiteClock = whiteSeconds = whiteMinutes = 0;
    blackClock = blackSeconds = blackMinutes = 0;
    ratedMatch = 0;
    // Without new turn starts the next tick would add the current turn's elapsed time to the
    // zeroed clock.
    whiteTurnStart = blackTurnStart = nowSeconds();
    showClock(form, true, 0, false);
    showClock(form, false, 0, false);
}

void Pause2Click(TForm1* form, TObject*) {
    if (form->Timer1->Enabled()) {
        form->Timer1->setEnabled(false);
        form->item("Pause2")->setChecked(true);
    } else {
        // Without this the pause itself would count as thinking time for the side to move.
        whiteTurnStart = blackTurnStart = nowSeconds();
        form->Timer1->setEnabled(true);
        form->item("Pause2")->setChecked(false);
    }
}

void pause(TForm1*, TObject*) {
    stopSearch = 1;
}
