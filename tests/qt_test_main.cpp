// Entry point of the window test binaries: one QApplication for the whole run, headless, and the
// state guard that puts the engine's and the game's globals and the menus' check marks back after
// every test, then checks that the test looked up no component name that does not exist.
#include <QApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "boardview/board2d.h"
#include "boardview/move_entry.h"
#include "boardview/position_setup.h"
#include "boardview/themes.h"
#include "engine_state_guard.h"
#include "game/analysis.h"
#include "game/clocks.h"
#include "game/computer_turn.h"
#include "game/end_game.h"
#include "game/game_generation.h"
#include "game/game_state.h"
#include "game/gamefile.h"
#include "game/lessons.h"
#include "game/mainloop.h"
#include "game/opening_libraries.h"
#include "game/players.h"
#include "game/record.h"
#include "game/text_import.h"
#include "platform/application.h"
#include "platform/components.h"

namespace {

void collectMenuItems(const TComponent& owner, std::vector<TMenuItem*>& items) {
    for (const auto& c : owner.Components()) {
        if (auto* item = dynamic_cast<TMenuItem*>(c.get())) items.push_back(item);
        collectMenuItems(*c, items);
    }
}

std::vector<TMenuItem*> menuItems() {
    std::vector<TMenuItem*> items;
    if (Application)
        for (const auto& form : Application->Forms()) collectMenuItems(*form, items);
    return items;
}

// Check marks are put back on the items that still exist, cleared ones first (a checked item of
// a group may clear the others).
void keepMenuMarks(StateKeeper& k) {
    std::vector<std::pair<TMenuItem*, bool>> marks;
    for (TMenuItem* item : menuItems()) marks.emplace_back(item, item->Checked());
    k.keepWith([marks] {
        const std::vector<TMenuItem*> now = menuItems();
        auto exists = [&now](TMenuItem* item) { return std::find(now.begin(), now.end(), item) != now.end(); };
        for (bool checked : {false, true})
            for (const auto& [item, was] : marks)
                if (was == checked && exists(item)) item->setChecked(was);
    });
}

void keepProgramState(StateKeeper& k) {
    keepEngineState(k);
    // Game flow and records.
    k.keep(scoreAtPly);
    k.keep(analysisPlyEnd);
    k.keep(basePly);
    k.keep(initialSide);
    k.keep(listingPlyBase);
    k.keep(savedPonderSetting);
    k.keep(analysisThink);
    k.keep(computerThink);
    k.keep(materialAtPly);
    k.keep(computerCaptured);
    k.keep(whitePlayerIndex);
    k.keep(blackPlayerIndex);
    k.keep(sessionRunning);
    k.keep(gameGeneration);
    k.keep(periodMinutes);
    k.keep(lessonDir);
    k.keep(findRecord);
    k.keep(problemFileCursor);
    k.keep(opponentTimeThink);
    k.keep(ponderedThisTurn);
    k.keep(openingLibraryPath);
    k.keep(writePlayerList);
    k.keep(gameRecordArea);
    k.keep(maxPly);
    k.keep(lastMove);
    k.keep(sideAfterLastMove);
    k.keep(importFrom);
    k.keep(importTo);
    k.keep(importVia);
    k.keep(importFen);
    k.keep(importMoveCount);
    k.keep(gameChoice);
    k.keep(importWhiteName);
    k.keep(importBlackName);
    k.keep(importHasHeader);
    k.keep(importHasTag);
    k.keep(boardSnapshot);
    k.keep(whiteClock);
    k.keep(blackClock);
    k.keep(whiteTurnStart);
    k.keep(blackTurnStart);
    k.keep(clocksStopped);
    k.keep(whiteMinutes);
    k.keep(whiteSeconds);
    k.keep(blackMinutes);
    k.keep(blackSeconds);
    k.keep(runningClock);
    k.keep(runningWhiteClock);
    k.keep(runningBlackClock);
    k.keep(levelTime);
    k.keep(periodTime);
    k.keep(levelId);
    k.keep(computersTurn);
    k.keep(computerMoveRequest);
    k.keep(againstComputer);
    k.keep(computerIsBlack);
    k.keep(ratedMatch);
    k.keep(positionSetupMode);
    k.keep(quitRequested);
    k.keep(skipPondering);
    k.keep(gameAnalysisMode);
    k.keep(replaySameGame);
    k.keep(bookEnabled);
    k.keep(chosenMoveIndex);
    k.keep(infiniteThink);
    k.keep(whiteName);
    k.keep(blackName);
    k.keep(whiteRating);
    k.keep(blackRating);
    k.keep(lastResult);
    k.keep(highlightFrom);
    k.keep(highlightTo);
    k.keep(pendingClick);
    k.keep(clickX);
    k.keep(clickY);
    k.keep(boardInverted);
    k.keep(squareNumbers);
    k.keep(boardTheme);
    k.keep(whitePieceCount);
    k.keep(blackPieceCount);
    k.keep(languageCode);
    k.keep(savedDir);
    // Board view.
    k.keepArray(pieceBitmaps2d, std::size(pieceBitmaps2d));
    k.keepArray(&squareImages3d[0][0], std::size(squareImages3d) * std::size(squareImages3d[0]));
    k.keep(pictureSetLoads);
    k.keep(selectedPiece);
    k.keep(entryPath);
    k.keep(entryStep);
    k.keep(entryAmbiguous);
    k.keep(squareMark);
    k.keep(legalMoveCount);
    k.keep(setupPieceType);
    keepMenuMarks(k);
}

// A name looked up and not found is a fault of the test or of the program: it fails the test.
class NoMissingComponents : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        std::vector<std::string>& missing = missingComponents();
        std::string names;
        for (const std::string& n : missing) names += " " + n;
        EXPECT_TRUE(missing.empty()) << "components looked up that do not exist:" << names;
        missing.clear();
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new NoMissingComponents);
    installStateGuard(keepProgramState);
    return RUN_ALL_TESTS();
}
