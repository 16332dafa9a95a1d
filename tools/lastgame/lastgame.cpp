// Writes the first last game: the start position, nothing played, French, the default level.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lastgame <last50.dam>\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    if (std::filesystem::exists(out)) return 0;  // never replace the user's last game
    // The size is 255 blocks of 108 bytes plus 2. All bytes not set below stay zero.
    std::vector<std::uint8_t> file(27542, 0);
    auto put32 = [&](std::size_t at, std::int32_t v) {
        // Writes the low byte first whatever the host's byte order: 160 becomes A0 00 00 00.
        for (int i = 0; i < 4; ++i) file[at + i] = std::uint8_t(std::uint32_t(v) >> (8 * i));
    };
    std::uint8_t* entry0 = file.data();
    for (int s = 1; s <= 50; ++s) entry0[s] = s <= 20 ? 3 : (s >= 31 ? 1 : 0);
    // The lengths leave out the terminator, which the zero fill already supplies.
    std::memcpy(entry0 + 64, "Inconnu", 7);
    std::memcpy(entry0 + 84, "Solvagen", 8);
    entry0[104] = 1;
    put32(253 * 108 + 56, 3);  // minutes shown
    file[254 * 108 + 52] = 0;  // French
    file[254 * 108 + 53] = 5;  // level id
    put32(254 * 108 + 56, 160);
    put32(254 * 108 + 60, 178);
    // The file is written under a temporary name and renamed when complete, so a failed write
    // leaves no partial game at the final path.
    const std::filesystem::path tmp = out.string() + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary);
        f.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
        // Closing before the test brings out errors from the last flush, which the destructor
        // would swallow.
        f.close();
        if (!f) {
            std::filesystem::remove(tmp);
            return 1;
        }
    }
    std::filesystem::rename(tmp, out);
    return 0;
}
