// lessongen <name.lesson> <comment.damt> <folder>: writes <folder>/<name>.dam from the lesson's
// readable source and copies its comment beside it as <name>.damt, each only when absent (the
// user may have changed them). A lesson file is refused unless its position is one the rules
// allow and every move is legal in turn.
//
// Source lines ("#" starts a remark):
//   position: W:W27,28,32:B12,13,17     the position and the side to move (draughts FEN)
//   moves: 27-22 17x28 32x12            the solution, stepped through with "Avancer coups"
//   white: <name>   black: <name>       the names shown (at most 19 bytes)
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/fen.h"
#include "engine/movegen.h"
#include "game/gamefile.h"
#include "game/record.h"

namespace {
struct Lesson {
    std::string position;
    std::vector<std::pair<int, int>> moves;
    std::string white = "Blancs", black = "Noirs";
};

[[noreturn]] void fail(const std::string& source, const std::string& why) {
    std::fprintf(stderr, "lessongen: %s: %s\n", source.c_str(), why.c_str());
    std::exit(1);
}

std::string trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

Lesson readLesson(const std::string& source) {
    std::ifstream in(source);
    if (!in) fail(source, "cannot be read");
    Lesson lesson;
    for (std::string line; std::getline(in, line);) {
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) fail(source, "no key in: " + line);
        const std::string key = line.substr(0, colon), value = trimmed(line.substr(colon + 1));
        if (key == "position") {
            lesson.position = value;
        } else if (key == "moves") {
            std::istringstream words(value);
            for (std::string w; words >> w;) {
                int from = 0, to = 0;
                char sep = 0;
                if (std::sscanf(w.c_str(), "%d%c%d", &from, &sep, &to) != 3 || (sep != '-' && sep != 'x'))
                    fail(source, "not a move: " + w);
                lesson.moves.push_back({from, to});
            }
        } else if (key == "white") {
            lesson.white = value;
        } else if (key == "black") {
            lesson.black = value;
        } else {
            fail(source, "unknown key: " + key);
        }
    }
    if (lesson.position.empty()) fail(source, "no position");
    if (lesson.white.size() >= nameFieldSize || lesson.black.size() >= nameFieldSize) fail(source, "name too long");
    if (lesson.moves.size() > std::size_t(lastRecordedPly)) fail(source, "too many moves");
    return lesson;
}

void checkPosition(const std::string& source, const std::uint8_t (&squares)[51], Side toMove) {
    int white = 0, black = 0;
    for (int s = 1; s <= 50; ++s) {
        white += isWhitePiece(squares[s]);
        black += isBlackPiece(squares[s]);
        if (squares[s] == WhiteMan && s <= 5) fail(source, "a white man on the crowning row");
        if (squares[s] == BlackMan && s >= 46) fail(source, "a black man on the crowning row");
    }
    if (white == 0 || black == 0 || white > 20 || black > 20) fail(source, "piece counts");
    std::memcpy(board, squares, sizeof board);
    if (generateLegalMoves(toMove) == 0) fail(source, "the side to move has no move");
}

void storeNames(GameRecordEntry& e, const Lesson& lesson, Side toMove) {
    std::strncpy(e.whiteName, lesson.white.c_str(), nameFieldSize - 1);
    std::strncpy(e.blackName, lesson.black.c_str(), nameFieldSize - 1);
    // The user plays the side to move; the computer answers.
    e.computerIsBlack = toMove == White ? 1 : 0;
}

bool writeIfAbsent(const std::filesystem::path& out, const std::vector<std::uint8_t>& bytes) {
    if (std::filesystem::exists(out)) return true;
    const std::filesystem::path tmp = out.string() + ".tmp";
    std::ofstream f(tmp, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    f.close();
    if (!f) {
        std::filesystem::remove(tmp);
        return false;
    }
    std::filesystem::rename(tmp, out);
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: lessongen <name.lesson> <comment.damt> <folder>\n");
        return 2;
    }
    const std::string source = argv[1];
    const Lesson lesson = readLesson(source);
    std::uint8_t squares[51];
    const auto side = parseFen(lesson.position, squares);
    if (!side) fail(source, "not a position: " + lesson.position);
    allocMoveLists();
    checkPosition(source, squares, *side);

    std::vector<GameRecordEntry> record(gameRecordEntryCount);
    std::memset(record.data(), 0, record.size() * sizeof(GameRecordEntry));
    std::memcpy(record[0].squares, squares + 1, 50);
    storeNames(record[0], lesson, *side);
    Side toMove = *side;
    for (std::size_t k = 0; k < lesson.moves.size(); ++k) {
        const auto [from, to] = lesson.moves[k];
        std::memcpy(board, squares, sizeof board);
        const int n = generateLegalMoves(toMove);
        const Move* played = nullptr;
        for (int i = 0; i < n; ++i) {
            const Move& m = moveLists[1][i];
            if (m.from != from || m.to != to) continue;
            // Two captures between the same squares taking different pieces need more than
            // from and to: a lesson keeps to moves its notation names alone.
            if (played) fail(source, "move " + std::to_string(k + 1) + " is ambiguous");
            played = &m;
        }
        if (!played) fail(source, "move " + std::to_string(k + 1) + " (" + std::to_string(from) + "-" +
                                      std::to_string(to) + ") is not legal");
        std::uint8_t piece = squares[from];
        squares[from] = Empty;
        for (int c = 0; c < played->captureCount; ++c) squares[played->captured[c]] = Empty;
        if (piece == WhiteMan && to <= 5) piece = WhiteKing;
        if (piece == BlackMan && to >= 46) piece = BlackKing;
        squares[to] = piece;
        GameRecordEntry& e = record[k + 1];
        std::memcpy(e.squares, squares + 1, 50);
        e.captureCount = played->captureCount;
        e.from = std::uint8_t(from);
        e.to = std::uint8_t(to);
        storeNames(e, lesson, *side);
        toMove = toMove == White ? Black : White;
    }

    std::vector<std::uint8_t> file(gameFileSize, 0);
    std::memcpy(file.data(), record.data(), gameRecordBytes);
    // Byte 0: the last ply of the solution; the lesson opens on its position, ply 0.
    file[0] = std::uint8_t(lesson.moves.size());
    file[moveNumberOffset] = 0;
    file[sideToMoveOffset] = *side;
    auto put32 = [&](std::size_t at, std::int32_t v) { std::memcpy(file.data() + at, &v, 4); };
    // The default level, French.
    put32(periodMinutesOffset, 3);
    file[languageCodeOffset] = 0;
    file[levelIdOffset] = 5;
    put32(levelTimeOffset, 160);
    put32(periodTimeOffset, 178);

    const std::filesystem::path folder = argv[3];
    const std::string name = std::filesystem::path(source).stem().string();
    std::filesystem::create_directories(folder);
    if (!writeIfAbsent(folder / (name + ".dam"), file)) fail(source, "cannot write the game file");
    std::ifstream comment(argv[2], std::ios::binary);
    if (!comment) fail(argv[2], "cannot be read");
    const std::vector<std::uint8_t> text{std::istreambuf_iterator<char>(comment), std::istreambuf_iterator<char>()};
    if (!writeIfAbsent(folder / (name + ".damt"), text)) fail(argv[2], "cannot write the comment");
    return 0;
}
