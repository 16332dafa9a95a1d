// pdngames: plays games of the engine against itself at a low depth from the start position and
// writes them as another program would in the portable notation: tag pairs, move numbers, line
// breaks anywhere, comments, variations, captures with and without their landing squares. A
// second file holds, per game, the ply count, the final squares and the moves, for checking an
// import against what was written.
//
//   pdngames GAMES.pdn GAMES.expected [--games N] [--seed S]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/egdb.h"
#include "engine/enginefiles.h"
#include "engine/hashtable.h"
#include "engine/host.h"
#include "engine/makemove.h"
#include "engine/movegen.h"
#include "engine/piecemoves.h"
#include "engine/search.h"
#include "engine/think.h"
#include "engine/tool_start.h"

namespace {

struct PlayedMove {
    Move move;
    std::vector<int> landings;  // landing squares of a capture, the last one its to-square
    std::vector<Move> others;   // the other legal moves of the position
};

struct Game {
    std::vector<PlayedMove> moves;
    std::uint8_t final[51];
    const char* result = "*";
};

Game playGame(std::mt19937& rng, int depth, int maxPlies) {
    ListedRecordHost host;
    setHost(&host);
    clearHashTable();
    setStartPosition();
    std::uint8_t position[51];
    std::memcpy(position, board, sizeof position);
    Game g;
    Side side = White;
    const int randomOpening = 2 + int(rng() % 5);
    int quiet = 0;
    for (int ply = 0; ply < maxPlies; ++ply) {
        std::memcpy(board, position, sizeof position);
        countPieces();
        sideToMove = side;
        moveNumber = ply;
        const int n = generateLegalMoves(side);
        if (n == 0) {
            g.result = side == White ? "0-2" : "2-0";
            break;
        }
        const std::vector<Move> legal(moveLists[1], moveLists[1] + n);
        Move chosen = legal[rng() % legal.size()];
        // Mostly the engine's choice, with a few random moves so the games differ and end.
        if (ply >= randomOpening && rng() % 8 != 0) {
            ThinkInputs in;
            in.levelTime = 32000;
            in.periodTime = 1000000;
            in.fixedDepth = depth;
            std::memcpy(board, position, sizeof position);
            countPieces();
            const ThinkResult r = think(side, in);
            if (r.playable()) chosen = r.move;
        }
        std::memcpy(board, position, sizeof position);
        countPieces();
        PlayedMove pm{chosen, {}, {}};
        for (const Move& m : legal)
            if (m.from != chosen.from || m.to != chosen.to) pm.others.push_back(m);
        if (chosen.captureCount > 0) {
            const int k = resolveCapturePath(chosen.from, chosen.to, chosen.captured);
            for (int i = 1; i <= k; ++i) pm.landings.push_back(capturePathLanding[0][i]);
        }
        // Play it through the generator, as the game does.
        std::memcpy(board, position, sizeof position);
        countPieces();
        const int again = generateLegalMoves(side);
        int index = -1;
        for (int i = 0; i < again && index < 0; ++i) {
            const Move& m = moveLists[1][i];
            if (m.from == chosen.from && m.to == chosen.to && m.captureCount == chosen.captureCount &&
                std::memcmp(m.captured, chosen.captured, m.captureCount) == 0)
                index = i;
        }
        if (index < 0) std::exit(3);
        rootSide = side;
        currentPly = 1;
        makeMove(index);
        std::memcpy(position, board, sizeof position);
        host.record.push_back({chosen.from, chosen.to});
        g.moves.push_back(pm);
        quiet = chosen.captureCount ? 0 : quiet + 1;
        side = side == White ? Black : White;
        countPieces();
        const int kings = pieceCount[2] + pieceCount[4];
        if (kings > 0 && quiet >= 50) {
            g.result = "1-1";
            break;
        }
    }
    std::memcpy(g.final, position, sizeof g.final);
    setHost(nullptr);
    return g;
}

std::string square(int s) { return std::to_string(s); }

// The move as written: "32-28", "28x19", or with its landing squares "28x19x10".
std::string written(const PlayedMove& pm, bool withLandings) {
    const Move& m = pm.move;
    if (m.captureCount == 0) return square(m.from) + "-" + square(m.to);
    std::string s = square(m.from);
    if (withLandings && pm.landings.size() > 1 && pm.landings.back() == m.to)
        for (int l : pm.landings) s += "x" + square(l);
    else
        s += "x" + square(m.to);
    return s;
}

struct Writer {
    std::string out, line;
    int width;
    void token(const std::string& t) {
        if (!line.empty() && int(line.size() + 1 + t.size()) > width) {
            out += line + "\r\n";
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += t;
    }
    void breakLine() {
        if (!line.empty()) out += line + "\r\n";
        line.clear();
    }
    void finish() { breakLine(); }
};

const char* whiteNames[] = {"Alpha", "Élodie Martin", "van Dijk, K.", "Jan", "Sibylle", "Oumar N'Diaye"};
const char* blackNames[] = {"Beta", "Bernard", "De Vries, A.", "Mélanie", "Tomasz", "Zoë"};
const char* comments[] = {"{Le centre est pris.}", "{Une belle prise ; 32-28 était plus calme.}",
                          "{Menace 23-19 et 1. 2. 3.}", "{Position (assez) égale}", "{Coup forcé}"};

std::string writeGame(const Game& g, int number, std::mt19937& rng) {
    std::string out;
    const std::string white = whiteNames[number % 6], black = blackNames[(number / 2) % 6];
    char date[32];
    std::snprintf(date, sizeof date, "2026.%02d.%02d", 1 + number % 12, 1 + (number * 7) % 28);
    out += "[Event \"Essais du moteur\"]\r\n";
    out += "[Site \"Salle 2\"]\r\n";
    out += std::string("[Date \"") + date + "\"]\r\n";
    out += "[Round \"" + std::to_string(number + 1) + "\"]\r\n";
    out += "[White \"" + white + "\"]\r\n";
    out += "[Black \"" + black + "\"]\r\n";
    out += std::string("[Result \"") + g.result + "\"]\r\n";
    if (number % 3 == 0) out += "[GameType \"20\"]\r\n";
    if (number % 4 != 1) out += "\r\n";  // most writers leave an empty line before the moves
    if (number % 5 == 2) out += "{Partie d'entraînement, 1. 32-28 ne fut pas joué.}\r\n";
    Writer w{"", "", number % 2 ? 60 : 79};
    const bool compact = number % 4 == 3;  // "1.32-28" instead of "1. 32-28"
    const bool withLandings = number % 2 == 0;
    bool needNumber = true;
    for (std::size_t k = 0; k < g.moves.size(); ++k) {
        const int moveNo = int(k / 2) + 1;
        const bool whiteMove = k % 2 == 0;
        std::string t = written(g.moves[k], withLandings);
        if (whiteMove || needNumber) {
            const std::string num = std::to_string(moveNo) + (whiteMove ? "." : "...");
            if (compact) t = num + t;
            else w.token(num);
            // A move number alone at a line's end, the move on the next line.
            if (!compact && rng() % 23 == 0) w.breakLine();
        }
        w.token(t);
        needNumber = false;
        if (rng() % 11 == 0) {
            w.token(comments[rng() % std::size(comments)]);
            needNumber = true;
        }
        const auto& others = g.moves[k].others;
        if (!others.empty() && rng() % 13 == 0) {
            // Another move of the same side, once with a variation inside it.
            const Move& o = others[rng() % others.size()];
            std::string v = "(" + std::to_string(moveNo) + (whiteMove ? ". " : "... ") + square(o.from) +
                            (o.captureCount ? "x" : "-") + square(o.to);
            if (rng() % 2) {
                const Move& o2 = others[rng() % others.size()];
                v += " {ou bien} (" + std::to_string(moveNo) + (whiteMove ? ". " : "... ") + square(o2.from) +
                     (o2.captureCount ? "x" : "-") + square(o2.to) + ")";
            }
            v += ")";
            w.token(v);
            needNumber = true;
        }
        if (rng() % 17 == 0) w.breakLine();
    }
    w.token(g.result);
    w.finish();
    out += w.out;
    return out;
}

std::string expected(const Game& g) {
    std::string s = std::to_string(g.moves.size()) + " ";
    for (int sq = 1; sq <= 50; ++sq) s += char('0' + g.final[sq]);
    for (const PlayedMove& pm : g.moves) s += " " + square(pm.move.from) + "-" + square(pm.move.to);
    return s + "\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: pdngames GAMES.pdn GAMES.expected [--games N] [--seed S]\n");
        return 2;
    }
    int games = 24;
    unsigned seed = 20261231;
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string opt = argv[i];
        if (opt == "--games") games = std::atoi(argv[i + 1]);
        else if (opt == "--seed") seed = unsigned(std::atoi(argv[i + 1]));
    }
    startEngineForTools(PROGRAM_DIR);
    std::mt19937 rng(seed);
    std::string pdn, exp;
    int kingsGames = 0;
    for (int n = 0; n < games; ++n) {
        const Game g = playGame(rng, 2 + n % 2, 240);
        bool kings = false;
        for (int s = 1; s <= 50; ++s) kings = kings || g.final[s] == WhiteKing || g.final[s] == BlackKing;
        kingsGames += kings;
        pdn += writeGame(g, n, rng);
        // One pair of games with no empty line between them: the tags alone start the next one.
        if (n != 6) pdn += "\r\n";
        exp += expected(g);
        std::fprintf(stderr, "game %d: %zu plies, %s%s\n", n + 1, g.moves.size(), g.result, kings ? ", kings" : "");
    }
    std::ofstream(argv[1], std::ios::binary) << pdn;
    std::ofstream(argv[2], std::ios::binary) << exp;
    std::fprintf(stderr, "%zu bytes, %d games ending with kings\n", pdn.size(), kingsGames);
    return 0;
}
