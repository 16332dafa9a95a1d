// The shot tables as compiled in: the fixed rows at their places, Black's table the mirror of
// White's, and every generated row re-checked by forced play on random fillings of the squares it
// does not test (fixed seed, independent of the generator's own seeds).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "../../tools/shotembed/shot_text.h"
#include "../../tools/shotgen/sample_rows.h"
#include "engine/fen.h"
#include "engine/movegen.h"
#include "engine/shot_verify.h"
#include "engine/shots.h"

namespace {

// Places of the White table's rows that are handed down as they stand rather than generated.
// They are patterns of their own making, not pinned down against every filling (row 360 lacks
// "e 39", which its capture lands on), so they are exempt from the strict check below; they
// must still stand at their places with their conditions and values.
constexpr int fixedPlaces[] = {1,   2,   3,   4,   5,   49,  53,  90,  153, 165, 192, 199, 251,
                               304, 352, 360, 412, 473, 504, 545, 599, 600, 630, 698, 723, 765,
                               816, 817, 868, 919, 976, 994, 1047, 1134, 1137, 1289, 1304};

bool isFixed(int place) { return std::find(std::begin(fixedPlaces), std::end(fixedPlaces), place) != std::end(fixedPlaces); }

constexpr int fillingsPerAlternative = 12;
// A fixed row that loses on half its fillings still has to win on one of these.
constexpr int fillingsPerFixedAlternative = 24;
constexpr int maxSacrifices = 3;

shottext::Term toText(const ShotTerm& t) {
    shottext::Term out;
    const std::uint64_t f[6] = {t.white, t.black, t.empty, t.occupied, t.notWhite, t.notBlack};
    std::copy(f, f + 6, out.f);
    return out;
}

// A row's alternatives with every implied test written out, so that equal conditions compare equal.
std::vector<std::string> rowText(Side side, int place) {
    const ShotTable& t = shotTable(side);
    std::vector<std::string> out;
    for (int a = 0; a < t.rows[place - 1].termCount; ++a)
        out.push_back(shottext::formatCondition({shottext::closure(toText(shotAlternative(t, place - 1, a)))}));
    return out;
}

std::vector<std::string> conditionText(const std::string& condition, bool mirrored) {
    std::vector<std::string> out;
    for (auto a : shottext::parseCondition(shottext::tokenize(condition), 0, "test", 0))
        out.push_back(shottext::formatCondition({shottext::closure(mirrored ? shottext::mirror(a) : a)}));
    return out;
}

TEST(ShotTables, FixedRowsStandAtTheirPlaces) {
    ASSERT_EQ(std::size(sampleRows), std::size(fixedPlaces));
    for (size_t i = 0; i < std::size(sampleRows); ++i) {
        const SampleRow& s = sampleRows[i];
        EXPECT_EQ(s.place, fixedPlaces[i]);
        ASSERT_LE(s.place, shotTable(White).rowCount);
        EXPECT_EQ(shotTable(White).rows[s.place - 1].value, s.value) << "row " << s.place;
        EXPECT_EQ(rowText(White, s.place), conditionText(s.condition, false)) << "row " << s.place;
        EXPECT_EQ(shotTable(Black).rows[s.place - 1].value, s.value) << "Black row " << s.place;
        EXPECT_EQ(rowText(Black, s.place), conditionText(s.condition, true)) << "Black row " << s.place;
    }
    EXPECT_EQ(rowText(Black, 49), conditionText("W 19, 20; B 5, 10; e 14, 25; o 9", false));
}

TEST(ShotTables, BlackTableMirrorsWhite) {
    ASSERT_EQ(shotTable(White).rowCount, shotTable(Black).rowCount);
    EXPECT_GT(shotTable(White).rowCount, 1000);
    for (int place = 1; place <= shotTable(White).rowCount; ++place) {
        std::vector<std::string> mirrored;
        const ShotTable& w = shotTable(White);
        for (int a = 0; a < w.rows[place - 1].termCount; ++a)
            mirrored.push_back(shottext::formatCondition(
                {shottext::closure(shottext::mirror(toText(shotAlternative(w, place - 1, a))))}));
        EXPECT_EQ(rowText(Black, place), mirrored) << "row " << place;
        EXPECT_EQ(shotTable(Black).rows[place - 1].value, w.rows[place - 1].value) << "row " << place;
    }
}

// A random filling of an alternative: quiet for both sides where the alternative allows it, else
// with a capture threat for the side not to move, as positions of play often have.
bool fill(const ShotTerm& term, Side side, ShotRandom& rng, std::uint8_t (&squares)[51]) {
    return fillShotPosition(term, side, rng, squares) || fillShotPosition(term, side, rng, squares, true);
}

// Every generated row wins at least a man on nearly every filling tried: men at random around a
// shot taken from play defend it in ways play seldom does, so a rare loss is borne, but no more
// than one alternative in a hundred may lose on a quarter of its fillings, and the table as a
// whole wins on 97 % of them. A fixed row has to win one on at least one of its fillings.
TEST(ShotTables, EveryRowWinsMaterialOnRandomFillings) {
    allocMoveLists();
    ShotRandom rng{0x5eed1234u};
    for (Side side : {White, Black}) {
        const ShotTable& t = shotTable(side);
        int failures = 0, weak = 0, alternatives = 0;
        long tried = 0, lost = 0;
        std::string example;
        for (int r = 0; r < t.rowCount && failures < 10; ++r) {
            const bool fixed = isFixed(r + 1);
            for (int a = 0; a < t.rows[r].termCount; ++a) {
                const ShotTerm term = shotAlternative(t, r, a);
                int rowTried = 0, rowLost = 0;
                const int fillings = fixed ? fillingsPerFixedAlternative : fillingsPerAlternative;
                for (int k = 0; k < fillings; ++k) {
                    std::uint8_t squares[51];
                    if (!fill(term, side, rng, squares)) continue;
                    std::memcpy(board, squares, sizeof squares);
                    ++rowTried;
                    if (!shotWins(side, maxSacrifices, shotManGain)) {
                        ++rowLost;
                        example = writeFen(squares, side);
                    }
                }
                if (fixed) {
                    if (rowTried > 0 && rowLost == rowTried) {
                        ++failures;
                        ADD_FAILURE() << "fixed row " << r + 1 << " alternative " << a + 1 << " never wins, e.g. in "
                                      << example;
                    }
                    continue;
                }
                EXPECT_GT(rowTried, 0) << "row " << r + 1 << " has no filling";
                ++alternatives;
                tried += rowTried;
                lost += rowLost;
                if (4 * rowLost >= rowTried && rowTried > 0) {
                    ++weak;
                    if (rowLost == rowTried) {
                        ++failures;
                        ADD_FAILURE() << (side == White ? "White" : "Black") << " row " << r + 1 << " alternative "
                                      << a + 1 << " loses on all " << rowTried << " fillings, e.g. in " << example;
                    }
                }
            }
        }
        EXPECT_LE(100 * weak, alternatives) << weak << " of " << alternatives << " alternatives lose often";
        EXPECT_LE(100 * lost, 3 * tried) << lost << " of " << tried << " fillings lost, e.g. " << example;
    }
}

}  // namespace
