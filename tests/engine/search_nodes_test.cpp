// The alpha-beta nodes called directly and through think: transposition probes by entry type,
// the end-of-node store, the root's display lines, the repetition rule and the line of a win
// that takes the last piece.
#include "search_fixture.h"
#include "engine/learning.h"
#include "engine/ordering.h"
#include "engine/pv.h"
#include "engine/searchstate.h"

namespace {

// Records every root-move line as it is written.
class LineLog : public ScriptedHost {
public:
    std::vector<std::pair<int, std::string>> writes;
    void setRootMoveLine(int index, const std::string& text) override {
        writes.emplace_back(index, text);
        ScriptedHost::setRootMoveLine(index, text);
    }
};

class SearchNodesTest : public SearchTest {
protected:
    // Sets up the search state of a think for the position, then leaves it ready for a node
    // called at any ply with nominal depth `depth` and empty tables.
    Side enterSearch(const char* fen, int depth) {
        const Side side = place(fen);
        think(side, depthInputs(1));
        freshNode(depth);
        return side;
    }
    static void freshNode(int depth) {
        clearHashTable();
        resetKillerMoves();
        resetAlphaMoves();
        for (auto& c : capturePlies) c = 0;
        pvOrdering = 0;
        searchDepth = depth;
        stopSearch = discardSearch = 0;
    }
    static std::string lineText() {
        std::string text;
        for (int k = 1; k < pvSize && pv[1][k].from != 0; ++k)
            text += (k > 1 ? " " : "") + std::to_string(pv[1][k].from) + (pv[1][k].captureCount ? "x" : "-") +
                    std::to_string(pv[1][k].to);
        return text;
    }
};

// A middle game of twelve pieces: no endgame table, no sure king win, pruning allowed.
const char* const middle = "W:W31,32,33,34,37,38:B13,14,17,18,19,24";

struct ProbeCase {
    bool maxNode;      // searchMax at ply 5, else searchMin at ply 4
    int type;          // entry type for rootSide = sideToMove = White (L = 0)
    int score;         // entry score
    int alpha, beta;
    bool returns;      // the node ends with `result` without searching
    int result;
};

TEST_F(SearchNodesTest, TranspositionEntryTypesDecideOrNarrowTheNode) {
    const ProbeCase cases[] = {
        // searchMax: its own kinds as stored, the other root side's searchMin kinds negated.
        {true, 1, 300, -32000, 32000, true, 300},
        {true, 100, 31000, -32000, 32000, true, 31000},
        {true, 52, 300, -32000, 32000, true, -300},
        {true, 151, -31000, -32000, 32000, true, 31000},
        {true, 3, 500, -32000, 400, true, 500},
        {true, 54, -500, -32000, 400, true, 500},
        {true, 5, -500, -400, 32000, true, -500},
        {true, 56, 500, -400, 32000, true, -500},
        // Bounds that do not decide, and kinds whose mover has the other colour: searched.
        {true, 3, 123, -32000, 400, false, 0},
        {true, 5, 123, -400, 32000, false, 0},
        {true, 51, 300, -32000, 32000, false, 0},
        {true, 2, 300, -32000, 32000, false, 0},
        // searchMin likewise.
        {false, 51, 300, -32000, 32000, true, 300},
        {false, 150, -31000, -32000, 32000, true, -31000},
        {false, 2, 300, -32000, 32000, true, -300},
        {false, 101, 31000, -32000, 32000, true, -31000},
        {false, 53, -500, -400, 32000, true, -500},
        {false, 4, 500, -400, 32000, true, -500},
        {false, 55, 500, -32000, 400, true, 500},
        {false, 6, -500, -32000, 400, true, 500},
        {false, 53, 123, -400, 32000, false, 0},
        {false, 1, 300, -32000, 32000, false, 0},
        {false, 52, 300, -32000, 32000, false, 0},
    };
    enterSearch(middle, 8);
    std::uint8_t squares[51];
    std::memcpy(squares, board, sizeof squares);
    auto node = [](bool maxNode, int alpha, int beta) {
        return maxNode ? searchMax(alpha, beta, 5) : searchMin(alpha, beta, 4);
    };
    for (const ProbeCase& c : cases) {
        const int ply = c.maxNode ? 5 : 4;
        freshNode(8);
        const int searched = node(c.maxNode, c.alpha, c.beta);
        freshNode(8);
        storeHashEntry(std::int16_t(c.score), ply, c.type, 0, 0);
        nodeCount = 0;
        const int v = node(c.maxNode, c.alpha, c.beta);
        if (c.returns) {
            EXPECT_EQ(v, c.result) << "type " << c.type << " score " << c.score;
            EXPECT_EQ(nodeCount, 1) << "type " << c.type;
        } else {
            EXPECT_GT(nodeCount, 1) << "type " << c.type;
            if (c.type != 3 && c.type != 5 && c.type != 53) {
                EXPECT_EQ(v, searched) << "type " << c.type;
            }
        }
        ASSERT_EQ(0, std::memcmp(squares, board, sizeof squares));
    }
}

TEST_F(SearchNodesTest, ABoundOutsideTheWindowStillReplacesIt) {
    // A lower bound far below alpha widens the window: the node finds the exact value and stores
    // it as exact; without the entry the same window fails low and stores an upper bound.
    enterSearch(middle, 8);
    const int exact = searchMax(-32000, 32000, 5);
    ASSERT_GT(exact, -20000);
    ASSERT_LT(exact, 20000);
    struct Case {
        bool entry;
        int storedType;
    } cases[] = {{false, 5}, {true, 1}};
    for (const Case& c : cases) {
        freshNode(8);
        if (c.entry) storeHashEntry(-20000, 5, 3, 0, 0);
        const int v = searchMax(exact + 100, 32000, 5);
        if (c.entry) {
            EXPECT_EQ(v, exact);
        } else {
            EXPECT_LE(v, exact + 100);
        }
        const HashEntry* e = probeHashEntry(5);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(int(e->type), c.storedType) << "entry " << c.entry;
    }
    // The same for searchMin with an upper bound above beta.
    freshNode(8);
    const int exactMin = searchMin(-32000, 32000, 4);
    freshNode(8);
    storeHashEntry(20000, 4, 53, 0, 0);
    EXPECT_EQ(searchMin(-32000, exactMin - 100, 4), exactMin);
    const HashEntry* e = probeHashEntry(4);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(int(e->type), 51);
}

TEST_F(SearchNodesTest, EndOfNodeStoreOnlyWhenThePlyIsBelowBeta) {
    // White is two men down: the node's value lies far below both betas, so no cut stores.
    const char* fen = "W:W31,32,33,37:B12,13,14,17,18,19";
    struct Case {
        int beta;
        bool stored;
    } cases[] = {{5, false}, {6, false}, {7, true}, {400, true}};
    enterSearch(fen, 8);
    for (const Case& c : cases) {
        freshNode(8);
        const int v = searchMax(-32000, c.beta, 6);
        ASSERT_LT(v, c.beta);
        EXPECT_EQ(probeHashEntry(6) != nullptr, c.stored) << "beta " << c.beta;
    }
}

TEST_F(SearchNodesTest, RootLinesMarkTheMoveBeingSearched) {
    LineLog log;
    setHost(&log);
    const Side side = place("W:W31,32,33,34,37,38:B13,14,17,18,19,24");
    lastScore = 77;
    think(side, depthInputs(2));
    ASSERT_FALSE(log.writes.empty());
    const int n = generateLegalMoves(side);
    ASSERT_GT(n, 2);
    // The first write of the first iteration: line 0 with lastScore halved toward zero, marked.
    EXPECT_EQ(log.writes[0].first, 0);
    EXPECT_NE(log.writes[0].second.find(" :    38 ?<---"), std::string::npos) << log.writes[0].second;
    // Every searched move's line is then written unmarked, and the next move's mark shows that
    // value.
    int followed = 0;
    for (std::size_t w = 1; w + 1 < log.writes.size(); ++w) {
        const auto& [index, text] = log.writes[w];
        const auto& next = log.writes[w + 1];
        if (text.find("?<---") != std::string::npos || next.first != index + 1) continue;
        const std::string value = text.substr(text.find(" : ") + 3);
        EXPECT_EQ(next.second.substr(next.second.find(" : ") + 3), value + " ?<---");
        ++followed;
    }
    EXPECT_GE(followed, n - 1);
    // At the end one unmarked line per root move.
    ASSERT_EQ(int(log.rootLines.size()), n);
    for (const auto& line : log.rootLines) EXPECT_EQ(line.find("?<---"), std::string::npos) << line;
    setHost(&fake);
}

TEST_F(SearchNodesTest, ARootMoveThatRepeatsThePositionScoresZero) {
    // White is two men up; 31-27 equals the move of record entry moveNumber - 3.
    struct Case {
        int moveNumber;
        RecordedMove back4;  // entry moveNumber - 4, to be equal to entry moveNumber
        bool zero;
    } cases[] = {
        {8, {10, 15}, true},
        {8, {11, 16}, false},  // entries 8 and 4 differ
        {5, {10, 15}, false},  // too early in the game
    };
    for (const Case& c : cases) {
        const int m = c.moveNumber;
        fake.record.assign(m + 1, RecordedMove{});
        fake.record[m] = {10, 15};
        fake.record[m - 4] = c.back4;
        fake.record[m - 1] = {40, 35};
        fake.record[m - 5] = {40, 35};
        fake.record[m - 3] = {31, 27};
        const Side side = place("W:W31,32,33,34,35,36:B1,2,3,4");
        moveNumber = std::uint8_t(m);
        think(side, depthInputs(3));
        bool seen = false;
        for (const auto& line : fake.rootLines)
            if (line.rfind("31-27", 0) == 0) {
                seen = true;
                EXPECT_EQ(line == "31-27 :     0", c.zero) << line << " at ply " << m;
            }
        EXPECT_TRUE(seen);
    }
}

TEST_F(SearchNodesTest, TheLineOfAWinEndsWithTheMoveThatTakesTheLastPiece) {
    // Both nodes add the capture of the last piece to their line, so the root line shows it.
    struct Case {
        const char* fen;
        int depth;
        int score;
        const char* line;
    } cases[] = {
        {"W:W33,39,45,50:B19", 3, 32000 - 3, "33-29 19-23 29x18"},
        {"W:W29:B12,13,14,19,8", 3, 2 - 32000, "29-23 19x28"},
    };
    for (const Case& c : cases) {
        const Side side = place(c.fen);
        think(side, depthInputs(c.depth));
        EXPECT_EQ(lastScore, c.score) << c.fen;
        EXPECT_EQ(lineText(), c.line) << c.fen;
    }
}

TEST_F(SearchNodesTest, ALearntScoreWrittenIntoTheTableIsSeenByTheNextThink) {
    // The search probes the learning table only while it holds a score; a think recounts that,
    // so an entry written straight into the table is used, and once cleared no longer is.
    const char* const child = "B:W27,32,33,34,37,38:B13,14,17,18,19,24";  // after 31-27
    place(child);
    computeHashKeys();
    LearnEntry& slot = learnTable[learnIndexKey % learnEntryCount];  // Black to move
    const LearnEntry before = slot;
    slot = LearnEntry{hashKeys[1], -5000, 0};  // Black's view: White's 31-27 wins 5000
    for (const bool learnt : {true, false}) {
        if (!learnt) slot = before;
        const Side side = place(middle);
        clearHashTable();
        think(side, depthInputs(4));
        EXPECT_EQ(learningInUse, learnt);
        if (learnt) {
            EXPECT_EQ(lastScore, 5000);
            EXPECT_EQ(moveText(bestRootMove), "31-27");
        } else {
            EXPECT_LT(lastScore, 1000);
        }
    }
}

}  // namespace
