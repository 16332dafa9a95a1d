#pragma once
// Checking a shot by forced play, for the shot table generator and its tests (not used by the
// search). The side to move may play sacrifices (moves after which the opponent must capture)
// and captures; the opponent answers with its compelled captures under the majority rule.
#include <cstdint>

#include "engine/board.h"
#include "engine/movegen.h"
#include "engine/shots.h"

// Material values of the forced play: a man 1, a king 3 (so a promotion gains 2).
constexpr int shotManGain = 1;
constexpr int shotKingGain = 3;

// Best material change the side to move can force on `board` with at most `maxSacrifices`
// quiet moves of its own; 0 when nothing better than a quiet move exists. Uses the move lists
// of plies 1 .. 2 * maxSacrifices + 12 (call allocMoveLists first) and leaves `board` as it was.
int forcedShotGain(Side attacker, int maxSacrifices);

// Whether the side to move can force a gain of at least `target` (cheaper than the exact gain).
bool shotWins(Side attacker, int maxSacrifices, int target);

// The forced line behind forcedShotGain: the attacker's best choices and the defender's replies,
// up to `maxLength` moves written to `line`; returns its length. For the generator, which sorts
// shots into motifs by their line (`board` is left as it was).
int forcedShotLine(Side attacker, int maxSacrifices, Move* line, int maxLength);

// Fixed seed pseudo-random source for fillings (xorshift32).
struct ShotRandom {
    std::uint32_t state;
    std::uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    int below(int n) { return int(next() % std::uint32_t(n)); }
};

// Fills `squares` with a kingless middle-game position that keeps every test of `term`: the other
// squares at random, no man on its promotion row, at most 20 men a side, and a quiet position:
// neither side has a capture (a shot is judged where no exchange is already under way). With
// `threatsAllowed` only the side to move must have none, as in positions of play, where the
// opponent's last move often attacks. Uses move list 1 and `board` (restored). False when no
// such filling was found in a few tries.
bool fillShotPosition(const ShotTerm& term, Side toMove, ShotRandom& rng, std::uint8_t (&squares)[51],
                      bool threatsAllowed = false);
