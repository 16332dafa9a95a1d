// selfplay: plays games between two engine configurations (parameter file, depth or seconds per
// move) from a file of start positions, each position with both colours, and prints the wins,
// draws and losses of the first configuration with its score.
//
//   selfplay [--a FILE.par] [--b FILE.par] [--depth N | --time S] [--games N]
//            [--openings FILE.fen] [--max-plies N]
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

namespace {

class GameHost : public EngineHost {
public:
    std::vector<RecordedMove> record{RecordedMove{}};  // entry k = ply k
    RecordedMove recordedMove(int ply) override {
        return ply >= 0 && ply < int(record.size()) ? record[ply] : RecordedMove{};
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

// 1 when the first configuration wins, 0 for a draw, -1 when it loses.
int playGame(const std::string& fen, const Config* configs[2], bool firstIsWhite, const ThinkInputs& in,
             int maxPlies, const std::string& scratch) {
    GameHost host;
    setHost(&host);
    const auto start = readFen(fen);
    if (!start) return 0;
    Side side = *start;
    std::uint8_t position[51];
    std::memcpy(position, board, sizeof position);
    std::vector<int> material;  // pieces on the board before each ply
    EngineMemory memory[2];     // [0] the first configuration, [1] the second
    int result = 0;
    for (int ply = 0;; ++ply) {
        countPieces();
        material.push_back(pieceCount[1] + pieceCount[2] + pieceCount[3] + pieceCount[4]);
        if (ply > 250 && material[ply] == material[ply - 60] && lastScore > -20000 && lastScore < 20000)
            break;  // the computer-against-computer draw
        if (ply >= maxPlies) break;
        const bool firstToMove = (side == White) == firstIsWhite;
        EngineMemory& own = memory[firstToMove ? 0 : 1];
        applyConfig(*configs[firstToMove ? 0 : 1], scratch);
        std::memcpy(board, position, sizeof position);
        sideToMove = side;
        moveNumber = ply;
        // Each move is searched from an empty table: no score of the other engine is reused.
        clearHashTable();
        std::memcpy(formationFlags, own.formationFlags, sizeof formationFlags);
        lastScore = own.lastScore;
        const ThinkResult r = think(side, in);
        std::memcpy(own.formationFlags, formationFlags, sizeof formationFlags);
        own.lastScore = lastScore;
        if (!r.playable()) {
            result = firstToMove ? -1 : 1;  // no piece or no move: the side to move has lost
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

}  // namespace

int main(int argc, char** argv) {
    Config a{std::string(PROGRAM_DIR) + "/Parametres/defaut_dam.par"};
    Config b{"zero"};
    ThinkInputs in;
    in.levelTime = 32000;
    in.periodTime = 1000000;
    in.fixedDepth = 4;
    int games = 100, maxPlies = 300;
    std::string openings = "/work/shared/data/openings-2move.fen";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opt = argv[i], val = argv[i + 1];
        if (opt == "--a") a.parameters = val;
        else if (opt == "--b") b.parameters = val;
        else if (opt == "--depth") in.fixedDepth = std::atoi(val.c_str());
        else if (opt == "--time") {
            in.fixedDepth = 0;
            in.levelTime = std::atoi(val.c_str()) * 100 * 10 / 9 + 1;
        } else if (opt == "--games") games = std::atoi(val.c_str());
        else if (opt == "--openings") openings = val;
        else if (opt == "--max-plies") maxPlies = std::atoi(val.c_str());
        else {
            std::fprintf(stderr, "selfplay: unknown option %s\n", opt.c_str());
            return 2;
        }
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
    engineFolder = PROGRAM_DIR;
    allocEngineTables();
    allocMoveLists();
    loadEndgameDatabases();
    endgameLoaded = true;
    if (!loadConfig(a) || !loadConfig(b)) return 1;
    const std::string scratch = "/tmp/selfplay-" + std::to_string(::getpid()) + ".par";
    const Config* configs[2] = {&a, &b};
    int wins = 0, draws = 0, losses = 0;
    for (int g = 0; g < games; ++g) {
        clearHashTable();
        const int r = playGame(starts[(g / 2) % starts.size()], configs, g % 2 == 0, in, maxPlies, scratch);
        (r > 0 ? wins : r < 0 ? losses : draws)++;
        std::fprintf(stderr, "game %d: %s\n", g + 1, r > 0 ? "win" : r < 0 ? "loss" : "draw");
    }
    std::remove(scratch.c_str());
    std::printf("%s against %s, %d games: %d wins, %d draws, %d losses, score %.1f%%\n", a.parameters.c_str(),
                b.parameters.c_str(), games, wins, draws, losses, 100.0 * (wins + 0.5 * draws) / games);
    return 0;
}
