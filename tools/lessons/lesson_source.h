#pragma once
// A lesson's readable source and the game file made from it, shared by lessongen and the tests of
// the shipped lessons (which also check that each file in the program folder is what its source
// makes, so a file left from an older source is noticed).
//
// Source lines ("#" starts a remark):
//   position: W:W27,28,32:B12,13,17     the position and the side to move (draughts FEN)
//   moves: 27-22 17x28 32x12            the solution, stepped through with "Avancer coups"
//   white: <name>   black: <name>       the names shown (at most 19 bytes)
//   gain: king, 1 man                   what the solution wins for the side to move, checked by
//                                       the tests: "N men", "king", "their king" (joined by ", "),
//                                       "table win" or "table draw"
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/fen.h"
#include "engine/movegen.h"
#include "engine/moves_on_squares.h"
#include "game/gamefile.h"
#include "game/record.h"

struct LessonSource {
    std::string position;
    std::vector<std::pair<int, int>> moves;
    std::string white = "Blancs", black = "Noirs";
    std::string gain;
};

using LessonSquares = std::array<std::uint8_t, 51>;

// The solution played out: the squares before the first move and after each one, with the move.
struct LessonReplay {
    Side side = White;  // to move at the start
    std::vector<LessonSquares> squares;
    std::vector<Move> played;
};

namespace lessonsource {
inline std::string trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

inline bool sameCaptures(const Move& a, const Move& b) {
    if (a.captureCount != b.captureCount) return false;
    bool taken[51] = {};
    for (int c = 0; c < a.captureCount; ++c) taken[a.captured[c]] = true;
    for (int c = 0; c < b.captureCount; ++c)
        if (!taken[b.captured[c]]) return false;
    return true;
}
}  // namespace lessonsource

// Reads a source; on a fault gives nullopt and says why in `error`.
inline std::optional<LessonSource> readLessonSource(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    LessonSource lesson;
    for (std::string line; std::getline(in, line);) {
        line = lessonsource::trimmed(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            error = "no key in: " + line;
            return std::nullopt;
        }
        const std::string key = line.substr(0, colon), value = lessonsource::trimmed(line.substr(colon + 1));
        if (key == "position") {
            lesson.position = value;
        } else if (key == "moves") {
            std::istringstream words(value);
            for (std::string w; words >> w;) {
                int from = 0, to = 0, used = 0;
                char sep = 0;
                if (std::sscanf(w.c_str(), "%d%c%d%n", &from, &sep, &to, &used) != 3 || (sep != '-' && sep != 'x') ||
                    std::size_t(used) != w.size()) {
                    error = "not a move: " + w;
                    return std::nullopt;
                }
                lesson.moves.push_back({from, to});
            }
        } else if (key == "white") {
            lesson.white = value;
        } else if (key == "black") {
            lesson.black = value;
        } else if (key == "gain") {
            lesson.gain = value;
        } else {
            error = "unknown key: " + key;
            return std::nullopt;
        }
    }
    if (lesson.position.empty()) error = "no position";
    else if (lesson.white.size() >= nameFieldSize || lesson.black.size() >= nameFieldSize) error = "name too long";
    else if (lesson.moves.size() > std::size_t(lastRecordedPly)) error = "too many moves";
    if (!error.empty()) return std::nullopt;
    return lesson;
}

// Checks the position (pieces of both colours, at most 20 each, no man on the row where it
// would be crowned, a move for the side to move) and plays the solution through the move
// generator. Works on the engine's board. On a fault gives false and says why in `error`.
inline bool replayLesson(const LessonSource& lesson, LessonReplay& replay, std::string& error) {
    std::uint8_t parsed[51];
    const auto side = parseFen(lesson.position, parsed);
    LessonSquares squares{};
    std::memcpy(squares.data(), parsed, sizeof parsed);
    if (!side) {
        error = "not a position: " + lesson.position;
        return false;
    }
    // The notation already refuses more than 20 pieces of a colour and a man on the row where
    // it would be crowned.
    int white = 0, black = 0;
    for (int s = 1; s <= 50; ++s) {
        white += isWhitePiece(squares[s]);
        black += isBlackPiece(squares[s]);
    }
    if (white == 0 || black == 0) {
        error = "a colour without pieces";
        return false;
    }
    replay = LessonReplay{};
    replay.side = *side;
    replay.squares.push_back(squares);
    Side toMove = *side;
    std::memcpy(board, squares.data(), sizeof board);
    if (generateLegalMoves(toMove) == 0) {
        error = "the side to move has no move";
        return false;
    }
    for (std::size_t k = 0; k < lesson.moves.size(); ++k) {
        const auto [from, to] = lesson.moves[k];
        std::memcpy(board, squares.data(), sizeof board);
        const int n = generateLegalMoves(toMove);
        const Move* played = nullptr;
        for (int i = 0; i < n; ++i) {
            const Move& m = moveLists[1][i];
            if (m.from != from || m.to != to) continue;
            // Routes between the same squares that take the same pieces are one move; taking
            // other pieces they need more than from and to, and a lesson keeps to moves its
            // notation names alone.
            if (played && !lessonsource::sameCaptures(*played, m)) {
                error = "move " + std::to_string(k + 1) + " is ambiguous";
                return false;
            }
            if (!played) played = &m;
        }
        if (!played) {
            error = "move " + std::to_string(k + 1) + " (" + std::to_string(from) + "-" + std::to_string(to) +
                    ") is not legal";
            return false;
        }
        playOnSquares(squares.data(), *played);
        replay.squares.push_back(squares);
        replay.played.push_back(*played);
        toMove = toMove == White ? Black : White;
    }
    return true;
}

// The game file of a played-out lesson: it opens on the position, ply 0, with the solution
// recorded after it; the user plays the side to move and the computer answers; the default
// level, French.
inline std::vector<std::uint8_t> lessonGameFile(const LessonSource& lesson, const LessonReplay& replay) {
    std::vector<GameRecordEntry> record(gameRecordEntryCount);
    std::memset(record.data(), 0, record.size() * sizeof(GameRecordEntry));
    for (std::size_t k = 0; k < replay.squares.size(); ++k) {
        GameRecordEntry& e = record[k];
        std::memcpy(e.squares, replay.squares[k].data() + 1, 50);
        if (k > 0) {
            const Move& m = replay.played[k - 1];
            e.captureCount = m.captureCount;
            e.from = m.from;
            e.to = m.to;
        }
        std::strncpy(e.whiteName, lesson.white.c_str(), nameFieldSize - 1);
        std::strncpy(e.blackName, lesson.black.c_str(), nameFieldSize - 1);
        e.computerIsBlack = replay.side == White ? 1 : 0;
    }
    std::vector<std::uint8_t> file(gameFileSize, 0);
    std::memcpy(file.data(), record.data(), gameRecordBytes);
    // Byte 0: the last ply of the solution.
    file[0] = std::uint8_t(replay.played.size());
    file[moveNumberOffset] = 0;
    file[sideToMoveOffset] = replay.side;
    auto put32 = [&](std::size_t at, std::int32_t v) { std::memcpy(file.data() + at, &v, 4); };
    put32(periodMinutesOffset, 3);
    file[languageCodeOffset] = 0;
    file[levelIdOffset] = 5;
    put32(levelTimeOffset, 160);
    put32(periodTimeOffset, 178);
    return file;
}
