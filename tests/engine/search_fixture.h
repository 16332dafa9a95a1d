/*
 * Lets a test drive the engine with no user interface, with ScriptedHost answering its calls from
 * plain fields and keeping the lines it writes. SearchTest loads tables and parameters once, then
 * before each test installs the host and resets shared engine globals. A test usually calls place,
 * passes the returned side to think with depthInputs, and reads the globals or the host's lines.
 */
#pragma once
// A scripted host and the engine set-up shared by the search, driver and ordering tests.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/egdb.h"
#include "engine/enginefiles.h"
#include "engine/fen.h"
#include "engine/hashtable.h"
#include "engine/host.h"
#include "engine/makemove.h"
#include "engine/movegen.h"
#include "engine/parameter_tables.h"
#include "engine/search.h"
#include "engine/think.h"

class ScriptedHost : public EngineHost {
public:
    std::vector<std::string> rootLines, infoLines;
    std::vector<std::string> whiteLines, blackLines;
    std::vector<RecordedMove> record;  // entry k = ply k
    std::function<void()> onPump;
    int pumps = 0;
    double clock = 0;         // seconds, advanced by the test or by each pump
    double secondsPerPump = 0;

    // The clock moves before the callback runs: with secondsPerPump 0.5, the third onPump sees
    // pumps 3 and clock 1.5.
    void pumpMessages() override {
        ++pumps;
        clock += secondsPerPump;
        if (onPump) onPump();
    }
    double elapsedSeconds() override { return clock; }
    void clearRootMoveLines() override { rootLines.clear(); }
    // An index past the end appends, so index 5 on a two-line list lands at position 2.
    void setRootMoveLine(int index, const std::string& text) override {
        if (index < int(rootLines.size()))
            rootLines[index] = text;
        else
            rootLines.push_back(text);
    }
    void clearInfoLines() override { infoLines.clear(); }
    void addInfoLine(const std::string& text) override { infoLines.push_back(text); }
    int openingLineCount(Side side) override { return int((side == White ? whiteLines : blackLines).size()); }
    // The index is unchecked and must stay below openingLineCount for the same side.
    std::string openingLine(Side side, int index) override { return (side == White ? whiteLines : blackLines)[index]; }
    RecordedMove recordedMove(int ply) override {
        return ply >= 0 && ply < int(record.size()) ? record[ply] : RecordedMove{};
    }
};

class SearchTest : public ::testing::Test {
protected:
    ScriptedHost fake;

    // GoogleTest runs this for every suite derived from the fixture, so the static flag keeps the
    // tables from being allocated again.
    static void SetUpTestSuite() {
        static bool ready = false;
        if (ready) return;
        ready = true;
        engineFolder = PROGRAM_DIR;
        allocEngineTables();
        allocMoveLists();
        loadParameters(parameterFolder(PROGRAM_DIR) / "defaut_dam.par");
    }
    void SetUp() override {
        setHost(&fake);
        clearHashTable();
        stopSearch = discardSearch = 0;
        moveNumber = 0;
        lastScore = 0;
        formationFlags[0] = formationFlags[1] = 0;
        setEndgameTablesAvailable(false);
        endgameLoaded = true;  // no table reading unless a test asks for it
    }
    // The host is a member that dies with the test, so the engine must drop its pointer first.
    void TearDown() override { setHost(nullptr); }

    static Side place(const char* fen) {
        const auto side = readFen(fen);
        EXPECT_TRUE(side) << fen;
        sideToMove = side.value_or(White);
        return sideToMove;
    }
    static ThinkInputs depthInputs(int depth) {
        ThinkInputs in;
        in.levelTime = 32000;
        in.periodTime = 1000000;
        in.fixedDepth = depth;
        return in;
    }
    static std::string moveText(const Move& m) {
        return std::to_string(m.from) + (m.captureCount ? "x" : "-") + std::to_string(m.to);
    }
};
