// The driver: time allotment, single and missing moves, stop and discard requests, the opening
// lines, the deferred table resize and the working state left as it was found.
#include <chrono>
#include <fstream>

#include "search_fixture.h"
#include "engine/openings.h"
#include "engine/positional_sums.h"
#include "engine/pv.h"
#include "engine/searchstate.h"

namespace {

struct AllotmentCase {
    int levelTime, periodTime, clock, moveNumber;
    bool analysis, infinite;
    int allotment, hardLimit, clockLimit;
};

TEST(MoveAllotment, IntegerArithmeticOfTheBudget) {
    const AllotmentCase cases[] = {
        // (t - u) / (100 - m) * 9 / 10, capped at t / 10.
        {600, 1000, 0, 0, false, false, 5, 25, 1000},
        {600, 1000, 300, 40, false, false, 4, 20, 1000},
        // t / 150 raises a small allotment while the period leaves room for it.
        {3000, 4000, 2900, 90, false, false, 20, 100, 4000},
        {3000, 2000, 2900, 90, false, false, 9, 45, 2000},
        // Beyond ply 100 half the budget comes back every 50 plies.
        {600, 1000, 500, 120, false, false, 11, 55, 121 * 1000 / 100},
        // Levels below 10 seconds get 0; a depth level too.
        {6, 1000, 0, 0, false, false, 0, 0, 1000},
        {2, 1000, 0, 0, false, false, 0, 0, 1000},
        // The game analysis spreads t over 50.
        {600, 1000, 0, 30, true, false, 12, 60, 1000},
        // No limit.
        {32000, 1000, 0, 0, false, false, 3200000, 3200000, 1000},
        {600, 1000, 0, 0, false, true, 3200000, 3200000, 1000},
        // A clock past the budget still gets a second, except at exactly 50.
        {100, 1000, 200, 10, false, false, 1, 5, 1000},
        {50, 1000, 200, 10, false, false, 0, 0, 1000},
    };
    for (const auto& c : cases) {
        const MoveAllotment a = computeMoveAllotment(c.levelTime, c.periodTime, c.clock, c.moveNumber, c.analysis,
                                                     c.infinite);
        EXPECT_EQ(a.allotment, c.allotment) << c.levelTime << " " << c.clock << " " << c.moveNumber;
        EXPECT_EQ(a.hardLimit, c.hardLimit) << c.levelTime << " " << c.clock << " " << c.moveNumber;
        EXPECT_EQ(a.clockLimit, c.clockLimit) << c.levelTime << " " << c.clock << " " << c.moveNumber;
    }
}

class ThinkTest : public SearchTest {};

TEST_F(ThinkTest, NoPieceOrNoMoveAndSingleMove) {
    place("W:W32:B5");
    EXPECT_EQ(think(White, depthInputs(4)).outcome, ThinkOutcome::Chosen);
    clearBoard();
    board[31] = WhiteMan;
    countPieces();
    EXPECT_EQ(think(White, depthInputs(4)).outcome, ThinkOutcome::NoMove);
    // White man on 46 blocked by black men: no legal move.
    place("W:W46:B41,37");
    EXPECT_EQ(think(White, depthInputs(4)).outcome, ThinkOutcome::NoMove);

    // One legal move (a forced capture): not searched, lastScore untouched.
    place("W:W33:B28,5");
    lastScore = 77;
    ThinkResult r = think(White, depthInputs(4));
    EXPECT_EQ(r.outcome, ThinkOutcome::SingleMove);
    EXPECT_EQ(moveText(r.move), "33x22");
    EXPECT_EQ(r.index, 0);
    EXPECT_EQ(lastScore, 77);
    EXPECT_EQ(nodeCount, 0);

    // During a game analysis it is marked 32001, except at the analysis's first position.
    ThinkInputs in = depthInputs(4);
    in.gameAnalysisMode = 1;
    in.basePly = 7;
    moveNumber = 3;
    place("W:W33:B28,5");
    EXPECT_EQ(think(White, in).outcome, ThinkOutcome::SingleMove);
    EXPECT_EQ(lastScore, 32001);
    moveNumber = 7;
    place("W:W33:B28,5");
    EXPECT_EQ(think(White, in).outcome, ThinkOutcome::Chosen);
    EXPECT_GT(nodeCount, 0);
}

// Everything a search may touch is back as it was, however it ended.
void expectRootState(const std::uint8_t (&squares)[51], Side side, int captureCount) {
    for (int s = 0; s < 51; ++s) ASSERT_EQ(board[s], squares[s]) << "square " << s;
    const std::uint8_t counts[5] = {pieceCount[0], pieceCount[1], pieceCount[2], pieceCount[3], pieceCount[4]};
    const std::uint32_t keys[2] = {hashKeys[0], hashKeys[1]};
    const int pos = positionalSum, tempo = tempoSum, material = materialBalance;
    std::uint8_t zones[12];
    std::memcpy(zones, zoneCounts, sizeof zones);
    countPieces();
    computeHashKeys();
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(counts[c], pieceCount[c]);
    EXPECT_EQ(keys[0], hashKeys[0]);
    EXPECT_EQ(keys[1], hashKeys[1]);
    EXPECT_EQ(pos, initPieceSquareSum(side));
    EXPECT_EQ(tempo, initTempoSum(side));
    countZones(side);
    EXPECT_EQ(0, std::memcmp(zones, zoneCounts, sizeof zones));
    EXPECT_EQ(material, 0);
    EXPECT_EQ(maxCaptureCount, captureCount);
}

TEST_F(ThinkTest, WorkingStateIsRestoredAfterFullAndStoppedSearches) {
    // The three-move openings beside the project, as the tools find them.
    std::ifstream in(TEST_SOURCE_DIR "/../shared/data/openings-3move.fen");
    std::vector<std::string> fens;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) fens.push_back(line);
    fens.push_back("W:W27,28,32,33,37,38,K44:B12,13,17,18,19,K49");  // kings and a pending capture
    fens.push_back("B:W21,22,31,32,33:B16,17,26,27");
    ASSERT_GT(fens.size(), 20u);
    for (std::size_t i = 0; i < fens.size(); i += 9) {
        const Side side = place(fens[i].c_str());
        std::uint8_t squares[51];
        std::memcpy(squares, board, sizeof squares);
        generateLegalMoves(side);
        const int captureCount = maxCaptureCount;
        // Every third search is stopped from inside, half of those with the result thrown away.
        fake.onPump = nullptr;
        if (i % 27 == 9) fake.onPump = [] { stopSearch = 1; };
        if (i % 27 == 18) fake.onPump = [] { stopSearch = discardSearch = 1; };
        discardSearch = 0;
        const ThinkResult r = think(side, depthInputs(6));
        expectRootState(squares, side, captureCount);
        if (r.playable()) {
            ASSERT_GE(r.index, 0);
            EXPECT_EQ(moveText(moveLists[1][r.index]), moveText(r.move)) << fens[i];
        }
    }
}

TEST_F(ThinkTest, StopReturnsAtOnceAndDiscardPlaysNothing) {
#ifdef __SANITIZE_ADDRESS__
    const long allowedMs = 250;
#else
    const long allowedMs = 25;
#endif
    // A middle game searched without limit: the stop request comes after 50 ms.
    const char* fen = "W:W27,28,30,32,33,34,35,37,38,39,40,42,43,44,45,48:B6,7,8,9,11,12,13,14,15,16,17,18,19,20,23,24";
    using clock = std::chrono::steady_clock;
    for (const bool discard : {false, true}) {
        place(fen);
        lastScore = 123;
        discardSearch = 0;
        const clock::time_point start = clock::now();
        fake.onPump = [&] {
            if (clock::now() - start > std::chrono::milliseconds(50)) {
                stopSearch = 1;
                discardSearch = discard;
            }
        };
        const ThinkResult r = think(White, depthInputs(0));
        const long late =
            long(std::chrono::duration_cast<std::chrono::milliseconds>(clock::now() - start).count()) - 50;
        EXPECT_LT(late, allowedMs) << "think went on " << late << " ms after the stop request";
        if (discard) {
            EXPECT_EQ(r.outcome, ThinkOutcome::Discarded);
            EXPECT_EQ(lastScore, 0);
        } else {
            EXPECT_EQ(r.outcome, ThinkOutcome::Chosen);
            EXPECT_GE(r.index, 0);
        }
    }
}

TEST_F(ThinkTest, DiscardWinsOverTheTimeTestAfterAnIteration) {
    // The allotment is spent and the stop arrives in the pump after an iteration: nothing is played.
    place("W:W31-50:B1-20");
    ThinkInputs in;
    in.levelTime = 6;  // allotment 0
    in.periodTime = 100000;
    // The clock jumps past the allotment, and at the next pump the stop and discard requests come.
    fake.onPump = [this] {
        if (searchDepth < 6) return;
        if (fake.clock == 0)
            fake.clock = 1000;
        else
            stopSearch = discardSearch = 1;
    };
    const ThinkResult r = think(White, in);
    EXPECT_EQ(r.outcome, ThinkOutcome::Discarded);
}

TEST_F(ThinkTest, LevelTwoStopsAfterDepthThree) {
    place("W:W31-50:B1-20");
    ThinkInputs in;
    in.levelTime = 2;
    in.periodTime = 100000;
    const ThinkResult r = think(White, in);
    EXPECT_EQ(r.outcome, ThinkOutcome::Chosen);
    EXPECT_EQ(searchDepth, 3);
}

TEST_F(ThinkTest, TimeAllotmentEndsTheThinkFromDepthSix) {
    place("W:W31-50:B1-20");
    ThinkInputs in;
    in.levelTime = 600;  // 5 s for the move, 25 s hard limit
    in.periodTime = 100000;
    fake.onPump = [this] { fake.clock = 10; };  // past the allotment, below the hard limit
    think(White, in);
    EXPECT_EQ(searchDepth, 6);
}

TEST_F(ThinkTest, PlaysAMoveTheOpeningLinesPropose) {
    fake.whiteLines = {"32-28 19-23 28x19 14x23", "33-28 18-23", "99-98"};
    fake.blackLines = {"32-28 17-22", "33-29 19-23"};
    ThinkInputs in = depthInputs(4);
    in.bookEnabled = 1;
    place("W:W31-50:B1-20");
    for (int k = 0; k < 20; ++k) {
        fake.seedRandom(k + 1);
        const ThinkResult r = think(White, in);
        ASSERT_TRUE(r.fromBook);
        EXPECT_TRUE(moveText(r.move) == "32-28" || moveText(r.move) == "33-28") << moveText(r.move);
        EXPECT_EQ(moveText(moveLists[1][r.index]), moveText(r.move));
    }
    // After 32-28 Black follows its own list; with no line left the search takes over.
    fake.record = {{}, {32, 28}};
    moveNumber = 1;
    place("B:W28,31,33-50:B1-20");
    ThinkResult r = think(Black, in);
    EXPECT_TRUE(r.fromBook);
    EXPECT_EQ(moveText(r.move), "17-22");
    fake.blackLines = {"34-29 17-22"};
    r = think(Black, in);
    EXPECT_FALSE(r.fromBook);
    // A set-up position at ply 0 with fewer men does not consult the lines.
    moveNumber = 0;
    fake.whiteLines = {"32-28 19-23"};
    place("W:W31-49:B1-20");
    EXPECT_FALSE(think(White, in).fromBook);
}

TEST_F(ThinkTest, TableResizeWaitsUntilTheSearchHasReturned) {
    const int before = hashUnits;
    const int wanted = before == 50 ? 100 : 50;
    place("W:W31-50:B1-20");
    bool asked = false;
    int unitsDuringSearch = -1;
    fake.onPump = [&] {
        if (!asked) {
            asked = true;
            EXPECT_TRUE(searchRunning());
            EXPECT_TRUE(requestHashTableSize(wanted, 3));
        }
        unitsDuringSearch = hashUnits;
    };
    think(White, depthInputs(7));
    EXPECT_TRUE(asked);
    EXPECT_EQ(unitsDuringSearch, before);
    EXPECT_FALSE(searchRunning());
    EXPECT_EQ(hashUnits, wanted);
    EXPECT_EQ(hashPlyOffset, 3);
    EXPECT_TRUE(requestHashTableSize(100, 2));  // no search: at once
    EXPECT_EQ(hashUnits, 100);
}

TEST_F(ThinkTest, TheChosenMoveSurvivesAHandlerThatRegeneratesTheRootList) {
    // Resigning inside the pump generates both sides' moves into list 1; the result still names
    // the move of the position thought about.
    const Side side = place("W:W27,28,30,32,33,34,35,37,38,39,40,42,43,44,45,48:B6,7,8,9,11,12,13,14,15,16,17,18,19,20,23,24");
    fake.onPump = [] {
        if (searchDepth >= 5) {
            generateLegalMoves(Black);
            stopSearch = 1;
        }
    };
    const ThinkResult r = think(side, depthInputs(0));
    ASSERT_EQ(r.outcome, ThinkOutcome::Chosen);
    place("W:W27,28,30,32,33,34,35,37,38,39,40,42,43,44,45,48:B6,7,8,9,11,12,13,14,15,16,17,18,19,20,23,24");
    const int n = generateLegalMoves(White);
    bool legal = false;
    for (int i = 0; i < n; ++i) legal |= moveText(moveLists[1][i]) == moveText(r.move);
    EXPECT_TRUE(legal) << moveText(r.move);
}

}  // namespace
