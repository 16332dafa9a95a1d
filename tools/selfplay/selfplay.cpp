// selfplay: plays games between two engine configurations (parameter file, depth or seconds per
// move) from a file of start positions, each position with both colours, and prints the wins,
// draws and losses of the first configuration with its score and the score's 95 % bounds.
// Run selfplay --help for the options.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/egdb.h"
#include "engine/enginefiles.h"
#include "engine/fen.h"
#include "engine/hashtable.h"
#include "engine/host.h"
#include "engine/makemove.h"
#include "engine/movegen.h"
#include "engine/parameter_tables.h"
#include "engine/search.h"
#include "engine/think.h"
#include "engine/tool_start.h"

namespace {

const char* const defaultOpenings = "shared/data/openings-2move.fen";

void printUsage(std::FILE* out) {
    std::fprintf(out,
                 "usage: selfplay [--a FILE.par|zero] [--b FILE.par|zero] [--depth N | --time S]\n"
                 "                [--games N] [--first K] [--jobs J] [--openings FILE.fen]\n"
                 "                [--max-plies N] [--positions FILE]\n"
                 "\n"
                 "Plays games between configuration A and configuration B and prints A's wins, draws,\n"
                 "losses and score with its 95 %% bounds. Game g starts from start position g/2 of the\n"
                 "openings file (taken round), A playing White in the even games and Black in the odd.\n"
                 "\n"
                 "  --a FILE.par      A's parameter file (default: the program folder's defaut_dam.par);\n"
                 "                    zero: all tables, weights and thresholds 0\n"
                 "  --b FILE.par      B's parameter file (default: zero)\n"
                 "  --depth N         both search to nominal depth N (default 4)\n"
                 "  --time S          both think S seconds a move (a decimal number, e.g. 0.2): the\n"
                 "                    search ends after the first iteration from depth 6 on that\n"
                 "                    completes past S seconds, and is cut at 2.5 S\n"
                 "  --games N         number of games (default 100)\n"
                 "  --first K         start with game K (default 0), to split a match over processes\n"
                 "  --jobs J          play the games in J processes at once (default 1)\n"
                 "  --openings FILE   start positions, one FEN a line (default: %s in the\n"
                 "                    nearest folder above the project root that holds it, that is\n"
                 "                    ../%s from the project root)\n"
                 "  --max-plies N     a game still running after N plies is a draw (default 300)\n"
                 "  --positions FILE  writes every position of the games where the side to move has\n"
                 "                    no capture, as \"FEN result\" with the result for White (1, 0.5, 0)\n"
                 "  --help            prints this text\n",
                 defaultOpenings, defaultOpenings);
}

// The openings file of the usage: looked for above the project root, so that a checkout in a
// deeper folder (a worktree) finds the same file as the main checkout.
std::string findDefaultOpenings() {
    std::error_code error;
    std::filesystem::path dir = std::filesystem::weakly_canonical(PROJECT_ROOT, error);
    while (dir.has_parent_path() && dir.parent_path() != dir) {
        dir = dir.parent_path();
        const auto candidate = dir / defaultOpenings;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
    }
    return (std::filesystem::path(PROJECT_ROOT).parent_path() / defaultOpenings).string();
}

// The thinking clock of the games. In time mode it runs 2/S times as fast as the wall clock, so
// that the engine's one-second allotment (a search ends after the first iteration past two whole
// seconds) is S seconds of real time.
class GameHost : public ListedRecordHost {
public:
    double clockRate = 1.0;
    double elapsedSeconds() override {
        using namespace std::chrono;
        return clockRate * duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

struct Config {
    std::string parameters;
    ParameterFile image{};
};

bool loadConfig(Config& c) {
    if (c.parameters == "zero") {
        std::memset(c.image, 0, sizeof c.image);
        return true;
    }
    if (loadParameters(c.parameters) != ParameterFileResult::Ok) {
        std::fprintf(stderr, "selfplay: cannot read %s\n", c.parameters.c_str());
        return false;
    }
    std::memcpy(c.image, parameterImage, sizeof c.image);
    return true;
}

// Puts a configuration's tables in force by writing its image to a scratch file and loading it.
bool applyConfig(const Config& c, const std::string& scratch) {
    std::FILE* f = std::fopen(scratch.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(c.image, 1, sizeof c.image, f) == sizeof c.image;
    if (std::fclose(f) != 0 || !written) return false;
    return loadParameters(scratch) == ParameterFileResult::Ok;
}

bool sameMoveAndCaptures(const Move& x, const Move& y) {
    if (x.from != y.from || x.to != y.to || x.captureCount != y.captureCount) return false;
    return std::memcmp(x.captured, y.captured, x.captureCount) == 0;
}

// What one engine carries from its own last think to its next: the formation flags choose its
// next man table and lastScore its root reductions; the other engine's thinks must not touch them.
struct EngineMemory {
    std::uint8_t formationFlags[2] = {0, 0};
    std::int16_t lastScore = 0;
};

struct Match {
    const Config* configs[2];  // [0] A, [1] B
    ThinkInputs inputs;
    double clockRate = 1.0;
    int maxPlies = 300;
    std::string scratch;
};

// 1 when A wins, 0 for a draw, -1 when A loses. quiet receives the FEN of every position where
// the side to move had no capture.
int playGame(const std::string& fen, const Match& match, bool aIsWhite, std::vector<std::string>& quiet) {
    GameHost host;
    host.clockRate = match.clockRate;
    setHost(&host);
    const auto start = readFen(fen);
    if (!start) return 0;
    Side side = *start;
    std::uint8_t position[51];
    std::memcpy(position, board, sizeof position);
    std::vector<int> material;  // pieces on the board before each ply
    EngineMemory memory[2];     // [0] A, [1] B
    int result = 0;
    for (int ply = 0;; ++ply) {
        countPieces();
        material.push_back(pieceCount[1] + pieceCount[2] + pieceCount[3] + pieceCount[4]);
        if (ply > 250 && material[ply] == material[ply - 60] && lastScore > -20000 && lastScore < 20000)
            break;  // the computer-against-computer draw
        if (ply >= match.maxPlies) break;
        currentPly = 1;
        if (!hasCapture(side)) quiet.push_back(writeFen(position, side));
        const bool aToMove = (side == White) == aIsWhite;
        EngineMemory& own = memory[aToMove ? 0 : 1];
        applyConfig(*match.configs[aToMove ? 0 : 1], match.scratch);
        std::memcpy(board, position, sizeof position);
        sideToMove = side;
        moveNumber = ply;
        // Each move is searched from an empty table: no score of the other engine is reused.
        clearHashTable();
        std::memcpy(formationFlags, own.formationFlags, sizeof formationFlags);
        lastScore = own.lastScore;
        const ThinkResult r = think(side, match.inputs);
        std::memcpy(own.formationFlags, formationFlags, sizeof formationFlags);
        own.lastScore = lastScore;
        if (!r.playable()) {
            result = aToMove ? -1 : 1;  // no piece or no move: the side to move has lost
            break;
        }
        // Play the move on the position through the move generator.
        std::memcpy(board, position, sizeof position);
        countPieces();
        const int n = generateLegalMoves(side);
        int index = -1;
        for (int i = 0; i < n && index < 0; ++i)
            if (sameMoveAndCaptures(moveLists[1][i], r.move)) index = i;
        if (index < 0) {
            std::fprintf(stderr, "selfplay: think chose a move that is not legal\n");
            std::exit(1);
        }
        rootSide = side;
        currentPly = 1;
        makeMove(index);
        std::memcpy(position, board, sizeof position);
        host.record.push_back({r.move.from, r.move.to});
        side = side == White ? Black : White;
    }
    setHost(nullptr);
    return result;
}

// Plays game g in a process of its own, forked from the state right after start-up, so that a
// game's moves depend on nothing played before it: a match gives the same games whether it is
// split by --first or --jobs or not. The process ends with 0 for a loss of A, 1 for a draw and 2
// for a win, and writes the quiet positions with the result for White to positionsFile.
pid_t startGame(const std::vector<std::string>& starts, const Match& match, int g, const std::string& positionsFile) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    Match own = match;
    own.scratch += "-" + std::to_string(g) + ".par";
    clearHashTable();
    std::vector<std::string> quiet;
    const bool aIsWhite = g % 2 == 0;
    const int r = playGame(starts[std::size_t(g / 2) % starts.size()], own, aIsWhite, quiet);
    std::remove(own.scratch.c_str());
    if (!positionsFile.empty()) {
        std::FILE* f = std::fopen(positionsFile.c_str(), "w");
        if (!f) std::_Exit(10);
        const int white = aIsWhite ? r : -r;
        const char* forWhite = white > 0 ? "1" : white < 0 ? "0" : "0.5";
        for (const auto& fen : quiet) std::fprintf(f, "%s %s\n", fen.c_str(), forWhite);
        if (std::fclose(f) != 0) std::_Exit(10);
    }
    std::_Exit(r + 1);
}

bool parseInt(const std::string& text, int low, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < low || v > 1000000) return false;
    out = int(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            printUsage(stdout);
            return 0;
        }
    if (argc % 2 == 0) {
        std::fprintf(stderr, "selfplay: option %s has no value\n", argv[argc - 1]);
        printUsage(stderr);
        return 2;
    }
    Config a{std::string(PROGRAM_DIR) + "/Parametres/defaut_dam.par"};
    Config b{"zero"};
    Match match;
    match.inputs.levelTime = 32000;
    match.inputs.periodTime = 1000000;
    match.inputs.fixedDepth = 4;
    int games = 100, first = 0, jobs = 1;
    double seconds = 0;
    std::string openings = findDefaultOpenings(), positionsFile;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opt = argv[i], val = argv[i + 1];
        bool ok = true;
        if (opt == "--a") a.parameters = val;
        else if (opt == "--b") b.parameters = val;
        else if (opt == "--depth") ok = parseInt(val, 1, match.inputs.fixedDepth) && match.inputs.fixedDepth <= 30;
        else if (opt == "--time") {
            char* end = nullptr;
            seconds = std::strtod(val.c_str(), &end);
            ok = !val.empty() && *end == '\0' && seconds > 0 && seconds <= 3600;
        } else if (opt == "--games") ok = parseInt(val, 1, games);
        else if (opt == "--first") ok = parseInt(val, 0, first);
        else if (opt == "--jobs") ok = parseInt(val, 1, jobs) && jobs <= 64;
        else if (opt == "--openings") openings = val;
        else if (opt == "--max-plies") ok = parseInt(val, 1, match.maxPlies);
        else if (opt == "--positions") positionsFile = val;
        else {
            std::fprintf(stderr, "selfplay: unknown option %s\n", opt.c_str());
            printUsage(stderr);
            return 2;
        }
        if (!ok) {
            std::fprintf(stderr, "selfplay: bad value for %s: %s\n", opt.c_str(), val.c_str());
            return 2;
        }
    }
    if (seconds > 0) {
        // Level time 10 gives an allotment of one clock second at every ply (and a hard limit of
        // five), whatever the move number; the clock rate turns that into S real seconds.
        match.inputs.fixedDepth = 0;
        match.inputs.levelTime = 10;
        match.clockRate = 2.0 / seconds;
    }
    std::vector<std::string> starts;
    std::ifstream file(openings);
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) starts.push_back(line);
    }
    if (starts.empty()) {
        std::fprintf(stderr, "selfplay: no start positions in %s\n", openings.c_str());
        return 1;
    }
    startEngineForTools(PROGRAM_DIR);
    if (!loadConfig(a) || !loadConfig(b)) return 1;
    match.configs[0] = &a;
    match.configs[1] = &b;
    std::FILE* positions = nullptr;
    if (!positionsFile.empty() && !(positions = std::fopen(positionsFile.c_str(), "w"))) {
        std::fprintf(stderr, "selfplay: cannot write %s\n", positionsFile.c_str());
        return 1;
    }

    const std::string stem = "/tmp/selfplay-" + std::to_string(::getpid());
    match.scratch = stem;
    auto gamePositions = [&](int g) { return positions ? stem + "-" + std::to_string(g) + ".fen" : std::string(); };
    std::vector<int> results(std::size_t(games), -2);  // -2: not played
    std::vector<std::pair<pid_t, int>> running;         // process, game
    bool complete = true;
    auto waitOne = [&] {
        int status = 0;
        const pid_t pid = ::wait(&status);
        for (std::size_t i = 0; i < running.size(); ++i) {
            if (running[i].first != pid) continue;
            const int g = running[i].second;
            running.erase(running.begin() + std::ptrdiff_t(i));
            if (WIFEXITED(status) && WEXITSTATUS(status) <= 2) {
                const int r = WEXITSTATUS(status) - 1;
                results[std::size_t(g - first)] = r;
                std::fprintf(stderr, "game %d: %s\n", g + 1, r > 0 ? "win" : r < 0 ? "loss" : "draw");
            } else {
                std::fprintf(stderr, "selfplay: game %d failed\n", g + 1);
                complete = false;
            }
            return;
        }
    };
    for (int g = first; g < first + games; ++g) {
        while (int(running.size()) >= jobs) waitOne();
        const pid_t pid = startGame(starts, match, g, gamePositions(g));
        if (pid < 0) {
            std::fprintf(stderr, "selfplay: cannot start a process for game %d\n", g + 1);
            complete = false;
            break;
        }
        running.push_back({pid, g});
    }
    while (!running.empty()) waitOne();
    int wins = 0, draws = 0, losses = 0;
    for (int g = first; g < first + games; ++g) {
        const int r = results[std::size_t(g - first)];
        if (r == -2) continue;
        (r > 0 ? wins : r < 0 ? losses : draws)++;
        if (!positions) continue;
        const std::string name = gamePositions(g);
        if (std::FILE* f = std::fopen(name.c_str(), "r")) {
            char buffer[4096];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) std::fwrite(buffer, 1, n, positions);
            std::fclose(f);
        }
        std::remove(name.c_str());
    }
    if (positions && std::fclose(positions) != 0) {
        std::fprintf(stderr, "selfplay: cannot write %s\n", positionsFile.c_str());
        complete = false;
    }
    const int played = wins + draws + losses;
    if (played != games) complete = false;
    if (played == 0) {
        std::fprintf(stderr, "selfplay: no game was played\n");
        return 1;
    }
    // The score's 95 % bounds from the spread of the game results (normal approximation).
    const double n = played, score = (wins + 0.5 * draws) / n;
    const double variance =
        (wins * (1 - score) * (1 - score) + draws * (0.5 - score) * (0.5 - score) + losses * score * score) / n;
    const double margin = 1.96 * std::sqrt(variance / n);
    // A score cannot leave 0..100 %, whatever the approximation says for a handful of games.
    const double low = std::max(0.0, score - margin), high = std::min(1.0, score + margin);
    std::printf("%s against %s, %d games: %d wins, %d draws, %d losses, score %.1f%% (95%% bounds %.1f%%-%.1f%%)\n",
                a.parameters.c_str(), b.parameters.c_str(), played, wins, draws, losses, 100.0 * score,
                100.0 * low, 100.0 * high);
    if (!complete) {
        std::fprintf(stderr, "selfplay: only %d of %d games were played\n", played, games);
        return 1;
    }
    return 0;
}
