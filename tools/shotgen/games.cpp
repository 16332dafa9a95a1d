/*
 * Plays engine games to collect distinct quiet positions without kings, reads such files back, and
 * measures shot tables against what a forced-gain search finds. The engine works through globals
 * (board, currentPly, moveLists, pieceCount), so the code here sets or restores them before the
 * calls that depend on them. harvestPositions starts the engine and writes one FEN per line;
 * readPositions parses those lines into PlayedPosition values, which measureTables takes one at a
 * time. Opening lines are split between learning and measuring, and measureTables also leaves out
 * positions found in the learning files.
 */
#include "games.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include "engine/egdb.h"
#include "engine/enginefiles.h"
#include "engine/fen.h"
#include "engine/hashtable.h"
#include "engine/host.h"
#include "engine/makemove.h"
#include "engine/movegen.h"
#include "engine/parameter_tables.h"
#include "engine/search.h"
#include "engine/shot_verify.h"
#include "engine/shots.h"
#include "engine/think.h"
#include "engine/tool_start.h"
#include "shot_text.h"

namespace {

// Blank lines are dropped. A file that cannot be opened gives an empty list, not an error.
std::vector<std::string> linesOf(const std::string& path) {
    std::vector<std::string> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) out.push_back(line);
    }
    return out;
}

// Plays move `index` of moveLists[1] for side on board (counts kept).
void playListed(Side side, int index) {
    // makeMove receives just an index, so the side and ply are set first. The index must come from
    // the latest generateLegalMoves for this side.
    rootSide = side;
    currentPly = 1;
    makeMove(index);
    countPieces();
}

// An opening line ("31-26 18-22 ...") played from the start position as far as its moves are
// legal; the position reached, with the side to move.
std::string lineEnd(const std::string& line) {
    setStartPosition();
    Side side = White;
    std::istringstream words(line);
    for (std::string w; words >> w;) {
        // "31-26" is cut into from 31 and to 26, and a capture is cut at its x. A word with
        // neither sign ends the line, and the moves before it still count.
        const auto cut = w.find_first_of("-x");
        if (cut == std::string::npos) break;
        const int from = std::atoi(w.substr(0, cut).c_str()), to = std::atoi(w.substr(cut + 1).c_str());
        const int n = generateLegalMoves(side);
        int index = -1;
        // Only the end squares are written in the line, so if several captures share them the
        // first in the list is played.
        for (int i = 0; i < n && index < 0; ++i)
            if (moveLists[1][i].from == from && moveLists[1][i].to == to) index = i;
        if (index < 0) break;
        playListed(side, index);
        side = side == White ? Black : White;
    }
    return writeFen(side);
}

std::vector<std::string> starts(const std::string& set) {
    std::vector<std::string> all;
    for (const char* f : {"/../shared/data/openings-2move.fen", "/../shared/data/openings-3move.fen"})
        for (const auto& l : linesOf(std::string(SOURCE_DIR) + f)) all.push_back(l);
    for (const char* f : {"/data/openings/Ouvert_b.ouv", "/data/openings/Ouvert_n.ouv"})
        for (const auto& l : linesOf(std::string(SOURCE_DIR) + f)) all.push_back(lineEnd(l));
    std::vector<std::string> out;
    // Entries 4, 9, 14 and so on go to measure and the other four in five to learn. The split goes
    // by place in the joined list, so adding or reordering files moves entries from one set to the
    // other.
    for (size_t i = 0; i < all.size(); ++i)
        if ((i % 5 == 4) == (set == "measure")) out.push_back(all[i]);
    return out;
}

}  // namespace

// Returns 2 for a wrong set name, 1 when setup or closing the output fails, and 0 otherwise.
int harvestPositions(const std::string& set, int games, unsigned seed, int depth, const std::string& outPath) {
    if (set != "learn" && set != "measure") {
        std::fprintf(stderr, "shotgen: the set is learn or measure\n");
        return 2;
    }
    startEngineForTools(PROGRAM_DIR);
    if (loadParameters(parameterFolder(PROGRAM_DIR) / "defaut_dam.par") != ParameterFileResult::Ok) {
        std::fprintf(stderr, "shotgen: no default parameters in %s\n", PROGRAM_DIR);
        return 1;
    }
    const std::vector<std::string> from = starts(set);
    std::FILE* out = std::fopen(outPath.c_str(), "w");
    if (!out || from.empty()) return 1;
    ThinkInputs in;
    in.levelTime = 32000;
    in.periodTime = 1000000;
    in.fixedDepth = depth;
    // The multiplication wraps in unsigned arithmetic and spreads neighbouring seeds apart; seed 0
    // gives state 1.
    ShotRandom rng{seed * 2654435761u + 1};
    // Kept across all the games of the run, so a position reached again in a later game is not
    // written twice.
    std::unordered_set<std::string> seen;
    long written = 0;
    for (int g = 0; g < games; ++g) {
        ListedRecordHost host;  // the game so far, which think reads
        setHost(&host);
        const auto start = readFen(from[rng.below(int(from.size()))]);
        if (!start) continue;
        Side side = *start;
        // The hash table, formation flags and last score would otherwise carry over from the game
        // before.
        clearHashTable();
        formationFlags[0] = formationFlags[1] = 0;
        lastScore = 0;
        for (int ply = 0; ply < 160; ++ply) {
            countPieces();
            // A copy of the board before thinking, used below to put it back.
            std::uint8_t position[51];
            std::memcpy(position, board, sizeof position);
            currentPly = 1;
            const int n = generateLegalMoves(side);
            if (n == 0) break;
            // maxCaptureCount belongs to the list just generated; zero means the side to move has
            // no capture.
            if (pieceCount[WhiteKing] + pieceCount[BlackKing] == 0 && maxCaptureCount == 0) {
                const std::string fen = writeFen(side);
                if (seen.insert(fen).second) {
                    std::fprintf(out, "%s\n", fen.c_str());
                    ++written;
                }
            }
            // Mostly the engine's choice; now and then any legal move, more often early on, so
            // the games part ways and the errors of play that leave shots occur.
            int index;
            // A random move comes up about 12 times in 100 during plies 0 to 11 and 5 in 100
            // afterwards.
            if (rng.below(100) < (ply < 12 ? 12 : 5)) {
                index = rng.below(n);
            } else {
                sideToMove = side;
                moveNumber = ply;
                const ThinkResult r = think(side, in);
                if (!r.playable()) break;
                // The search shares the board and move lists with this loop, so the position is
                // put back and its moves are listed again before the chosen one is looked up.
                std::memcpy(board, position, sizeof position);
                countPieces();
                const int m = generateLegalMoves(side);
                index = -1;
                for (int i = 0; i < m && index < 0; ++i) {
                    const Move& x = moveLists[1][i];
                    // Two captures can join the same squares and take different men, so the
                    // captured squares are compared too. If no listed move matches, the game ends
                    // here.
                    if (x.from == r.move.from && x.to == r.move.to && x.captureCount == r.move.captureCount &&
                        std::memcmp(x.captured, r.move.captured, x.captureCount) == 0)
                        index = i;
                }
                if (index < 0) break;
            }
            const Move chosen = moveLists[1][index];
            playListed(side, index);
            host.record.push_back({chosen.from, chosen.to});
            side = side == White ? Black : White;
        }
        setHost(nullptr);
        // Every twentieth game reports progress and flushes, so a run that is stopped keeps the
        // positions written up to then.
        if (g % 20 == 19) {
            std::fprintf(stderr, "%s seed %u: %d games, %ld positions\n", set.c_str(), seed, g + 1, written);
            std::fflush(out);
        }
    }
    // Closing writes out the last buffered text, so a failure at that point, such as a full disk,
    // is reported as 1.
    return std::fclose(out) == 0 ? 0 : 1;
}

// An unreadable file or a bad line ends the process. Blank lines are skipped but counted, so the
// line number in the message matches the file.
std::vector<PlayedPosition> readPositions(const std::string& path) {
    std::vector<PlayedPosition> out;
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "shotgen: cannot read %s\n", path.c_str());
        std::exit(1);
    }
    int line = 0;
    for (std::string text; std::getline(in, text);) {
        ++line;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty()) continue;
        std::uint8_t squares[51] = {OffBoard};
        const auto side = parseFen(text, squares);
        if (!side) {
            std::fprintf(stderr, "%s:%d: not a position\n", path.c_str(), line);
            std::exit(1);
        }
        PlayedPosition p{};
        std::memcpy(p.squares.data(), squares, 51);
        p.squares[0] = OffBoard;
        p.toMove = *side;
        out.push_back(p);
    }
    return out;
}

// Turns the board round and swaps the colours when black is to move: a black man on 20 becomes a
// white man on 31. Empty squares stay empty.
PlayedPosition withWhiteToMove(const PlayedPosition& p) {
    if (p.toMove == White) return p;
    PlayedPosition m{};
    m.squares[0] = OffBoard;
    m.toMove = White;
    for (int s = 1; s <= 50; ++s) {
        const std::uint8_t c = p.squares[51 - s];
        m.squares[s] = c == WhiteMan ? BlackMan : c == BlackMan ? WhiteMan : c == WhiteKing ? BlackKing
                                                                    : c == BlackKing ? WhiteKing : c;
    }
    return m;
}

namespace {

// A table read from its text, matched row by row.
struct PlainTable {
    // rows[i] and values[i] belong together; the inner vector holds the alternatives of one row.
    std::vector<std::vector<ShotTerm>> rows;
    std::vector<int> values;
};

PlainTable plainTable(const std::string& path) {
    PlainTable t;
    // Families are flattened in file order, which matters because measureTables takes the first
    // row that matches.
    for (const auto& f : shottext::readTable(path))
        for (const auto& r : f.rows) {
            std::vector<ShotTerm> alts;
            // The masks are passed in the order of shottext::Term, so ShotTerm's fields have to
            // follow the same order.
            for (const auto& a : r.alternatives) alts.push_back({a.f[0], a.f[1], a.f[2], a.f[3], a.f[4], a.f[5]});
            t.rows.push_back(alts);
            t.values.push_back(r.value);
        }
    return t;
}

}  // namespace

// Tests the tables named by the two paths or, when whitePath is empty, the engine's own through
// findShotRow. Two rates come out: how many real shots the table answers, and how many of its
// answers are true.
int measureTables(const std::string& path, const std::string& whitePath, const std::string& blackPath,
                  const std::vector<std::string>& learnt) {
    allocMoveLists();
    const auto positions = readPositions(path);
    // Keyed by FEN text, which includes the side to move, so the same squares with the other side
    // to move count as a different position.
    std::unordered_set<std::string> known;
    for (const auto& file : learnt)
        for (const PlayedPosition& p : readPositions(file)) {
            std::uint8_t sq[51];
            std::memcpy(sq, p.squares.data(), 51);
            known.insert(writeFen(sq, p.toMove));
        }
    long learntToo = 0;
    const bool examples = std::getenv("SHOTGEN_EXAMPLES") != nullptr;  // every answer, for a look
    const bool plain = !whitePath.empty();
    PlainTable tables[2];
    if (plain) tables[White] = plainTable(whitePath), tables[Black] = plainTable(blackPath);
    long considered = 0, shots = 0, answeredShots = 0, answers = 0, trueAnswers = 0;
    long byValue[3] = {0, 0, 0}, trueByValue[3] = {0, 0, 0};
    for (const PlayedPosition& p : positions) {
        std::uint8_t sq[51];
        std::memcpy(sq, p.squares.data(), 51);
        if (known.count(writeFen(sq, p.toMove))) {
            ++learntToo;
            continue;
        }
        bool kings = false, capture;
        for (int s = 1; s <= 50; ++s) kings |= sq[s] == WhiteKing || sq[s] == BlackKing;
        // hasCapture is given only a side and looks at the global board, so the position is copied
        // there first.
        std::memcpy(board, sq, 51);
        currentPly = 1;
        capture = hasCapture(p.toMove);
        if (kings || capture) continue;
        ++considered;
        int value = 0;
        if (plain) {
            const ShotBoard b = shotBoardOf(sq);
            const PlainTable& t = tables[p.toMove];
            // The first row with a matching alternative gives the value; the break leaves its
            // alternatives and !value stops the rows.
            for (size_t r = 0; r < t.rows.size() && !value; ++r)
                for (const ShotTerm& a : t.rows[r])
                    if (shotTermHolds(a, b)) {
                        value = t.values[r];
                        break;
                    }
        } else {
            const int row = findShotRow(p.toMove, sq);
            // Row numbers start at 1 and the array at 0; a result of 0 or less means no row
            // matched.
            if (row > 0) value = shotTable(p.toMove).rows[row - 1].value;
        }
        std::memcpy(board, sq, 51);
        const int gain = forcedShotGain(p.toMove, 3);
        // Counted before the value is looked at, so shots the table misses still weigh in the
        // first percentage.
        shots += gain >= 1;
        if (!value) continue;
        ++answers;
        answeredShots += gain >= 1;
        // Values 80, 120 and 180 become grades 0, 1 and 2, which need a gain of at least 1, 2 and
        // 3. A 120 answer with gain 1 therefore counts as an answered shot but not as a true
        // answer.
        const int grade = value == 80 ? 0 : value == 120 ? 1 : 2;
        ++byValue[grade];
        if (gain >= grade + 1) ++trueAnswers, ++trueByValue[grade];
        if (examples) std::fprintf(stderr, "%s value %d gain %d\n", writeFen(sq, p.toMove).c_str(), value, gain);
    }
    std::printf("%ld quiet kingless positions (%ld more left out: learnt from), %ld with a forced gain of a man or more\n",
                considered, learntToo, shots);
    // With no shots the rate is printed as 0.0, which avoids a division by zero; the next line
    // does the same for answers.
    std::printf("answered: %ld of the %ld shots (%.1f %%)\n", answeredShots, shots,
                shots ? 100.0 * answeredShots / shots : 0.0);
    std::printf("true: %ld of %ld answers win what the row's value says (%.1f %%)\n", trueAnswers, answers,
                answers ? 100.0 * trueAnswers / answers : 0.0);
    std::printf("by value: 80 %ld of %ld, 120 %ld of %ld, 180 %ld of %ld\n", trueByValue[0], byValue[0],
                trueByValue[1], byValue[1], trueByValue[2], byValue[2]);
    return 0;
}
