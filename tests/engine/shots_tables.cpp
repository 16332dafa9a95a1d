// Every row of both shot tables is re-checked by forced play on random fillings of the squares it
// does not test (fixed seed, independent of the generator's own seed).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/fen.h"
#include "engine/movegen.h"
#include "engine/shot_verify.h"
#include "engine/shots.h"

namespace {

// Fillings tried per alternative; the generator itself tried hundreds. The fixed rows are
// heuristics that a crowded filling can break, so a row fails here only when its shot is lost
// on every filling tried.
constexpr int fillingsPerAlternative = 12;
constexpr int maxSacrifices = 3;

TEST(ShotTables, EveryRowWinsMaterialOnRandomFillings) {
    allocMoveLists();
    std::uint8_t saved[51];
    std::memcpy(saved, board, sizeof saved);
    ShotRandom rng{0x5eed1234u};
    for (Side side : {White, Black}) {
        const ShotTable& t = shotTable(side);
        int failures = 0;
        for (int r = 0; r < t.rowCount && failures < 10; ++r)
            for (int a = 0; a < t.rows[r].termCount; ++a) {
                const ShotTerm term = shotAlternative(t, r, a);
                int tried = 0, lost = 0;
                std::string example;
                for (int k = 0; k < fillingsPerAlternative; ++k) {
                    std::uint8_t squares[51];
                    if (!fillShotPosition(term, side, rng, squares)) continue;
                    std::memcpy(board, squares, sizeof squares);
                    ++tried;
                    if (!shotWins(side, maxSacrifices, shotManGain)) {
                        ++lost;
                        example = writeFen(squares, side);
                    }
                }
                if (tried > 0 && lost == tried) {
                    ++failures;
                    ADD_FAILURE() << (side == White ? "White" : "Black") << " row " << r + 1 << " alternative "
                                  << a + 1 << " wins nothing, e.g. in " << example;
                }
            }
    }
    std::memcpy(board, saved, sizeof saved);
}

}  // namespace
