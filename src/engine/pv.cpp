/*
 * Empties the principal variation table and turns its root row, with the search counters, into
 * text for the host. The lines are built from globals as they stand, so showSearchInfo refreshes
 * the clock first and only then computes the elapsed time.
 */
#include "engine/pv.h"

#include <cstdio>
#include <cstring>

#include "engine/host.h"
#include "engine/search.h"
#include "engine/searchstate.h"
#include "engine/think.h"

PvTable pv;

void clearPv() {
    // Origin 0 is what ends a line, so the capture fields may keep old data.
    for (auto& row : pv)
        for (auto& entry : row) entry.from = entry.to = 0;
}

std::string pvMoveText(const Move& move) {
    char text[16];
    std::snprintf(text, sizeof text, "%s %s %s", squareNames[move.from], move.captureCount ? "x" : "-",
                  squareNames[move.to]);
    return text;
}

std::vector<std::string> searchInfoLines(int score, bool withTime, int elapsedSeconds) {
    std::vector<std::string> lines;
    char text[96];
    std::snprintf(text, sizeof text, "Profondeur : %5d", searchDepth);
    lines.emplace_back(text);
    std::snprintf(text, sizeof text, "Noeuds : %8d", nodeCount);
    lines.emplace_back(text);
    if (withTime) {
        std::snprintf(text, sizeof text, "Temps : %6d s", elapsedSeconds);
        lines.emplace_back(text);
        // Under one full second there is no rate to show, and the division below would be by zero.
        if (elapsedSeconds == 0)
            lines.emplace_back("Noeuds/s : //");
        else {
            std::snprintf(text, sizeof text, "Noeuds/s : %8d", nodeCount / elapsedSeconds);
            lines.emplace_back(text);
        }
    }
    std::snprintf(text, sizeof text, "Score : %5d", score / 2);
    lines.emplace_back(text);
    // Two half-moves share a number: moveNumber 0 and 1 give 1, 2 and 3 give 2.
    std::snprintf(text, sizeof text, "Coups : %3d", (moveNumber + 2) / 2);
    lines.emplace_back(text);
    // Two moves to a line, at most 16 lines (entries 1 to 32).
    for (int k = 1; k + 1 < pvSize && k <= 31 && pv[1][k].from != 0; k += 2) {
        if (pv[1][k + 1].from != 0)
            lines.push_back(pvMoveText(pv[1][k]) + " , " + pvMoveText(pv[1][k + 1]));
        else {
            // A line of odd length ends with a single move.
            lines.push_back(pvMoveText(pv[1][k]));
            break;
        }
    }
    return lines;
}

void showSearchInfo(int score) {
    if (!thinkInputs.infiniteThink) {
        readThinkingClock();
        host().showThinkingClock(clockNow);
    }
    // With infiniteThink set the clock is not read, and the elapsed time passed here goes unused.
    const auto lines = searchInfoLines(score, !thinkInputs.infiniteThink, clockNow - clockAtStart);
    EngineHost& h = host();
    h.clearInfoLines();
    for (const auto& line : lines) h.addInfoLine(line);
}
