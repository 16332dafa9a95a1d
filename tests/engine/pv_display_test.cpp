// The principal-variation table and the search information lines.
#include "search_fixture.h"
#include "engine/pv.h"
#include "engine/searchstate.h"

namespace {

Move mv(int from, int to, int captured = 0) {
    Move m{};
    m.from = std::uint8_t(from);
    m.to = std::uint8_t(to);
    if (captured) m.captured[m.captureCount++] = std::uint8_t(captured);
    return m;
}

TEST(PrincipalVariation, ALineIsTheMoveFollowedByTheChildsLine) {
    clearPv();
    updatePv(mv(19, 23), 4);  // the child at ply 5 left an empty row
    EXPECT_EQ(pv[4][4].from, 19);
    EXPECT_EQ(pv[4][5].from, 0);
    updatePv(mv(28, 19, 23), 3);
    EXPECT_EQ(pv[3][3].to, 19);
    EXPECT_EQ(pv[3][3].captureCount, 1);
    EXPECT_EQ(pv[3][4].from, 19);
    EXPECT_EQ(pv[3][5].from, 0);
    EXPECT_EQ(pv[4][4].from, 0);  // the child's row is ended
    updatePv(mv(32, 28), 34);    // the last row: nothing written past the table
    EXPECT_EQ(pv[34][34].from, 32);
}

TEST(SearchInformation, LinesAsTheListShowsThem) {
    clearPv();
    const Move line[] = {mv(32, 28), mv(19, 23), mv(28, 19, 23), mv(14, 23, 19), mv(37, 32)};
    for (int k = 0; k < 5; ++k) pv[1][k + 1] = line[k];
    searchDepth = 7;
    nodeCount = 123456;
    moveNumber = 4;
    EXPECT_EQ(searchInfoLines(201, true, 0),
              (std::vector<std::string>{"Profondeur :     7", "Noeuds :   123456", "Temps :      0 s",
                                        "Noeuds/s : //", "Score :   100", "Coups :   3", "32 - 28 , 19 - 23",
                                        "28 x 19 , 14 x 23", "37 - 32"}));
    const auto timed = searchInfoLines(-3, true, 4);
    EXPECT_EQ(timed[3], "Noeuds/s :    30864");
    EXPECT_EQ(timed[4], "Score :    -1");
    // Without a limit the time and speed lines are left out.
    const auto untimed = searchInfoLines(-3, false, 4);
    EXPECT_EQ(untimed.size(), 7u);
    EXPECT_EQ(untimed[2], "Score :    -1");
    // At most 16 lines of moves.
    for (int k = 1; k < pvSize; ++k) pv[1][k] = mv(32, 28);
    EXPECT_EQ(searchInfoLines(0, false, 0).size(), 4u + 16u);
}

class ShowSearchInfoTest : public SearchTest {};

TEST_F(ShowSearchInfoTest, WritesTheListAndTheClockUnlessThinkingWithoutLimit) {
    int clockShown = -1;
    struct ClockHost : ScriptedHost {
        int* shown;
        void showThinkingClock(int s) override { *shown = s; }
    } h;
    h.shown = &clockShown;
    setHost(&h);
    clearPv();
    thinkInputs = ThinkInputs{};
    clockAtStart = 30;
    clockBase = -30;  // the thinking side's clock stood at 30 when the monotonic clock was 0
    h.clock = 2.5;
    showSearchInfo(50);
    EXPECT_EQ(clockShown, 32);
    EXPECT_EQ(h.infoLines[2], "Temps :      2 s");
    thinkInputs.infiniteThink = 1;
    clockShown = -1;
    showSearchInfo(50);
    EXPECT_EQ(clockShown, -1);
    EXPECT_EQ(h.infoLines.size(), 4u);
    thinkInputs = ThinkInputs{};
}

}  // namespace
