// Developer tool that derives the shot tables from shots found in positions of play and verified
// by the engine's own move generator. Its output is the committed text in data/shots (the build
// does not run it).
//   shotgen harvest learn|measure GAMES SEED DEPTH OUT.fen
//                      games of the engine against itself (think at DEPTH) from the start
//                      positions and opening lines of one set; their quiet kingless positions
//   shotgen learn PART PARTS OUT.txt LEARN.fen...
//                      a row for each shot of the learning positions (every PARTS-th one)
//   shotgen select WHITE.txt BLACK.txt ROWS.txt... -- LEARN.fen...
//                      the rows that answer most shots, merged by line, laid out around the
//                      fixed rows; both tables written
//   shotgen measure POSITIONS.fen [WHITE.txt BLACK.txt] [-- LEARN.fen...]
//                      the share of shots answered and of answers that win their value
//   shotgen check CONDITION [N]        random fillings of one condition, the losing ones printed
//   shotgen audit PART.txt OUT.txt SEED N  the part's rows that win on N more fillings
//
// A shot is a position where White (Black's positions are seen through the mirror) forces a gain
// by sacrifices and captures (shot_verify). Its row starts from the squares where another content
// alone breaks the shot in that very position; then every learning position the row fits must win
// too, and random fillings of the other squares nearly always: a board that loses is mended by
// putting back the shot position's content, nearest the line first, and the square that saves it
// gets a test. Rows of one forced line and value become one row with alternatives; rows of one
// first move make a family.
// Value: the gain every fitting position of play wins and nearly every filling does, a man 1 and a
// king 3: 1 gives 80, 2 gives 120, 3 or more gives 180.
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
#include "games.h"
#include "sample_rows.h"
#include "shot_text.h"

namespace {

using shottext::Term;
using Squares = std::uint8_t[51];

constexpr int maxSacrifices = 3;
constexpr int maxTests = 22;

enum Test { TW, TB, TE, TO, TNW, TNB };

ShotTerm toShot(const Term& t) { return {t.f[0], t.f[1], t.f[2], t.f[3], t.f[4], t.f[5]}; }
std::uint64_t bit(int s) { return std::uint64_t(1) << s; }

std::uint64_t testedMask(const Term& t) {
    std::uint64_t m = 0;
    for (auto f : t.f) m |= f;
    return m;
}
int testedSquares(const Term& t) { return __builtin_popcountll(testedMask(t)); }

bool legalMan(int s, std::uint8_t code) {
    return !(code == WhiteMan && s <= 5) && !(code == BlackMan && s >= 46);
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

// ---------------------------------------------------------------------------------------------
// Positions of play

// The learning positions, all with White to move (Black's seen through the mirror), none with a
// king or a capture for White, each with the gain White can force there (capped at 3).
struct Pool {
    std::vector<PlayedPosition> positions;
    std::vector<ShotBoard> boards;
    std::vector<std::int8_t> gains;
};

bool whiteCaptures(const Squares& sq) {
    std::memcpy(board, sq, 51);
    currentPly = 1;
    return hasCapture(White);
}

Pool loadPool(const std::vector<std::string>& files) {
    Pool pool;
    for (const auto& file : files)
        for (const PlayedPosition& read : readPositions(file)) {
            const PlayedPosition p = withWhiteToMove(read);
            Squares sq;
            std::memcpy(sq, p.squares.data(), 51);
            bool kings = false;
            for (int s = 1; s <= 50; ++s) kings |= sq[s] == WhiteKing || sq[s] == BlackKing;
            if (kings || whiteCaptures(sq)) continue;
            pool.positions.push_back(p);
            pool.boards.push_back(shotBoardOf(sq));
            pool.gains.push_back(std::int8_t(std::min(gainOf(sq), 3)));
        }
    long shots = 0;
    for (auto g : pool.gains) shots += g > 0;
    std::fprintf(stderr, "%zu positions of play, %ld with a shot\n", pool.positions.size(), shots);
    return pool;
}

// The forced line as text, "33-28 22x33 39x28x17" style, and the kind of shot it is.
std::string lineText(const Squares& sq) {
    std::memcpy(board, sq, 51);
    Move line[2 * maxSearchPly];
    const int n = forcedShotLine(White, maxSacrifices, line, 2 * maxSearchPly);
    std::string s;
    for (int i = 0; i < n; ++i) {
        s += (i ? " " : "") + std::to_string(line[i].from) + (line[i].captureCount ? "x" : "-") +
             std::to_string(line[i].to);
    }
    return s;
}

// Squares where another content breaks the shot on position p of play: each other content a man
// may have there is tried alone. A content that gives White a capture counts as breaking: no
// position the detector is asked about has it, and a test that admits it leaves few fillings.
Term sensitiveSquares(const Squares& p, int target) {
    Term t;
    Squares sq;
    std::memcpy(sq, p, 51);
    for (int s = 1; s <= 50; ++s) {
        const std::uint8_t original = sq[s];
        bool keeps[3];
        for (int c = 0; c < 3; ++c) {
            const std::uint8_t code = c == 0 ? Empty : c == 1 ? WhiteMan : BlackMan;
            sq[s] = code;
            keeps[c] = code == original || !legalMan(s, code) || (!whiteCaptures(sq) && wins(sq, target));
        }
        sq[s] = original;
        const int kept = keeps[0] + keeps[1] + keeps[2];
        if (kept == 3) continue;
        if (kept == 2) t.f[keeps[1] ? (keeps[2] ? TO : TNB) : TNW] |= bit(s);
        else t.f[original == WhiteMan ? TW : original == BlackMan ? TB : TE] |= bit(s);
    }
    return t;
}

// A random filling of a row: quiet for both sides when the row allows it, else with the threat
// of a capture for Black (positions of play often have one: the opponent's last move attacks).
bool fillForPlay(const ShotTerm& t, ShotRandom& rng, Squares& sq) {
    return fillShotPosition(t, White, rng, sq) || fillShotPosition(t, White, rng, sq, true);
}

constexpr int sampleFillings = 200;   // fillings drawn to judge a row in the making
constexpr int allowedLosses = 6;      // of them at most this many may lose the shot
constexpr int mendedLosses = 1;       // and this many before tests are dropped
constexpr int maxMends = 80;
constexpr int minTests = 7;

bool debugging = std::getenv("SHOTGEN_DEBUG") != nullptr;

// Fillings of the row drawn, and the first that loses the shot (`lost`); -1 when too few fillings
// could be drawn.
int lossesOnFillings(const ShotTerm& shot, int target, ShotRandom& rng, int fillings, Squares& lost) {
    int done = 0, losses = 0;
    Squares sq;
    for (int k = 0; k < 3 * fillings && done < fillings; ++k) {
        if (!fillForPlay(shot, rng, sq)) continue;
        ++done;
        if (wins(sq, target)) continue;
        if (losses++ == 0) std::memcpy(lost, sq, 51);
    }
    return done < fillings / 2 ? -1 : losses * fillings / done;
}

// Whether some position of the pool fits the row and loses `target`; the first such is `lost`.
bool losesInPlay(const ShotTerm& shot, int target, const Pool& pool, Squares& lost) {
    for (size_t i = 0; i < pool.boards.size(); ++i)
        if (pool.gains[i] < target && shotTermHolds(shot, pool.boards[i])) {
            std::memcpy(lost, pool.positions[i].squares.data(), 51);
            return true;
        }
    return false;
}

// A row for the shot of position p of play: its sensitive squares, then mended until no position
// of the pool it fits loses `target` and random fillings seldom do (at most allowedLosses in
// sampleFillings). A board that loses is mended by putting back p's content on its squares,
// nearest to the line first: the square whose restoring saves the shot gets the test that keeps
// the board's content off it. Random fillings are far harsher than play (men anywhere around the
// line), so a rare loss there is borne; positions of play are not.
bool rowFromPlay(const Squares& p, int target, const Pool& pool, ShotRandom& rng, Term& t) {
    t = sensitiveSquares(p, target);
    auto failed = [&](const char* why) {
        if (debugging) std::fprintf(stderr, "  %s: %s\n", why, shottext::formatCondition({t}).c_str());
        return false;
    };
    if (debugging)
        std::fprintf(stderr, "%s target %d line %s\n  sensitive: %s\n", writeFen(p, White).c_str(), target,
                     lineText(p).c_str(), shottext::formatCondition({t}).c_str());
    // The squares of the line: the men that move, capture or are captured and where they land.
    const std::uint64_t core = lineFacts(p).squares & testedMask(t);
    if (!core) return failed("no line");
    int nearest[51];
    for (int s = 1; s <= 50; ++s) {
        nearest[s] = 99;
        for (int c = 1; c <= 50; ++c)
            if (core >> c & 1) nearest[s] = std::min(nearest[s], distance(s, c));
    }
    int mends = 0;
    auto mend = [&](const Squares& lost) {
        std::vector<int> order;
        const std::uint64_t exact = t.f[TW] | t.f[TB] | t.f[TE];
        for (int s = 1; s <= 50; ++s)
            if (!(exact >> s & 1) && lost[s] != p[s]) order.push_back(s);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return nearest[a] < nearest[b]; });
        Squares fixedUp;
        std::memcpy(fixedUp, lost, 51);
        for (int s : order) {
            fixedUp[s] = p[s];
            if (!whiteCaptures(fixedUp) && wins(fixedUp, target)) {
                tighten(t, s, p[s], lost[s]);
                ++mends;
                return true;
            }
        }
        return false;
    };
    // Mended well below the losses allowed, so that the tests the shot does not need can go.
    Squares lost;
    for (;;) {
        if (losesInPlay(toShot(t), target, pool, lost)) {
            if (mends > maxMends || !mend(lost)) return failed("unmendable position of play");
            continue;
        }
        const int losses = lossesOnFillings(toShot(t), target, rng, sampleFillings, lost);
        if (losses < 0) return failed("few fillings");
        if (losses <= mendedLosses) break;
        if (mends > maxMends || testedSquares(t) >= maxTests + 16) {
            if (losses <= allowedLosses) break;
            return failed("too many tests");
        }
        if (!mend(lost)) return failed("unmendable filling");
    }
    if (testedSquares(t) > maxTests) {
        // Over the budget: drop the tests the shot turns out not to need, farthest first; the
        // men and squares of the line stay.
        std::vector<int> order;
        for (int s = 1; s <= 50; ++s)
            if ((testedMask(t) >> s & 1) && !(core >> s & 1)) order.push_back(s);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return nearest[a] > nearest[b]; });
        for (int s : order) {
            if (testedSquares(t) <= maxTests) break;
            Term loose = t;
            for (auto& f : loose.f) f &= ~bit(s);
            const ShotTerm shot = toShot(loose);
            if (losesInPlay(shot, target, pool, lost)) continue;
            const int losses = lossesOnFillings(shot, target, rng, sampleFillings, lost);
            if (losses >= 0 && losses <= allowedLosses) t = loose;
        }
        if (testedSquares(t) > maxTests) return failed("too many tests after pruning");
    }
    // Too few tests for a row: the squares nearest the line keep the content class they have on p.
    std::vector<int> order;
    for (int s = 1; s <= 50; ++s)
        if (!(testedMask(t) >> s & 1)) order.push_back(s);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return nearest[a] < nearest[b]; });
    for (size_t k = 0; testedSquares(t) < minTests && k < order.size(); ++k)
        t.f[p[order[k]] == WhiteMan ? TNB : TNW] |= bit(order[k]);
    return true;
}

// The row's value gain: the largest of target down to 1 that every position of the pool it fits
// wins and fresh fillings lose at most allowedLosses in sampleFillings; 0 when none.
int verify(const Term& t, int target, const Pool& pool, ShotRandom& rng, int fillings) {
    const ShotTerm shot = toShot(t);
    Squares lost;
    for (int g = target; g >= 1; --g) {
        if (losesInPlay(shot, g, pool, lost)) continue;
        const int losses = lossesOnFillings(shot, g, rng, fillings, lost);
        if (losses >= 0 && losses * sampleFillings <= allowedLosses * fillings) return g;
    }
    return 0;
}

std::string key(const Term& t) {
    std::string s;
    for (auto f : t.f) s += std::to_string(f) + ",";
    return s;
}

// Rows from the shots of the pool: this process takes every PARTS-th shot position, skipping
// those a row it already made answers. Each row is written as a family of its own, labelled with
// its kind and forced line; `select` makes the table from them.
int learn(unsigned part, unsigned parts, const char* outPath, const std::vector<std::string>& files) {
    allocMoveLists();
    const Pool pool = loadPool(files);
    ShotRandom rng{part * 2654435761u + 17};
    ShotRandom check{part * 40503u + 0x9e3779b9u};
    std::FILE* out = std::fopen(outPath, "w");
    if (!out) return 1;
    std::vector<ShotTerm> made;
    std::set<std::string> seen;
    int tried = 0, kept = 0, number = 1;
    for (size_t i = part; i < pool.positions.size(); i += parts) {
        if (pool.gains[i] < 1) continue;
        bool answered = false;
        for (const ShotTerm& m : made) answered |= shotTermHolds(m, pool.boards[i]);
        if (answered) continue;
        ++tried;
        Squares p;
        std::memcpy(p, pool.positions[i].squares.data(), 51);
        int target = pool.gains[i];
        Term t;
        bool ok = rowFromPlay(p, target, pool, rng, t);
        if (!ok && target > 1) ok = rowFromPlay(p, target = 1, pool, rng, t);
        if (!ok || !seen.insert(key(t)).second) continue;
        const int least = verify(t, target, pool, check, 600);
        if (least < 1) continue;
        made.push_back(toShot(t));
        ++kept;
        const LineFacts facts = lineFacts(p);
        std::fprintf(out, "family %s; line %s\n", motifClass(facts), lineText(p).c_str());
        std::fprintf(out, "%d %d: %s\n", number++, grade(least), shottext::formatCondition({t}).c_str());
        std::fflush(out);
        if (tried % 50 == 0) std::fprintf(stderr, "part %u: %d shots tried, %d rows\n", part, tried, kept);
    }
    std::fprintf(stderr, "part %u: %d shots tried, %d rows\n", part, tried, kept);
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

int gainNeeded(int value) { return value == 80 ? 1 : value == 120 ? 2 : 3; }

// One row of the table in the making: alternatives of one forced line with one value.
struct Candidate {
    std::string label;  // kind and line
    int value;
    std::vector<Term> alternatives;
    std::vector<int> covers;  // shots of the pool it answers truly, per alternative merged
};

// The table from the rows `learn` made: rows of one forced line and value are one row whose
// alternatives are their conditions (each a verified shot, so the row wins whichever holds).
// Rows are chosen, greedily, for the shots of the pool they answer that no row chosen before
// answers, up to the table's size; then laid out by kind and line around the fixed rows.
int select(const std::string& whitePath, const std::string& blackPath, const std::vector<std::string>& parts,
           const std::vector<std::string>& files) {
    constexpr int tableRows = 1343;
    constexpr int sampleCount = int(std::size(sampleRows));
    constexpr int maxAlternatives = 24;
    allocMoveLists();
    const Pool pool = loadPool(files);
    std::set<std::string> fixedTerms;
    for (const auto& s : sampleRows)
        for (const auto& a : shottext::parseCondition(shottext::tokenize(s.condition), 0, "fixed", s.place))
            fixedTerms.insert(key(a));
    // Each made row's answers on the pool; rows of one line and value in one group.
    struct Made {
        Term term;
        std::vector<int> covers;
    };
    std::map<std::pair<std::string, int>, std::vector<Made>> groups;
    std::set<std::string> seen = fixedTerms;
    int made = 0, unsound = 0;
    for (const auto& p : parts)
        for (const auto& f : shottext::readTable(p))
            for (const auto& r : f.rows)
                for (const Term& a : r.alternatives) {
                    if (!seen.insert(key(a)).second) continue;
                    ++made;
                    const ShotTerm shot = toShot(a);
                    Made m{a, {}};
                    bool sound = true;
                    for (size_t i = 0; i < pool.boards.size() && sound; ++i)
                        if (shotTermHolds(shot, pool.boards[i])) {
                            if (pool.gains[i] < gainNeeded(r.value)) sound = false;
                            else m.covers.push_back(int(i));
                        }
                    if (!sound) {
                        ++unsound;
                        continue;
                    }
                    groups[{f.label, r.value}].push_back(std::move(m));
                }
    std::fprintf(stderr, "%d rows made, %d lose on the pool, %zu lines\n", made, unsound, groups.size());
    std::vector<char> covered(pool.boards.size(), 0);
    auto fresh = [&](const std::vector<int>& c) {
        int n = 0;
        for (int i : c) n += !covered[i];
        return n;
    };
    std::vector<Candidate> chosen;
    long answered = 0;
    while (int(chosen.size()) < tableRows - sampleCount) {
        // The group whose alternatives together answer most new shots.
        const std::pair<std::string, int>* best = nullptr;
        int bestGain = -1;
        for (auto& [k, ms] : groups) {
            if (ms.empty()) continue;
            std::set<int> answers;
            for (const Made& m : ms)
                for (int i : m.covers)
                    if (!covered[i]) answers.insert(i);
            const int g = int(answers.size());
            if (g > bestGain) bestGain = g, best = &k;
        }
        if (!best) break;
        auto& ms = groups[*best];
        Candidate c{best->first, best->second, {}, {}};
        while (int(c.alternatives.size()) < maxAlternatives && !ms.empty()) {
            size_t pick = 0;
            int g = -1;
            for (size_t j = 0; j < ms.size(); ++j)
                if (const int n = fresh(ms[j].covers); n > g) g = n, pick = j;
            // Further alternatives only when they answer shots the row does not.
            if (!c.alternatives.empty() && g == 0) break;
            c.alternatives.push_back(ms[pick].term);
            for (int i : ms[pick].covers) {
                answered += !covered[i];
                covered[i] = 1;
            }
            ms.erase(ms.begin() + long(pick));
        }
        if (ms.empty()) groups.erase(*best);
        chosen.push_back(std::move(c));
    }
    // Too few rows to reach the last fixed row: the rows with most alternatives give their last
    // one a row of its own.
    while (int(chosen.size()) < sampleRows[sampleCount - 1].place - sampleCount) {
        size_t most = 0;
        for (size_t j = 1; j < chosen.size(); ++j)
            if (chosen[j].alternatives.size() > chosen[most].alternatives.size()) most = j;
        if (chosen.empty() || chosen[most].alternatives.size() < 2) break;
        Candidate split{chosen[most].label, chosen[most].value, {chosen[most].alternatives.back()}, {}};
        chosen[most].alternatives.pop_back();
        chosen.push_back(std::move(split));
    }
    long shots = 0;
    for (auto g : pool.gains) shots += g > 0;
    std::fprintf(stderr, "%zu rows answer %ld of the pool's %ld shots\n", chosen.size(), answered, shots);
    // By kind, then by the line's first move, the larger value first: rows of one first move
    // make a family.
    auto firstMove = [](const std::string& label) {
        const auto at = label.find("; line ");
        const std::string rest = at == std::string::npos ? "" : label.substr(at + 7);
        return label.substr(0, label.find(';')) + "; " + rest.substr(0, rest.find(' '));
    };
    std::stable_sort(chosen.begin(), chosen.end(), [&](const Candidate& a, const Candidate& b) {
        const std::string fa = firstMove(a.label), fb = firstMove(b.label);
        if (fa != fb) return fa < fb;
        return a.value > b.value;
    });
    std::vector<shottext::Family> table;
    size_t next = 0;
    int place = 1, sample = 0;
    bool shortOfRows = false;
    std::string lastFamily;
    while (sample < sampleCount || next < chosen.size()) {
        if (sample < sampleCount && (sampleRows[sample].place == place || next >= chosen.size())) {
            if (sampleRows[sample].place != place && !shortOfRows) {
                std::fprintf(stderr, "shotgen: too few rows to reach the fixed row at %d\n", sampleRows[sample].place);
                shortOfRows = true;  // the tables are still written, for a look
            }
            // Rows 1 to 5 are one family.
            if (place == 1 || place > 5) table.push_back({" fixed shot at row " + std::to_string(place), {}});
            const auto tok = shottext::tokenize(sampleRows[sample].condition);
            table.back().rows.push_back({sampleRows[sample].value, shottext::parseCondition(tok, 0, "fixed", place)});
            lastFamily.clear();
            ++sample;
        } else {
            const Candidate& c = chosen[next++];
            const std::string family = " " + firstMove(c.label);
            if (family != lastFamily) table.push_back({family, {}});
            lastFamily = family;
            table.back().rows.push_back({c.value, c.alternatives});
        }
        ++place;
    }
    if (!writeTable(whitePath, table, false) || !writeTable(blackPath, table, true)) {
        std::fprintf(stderr, "shotgen: cannot write the tables\n");
        return 1;
    }
    std::map<std::string, std::map<int, int>> counts;
    std::map<int, int> values;
    int rows = 0, alternatives = 0;
    for (const auto& f : table)
        for (const auto& r : f.rows) {
            ++counts[motifOfLabel(f.label)][r.value];
            ++values[r.value];
            ++rows;
            alternatives += int(r.alternatives.size());
        }
    for (const auto& [m, v] : counts)
        std::printf("%-52s  80: %4d  120: %4d  180: %4d\n", m.c_str(), v.count(80) ? v.at(80) : 0,
                    v.count(120) ? v.at(120) : 0, v.count(180) ? v.at(180) : 0);
    std::printf("%d rows (%d alternatives) in %zu families: %d of 80, %d of 120, %d of 180\n", rows, alternatives,
                table.size(), values[80], values[120], values[180]);
    return shortOfRows ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    auto rest = [&](int from) { return std::vector<std::string>(argv + from, argv + argc); };
    if (argc >= 6 && std::strcmp(argv[1], "learn") == 0)
        return learn(unsigned(std::stoul(argv[2])), unsigned(std::stoul(argv[3])), argv[4], rest(5));
    if (argc >= 6 && std::strcmp(argv[1], "select") == 0) {
        const auto args = rest(4);
        const auto cut = std::find(args.begin(), args.end(), std::string("--"));
        if (cut != args.end())
            return select(argv[2], argv[3], std::vector<std::string>(args.begin(), cut),
                          std::vector<std::string>(cut + 1, args.end()));
    }
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "check") == 0)
        return checkCondition(argv[2], argc == 4 ? std::stoi(argv[3]) : 200);
    if (argc == 6 && std::strcmp(argv[1], "audit") == 0)
        return audit(argv[2], argv[3], unsigned(std::stoul(argv[4])), std::stoi(argv[5]));
    if (argc == 7 && std::strcmp(argv[1], "harvest") == 0)
        return harvestPositions(argv[2], std::stoi(argv[3]), unsigned(std::stoul(argv[4])), std::stoi(argv[5]),
                                argv[6]);
    if (argc >= 3 && std::strcmp(argv[1], "measure") == 0) {
        // POSITIONS [WHITE.txt BLACK.txt] [-- LEARN.fen...]
        const auto args = rest(3);
        const auto cut = std::find(args.begin(), args.end(), std::string("--"));
        const std::vector<std::string> tables(args.begin(), cut), learnt(cut == args.end() ? cut : cut + 1, args.end());
        if (tables.empty() || tables.size() == 2)
            return measureTables(argv[2], tables.empty() ? "" : tables[0], tables.empty() ? "" : tables[1], learnt);
    }
    std::fprintf(stderr,
                 "usage: shotgen harvest learn|measure GAMES SEED DEPTH OUT.fen |\n"
                 "       shotgen learn PART PARTS OUT.txt LEARN.fen... |\n"
                 "       shotgen select WHITE.txt BLACK.txt ROWS.txt... -- LEARN.fen... |\n"
                 "       shotgen measure POSITIONS.fen [WHITE.txt BLACK.txt] [-- LEARN.fen...] |\n"
                 "       shotgen check CONDITION [N] | shotgen audit PART.txt OUT.txt SEED N\n");
    return 2;
}
