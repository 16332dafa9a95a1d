// linescore FILE.ouv white|black [--depth N] [--par FILE.par] [--prefixes] [--shorten LIMIT] [--forced]
//
// Replays every opening line of FILE.ouv from the start position and searches the position at its
// end to depth N (default 12) with the given parameters (default: the program folder's
// defaut_dam.par). Prints one line per opening line: its number, its plies, the score of the end
// position in hundredths of a man for the side that plays the line (white for Ouvert_b.ouv, black
// for Ouvert_n.ouv) and the line's text. With --prefixes every position after one of the line
// side's own moves is scored as well, so that a condemned line can be cut where it still holds.
// With --shorten, a line whose end scores below LIMIT (hundredths of a man) is scored again one
// ply shorter at a time, down to six plies, and the longest cut that scores LIMIT or more is
// printed after "cut". --forced searches nothing and prints how many single legal moves follow in
// a row from each line's end.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/egdb.h"
#include "engine/enginefiles.h"
#include "engine/fen.h"
#include "engine/hashtable.h"
#include "engine/makemove.h"
#include "engine/movegen.h"
#include "engine/openings.h"
#include "engine/parameter_tables.h"
#include "engine/search.h"
#include "engine/think.h"
#include "engine/tool_start.h"

namespace {

// Searches the position on board for toMove and returns the score for `owner`, in 1/200 of a man.
int searchScore(Side toMove, Side owner, const ThinkInputs& in) {
    std::uint8_t position[51];
    std::memcpy(position, board, sizeof position);
    clearHashTable();
    formationFlags[0] = formationFlags[1] = 0;
    lastScore = 0;
    sideToMove = toMove;
    const ThinkResult r = think(toMove, in);
    int score = lastScore;
    if (r.outcome == ThinkOutcome::SingleMove) {
        // think plays a lone move without searching: score the position after it instead.
        std::memcpy(board, position, sizeof position);
        countPieces();
        const int n = generateLegalMoves(toMove);
        for (int i = 0; i < n; ++i)
            if (moveLists[1][i].from == r.move.from && moveLists[1][i].to == r.move.to) {
                rootSide = toMove;
                currentPly = 1;
                makeMove(i);
                score = searchScore(toMove == White ? Black : White, toMove, in);
                break;
            }
    } else if (r.outcome == ThinkOutcome::NoMove) {
        score = -30000;
    }
    std::memcpy(board, position, sizeof position);
    countPieces();
    return toMove == owner ? score : -score;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || (std::strcmp(argv[2], "white") != 0 && std::strcmp(argv[2], "black") != 0)) {
        std::fprintf(stderr, "usage: linescore FILE.ouv white|black [--depth N] [--par FILE.par] [--prefixes]\n");
        return 2;
    }
    const Side owner = std::strcmp(argv[2], "white") == 0 ? White : Black;
    ThinkInputs in;
    in.levelTime = 32000;
    in.periodTime = 1000000;
    in.fixedDepth = 12;
    std::string par = std::string(PROGRAM_DIR) + "/Parametres/defaut_dam.par";
    bool prefixes = false;
    int shortenBelow = -100000;
    bool forcedOnly = false;
    for (int i = 3; i < argc; ++i) {
        const std::string opt = argv[i];
        if (opt == "--depth" && i + 1 < argc) in.fixedDepth = std::atoi(argv[++i]);
        else if (opt == "--par" && i + 1 < argc) par = argv[++i];
        else if (opt == "--prefixes") prefixes = true;
        else if (opt == "--forced") forcedOnly = true;
        else if (opt == "--shorten" && i + 1 < argc) shortenBelow = std::atoi(argv[++i]);
        else {
            std::fprintf(stderr, "linescore: unknown option %s\n", opt.c_str());
            return 2;
        }
    }
    startEngineForTools(PROGRAM_DIR);
    if (loadParameters(par) != ParameterFileResult::Ok) {
        std::fprintf(stderr, "linescore: cannot read %s\n", par.c_str());
        return 1;
    }
    std::ifstream file(argv[1]);
    if (!file) {
        std::fprintf(stderr, "linescore: cannot read %s\n", argv[1]);
        return 1;
    }
    int number = 0;
    for (std::string text; std::getline(file, text);) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty()) continue;
        ++number;
        readFen("W:W31-50:B1-20");
        Side side = White;
        int plies = 0;
        bool legal = true;
        std::string cuts;  // "ply:score" after each of the owner's moves
        std::vector<std::vector<std::uint8_t>> after;  // the position after each ply
        std::vector<std::string> moves;  // the line's own words, one a move
        {
            std::istringstream words(text);
            for (std::string w; words >> w;) moves.push_back(w);
        }
        readOpeningLine(text, [&](int, const OpeningLineMove& m) {
            countPieces();
            const int n = generateLegalMoves(side);
            int found = -1;
            for (int i = 0; i < n && found < 0; ++i)
                if (moveLists[1][i].from == m.from && moveLists[1][i].to == m.to) found = i;
            if (found < 0) return legal = false;
            rootSide = side;
            currentPly = 1;
            makeMove(found);
            const Side mover = side;
            side = side == White ? Black : White;
            ++plies;
            after.emplace_back(board, board + 51);
            if (prefixes && mover == owner) {
                const int s = searchScore(side, owner, in);
                cuts += " " + std::to_string(plies) + ":" + std::to_string(s / 2);
            }
            return true;
        });
        if (!legal) {
            std::printf("%3d  illegal move  %s\n", number, text.c_str());
            continue;
        }
        if (forcedOnly) {
            // The number of single legal moves in a row from the line's end, without searching.
            int forced = 0;
            for (Side s = side;; s = s == White ? Black : White) {
                countPieces();
                if (generateLegalMoves(s) != 1) break;
                rootSide = s;
                currentPly = 1;
                makeMove(0);
                ++forced;
            }
            std::printf("%3d %2d forced %d  %s\n", number, plies, forced, text.c_str());
            continue;
        }
        const int score = searchScore(side, owner, in);
        std::printf("%3d %2d %5d  %s%s%s\n", number, plies, score / 2, text.c_str(), prefixes ? "  |" : "",
                    cuts.c_str());
        if (score / 2 < shortenBelow) {
            for (int cut = plies - 1; cut >= 6; --cut) {
                std::memcpy(board, after[std::size_t(cut - 1)].data(), 51);
                countPieces();
                const Side next = cut % 2 == 0 ? White : Black;
                const int s = searchScore(next, owner, in) / 2;
                std::printf("    %2d plies %5d\n", cut, s);
                std::fflush(stdout);
                if (s >= shortenBelow && moves.size() >= std::size_t(cut)) {
                    std::string line;
                    for (int i = 0; i < cut; ++i) line += (i ? " " : "") + moves[std::size_t(i)];
                    std::printf("    cut %2d %5d  %s\n", cut, s, line.c_str());
                    break;
                }
            }
        }
        std::fflush(stdout);
    }
    return 0;
}
