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

// splitmix64: a counter passed through a non-linear finaliser. Each table has its own fixed seed,
// so every build writes the same keys and the lock key is no function of the index key (a linear
// generator run on from one seed would make the lock table a linear image of the index table, and
// two positions sharing an index key would then always share the lock key too).
std::uint32_t nextKey(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return std::uint32_t((z ^ (z >> 31)) >> 32);
}

constexpr std::uint64_t tableSeeds[2] = {0x5D3A9C1B2F64E807ull, 0xC41B7E09A3D5F26Dull};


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
        for (std::uint64_t state : tableSeeds)
            for (int i = 0; i < 255; ++i) {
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
