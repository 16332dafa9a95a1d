// egdbgen FOLDER: computes the 18 endgame tables by retrograde analysis and writes the *.bid
// files into FOLDER. Fails when a value does not fit in a signed byte.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

#include "engine/egdb.h"
#include "engine/file_replace.h"
#include "retrograde.h"

// Solves all the endgame tables in memory, prints their statistics and the time taken, then writes
// each table to its own file in the given folder. Returns 2 for a wrong argument count and 1 when
// solving or writing fails.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: egdbgen FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const auto start = std::chrono::steady_clock::now();

    TableStats stats[endgameTableCount];
    std::string error;
    // Nothing is written until every table is solved, so a failed solve leaves the folder as it
    // was.
    if (!solveAllTables(stats, error)) {
        std::fprintf(stderr, "egdbgen: %s\n", error.c_str());
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("%-10s %9s %9s %9s %8s\n", "table", "wins", "losses", "draws", "longest");
    for (int t = 0; t < endgameTableCount; ++t) {
        const TableStats& s = stats[t];
        // The casts make the 64-bit counts match %lld on platforms where std::int64_t is long.
        std::printf("%-10s %9lld %9lld %9lld %8d\n", endgameTableInfo[t].fileName,
                    (long long)s.wins, (long long)s.losses, (long long)s.draws, s.longestWin);
    }
    std::printf("18 endgame tables computed in %.2f s\n", seconds);

    for (int t = 0; t < endgameTableCount; ++t) {
        const EndgameTableInfo& info = endgameTableInfo[t];
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(endgameTableData(EndgameTable(t)));
        // The first failed write ends the run, and tables written before it stay in the folder.
        if (writeFileReplacing(folder / info.fileName, std::span(bytes, std::size_t(info.size))) != FileWrite::Ok) {
            std::fprintf(stderr, "egdbgen: cannot write %s\n", (folder / info.fileName).c_str());
            return 1;
        }
    }
    return 0;
}
