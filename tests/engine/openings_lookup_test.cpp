// Reading opening lines and matching them against the game, and the shipped lines replayed
// through the move generator.
#include <fstream>

#include "search_fixture.h"
#include "engine/openings.h"

namespace {

std::vector<std::pair<int, int>> readMoves(const std::string& text) {
    std::vector<std::pair<int, int>> moves;
    readOpeningLine(text, [&](int, const OpeningLineMove& m) {
        moves.emplace_back(m.from, m.to);
        return true;
    });
    return moves;
}

TEST(OpeningLineText, FieldsAsTypedAndAsTheEditorWritesThem) {
    using V = std::vector<std::pair<int, int>>;
    const struct {
        std::string text;
        V moves;
    } cases[] = {
        {"32-28 19-23 28x19 14x23", V{{32, 28}, {19, 23}, {28, 19}, {14, 23}}},
        {"32-28 19-23 ", V{{32, 28}, {19, 23}}},             // the editor's trailing blank
        {" 5-10", V{{5, 10}}},                                 // one digit with a leading blank
        {"5-10", V{{5, 10}}},                                  // ... or bare
        {"14- 5 ", V{{14, 5}}},                                // destination with a leading blank
        {"14-5", V{{14, 5}}},                                  // one-digit destination at the end
        {"32-28 14-5", V{{32, 28}, {14, 5}}},
        {" 9-14 32-28 ", V{{9, 14}, {32, 28}}},
        {"05-10", V{{5, 10}}},
        // Broken text: never past the end, squares of 0 where no digit stands.
        {"32-2", V{{32, 2}}},
        {"32-", V{{32, 0}}},
        {"32", V{{32, 0}}},
        {"3", V{{3, 0}}},
        {"", V{}},
        {"ab-cd ef", V{{0, 0}, {0, 0}}},
        {"77-99", V{{77, 99}}},
    };
    for (const auto& c : cases) EXPECT_EQ(readMoves(c.text), c.moves) << '"' << c.text << '"';
}

class OpeningLookupTest : public SearchTest {
protected:
    std::vector<std::pair<int, int>> proposals() {
        lookupOpeningBook();
        std::vector<std::pair<int, int>> p;
        for (int i = 0; i < bookMoveCount; ++i) p.emplace_back(bookFrom[i], bookTo[i]);
        return p;
    }
};

TEST_F(OpeningLookupTest, ProposesTheNextMoveOfEveryMatchingLine) {
    using V = std::vector<std::pair<int, int>>;
    fake.whiteLines = {"32-28 19-23", "32-28 18-23", "33-28 18-23", "32-28 17-22", "99-28"};
    fake.blackLines = {"32-28 19-23 28x19", "32-28 17-22", "32-28 17-22", "33-29 19-23", "32-28"};
    sideToMove = White;
    moveNumber = 0;
    // Only the repeat of the proposal just before is dropped; a square above 50 is never proposed.
    EXPECT_EQ(proposals(), (V{{32, 28}, {33, 28}, {32, 28}}));
    sideToMove = Black;
    moveNumber = 1;
    fake.record = {{}, {32, 28}};
    EXPECT_EQ(proposals(), (V{{19, 23}, {17, 22}}));
    // A game that left every line, or went further than a line, finds nothing.
    fake.record = {{}, {34, 29}};
    EXPECT_TRUE(proposals().empty());
    sideToMove = White;
    moveNumber = 2;
    fake.record = {{}, {32, 28}, {19, 23}};
    fake.whiteLines = {"32-28 19-23", "32-28 18-23 28x19", "32-28 19-23 28x19 14x23"};
    EXPECT_EQ(proposals(), (V{{28, 19}}));
}

TEST_F(OpeningLookupTest, AtMostTwentyProposals) {
    for (int i = 0; i < 30; ++i) fake.whiteLines.push_back(std::to_string(31 + i % 20) + "-" + std::to_string(1 + i));
    sideToMove = White;
    moveNumber = 0;
    EXPECT_EQ(proposals().size(), 20u);
}

// Every shipped line is legal from the start position, six to twenty plies long.
TEST(ShippedOpeningLines, EveryMoveIsLegal) {
    allocMoveLists();
    for (const char* name : {"Ouvert_b.ouv", "Ouvert_n.ouv"}) {
        std::ifstream in(std::string(TEST_SOURCE_DIR) + "/data/openings/" + name);
        ASSERT_TRUE(in) << name;
        int lines = 0;
        for (std::string text; std::getline(in, text);) {
            if (text.empty()) continue;
            ++lines;
            ASSERT_TRUE(readFen("W:W31-50:B1-20"));
            Side side = White;
            int plies = 0;
            bool ok = true;
            readOpeningLine(text, [&](int k, const OpeningLineMove& m) {
                const int n = generateLegalMoves(side);
                int found = -1;
                for (int i = 0; i < n && found < 0; ++i)
                    if (moveLists[1][i].from == m.from && moveLists[1][i].to == m.to) found = i;
                if (found < 0) {
                    ADD_FAILURE() << name << ": move " << k << " (" << m.from << "-" << m.to << ") is not legal in: " << text;
                    return ok = false;
                }
                rootSide = side;
                currentPly = 1;
                makeMove(found);
                side = side == White ? Black : White;
                ++plies;
                return true;
            });
            if (!ok) continue;
            EXPECT_GE(plies, 6) << text;
            EXPECT_LE(plies, 20) << text;
        }
        EXPECT_GE(lines, 36) << name;
    }
}

}  // namespace
