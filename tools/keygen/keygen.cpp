// keygen keys FILE     writes the two key tables (2040 bytes) from a fixed seed
// keygen learning FILE writes an empty learning table (1,048,568 zero bytes) when FILE is absent
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/file_replace.h"

namespace {

// A plain 32-bit generator with a fixed seed: every build writes the same keys.
std::uint32_t nextKey(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}


int writeOrSay(const std::string& path, const std::vector<unsigned char>& bytes) {
    if (writeFileReplacing(path, bytes) == FileWrite::Ok) return 0;
    std::fprintf(stderr, "keygen: cannot write %s\n", path.c_str());
    return 1;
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
        return writeOrSay(path, bytes);
    }
    if (what == "learning") {
        if (std::filesystem::exists(path)) return 0;  // never wipe what the program learnt
        return writeOrSay(path, std::vector<unsigned char>(131071 * 8, 0));
    }
    std::fprintf(stderr, "keygen: unknown command %s\n", what.c_str());
    return 2;
}
