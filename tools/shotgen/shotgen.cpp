// Developer tool that derives the shot tables from combinations the engine's own move generator
// verifies. Its output is the committed text in data/shots (the build does not run it).
//   shotgen find SEED FAMILIES OUT.txt    search and verify, write families of White rows
//   shotgen plant PART PARTS OUT.txt      plant the classic motifs of the fixed rows (one share)
//   shotgen merge WHITE.txt BLACK.txt PART.txt...
//                                         lay the parts around the fixed rows, write both tables
// A candidate is a random quiet kingless position where White wins material by forced play
// (sacrifices answered by compelled captures, then the bigger capture). Its row keeps the squares
// the line depends on: the squares whose other contents break the shot, and any square whose
// content a breaking random filling shows to matter. The kept pattern is then planted elsewhere on the board
// (shifted and reflected) and kept wherever it verifies again.
// Value: the least gain over all verifying fillings, a man 1 and a king 3: 1 gives 80, 2 gives
// 120, 3 or more (two men, or a man and a king that stays) gives 180.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/movegen.h"
#include "engine/shot_verify.h"
#include "engine/shots.h"
#include "sample_rows.h"
#include "shot_text.h"

namespace {

using shottext::Term;

constexpr int maxSacrifices = 3;
constexpr int keepFillings = 150;   // a kept row wins on all of these
constexpr int minTests = 6, maxTests = 22;

ShotTerm toShot(const Term& t) { return {t.f[0], t.f[1], t.f[2], t.f[3], t.f[4], t.f[5]}; }

int testedSquares(const Term& t) {
    std::uint64_t m = 0;
    for (auto f : t.f) m |= f;
    return __builtin_popcountll(m);
}

// Least gain of White over `n` fillings, 0 as soon as one filling does not reach `target`.
int leastGain(const Term& t, int n, int target, ShotRandom& rng) {
    const ShotTerm st = toShot(t);
    int least = 1000, done = 0;
    for (int k = 0; k < n; ++k) {
        std::uint8_t sq[51];
        if (!fillShotPosition(st, White, rng, sq)) continue;
        std::memcpy(board, sq, sizeof sq);
        if (!shotWins(White, maxSacrifices, target)) return 0;
        if (target < 3) least = std::min(least, forcedShotGain(White, maxSacrifices));
        else least = std::min(least, 3);
        ++done;
    }
    return done * 2 >= n ? least : 0;  // too few fillings exist: judge nothing
}

int grade(int gain) { return gain >= 3 ? 180 : gain == 2 ? 120 : 80; }

bool winsWith(std::uint8_t (&sq)[51], int target) {
    std::memcpy(board, sq, 51);
    return shotWins(White, maxSacrifices, target);
}

// The squares the line depends on. First every square whose other contents can break the shot
// (its test admits just the contents that keep it); then, while a random filling breaks it, the
// square of that filling whose original content mends it is added.
bool extract(const std::uint8_t (&p)[51], int target, ShotRandom& rng, Term& t) {
    std::uint8_t sq[51];
    std::memcpy(sq, p, sizeof sq);
    t = Term{};
    for (int s = 1; s <= 50; ++s) {
        const std::uint8_t original = sq[s];
        bool keeps[3] = {false, false, false};  // empty, white, black
        for (int c = 0; c < 3; ++c) {
            const std::uint8_t code = c == 0 ? Empty : c == 1 ? WhiteMan : BlackMan;
            if ((code == WhiteMan && s <= 5) || (code == BlackMan && s >= 46)) continue;
            sq[s] = code;
            keeps[c] = code == original || winsWith(sq, target);
        }
        sq[s] = original;
        const std::uint64_t bit = std::uint64_t(1) << s;
        const int kept = keeps[0] + keeps[1] + keeps[2];
        if (kept == 3) continue;
        if (kept == 2) (keeps[1] ? t.f[5] : keeps[2] ? t.f[4] : t.f[3]) |= bit;
        else (original == WhiteMan ? t.f[0] : original == BlackMan ? t.f[1] : t.f[2]) |= bit;
    }
    for (int round = 0; round < 12; ++round) {
        if (testedSquares(t) > maxTests) return false;
        const ShotTerm st = toShot(t);
        bool broken = false;
        for (int k = 0; k < keepFillings && !broken; ++k) {
            if (!fillShotPosition(st, White, rng, sq)) continue;
            if (winsWith(sq, target)) continue;
            broken = true;
            std::uint64_t tested = 0;
            for (auto f : t.f) tested |= f;
            bool mended = false;
            for (int s = 1; s <= 50 && !mended; ++s) {
                if ((tested >> s & 1) || sq[s] == p[s]) continue;
                const std::uint8_t was = sq[s];
                sq[s] = p[s];
                if (winsWith(sq, target)) {
                    const std::uint64_t bit = std::uint64_t(1) << s;
                    (p[s] == WhiteMan ? t.f[0] : p[s] == BlackMan ? t.f[1] : t.f[2]) |= bit;
                    mended = true;
                }
                sq[s] = was;
            }
            if (!mended) return false;
        }
        if (!broken) return testedSquares(t) >= minTests;
    }
    return false;
}

// The pattern moved by (dr, dc) and optionally reflected left to right; false when it leaves the
// board or puts a man on its promotion row.
bool plant(const Term& t, int dr, int dc, bool reflect, Term& out) {
    out = Term{};
    for (int k = 0; k < 6; ++k)
        for (int s = 1; s <= 50; ++s) {
            if (!(t.f[k] >> s & 1)) continue;
            int r = boardgeometry::rowOf(s) + dr, c = boardgeometry::columnOf(s);
            if (reflect) c = 9 - c;
            c += dc;
            if (r < 0 || r > 9 || c < 0 || c > 9 || (r + c) % 2 == 0) return false;
            const int to = 5 * r + c / 2 + 1;
            if ((k == 0 && r == 0) || (k == 1 && r == 9)) return false;
            out.f[k] |= std::uint64_t(1) << to;
        }
    return true;
}

std::string key(const Term& t) {
    std::string s;
    for (auto f : t.f) s += std::to_string(f) + ",";
    return s;
}

struct Found {
    int sacrifices;
    std::string label;
    std::vector<std::pair<int, Term>> rows;  // value, condition
};

int sacrificesNeeded() {
    for (int s = 1; s <= maxSacrifices; ++s)
        if (shotWins(White, s, 1)) return s;
    return 0;
}

int find(unsigned seed, int families, const char* outPath) {
    allocMoveLists();
    ShotRandom rng{seed * 2654435761u + 1};
    std::set<std::string> seen;
    std::vector<Found> found;
    int tried = 0;
    while (int(found.size()) < families) {
        std::uint8_t p[51];
        if (!fillShotPosition(ShotTerm{}, White, rng, p)) continue;
        ++tried;
        std::memcpy(board, p, sizeof p);
        if (!shotWins(White, 2, 1)) continue;
        const int gain = forcedShotGain(White, maxSacrifices);
        if (gain < 1) continue;
        const int sac = sacrificesNeeded();
        const int target = std::min(gain, 3);
        Found f{sac, "", {}};
        std::vector<Term> cores;
        Term core;
        if (!extract(p, target, rng, core) || seen.count(key(core))) continue;
        const int least = leastGain(core, keepFillings, 1, rng);
        if (least < 1) continue;
        seen.insert(key(core));
        f.rows.push_back({grade(least), core});
        cores.push_back(core);
        if (f.rows.empty()) continue;
        const char* names[] = {"", "one-man", "two-man", "three-man"};
        f.label = std::string(names[sac]) + " sacrifice, found at random";
        found.push_back(f);
        // The same shot planted elsewhere on the board.
        for (const Term& core : cores)
            for (int tries = 0; tries < 8; ++tries) {
                Term moved;
                const int dr = rng.below(9) - 4, dc0 = rng.below(9) - 4;
                const int dc = (dr + dc0) % 2 == 0 ? dc0 : dc0 + 1;
                if (!plant(core, dr, dc, rng.below(2), moved) || seen.count(key(moved))) continue;
                const int least = leastGain(moved, keepFillings, 1, rng);
                if (least < 1) continue;
                seen.insert(key(moved));
                found.push_back({sac, std::string(names[sac]) + " sacrifice, planted", {{grade(least), moved}}});
            }
        std::fprintf(stderr, "seed %u: %zu families after %d positions\n", seed, found.size(), tried);
    }
    std::FILE* out = std::fopen(outPath, "w");
    if (!out) return 1;
    int number = 1;
    for (const Found& f : found) {
        std::fprintf(out, "family %d %s\n", f.sacrifices, f.label.c_str());
        for (const auto& [value, t] : f.rows)
            std::fprintf(out, "%d %d: %s\n", number++, value, shottext::formatCondition({t}).c_str());
    }
    return std::fclose(out) == 0 ? 0 : 1;
}

// Makes a pattern hold on all fillings: while a filling breaks the shot, the man of that filling
// whose removal mends it gets a test keeping such a man off its square.
bool mend(Term& t, ShotRandom& rng) {
    std::uint8_t sq[51];
    for (int round = 0; round < 10; ++round) {
        if (testedSquares(t) > maxTests) return false;
        const ShotTerm st = toShot(t);
        bool broken = false;
        for (int k = 0; k < keepFillings && !broken; ++k) {
            if (!fillShotPosition(st, White, rng, sq) || winsWith(sq, 1)) continue;
            broken = true;
            std::uint64_t tested = 0;
            for (auto f : t.f) tested |= f;
            bool mended = false;
            for (int s = 1; s <= 50 && !mended; ++s) {
                if ((tested >> s & 1) || sq[s] == Empty) continue;
                const std::uint8_t was = sq[s];
                sq[s] = Empty;
                if (winsWith(sq, 1)) {
                    t.f[was == WhiteMan ? 4 : 5] |= std::uint64_t(1) << s;
                    mended = true;
                }
                sq[s] = was;
            }
            if (!mended) return false;
        }
        if (!broken) return true;
    }
    return false;
}

// Classic motifs planted across the board: every fixed row, shifted and reflected wherever it
// fits, is kept where it verifies; variants that add one man or empty square near the pattern
// and so win more come before it in its family.
int plantClassics(unsigned part, unsigned parts, const char* outPath) {
    allocMoveLists();
    ShotRandom rng{part * 2654435761u + 7};
    std::set<std::string> seen;
    std::vector<Found> found;
    for (size_t i = 0; i < std::size(sampleRows); ++i) {
        if (i % parts != part) continue;
        const auto alts = shottext::parseCondition(shottext::tokenize(sampleRows[i].condition), 0, "fixed", int(i));
        for (const Term& base : alts)
            for (int reflect = 0; reflect < 2; ++reflect)
                for (int dr = -9; dr <= 9; ++dr)
                    for (int dc = -9; dc <= 9; ++dc) {
                        if ((dr + dc) % 2 != 0) continue;
                        Term core;
                        if (!plant(base, dr, dc, reflect, core) || seen.count(key(core))) continue;
                        seen.insert(key(core));
                        if (!mend(core, rng)) continue;
                        const int least = leastGain(core, keepFillings, 1, rng);
                        if (least < 1) continue;
                        Found f{0, "", {}};
                        std::uint64_t tested = 0;
                        for (auto m : core.f) tested |= m;
                        // Squares next to the pattern, where one more man or hole may add a capture.
                        std::uint64_t near = 0;
                        for (int s = 1; s <= 50; ++s)
                            if (tested >> s & 1)
                                for (int d = 0; d < 4; ++d) near |= std::uint64_t(1) << neighbours[d][s];
                        near &= ~tested & ~std::uint64_t(1);
                        for (int s = 1; s <= 50 && f.rows.size() < 4; ++s) {
                            if (!(near >> s & 1) || s >= 46) continue;
                            Term v = core;
                            v.f[1] |= std::uint64_t(1) << s;
                            if (testedSquares(v) > maxTests || seen.count(key(v))) continue;
                            const int better = leastGain(v, keepFillings, least + 1, rng);
                            if (better <= least) continue;
                            seen.insert(key(v));
                            f.rows.push_back({grade(better), v});
                        }
                        std::stable_sort(f.rows.begin(), f.rows.end(),
                                         [](const auto& x, const auto& y) { return x.first > y.first; });
                        f.rows.push_back({grade(least), core});
                        char label[96];
                        std::snprintf(label, sizeof label, "classic shot of row %d, moved %+d,%+d%s", sampleRows[i].place,
                                      dr, dc, reflect ? " and reflected" : "");
                        f.label = label;
                        found.push_back(f);
                    }
        std::fprintf(stderr, "part %u: %zu families after fixed row %d\n", part, found.size(), sampleRows[i].place);
    }
    std::FILE* out = std::fopen(outPath, "w");
    if (!out) return 1;
    int number = 1;
    for (const Found& f : found) {
        std::fprintf(out, "family %s\n", f.label.c_str());
        for (const auto& [value, t] : f.rows)
            std::fprintf(out, "%d %d: %s\n", number++, value, shottext::formatCondition({t}).c_str());
    }
    return std::fclose(out) == 0 ? 0 : 1;
}

bool writeTable(const std::string& path, const std::vector<shottext::Family>& families, bool mirrored) {
    const std::string temp = path + ".tmp";
    std::FILE* out = std::fopen(temp.c_str(), "w");
    if (!out) return false;
    std::fprintf(out, "# Shot table, %s to move. Written by tools/shotgen; rows in order, first match wins.\n",
                 mirrored ? "Black" : "White");
    int number = 1;
    bool ok = true;
    for (const auto& f : families) {
        ok &= std::fprintf(out, "\nfamily%s\n", f.label.c_str()) > 0;
        for (const auto& r : f.rows) {
            std::vector<Term> alts = r.alternatives;
            if (mirrored)
                for (auto& a : alts) a = shottext::mirror(a);
            ok &= std::fprintf(out, "%d %d: %s\n", number++, r.value, shottext::formatCondition(alts).c_str()) > 0;
        }
    }
    ok &= std::fclose(out) == 0;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

int merge(const std::string& whitePath, const std::string& blackPath, const std::vector<std::string>& parts) {
    // Generated families, grouped by motif: sacrifices first, then the value.
    std::vector<shottext::Family> generated;
    for (const auto& p : parts)
        for (auto& f : shottext::readTable(p)) generated.push_back(std::move(f));
    std::stable_sort(generated.begin(), generated.end(), [](const auto& a, const auto& b) {
        return a.label < b.label;
    });
    // Pairs of rows of one family with one value become one row with two alternatives.
    for (auto& f : generated) {
        std::vector<shottext::Row> rows;
        for (auto& r : f.rows) {
            if (!rows.empty() && rows.back().value == r.value && rows.back().alternatives.size() == 1)
                rows.back().alternatives.push_back(r.alternatives[0]);
            else rows.push_back(r);
        }
        f.rows = rows;
    }
    std::vector<shottext::Family> table;
    std::vector<shottext::Row> queue;
    std::vector<size_t> queueFamily;
    for (size_t i = 0; i < generated.size(); ++i)
        for (const auto& r : generated[i].rows) {
            queue.push_back(r);
            queueFamily.push_back(i);
        }
    bool afterFixed = true;
    size_t next = 0;
    int place = 1;
    size_t sample = 0;
    constexpr size_t sampleCount = std::size(sampleRows);
    while (sample < sampleCount || next < queue.size()) {
        // Without enough generated rows the fixed rows close the table in their order.
        if (sample < sampleCount && (sampleRows[sample].place == place || next >= queue.size())) {
            if (sampleRows[sample].place != place)
                std::fprintf(stderr, "shotgen: fixed row %d stands at %d\n", sampleRows[sample].place, place);
            const bool sameFamily = sample > 0 && sampleRows[sample].place <= 5;
            if (!sameFamily) table.push_back({" fixed shot at row " + std::to_string(place), {}});
            afterFixed = true;
            const auto tok = shottext::tokenize(sampleRows[sample].condition);
            table.back().rows.push_back({sampleRows[sample].value, shottext::parseCondition(tok, 0, "fixed", place)});
            ++sample;
        } else if (next < queue.size()) {
            // A family split by a fixed row goes on as a new family after it.
            if (afterFixed || queueFamily[next - 1] != queueFamily[next])
                table.push_back({generated[queueFamily[next]].label, {}});
            afterFixed = false;
            table.back().rows.push_back(queue[next++]);
        } else {
            std::fprintf(stderr, "shotgen: too few rows to reach the fixed row at %d\n", sampleRows[sample].place);
            return 1;
        }
        ++place;
    }
    if (!writeTable(whitePath, table, false) || !writeTable(blackPath, table, true)) {
        std::fprintf(stderr, "shotgen: cannot write the tables\n");
        return 1;
    }
    std::map<std::string, int> counts;
    int rows = 0;
    for (const auto& f : table)
        for (const auto& r : f.rows) {
            std::string motif = f.label.substr(0, f.label.find(','));
            ++counts[motif + " value " + std::to_string(r.value)];
            ++rows;
        }
    for (const auto& [k, n] : counts) std::printf("%5d %s\n", n, k.c_str());
    std::printf("%5d rows in %zu families\n", rows, table.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "find") == 0) return find(unsigned(std::stoul(argv[2])), std::stoi(argv[3]), argv[4]);
    if (argc == 5 && std::strcmp(argv[1], "plant") == 0)
        return plantClassics(unsigned(std::stoul(argv[2])), unsigned(std::stoul(argv[3])), argv[4]);
    if (argc >= 5 && std::strcmp(argv[1], "merge") == 0)
        return merge(argv[2], argv[3], std::vector<std::string>(argv + 4, argv + argc));
    std::fprintf(stderr, "usage: shotgen find SEED FAMILIES OUT.txt | shotgen merge WHITE.txt BLACK.txt PART.txt...\n");
    return 2;
}
