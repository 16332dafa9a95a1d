/*
 * Supplies the default clocks and random numbers, and holds the pointer to the installed host that
 * the engine reaches through host().
 */
#include "engine/host.h"

#include <chrono>
#include <ctime>

int EngineHost::nowSeconds() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_sec + 60 * local.tm_min + 3600 * local.tm_hour + 86400 * local.tm_mday;
}

double EngineHost::elapsedSeconds() {
    using clock = std::chrono::steady_clock;
    // The first call sets the start, so it returns about zero and only differences between calls
    // have meaning.
    static const clock::time_point start = clock::now();
    return std::chrono::duration<double>(clock::now() - start).count();
}

std::uint32_t EngineHost::random32() {
    // xorshift32: small, fast and good enough for key refills and book choices.
    std::uint32_t x = randomState;
    // A zero state would stay zero for ever, which is why seedRandom turns 0 into 1.
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    randomState = x;
    return x;
}

namespace {
EngineHost defaultHost;
EngineHost* installedHost = &defaultHost;
}  // namespace

EngineHost& host() { return *installedHost; }

void setHost(EngineHost* h) { installedHost = h ? h : &defaultHost; }
