// keygen keys FILE     writes the two key tables (2040 bytes) from a fixed seed
// keygen learning FILE writes an empty learning table (1,048,568 zero bytes) when FILE is absent
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

// A plain 32-bit generator with a fixed seed: every build writes the same keys.
std::uint32_t nextKey(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

bool writeWhole(const std::string& path, const std::vector<unsigned char>& bytes) {
    const std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        std::perror(temp.c_str());
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const bool closed = std::fclose(f) == 0;
    std::error_code ec;
    if (!written || !closed) {
        std::fprintf(stderr, "keygen: cannot write %s\n", temp.c_str());
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::fprintf(stderr, "keygen: cannot rename %s: %s\n", temp.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: keygen keys|learning FILE\n");
        return 2;
    }
    const std::string what = argv[1], path = argv[2];
    if (what == "keys") {
        std::vector<unsigned char> bytes;
        std::uint32_t state = 0x5D3A9C1Bu;
        for (int i = 0; i < 2 * 255; ++i) {
            const std::uint32_t k = nextKey(state);
            for (int b = 0; b < 4; ++b) bytes.push_back((unsigned char)(k >> (8 * b)));
        }
        return writeWhole(path, bytes) ? 0 : 1;
    }
    if (what == "learning") {
        if (std::filesystem::exists(path)) return 0;  // never wipe what the program learnt
        return writeWhole(path, std::vector<unsigned char>(131071 * 8, 0)) ? 0 : 1;
    }
    std::fprintf(stderr, "keygen: unknown command %s\n", what.c_str());
    return 2;
}
