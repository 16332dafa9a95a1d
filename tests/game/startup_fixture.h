#pragma once
// One program per test binary, built in the program folder with scripted services.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "engine/board.h"
#include "engine_state_guard.h"
#include "game/game_state.h"
#include "game/handlers.h"
#include "game/main_window.h"
#include "game/startup.h"
#include "platform/application.h"
#include "platform/services.h"

inline ScriptedServices& scripted() {
    static ScriptedServices s;
    return s;
}

// The windows, created once; `started` runs the theme button of Classique once. Both are kept by
// the state guard as where every later test starts from.
inline TForm1* program(bool started) {
    static bool created = false, initialised = false;
    setServices(&scripted());
    if (!created) {
        createApplication(PROGRAM_DIR);
        created = true;
        if (StateGuard* guard = installedStateGuard()) guard->keepCurrentAsStart();
    }
    if (started && !initialised) {
        Form1->find<TSpeedButton>("SpeedButton7")->userClick();
        QCoreApplication::processEvents();
        initialised = true;
        if (StateGuard* guard = installedStateGuard()) guard->keepCurrentAsStart();
    }
    return Form1;
}
