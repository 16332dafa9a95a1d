// egdbgen FOLDER: computes the 18 endgame tables by retrograde analysis and writes the *.bid
// files into FOLDER. Fails when a value does not fit in a signed byte.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/egdb.h"
#include "retrograde.h"

namespace {

bool writeWhole(const std::filesystem::path& path, const std::int8_t* bytes, std::size_t size) {
    const std::filesystem::path temp = path.string() + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        std::perror(temp.c_str());
        return false;
    }
    const bool written = std::fwrite(bytes, 1, size, f) == size;
    const bool closed = std::fclose(f) == 0;
    std::error_code ec;
    if (!written || !closed) {
        std::fprintf(stderr, "egdbgen: cannot write %s\n", temp.c_str());
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::fprintf(stderr, "egdbgen: cannot rename %s: %s\n", temp.c_str(), ec.message().c_str());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: egdbgen FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const auto start = std::chrono::steady_clock::now();

    TableStats stats[endgameTableCount];
    std::string error;
    if (!solveAllTables(stats, error)) {
        std::fprintf(stderr, "egdbgen: %s\n", error.c_str());
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("%-10s %9s %9s %9s %8s\n", "table", "wins", "losses", "draws", "longest");
    for (int t = 0; t < endgameTableCount; ++t) {
        const TableStats& s = stats[t];
        std::printf("%-10s %9lld %9lld %9lld %8d\n", endgameTableInfo[t].fileName,
                    (long long)s.wins, (long long)s.losses, (long long)s.draws, s.longestWin);
    }
    std::printf("18 endgame tables computed in %.2f s\n", seconds);

    for (int t = 0; t < endgameTableCount; ++t) {
        const EndgameTableInfo& info = endgameTableInfo[t];
        if (!writeWhole(folder / info.fileName, endgameTableData(EndgameTable(t)),
                        std::size_t(info.size)))
            return 1;
    }
    return 0;
}
