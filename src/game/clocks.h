#pragma once
// The game clocks: whole seconds per side, shown by the one-second timer.
#include <cstdint>

class TForm1;

// Seconds of a monotonic clock: the difference of two readings is the elapsed time, whatever
// the calendar does in between.
std::int32_t nowSeconds();
// The computer's running clock while it thinks (unless thinking on the opponent's time).
void showThinkingClock(TForm1* form, std::int32_t seconds);
// Writes one side's minutes and seconds labels; `padSeconds` adds the leading "0" below 10.
void showClock(TForm1* form, bool black, std::int32_t seconds, bool padSeconds);
// Both stored clocks shown as they are (a game loaded, the board filled), and the turn of the
// side to move counted from now.
void showStoredClocksAfresh(TForm1* form);

// The clocks of a finished game stand still: the timer shows nothing more until play goes on
// (a move is made) or the game is replaced (noteGameChanged).
extern bool clocksStopped;
inline void stopClocks() { clocksStopped = true; }
