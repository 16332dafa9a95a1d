// pargen SOURCE OUTPUT: reads a parameter source (man tables laid out as boards, thresholds,
// tempo weights, formation squares) and writes the 894-byte parameter file.
//
// Source format, '#' starts a comment:
//   table T          followed by ten lines of five numbers: the worth of a white man on squares
//                    1-5, 6-10, ..., 46-50 as the board shows them (a black man on 51-s is worth
//                    the same, so entry 51-s of table T gets the number of square s)
//   tempo W0 ... W7  the eight tempo weights
//   thresholds A B C the three phase thresholds
//   variant1 white S1 ... S7   (also variant1 black, variant2 white, variant2 black)
// Every table, the tempo weights, the thresholds and the four square lists must be given once.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/parameter_tables.h"

namespace {

struct Source {
    std::ifstream in;
    std::string name;
    int lineNumber = 0;

    // The next line that holds something besides a comment, split into words.
    bool next(std::vector<std::string>& words) {
        std::string line;
        while (std::getline(in, line)) {
            ++lineNumber;
            if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
            std::istringstream split(line);
            words.clear();
            for (std::string w; split >> w;) words.push_back(w);
            if (!words.empty()) return true;
        }
        return false;
    }
    [[noreturn]] void fail(const std::string& what) const {
        std::fprintf(stderr, "%s:%d: %s\n", name.c_str(), lineNumber, what.c_str());
        std::exit(1);
    }
    long number(const std::string& word, long low, long high) const {
        char* end = nullptr;
        const long v = std::strtol(word.c_str(), &end, 10);
        if (word.empty() || *end != '\0') fail("not a number: " + word);
        if (v < low || v > high)
            fail(word + " lies outside " + std::to_string(low) + ".." + std::to_string(high));
        return v;
    }
    void numbers(const std::vector<std::string>& words, std::size_t first, std::int8_t* out,
                 std::size_t count, long low, long high) const {
        if (words.size() != first + count)
            fail("expected " + std::to_string(count) + " numbers after '" + words[0] + "'");
        for (std::size_t i = 0; i < count; ++i) out[i] = std::int8_t(number(words[first + i], low, high));
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pargen SOURCE OUTPUT\n");
        return 2;
    }
    Source src;
    src.name = argv[1];
    src.in.open(argv[1]);
    if (!src.in) {
        std::fprintf(stderr, "pargen: cannot open %s\n", argv[1]);
        return 1;
    }

    bool tableSeen[manTableCount] = {};
    bool tempoSeen = false, thresholdsSeen = false;
    bool variantSeen[2][2] = {};
    std::vector<std::string> words;
    while (src.next(words)) {
        const std::string& key = words[0];
        if (key == "table") {
            if (words.size() != 2) src.fail("expected 'table T'");
            const int t = int(src.number(words[1], 0, manTableCount - 1));
            if (tableSeen[t]) src.fail("table " + words[1] + " given twice");
            tableSeen[t] = true;
            manSquareTables[t][0] = 0;
            for (int row = 0; row < 10; ++row) {
                if (!src.next(words)) src.fail("table " + std::to_string(t) + " ends early");
                if (words.size() != 5) src.fail("a board row holds five numbers");
                for (int k = 0; k < 5; ++k) {
                    const int square = 5 * row + k + 1;
                    manSquareTables[t][51 - square] = std::uint8_t(src.number(words[k], 0, 255));
                }
            }
        } else if (key == "tempo") {
            if (tempoSeen) src.fail("tempo weights given twice");
            tempoSeen = true;
            src.numbers(words, 1, tempoWeights, manTableCount, -128, 127);
        } else if (key == "thresholds") {
            if (thresholdsSeen) src.fail("thresholds given twice");
            thresholdsSeen = true;
            src.numbers(words, 1, phaseThresholds, 3, -128, 127);
        } else if (key == "variant1" || key == "variant2") {
            if (words.size() < 2 || (words[1] != "white" && words[1] != "black"))
                src.fail("expected '" + key + " white' or '" + key + " black'");
            const int v = key == "variant1" ? 0 : 1;
            const int colour = words[1] == "white" ? 0 : 1;
            if (variantSeen[v][colour]) src.fail(key + " " + words[1] + " given twice");
            variantSeen[v][colour] = true;
            std::int8_t* lists[2][2] = {{variant1WhiteSquares, variant1BlackSquares},
                                        {variant2WhiteSquares, variant2BlackSquares}};
            src.numbers(words, 2, lists[v][colour], variantSquareCount, 0, 50);
        } else {
            src.fail("unknown keyword '" + key + "'");
        }
    }
    for (int t = 0; t < manTableCount; ++t)
        if (!tableSeen[t]) src.fail("table " + std::to_string(t) + " is missing");
    if (!tempoSeen) src.fail("the tempo weights are missing");
    if (!thresholdsSeen) src.fail("the thresholds are missing");
    for (auto& v : variantSeen)
        if (!v[0] || !v[1]) src.fail("a variant square list is missing");

    // The reserved bytes of the image are still zero: nothing was loaded.
    std::error_code ec;
    const std::filesystem::path out = argv[2];
    if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path(), ec);
    if (saveParameters(out) != ParameterFileResult::Ok) {
        std::fprintf(stderr, "pargen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
