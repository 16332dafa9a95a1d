#pragma once
// The principal variation (a triangular table the nodes update) and the search information lines.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/movegen.h"

constexpr int pvSize = maxSearchPly + 1;  // rows and columns 0..34

// Row p holds the best line from ply p in columns p, p+1, ... up to an entry with from 0.
using PvTable = Move[pvSize][pvSize];
extern PvTable pv;

// Clears origin and destination of every entry (think does this before each search).
void clearPv();
// The move becomes the best of the node at ply: the child's line is appended behind it. Inline:
// every new best of every node calls it, and the child's line is mostly empty.
inline void updatePv(const Move& move, int ply) {
    if (ply < 1 || ply >= pvSize) return;
    Move* row = pv[ply];
    row[ply].from = move.from;
    row[ply].to = move.to;
    row[ply].captureCount = move.captureCount;
    row[ply].captured[0] = move.captured[0];
    int column = ply + 1;
    if (column < pvSize) {
        Move* child = pv[column];
        for (; column < pvSize && child[column].from != 0; ++column) row[column] = child[column];
        child[ply + 1].from = 0;
        if (column < pvSize) row[column].from = 0;
    }
}
// Rewrites the information lines (ListBox2) with the figures of the search and the root line.
void showSearchInfo(int score);
// The lines showSearchInfo writes, built without touching the host (tools print them too).
std::vector<std::string> searchInfoLines(int score, bool withTime, int elapsedSeconds);
// "%s %s %s" text of one move: origin, "x" or "-", destination.
std::string pvMoveText(const Move& move);
