#pragma once
// The search driver: time allotment, phase and man table, opening lines, iterative deepening with
// aspiration windows, and the result the game plays.
#include <cstdint>

#include "engine/board.h"
#include "engine/movegen.h"

// What the game tells the driver; think copies it into thinkInputs for the whole search.
struct ThinkInputs {
    std::int32_t levelTime = 32000;  // 1..5: stop after depth levelTime+1; 32000: no limit; else seconds
    std::int32_t periodTime = 0;     // clock limit of the time control, seconds
    std::int32_t whiteClock = 0;     // seconds used by each side
    std::int32_t blackClock = 0;
    std::int32_t infiniteThink = 0;  // thinking on the opponent's time: no time or depth limit
    std::uint8_t gameAnalysisMode = 0;
    std::int32_t basePly = 0;        // ply at which the game analysis started
    std::uint8_t bookEnabled = 0;    // play from the opening lines
    int fixedDepth = 0;              // tools and tests: stop after this nominal depth (0: none)
};
extern ThinkInputs thinkInputs;

// Monotonic seconds at which the thinking side's clock stood at 0 (only differences are used).
extern double clockBase;
// Clock state of the running think, in whole seconds of the thinking side's clock.
extern std::int32_t clockAtStart;
extern std::int32_t clockNow;
extern std::int32_t moveAllotment;
extern std::int32_t moveHardLimit;
extern std::int32_t clockLimit;

extern std::uint8_t gamePhase;          // 0 opening, 1 middle game, 2 pre-ending, 3 ending
extern std::uint8_t formationFlags[2];  // variant 1 / variant 2 recognised (kept from think to think)
extern std::uint8_t aspirationFails;
extern std::int16_t lastScore;          // score of the last completed iteration, thinking side's view
extern std::int16_t playedMoveScore;    // -lastScore as it stood when the think started

// Sets clockNow from the monotonic clock: the thinking side's clock plus the seconds elapsed.
void readThinkingClock();

struct MoveAllotment {
    std::int32_t allotment;
    std::int32_t hardLimit;
    std::int32_t clockLimit;
};
// The seconds allotted to a move (integer arithmetic truncating toward zero).
MoveAllotment computeMoveAllotment(std::int32_t levelTime, std::int32_t periodTime, std::int32_t clock,
                                   int moveNumber, bool gameAnalysis, bool infinite);
enum class ThinkOutcome : std::uint8_t {
    Chosen,      // a searched move, or one from the opening lines
    SingleMove,  // the only legal move, not searched
    NoMove,      // the side has no piece or no legal move
    Discarded,   // the search was stopped with discardSearch: play nothing
};

struct ThinkResult {
    ThinkOutcome outcome = ThinkOutcome::NoMove;
    // Place of `move` in moveLists[1] as it stands when think returns; -1 when a handler that ran
    // inside the search replaced the list and the move is no longer in it.
    int index = -1;
    Move move{};  // the chosen move itself (valid for Chosen and SingleMove)
    bool fromBook = false;
    bool playable() const { return outcome == ThinkOutcome::Chosen || outcome == ThinkOutcome::SingleMove; }
};

// Chooses a move for side (always sideToMove) in the position on board. On return board, its
// counts, sums and keys are those it started from.
ThinkResult think(Side side, const ThinkInputs& inputs);

// True while think runs (handlers inside its pumps see it).
bool searchRunning();
// Changes the transposition-table size now, or, when a search is running, once it has returned.
// Returns false when the new table could not be allocated (the old one stays).
bool requestHashTableSize(int units, int plyOffset);
