// Start-up to the introduction panel, and the initialisation a theme button runs (engine tables,
// opening lines, learning table, parameters, the 250 square pictures of a set, the endgame
// tables, the last game). Each should stay well under a second.
//   startupbench [--benchmark_...]   (offscreen unless QT_QPA_PLATFORM says otherwise)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>

#include "boardview/themes.h"
#include "engine/egdb.h"
#include "game/game_state.h"
#include "game/handlers.h"
#include "game/main_window.h"
#include "game/startup.h"
#include "platform/application.h"
#include "platform/services.h"

namespace {
ScriptedServices quietServices;  // no box may wait for a click here

void dropWindows() {
    if (!Application) return;
    Application->LoopPass = nullptr;
    QCoreApplication::processEvents();  // releases queued by a theme button
    Application->DestroyForms();
    Form1 = nullptr;
}

// The seven windows, the main one shown and activated with its introduction panel.
void startToIntroduction() {
    createApplication(PROGRAM_DIR);
    Form1->window()->show();
    Form1->activated();
    QCoreApplication::processEvents();
}

void StartupToIntroduction(benchmark::State& state) {
    for (auto _ : state) {
        startToIntroduction();
        state.PauseTiming();
        dropWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(StartupToIntroduction)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The theme button's initialisation; `button` picks 2D (no set loaded twice) or a 3D theme.
void ThemeButton(benchmark::State& state, const char* button) {
    const int setsBefore = pictureSetLoads;
    for (auto _ : state) {
        state.PauseTiming();
        startToIntroduction();
        state.ResumeTiming();
        Form1->find<TSpeedButton>(button)->userClick();
        QCoreApplication::processEvents();
        state.PauseTiming();
        // The work must really have been done: the program initialised, the tables read.
        if (Form1->Tag != 1 || !endgameLoaded || !Application->LoopPass) state.SkipWithError("not initialised");
        dropWindows();
        state.ResumeTiming();
    }
    state.counters["picture_sets"] = benchmark::Counter(pictureSetLoads - setsBefore, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(ThemeButton, Classique, "SpeedButton7")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(ThemeButton, GrandLuxe, "SpeedButton18")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(ThemeButton, Board2d, "SpeedButton6")->Unit(benchmark::kMillisecond)->MinTime(2.0);
}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setServices(&quietServices);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    setServices(nullptr);
    return 0;
}
