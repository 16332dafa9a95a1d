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
