#pragma once
// What the engine asks of the program around it. The game layer and the tests install their own.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/board.h"

struct RecordedMove {
    std::uint8_t from = 0;
    std::uint8_t to = 0;
};

class EngineHost {
public:
    virtual ~EngineHost() = default;
    // Handle the pending window messages (the search calls this every few thousand nodes).
    virtual void pumpMessages() {}
    // Local time in seconds from the start of the current month (shown, never subtracted: it
    // jumps at the month's end and at daylight-saving changes).
    virtual int nowSeconds();
    // Monotonic clock for measuring elapsed time.
    virtual double elapsedSeconds();
    std::int64_t elapsedMilliseconds() { return std::int64_t(elapsedSeconds() * 1000.0); }
    // The computer's running clock while it thinks.
    virtual void showThinkingClock(int /*seconds*/) {}
    // Root-move lines of the search display.
    virtual void clearRootMoveLines() {}
    // Replaces line index, or appends when the list has only `index` lines.
    virtual void setRootMoveLine(int /*index*/, const std::string& /*text*/) {}
    // Search information lines.
    virtual void clearInfoLines() {}
    virtual void addInfoLine(const std::string& /*text*/) {}
    // The opening lines of one colour, in list order.
    virtual int openingLineCount(Side /*side*/) { return 0; }
    virtual std::string openingLine(Side /*side*/, int /*index*/) { return {}; }
    // Origin and destination of the move of ply k of the game record (entry k), 0 and 0 when
    // there is none; the search reads the last plies for repetitions and the opening lines.
    virtual RecordedMove recordedMove(int /*ply*/) { return {}; }
    // 32-bit pseudo-random numbers.
    virtual std::uint32_t random32();
    void seedRandom(std::uint32_t seed) { randomState = seed ? seed : 1; }

private:
    std::uint32_t randomState = 2463534242u;
};

// A host whose game record is a list its owner fills as the game goes (entry k = ply k): the
// tools that play whole games without the program's window.
class ListedRecordHost : public EngineHost {
public:
    std::vector<RecordedMove> record{RecordedMove{}};
    RecordedMove recordedMove(int ply) override {
        return ply >= 0 && ply < int(record.size()) ? record[ply] : RecordedMove{};
    }
};

// The installed host; a do-nothing host until setHost is called.
EngineHost& host();
// nullptr restores the default host. The host must outlive its use.
void setHost(EngineHost* h);
