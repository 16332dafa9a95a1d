#pragma once
// Every test starts from the state the one before it started from: a listener, registered once in
// each test binary's main, saves the globals when a test starts and puts them back when it ends,
// whether the test passed or stopped at a failed assertion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/board.h"
#include "engine/egdb.h"
#include "engine/enginefiles.h"
#include "engine/eval_view.h"
#include "engine/evaluation.h"
#include "engine/hashtable.h"
#include "engine/learning.h"
#include "engine/makemove.h"
#include "engine/movegen.h"
#include "engine/openings.h"
#include "engine/ordering.h"
#include "engine/parameter_tables.h"
#include "engine/piecemoves.h"
#include "engine/positional_sums.h"
#include "engine/pv.h"
#include "engine/search.h"
#include "engine/searchstate.h"
#include "engine/think.h"

// Values to put back, in the order they were kept.
class StateKeeper {
public:
    template <class T>
    void keep(T& var) {
        if constexpr (std::is_trivially_copyable_v<T>) {
            auto bytes = std::make_shared<std::vector<unsigned char>>(sizeof(T));
            std::memcpy(bytes->data(), &var, sizeof(T));
            restorers.push_back([&var, bytes] { std::memcpy(static_cast<void*>(&var), bytes->data(), sizeof(T)); });
        } else {
            restorers.push_back([&var, copy = var] { var = copy; });
        }
    }
    template <class T>
    void keepArray(T* first, std::size_t count) {
        auto copy = std::make_shared<std::vector<T>>(first, first + count);
        restorers.push_back([first, copy] { std::copy(copy->begin(), copy->end(), first); });
    }
    void keepWith(std::function<void()> restore) { restorers.push_back(std::move(restore)); }
    void restore() {
        for (auto& r : restorers) r();
        restorers.clear();
    }

private:
    std::vector<std::function<void()>> restorers;
};

// The transposition table: a test may free it or change its size (which refills key table 0), so
// the block of the kept size is made again and its entries copied back, before the keys.
inline void keepHashTable(StateKeeper& k) {
    const HashEntry* const table = hashTable;
    const std::uint64_t entries = hashEntryCount;
    auto contents = std::make_shared<std::vector<HashEntry>>(table ? table : nullptr, table ? table + entries : nullptr);
    k.keepWith([table, entries, contents] {
        if (hashTable != table || hashEntryCount != entries) {
            if (!table) freeEngineTables();
            else setHashTableSize(int(entries / hashUnitEntries));
        }
        if (hashTable) std::copy(contents->begin(), contents->end(), hashTable);
    });
    k.keep(hashUnits);
    k.keep(hashKeyTables);
    k.keep(hashKeys);
}

inline void keepEngineState(StateKeeper& k) {
    keepHashTable(k);
    k.keep(board);
    k.keep(pieceCount);
    k.keep(sideToMove);
    k.keep(moveNumber);
    k.keep(rootSide);
    k.keep(endgameLoaded);
    for (int t = 0; t < endgameTableCount; ++t) {
        const auto table = EndgameTable(t);
        k.keepWith([table, was = endgameTableAvailable(table)] { setEndgameTableAvailable(table, was); });
    }
    k.keep(engineFolder);
    k.keep(evalview::patternSets);
    k.keep(kingValue);
    k.keep(learnTable);
    k.keep(learnKeyTable);
    k.keep(learnIndexKey);
    k.keep(positionalSum);
    k.keep(tempoSum);
    k.keep(zoneCounts);
    k.keep(materialBalance);
    k.keep(promotionExtension);
    k.keep(madeMoveTo);
    k.keep(moveCounts);
    k.keep(currentPly);
    k.keep(maxCaptureCount);
    k.keep(capturePath);
    k.keep(captureFrom);
    k.keep(opponentMan);
    k.keep(opponentKing);
    k.keep(moveListOverflow);
    k.keep(bookMoveCount);
    k.keep(bookFrom);
    k.keep(bookTo);
    k.keep(killerMoves);
    k.keep(alphaMoves);
    k.keep(pvOrdering);
    k.keep(hashMove);
    k.keep(rootMoveFrom);
    k.keep(rootMoveTo);
    k.keep(rootMoveScores);
    k.keep(manSquareTables);
    k.keep(tempoWeights);
    k.keep(phaseThresholds);
    k.keep(variant1WhiteSquares);
    k.keep(variant1BlackSquares);
    k.keep(variant2WhiteSquares);
    k.keep(variant2BlackSquares);
    k.keep(parameterImage);
    k.keep(landingPath);
    k.keep(capturePathJumped);
    k.keep(capturePathLanding);
    k.keep(capturePathCount);
    k.keep(pieceMoveCount);
    k.keep(manSquareTable);
    k.keep(kingSquareTable);
    k.keep(pv);
    k.keep(nodeCount);
    k.keep(nodeTick);
    k.keep(quietPlies);
    k.keep(stopSearch);
    k.keep(discardSearch);
    k.keep(hashPlyOffset);
    k.keep(rootOpponent);
    k.keep(rootPieceCodes);
    k.keep(rootEval);
    k.keep(rootMovePiece);
    k.keep(advancedManMove);
    k.keep(advancedManMoveMin);
    k.keep(bestRootIndex);
    k.keep(iterationBestIndex);
    k.keep(bestRootMove);
    k.keep(iterationBestMove);
    k.keep(searchDepth);
    k.keep(rootReduction);
    k.keep(capturePlies);
    k.keep(thinkInputs);
    k.keep(clockBase);
    k.keep(clockAtStart);
    k.keep(clockNow);
    k.keep(moveAllotment);
    k.keep(moveHardLimit);
    k.keep(clockLimit);
    k.keep(gamePhase);
    k.keep(formationFlags);
    k.keep(aspirationFails);
    k.keep(lastScore);
    k.keep(playedMoveScore);
}

// The listener: `keepAll` names what the binary keeps (the engine's state at least).
class StateGuard : public ::testing::EmptyTestEventListener {
public:
    explicit StateGuard(std::function<void(StateKeeper&)> keepAll) : keepAll(std::move(keepAll)) {}
    void OnTestStart(const ::testing::TestInfo&) override { keepAll(kept); }
    void OnTestEnd(const ::testing::TestInfo&) override { kept.restore(); }
    // Takes what stands now as the state later tests start from (a one-time set-up made inside a
    // test, such as starting the program, is kept rather than undone).
    void keepCurrentAsStart() {
        kept = StateKeeper();
        keepAll(kept);
    }

private:
    std::function<void(StateKeeper&)> keepAll;
    StateKeeper kept;
};

// The binary's guard, installed by its main (nullptr before).
inline StateGuard*& installedStateGuard() {
    static StateGuard* guard = nullptr;
    return guard;
}

// Registers the guard as the last listener (so that it puts the state back before the results
// are printed) and remembers it.
inline void installStateGuard(std::function<void(StateKeeper&)> keepAll) {
    auto* guard = new StateGuard(std::move(keepAll));  // owned by GoogleTest's listener list
    ::testing::UnitTest::GetInstance()->listeners().Append(guard);
    installedStateGuard() = guard;
}
