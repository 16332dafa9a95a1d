// Developer tool that derives the shot tables from combinations the engine's own move generator
// verifies. Its output is the committed text in data/shots (the build does not run it).
//   shotgen build PART PARTS OUT.txt   motifs found on sparse boards, planted over the board and
//                                      verified; this process takes every PARTS-th motif
//   shotgen check CONDITION [N]        random fillings of one condition, the losing ones printed
//   shotgen audit PART.txt OUT.txt SEED N  the part's rows that win on N more fillings
//   shotgen merge WHITE.txt BLACK.txt PART.txt...
//                                      lay the parts around the fixed rows, write both tables
//
// A motif is a shot found on a sparse random board (a few men of each colour close together),
// cut down to the men it needs: the sacrifices, the men that capture and the men captured. Every
// placement of it (shifted, and reflected left to right) that still wins becomes a row:
//  - each square whose other content breaks the shot on the sparse board gets the test that keeps
//    it (W, B, e, or no man of one colour);
//  - then random fillings of all other squares are played out; when one loses, the squares of the
//    filling are put back to the sparse board's content nearest to the shot first, and the square
//    whose restoring saves the shot gets a test keeping that filling's man off it;
//  - the tests are complete once 3000 fillings in a row are won; the row is kept only when the
//    shot then wins on every one of 3000 fresh fillings. The tables in data/shots hold the rows
//    that then also won on 10000 and 60000 more fillings (audit), rarer losses being common.
// Value: the least gain over those fillings, a man 1 and a king 3: 1 gives 80, 2 gives 120, 3 or
// more gives 180.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/fen.h"
#include "engine/movegen.h"
#include "engine/shot_verify.h"
#include "engine/shots.h"
#include "sample_rows.h"
#include "shot_text.h"

namespace {

using shottext::Term;
using Squares = std::uint8_t[51];

constexpr int maxSacrifices = 3;
constexpr int keepFillings = 3000;    // won in a row: the tests are complete
constexpr int maxTests = 22;
constexpr int verifyFillings = 3000;  // fresh fillings of the finished row, all won

enum Test { TW, TB, TE, TO, TNW, TNB };

ShotTerm toShot(const Term& t) { return {t.f[0], t.f[1], t.f[2], t.f[3], t.f[4], t.f[5]}; }
std::uint64_t bit(int s) { return std::uint64_t(1) << s; }

std::uint64_t testedMask(const Term& t) {
    std::uint64_t m = 0;
    for (auto f : t.f) m |= f;
    return m;
}
int testedSquares(const Term& t) { return __builtin_popcountll(testedMask(t)); }

int squareAt(int r, int c) {
    if (r < 0 || r > 9 || c < 0 || c > 9 || (r + c) % 2 == 0) return 0;
    return 5 * r + c / 2 + 1;
}

bool legalMan(int s, std::uint8_t code) {
    return !(code == WhiteMan && s <= 5) && !(code == BlackMan && s >= 46);
}

// Neither side can capture, and White can move.
bool quiet(const Squares& sq) {
    std::memcpy(board, sq, 51);
    currentPly = 1;
    if (collectMoves(White) == 0 || maxCaptureCount > 0) return false;
    collectMoves(Black);
    return maxCaptureCount == 0;
}

bool wins(const Squares& sq, int target) {
    std::memcpy(board, sq, 51);
    return shotWins(White, maxSacrifices, target);
}

int gainOf(const Squares& sq) {
    std::memcpy(board, sq, 51);
    return forcedShotGain(White, maxSacrifices);
}

int grade(int gain) { return gain >= 3 ? 180 : gain == 2 ? 120 : 80; }

// ---------------------------------------------------------------------------------------------
// Motifs

struct Piece {
    int r, c;
    std::uint8_t code;
};
using Motif = std::vector<Piece>;

Motif motifOf(const Squares& sq) {
    Motif m;
    for (int s = 1; s <= 50; ++s)
        if (sq[s] != Empty) m.push_back({boardgeometry::rowOf(s), boardgeometry::columnOf(s), sq[s]});
    return m;
}

// The same men up to a shift and a left-right reflection, as text.
std::string canonical(const Motif& m) {
    std::string best;
    for (int reflect = 0; reflect < 2; ++reflect) {
        std::vector<std::array<int, 3>> v;
        int r0 = 99, c0 = 99;
        for (const Piece& p : m) {
            const int c = reflect ? 9 - p.c : p.c;
            r0 = std::min(r0, p.r);
            c0 = std::min(c0, c);
        }
        for (const Piece& p : m) v.push_back({p.r - r0, (reflect ? 9 - p.c : p.c) - c0, p.code});
        std::sort(v.begin(), v.end());
        std::string s;
        for (auto& x : v) s += std::to_string(x[0]) + "." + std::to_string(x[1]) + "." + std::to_string(x[2]) + " ";
        if (best.empty() || s < best) best = s;
    }
    return best;
}

// The motif moved by (dr, dc), reflected first when asked; false off the board or with a man on
// its promotion row.
bool place(const Motif& m, int dr, int dc, bool reflect, Squares& sq) {
    std::memset(sq, Empty, 51);
    sq[0] = OffBoard;
    for (const Piece& p : m) {
        const int s = squareAt(p.r + dr, (reflect ? 9 - p.c : p.c) + dc);
        if (s == 0 || !legalMan(s, p.code)) return false;
        sq[s] = p.code;
    }
    return true;
}

// Fewest sacrifices with which White wins a man, 0 when none.
int sacrificesNeeded(const Squares& sq) {
    std::memcpy(board, sq, 51);
    for (int s = 1; s <= maxSacrifices; ++s)
        if (shotWins(White, s, 1)) return s;
    return 0;
}

// What one stage of the motif search draws: men of each colour packed into five rows, and the
// sacrifices the shot must need (shots with more sacrifices are rare among random boards, so they
// get boards with more men and a search of their own).
struct MotifStage {
    int minWhite, maxWhite, minBlack, maxBlack, sacrifices, count;
    long maxBoards;
};

// A random board of the stage; kept when White has a shot there that needs the stage's
// sacrifices, which is then cut down to the men it needs.
bool findMotif(const MotifStage& stage, ShotRandom& rng, Squares& sq) {
    std::memset(sq, Empty, 51);
    sq[0] = OffBoard;
    const int r0 = rng.below(6);
    const int whites = stage.minWhite + rng.below(stage.maxWhite - stage.minWhite + 1);
    const int blacks = stage.minBlack + rng.below(stage.maxBlack - stage.minBlack + 1);
    for (int k = 0; k < whites + blacks; ++k) {
        const int s = 5 * (r0 + rng.below(5)) + rng.below(5) + 1;
        const std::uint8_t code = k < whites ? WhiteMan : BlackMan;
        if (sq[s] != Empty || !legalMan(s, code)) return false;
        sq[s] = code;
    }
    if (!quiet(sq) || !wins(sq, 1) || sacrificesNeeded(sq) < stage.sacrifices) return false;
    int gain = gainOf(sq);
    for (bool removed = true; removed;) {
        removed = false;
        for (int s = 1; s <= 50; ++s) {
            if (sq[s] == Empty) continue;
            const std::uint8_t was = sq[s];
            sq[s] = Empty;
            int g = 0;
            if (quiet(sq) && sacrificesNeeded(sq) >= stage.sacrifices && (g = gainOf(sq)) >= gain) {
                gain = g;
                removed = true;
            } else {
                sq[s] = was;
            }
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Rows

// The moves of the forced line and the pieces it captures.
struct LineFacts {
    int sacrifices = 0;
    bool promotes = false;
    int lastCapture = 0;  // pieces taken by the attacker's last capture
    std::uint64_t squares = 0;
};

LineFacts lineFacts(const Squares& sq) {
    LineFacts f;
    std::memcpy(board, sq, 51);
    Move line[2 * maxSearchPly];
    const int n = forcedShotLine(White, maxSacrifices, line, 2 * maxSearchPly);
    std::uint8_t b[51];
    std::memcpy(b, sq, 51);
    for (int i = 0; i < n; ++i) {
        const Move& m = line[i];
        f.squares |= bit(m.from) | bit(m.to);
        for (int k = 0; k < m.captureCount; ++k) f.squares |= bit(m.captured[k]);
        if (i % 2 == 0) {
            if (m.captureCount == 0) ++f.sacrifices;
            else f.lastCapture = m.captureCount;
            if (b[m.from] == WhiteMan && m.to <= 5) f.promotes = true;
        }
        std::uint8_t piece = b[m.from];
        b[m.from] = Empty;
        for (int k = 0; k < m.captureCount; ++k) b[m.captured[k]] = Empty;
        b[m.to] = piece;
    }
    return f;
}

const char* motifClass(const LineFacts& f) {
    if (f.promotes) return f.sacrifices <= 1 ? "back row: one-man sacrifice with a promotion"
                                             : "back row: sacrifices with a promotion";
    if (f.sacrifices >= 3) return "three-man sacrifice, multiple capture";
    if (f.sacrifices == 2) return "two-man sacrifice, multiple capture";
    return "one-man sacrifice, multiple capture";
}

int distance(int a, int b) {
    return std::max(std::abs(boardgeometry::rowOf(a) - boardgeometry::rowOf(b)),
                    std::abs(boardgeometry::columnOf(a) - boardgeometry::columnOf(b)));
}

// The test keeping square s at the sparse board's content where the filling put `was`.
void tighten(Term& t, int s, std::uint8_t sparse, std::uint8_t was) {
    const std::uint64_t m = bit(s);
    if (sparse != Empty)
        for (auto& f : t.f) f &= ~m;
    if (sparse == WhiteMan) t.f[TW] |= m;
    else if (sparse == BlackMan) t.f[TB] |= m;
    else if ((t.f[TNW] | t.f[TNB]) & m) t.f[TE] |= m, t.f[TNW] &= ~m, t.f[TNB] &= ~m;
    else t.f[was == WhiteMan ? TNW : TNB] |= m;
}

// The row's tests for the shot on sparse board p, or false when the shot cannot be pinned down
// within the test budget.
bool debugging = std::getenv("SHOTGEN_DEBUG") != nullptr;

bool derive(const Squares& p, int target, ShotRandom& rng, Term& t) {
    if (debugging) std::fprintf(stderr, "derive %s target %d\n", writeFen(p, White).c_str(), target);
    auto failed = [&](const char* why) {
        if (debugging) std::fprintf(stderr, "  fails (%s): %s\n", why, shottext::formatCondition({t}).c_str());
        return false;
    };
    Squares sq;
    std::memcpy(sq, p, 51);
    t = Term{};
    // Squares where one other content breaks the shot on the sparse board.
    for (int s = 1; s <= 50; ++s) {
        const std::uint8_t original = sq[s];
        bool keeps[3];
        for (int c = 0; c < 3; ++c) {
            const std::uint8_t code = c == 0 ? Empty : c == 1 ? WhiteMan : BlackMan;
            sq[s] = code;
            // A content that gives a capture at once counts as breaking: with other men around
            // the capture may be shut while the man still spoils the line.
            // A man on its promotion row never occurs.
            keeps[c] = code == original || !legalMan(s, code) || (quiet(sq) && wins(sq, target));
        }
        sq[s] = original;
        const int kept = keeps[0] + keeps[1] + keeps[2];
        if (kept == 3) continue;
        if (kept == 2) t.f[keeps[1] ? (keeps[2] ? TO : TNB) : TNW] |= bit(s);
        else t.f[original == WhiteMan ? TW : original == BlackMan ? TB : TE] |= bit(s);
    }
    // Squares the line runs over, nearest first when a filling has to be mended.
    const std::uint64_t core = t.f[TW] | t.f[TB] | t.f[TE];
    int nearest[51];
    for (int s = 1; s <= 50; ++s) {
        nearest[s] = 99;
        for (int c = 1; c <= 50; ++c)
            if (core >> c & 1) nearest[s] = std::min(nearest[s], distance(s, c));
    }
    int passed = 0, filled = 0, unfilled = 0;
    for (int attempts = 0; passed < keepFillings; ++attempts) {
        if (testedSquares(t) > maxTests + 6) return failed("too many tests");
        if (attempts > 10 * keepFillings) return failed("no end");
        if (!fillShotPosition(toShot(t), White, rng, sq)) {
            if (++unfilled > 100 && unfilled > 3 * filled) return failed("few fillings");
            continue;
        }
        ++filled;
        if (wins(sq, target)) {
            ++passed;
            continue;
        }
        passed = 0;
        // Put back the sparse board's content, nearest square first, until the shot wins again;
        // the last square put back is one the shot needs.
        std::vector<int> order;
        const std::uint64_t exact = t.f[TW] | t.f[TB] | t.f[TE];
        for (int s = 1; s <= 50; ++s)
            if (!(exact >> s & 1) && sq[s] != p[s]) order.push_back(s);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return nearest[a] < nearest[b]; });
        Squares fixedUp;
        std::memcpy(fixedUp, sq, 51);
        int needed = 0;
        for (int s : order) {
            fixedUp[s] = p[s];
            if (wins(fixedUp, target)) {
                needed = s;
                break;
            }
        }
        if (needed == 0) {
            if (debugging) std::fprintf(stderr, "  unmendable %s\n", writeFen(sq, White).c_str());
            return failed("unmendable");
        }
        if (debugging) std::fprintf(stderr, "  %s mended at %d\n", writeFen(sq, White).c_str(), needed);
        tighten(t, needed, p[needed], sq[needed]);
    }
    if (testedSquares(t) > maxTests) {
        // Over budget: drop the tests the shot turns out not to need, farthest first; the men
        // of the line stay.
        std::vector<int> order;
        for (int s = 1; s <= 50; ++s)
            if ((testedMask(t) >> s & 1) && p[s] == Empty) order.push_back(s);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return nearest[a] > nearest[b]; });
        for (int s : order) {
            if (testedSquares(t) <= maxTests) break;
            Term loose = t;
            for (auto& f : loose.f) f &= ~bit(s);
            bool lost = false;
            int won = 0;
            for (int k = 0; k < 3 * keepFillings && won < keepFillings && !lost; ++k) {
                if (!fillShotPosition(toShot(loose), White, rng, sq)) continue;
                if (wins(sq, target)) ++won;
                else lost = true;
            }
            if (!lost && won == keepFillings) t = loose;
        }
        if (testedSquares(t) > maxTests) return failed("too many tests after pruning");
    }
    return testedSquares(t) >= 6;
}

// Least gain over fresh fillings, 0 when one loses.
int verify(const Term& t, int target, ShotRandom& rng) {
    int least = 1000, done = 0;
    Squares sq;
    for (int k = 0; k < 4 * verifyFillings && done < verifyFillings; ++k) {
        if (!fillShotPosition(toShot(t), White, rng, sq)) continue;
        if (!wins(sq, target)) return 0;
        least = std::min(least, target >= 3 ? 3 : gainOf(sq));
        ++done;
    }
    return done == verifyFillings ? least : 0;
}

std::string key(const Term& t) {
    std::string s;
    for (auto f : t.f) s += std::to_string(f) + ",";
    return s;
}

struct Found {
    std::string label;
    int value;
    Term term;
};

// Motifs from one fixed seed, the same in every part.
std::vector<Motif> findMotifs() {
    constexpr MotifStage stages[] = {
        {2, 5, 2, 6, 1, 600, 100000000},
        {4, 7, 3, 7, 2, 300, 300000000},
        {5, 8, 4, 8, 3, 150, 400000000},
    };
    ShotRandom rng{0x2545f491u};
    std::set<std::string> seen;
    std::vector<Motif> motifs;
    for (const MotifStage& stage : stages) {
        long tried = 0;
        int found = 0;
        while (found < stage.count && tried < stage.maxBoards) {
            Squares sq;
            ++tried;
            if (!findMotif(stage, rng, sq)) continue;
            const Motif m = motifOf(sq);
            if (!seen.insert(canonical(m)).second) continue;
            motifs.push_back(m);
            ++found;
        }
        std::fprintf(stderr, "%d motifs of %d sacrifices from %ld sparse boards\n", found, stage.sacrifices, tried);
    }
    return motifs;
}

int build(unsigned part, unsigned parts, const char* outPath) {
    allocMoveLists();
    const std::vector<Motif> motifs = findMotifs();
    ShotRandom rng{part * 2654435761u + 17};
    ShotRandom check{part * 40503u + 0x9e3779b9u};
    std::set<std::string> seen;
    std::vector<Found> found;
    for (size_t mi = part; mi < motifs.size(); mi += parts) {
        int placed = 0, kept = 0;
        for (int reflect = 0; reflect < 2; ++reflect)
            for (int dr = -9; dr <= 9; ++dr)
                for (int dc = -10; dc <= 10; ++dc) {
                    Squares p;
                    if (!place(motifs[mi], dr, dc, reflect, p) || !quiet(p) || !wins(p, 1)) continue;
                    ++placed;
                    const int gain = std::min(gainOf(p), 3);
                    Term t;
                    int target = gain;
                    bool ok = derive(p, target, rng, t);
                    if (!ok && gain > 1) ok = derive(p, target = 1, rng, t);
                    if (!ok || !seen.insert(key(t)).second) continue;
                    const int least = verify(t, target, check);
                    if (least < 1) continue;
                    const LineFacts facts = lineFacts(p);
                    char label[160];
                    std::snprintf(label, sizeof label, "%s; motif %zu, %d men, capture of %d", motifClass(facts), mi,
                                  int(motifs[mi].size()), facts.lastCapture);
                    found.push_back({label, grade(least), t});
                    ++kept;
                }
        std::fprintf(stderr, "part %u: motif %zu (%zu men): %d of %d placements kept, %zu rows\n", part, mi,
                     motifs[mi].size(), kept, placed, found.size());
    }
    std::FILE* out = std::fopen(outPath, "w");
    if (!out) return 1;
    int number = 1;
    for (const Found& f : found) {
        std::fprintf(out, "family %s\n", f.label.c_str());
        std::fprintf(out, "%d %d: %s\n", number++, f.value, shottext::formatCondition({f.term}).c_str());
    }
    return std::fclose(out) == 0 ? 0 : 1;
}

// A second look at a part's rows with many more fillings of another seed: a row that loses on
// one of them is dropped.
int audit(const char* inPath, const char* outPath, unsigned seed, int fillings) {
    allocMoveLists();
    ShotRandom rng{seed * 2246822519u + 3};
    std::FILE* out = std::fopen(outPath, "w");
    if (!out) return 1;
    int number = 1, dropped = 0;
    for (const auto& f : shottext::readTable(inPath)) {
        bool sound = true;
        for (const auto& r : f.rows)
            for (const Term& a : r.alternatives)
                for (int k = 0, done = 0; k < 4 * fillings && done < fillings && sound; ++k) {
                    Squares sq;
                    if (!fillShotPosition(toShot(a), White, rng, sq)) continue;
                    ++done;
                    sound = wins(sq, 1);
                }
        if (!sound) {
            ++dropped;
            continue;
        }
        std::fprintf(out, "family%s\n", f.label.c_str());
        for (const auto& r : f.rows)
            std::fprintf(out, "%d %d: %s\n", number++, r.value, shottext::formatCondition(r.alternatives).c_str());
    }
    std::fprintf(stderr, "%s: %d rows kept, %d dropped\n", inPath, number - 1, dropped);
    return std::fclose(out) == 0 ? 0 : 1;
}

// Fillings of one condition that lose the shot, printed for a look.
int checkCondition(const std::string& condition, int n) {
    allocMoveLists();
    const auto alts = shottext::parseCondition(shottext::tokenize(condition), 0, "argument", 1);
    ShotRandom rng{12345};
    for (size_t a = 0; a < alts.size(); ++a) {
        int tried = 0, lost = 0;
        for (int k = 0; k < n; ++k) {
            Squares sq;
            if (!fillShotPosition(toShot(alts[a]), White, rng, sq)) continue;
            ++tried;
            if (wins(sq, 1)) continue;
            if (++lost > 5) continue;
            std::printf("alternative %zu loses: %s\n", a + 1, writeFen(sq, White).c_str());
            // What the attacker can still force there.
            std::memcpy(board, sq, 51);
            Move line[2 * maxSearchPly];
            const int len = forcedShotLine(White, maxSacrifices, line, 2 * maxSearchPly);
            std::printf("  best line:");
            for (int i = 0; i < len; ++i)
                std::printf(" %d%c%d", line[i].from, line[i].captureCount ? 'x' : '-', line[i].to);
            std::printf(" (gain %d)\n", gainOf(sq));
        }
        std::printf("alternative %zu: lost on %d of %d fillings\n", a + 1, lost, tried);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Merging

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

std::string motifOfLabel(const std::string& label) {
    return label.find("fixed shot") != std::string::npos ? " fixed rows" : label.substr(0, label.find(';'));
}

int merge(const std::string& whitePath, const std::string& blackPath, const std::vector<std::string>& parts) {
    constexpr int tableRows = 1343;
    constexpr int sampleCount = int(std::size(sampleRows));
    // Generated rows, one family each, without repeats.
    std::vector<shottext::Family> generated;
    std::set<std::string> seen;
    for (const auto& s : sampleRows)
        for (const auto& a : shottext::parseCondition(shottext::tokenize(s.condition), 0, "fixed", s.place))
            seen.insert(key(a));
    for (const auto& p : parts)
        for (auto& f : shottext::readTable(p))
            if (f.rows.size() != 1 || seen.insert(key(f.rows[0].alternatives[0])).second)
                generated.push_back(std::move(f));
    // With more rows than the table holds, every motif gives up its rows in turn from its last.
    if (int(generated.size()) > tableRows - sampleCount) {
        std::map<std::string, std::vector<size_t>> byMotif;
        for (size_t i = 0; i < generated.size(); ++i) {
            const std::string& l = generated[i].label;
            byMotif[l.substr(0, l.find(", capture"))].push_back(i);
        }
        std::vector<bool> keep(generated.size(), false);
        int kept = 0;
        for (size_t round = 0; kept < tableRows - sampleCount; ++round)
            for (auto& [m, rows] : byMotif)
                if (round < rows.size() && kept < tableRows - sampleCount) keep[rows[round]] = true, ++kept;
        std::vector<shottext::Family> chosen;
        for (size_t i = 0; i < generated.size(); ++i)
            if (keep[i]) chosen.push_back(std::move(generated[i]));
        generated = std::move(chosen);
    }
    // Grouped by motif class, then by motif; the higher value first within a motif.
    std::stable_sort(generated.begin(), generated.end(), [](const auto& a, const auto& b) {
        const std::string ka = a.label.substr(0, a.label.find(", capture"));
        const std::string kb = b.label.substr(0, b.label.find(", capture"));
        if (ka != kb) return ka < kb;
        return a.rows[0].value > b.rows[0].value;
    });
    std::vector<shottext::Family> table;
    size_t next = 0;
    int place = 1, sample = 0;
    while (sample < sampleCount || next < generated.size()) {
        if (sample < sampleCount && (sampleRows[sample].place == place || next >= generated.size())) {
            if (sampleRows[sample].place != place) {
                std::fprintf(stderr, "shotgen: too few rows to reach the fixed row at %d\n", sampleRows[sample].place);
                return 1;
            }
            // Rows 1 to 5 are one family.
            if (place == 1 || place > 5) table.push_back({" fixed shot at row " + std::to_string(place), {}});
            const auto tok = shottext::tokenize(sampleRows[sample].condition);
            table.back().rows.push_back({sampleRows[sample].value, shottext::parseCondition(tok, 0, "fixed", place)});
            ++sample;
        } else {
            table.push_back(std::move(generated[next++]));
        }
        ++place;
    }
    if (!writeTable(whitePath, table, false) || !writeTable(blackPath, table, true)) {
        std::fprintf(stderr, "shotgen: cannot write the tables\n");
        return 1;
    }
    std::map<std::string, std::map<int, int>> counts;
    std::map<int, int> values;
    int rows = 0;
    for (const auto& f : table)
        for (const auto& r : f.rows) {
            ++counts[motifOfLabel(f.label)][r.value];
            ++values[r.value];
            ++rows;
        }
    for (const auto& [m, v] : counts)
        std::printf("%-52s  80: %4d  120: %4d  180: %4d\n", m.c_str(), v.count(80) ? v.at(80) : 0,
                    v.count(120) ? v.at(120) : 0, v.count(180) ? v.at(180) : 0);
    std::printf("%d rows in %zu families: %d of 80, %d of 120, %d of 180\n", rows, table.size(), values[80],
                values[120], values[180]);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "build") == 0)
        return build(unsigned(std::stoul(argv[2])), unsigned(std::stoul(argv[3])), argv[4]);
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "check") == 0)
        return checkCondition(argv[2], argc == 4 ? std::stoi(argv[3]) : 200);
    if (argc == 6 && std::strcmp(argv[1], "audit") == 0)
        return audit(argv[2], argv[3], unsigned(std::stoul(argv[4])), std::stoi(argv[5]));
    if (argc >= 5 && std::strcmp(argv[1], "merge") == 0)
        return merge(argv[2], argv[3], std::vector<std::string>(argv + 4, argv + argc));
    std::fprintf(stderr,
                 "usage: shotgen build PART PARTS OUT.txt | shotgen check CONDITION [N] |\n"
                 "       shotgen audit PART.txt OUT.txt SEED N |\n"
                 "       shotgen merge WHITE.txt BLACK.txt PART.txt...\n");
    return 2;
}
