// The course of lessons and problems the build puts in the program folder: every lesson is the
// game file its source makes, its solution is legal move by move, and it wins what its source
// says ("gain:"), which the engine at a fast level finds too.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "../../tools/lessons/lesson_source.h"
#include "computer_turn_fixture.h"
#include "engine/egdb.h"
#include "engine/fen.h"
#include "engine/moves_on_squares.h"
#include "engine/think.h"
#include "game/lessons.h"

namespace {
const std::filesystem::path sourceFolder = std::filesystem::path(TEST_SOURCE_DIR) / "data" / "lessons";
const std::filesystem::path programFolder = std::filesystem::path(PROGRAM_DIR) / lessonFolder;

std::vector<std::uint8_t> fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lesson names of the sources, in name order.
std::vector<std::string> sourceNames() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(sourceFolder))
        if (e.path().extension() == ".lesson") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct Lesson {
    std::string name;
    LessonSource source;
    LessonReplay replay;
};

struct ShippedLessons : FlowFixture {
    std::uint8_t keptBoard[51];
    Side keptSide = White;
    void SetUp() override {
        FlowFixture::SetUp();
        std::memcpy(keptBoard, board, sizeof keptBoard);
        keptSide = sideToMove;
    }
    void TearDown() override {
        std::memcpy(board, keptBoard, sizeof board);
        sideToMove = keptSide;
        clearHashTable();
        FlowFixture::TearDown();
    }

    std::vector<Lesson> lessons() {
        std::vector<Lesson> all;
        for (const std::string& name : sourceNames()) {
            Lesson l{name, {}, {}};
            std::string error;
            const auto source = readLessonSource(sourceFolder / (name + ".lesson"), error);
            EXPECT_TRUE(source) << name << ": " << error;
            if (!source) continue;
            l.source = *source;
            const bool played = replayLesson(l.source, l.replay, error);
            EXPECT_TRUE(played) << name << ": " << error;
            if (played) all.push_back(l);
        }
        return all;
    }
};

// Puts squares on the engine's board with its piece counts.
void putOnBoard(const LessonSquares& sq, Side side) {
    std::uint8_t squares[51];
    std::memcpy(squares, sq.data(), sizeof squares);
    ASSERT_TRUE(readFen(writeFen(squares, side)));
}

struct Material {
    int men[2] = {}, kings[2] = {};
    int pieces(Side s) const { return men[s] + kings[s]; }
};
Material materialOf(const LessonSquares& sq) {
    Material m;
    for (int s = 1; s <= 50; ++s) {
        if (sq[s] == WhiteMan) ++m.men[White];
        if (sq[s] == WhiteKing) ++m.kings[White];
        if (sq[s] == BlackMan) ++m.men[Black];
        if (sq[s] == BlackKing) ++m.kings[Black];
    }
    return m;
}

// What a line wins for `side`, written as a source's "gain:" says it: a king made, the
// opponent's king taken, the change of the piece balance.
std::string materialGain(const LessonSquares& from, const LessonSquares& to, Side side) {
    const Material a = materialOf(from), b = materialOf(to);
    const Side other = side == White ? Black : White;
    std::vector<std::string> parts;
    if (b.kings[side] > a.kings[side]) parts.push_back("king");
    if (b.kings[other] < a.kings[other]) parts.push_back("their king");
    const int balance = (b.pieces(side) - a.pieces(side)) - (b.pieces(other) - a.pieces(other));
    if (balance != 0) parts.push_back(std::to_string(balance) + (balance == 1 || balance == -1 ? " man" : " men"));
    std::string text;
    for (const std::string& p : parts) text += (text.empty() ? "" : ", ") + p;
    return text;
}

// The endgame table value of a position for the side to move; none beyond the tables.
std::optional<int> tableValue(const LessonSquares& sq, Side mover) {
    const Material m = materialOf(sq);
    const Side other = mover == White ? Black : White;
    if (m.pieces(White) == 0 || m.pieces(Black) == 0) return std::nullopt;
    const auto table = endgameTableFor({std::uint8_t(m.men[mover]), std::uint8_t(m.kings[mover]),
                                        std::uint8_t(m.men[other]), std::uint8_t(m.kings[other])});
    if (!table || !endgameTableAvailable(*table)) return std::nullopt;
    std::memcpy(board, sq.data(), sizeof board);
    const auto v = endgameValue(*table, mover, 1);
    if (!v) return std::nullopt;
    return int(*v);
}

Side otherSide(Side s) { return s == White ? Black : White; }
}  // namespace

// The walk goes through the folder in name order, and the names' numbers make that the course:
// the folder holds the shipped lessons and nothing else (no lesson left under an older name).
TEST_F(ShippedLessons, TheWalkFollowsTheCourseInTheOrderOfItsNumbers) {
    const std::vector<std::string> names = sourceNames();
    ASSERT_GE(names.size(), 24u);
    std::vector<std::string> expected;
    int number = 0;
    for (const std::string& n : names) {
        expected.push_back(n + ".dam");
        ASSERT_TRUE(n.size() > 3 && std::isdigit(n[0]) && std::isdigit(n[1]) && n[2] == '_') << n;
        EXPECT_EQ(++number, std::stoi(n.substr(0, 2))) << n;
    }
    EXPECT_EQ(expected, lessonFiles(programFolder));
}

// Every file in the program folder is what its source makes (a file left from an older source
// shows here), passes the loader's checks, has its French comment beside it, and its solution
// replays ply by ply through the move generator, checked on the file's own bytes.
TEST_F(ShippedLessons, EveryLessonIsALegalGameFileWithItsComment) {
    for (const Lesson& l : lessons()) {
        const std::filesystem::path path = programFolder / (l.name + ".dam");
        const std::vector<std::uint8_t> bytes = fileBytes(path);
        ASSERT_EQ(27542u, bytes.size()) << path;
        ASSERT_EQ(nullptr, gameFileFault(bytes)) << l.name << ": " << gameFileFault(bytes);
        EXPECT_TRUE(bytes == lessonGameFile(l.source, l.replay))
            << path << " is not what its source makes: remove it and build again";
        const std::vector<std::uint8_t> comment = fileBytes(lessonComment(path));
        EXPECT_TRUE(comment == fileBytes(sourceFolder / (l.name + ".damt"))) << l.name << ": comment";
        const std::string text(comment.begin(), comment.end());
        EXPECT_NE(std::string::npos, text.find("Solution :")) << l.name;
        EXPECT_TRUE(QString::fromUtf8(text.c_str()).toUtf8() == QByteArray(text.c_str())) << l.name << ": not UTF-8";

        const int plies = bytes[0];
        EXPECT_EQ(l.source.moves.size(), std::size_t(plies)) << l.name;
        EXPECT_EQ(0, bytes[moveNumberOffset]) << l.name;
        Side side = bytes[sideToMoveOffset];
        auto squaresOf = [&](int k, std::uint8_t (&sq)[51]) {
            sq[0] = OffBoard;
            std::memcpy(sq + 1, bytes.data() + std::size_t(k) * sizeof(GameRecordEntry) + 1, 50);
        };
        std::uint8_t sq[51];
        squaresOf(0, sq);
        int white = 0, black = 0;
        for (int s = 1; s <= 50; ++s) {
            white += isWhitePiece(sq[s]);
            black += isBlackPiece(sq[s]);
            EXPECT_FALSE(sq[s] == WhiteMan && s <= 5) << l.name;
            EXPECT_FALSE(sq[s] == BlackMan && s >= 46) << l.name;
        }
        EXPECT_TRUE(white >= 1 && white <= 20 && black >= 1 && black <= 20) << l.name;
        for (int k = 1; k <= plies; ++k) {
            std::memcpy(board, sq, sizeof board);
            currentPly = 1;
            const int n = collectMoves(side);
            std::uint8_t next[51];
            squaresOf(k, next);
            const GameRecordEntry* e = reinterpret_cast<const GameRecordEntry*>(bytes.data()) + k;
            bool found = false;
            for (int i = 0; i < n && !found; ++i) {
                const Move& m = moveLists[1][i];
                if (m.from != e->from || m.to != e->to) continue;
                std::uint8_t played[51];
                std::memcpy(played, sq, sizeof played);
                playOnSquares(played, m);
                found = std::memcmp(played, next, sizeof played) == 0 && m.captureCount == e->captureCount;
            }
            ASSERT_TRUE(found) << l.name << ": ply " << k << " is no legal move of the position before it";
            std::memcpy(sq, next, sizeof sq);
            side = otherSide(side);
        }
    }
}

// A shot wins the material its source names and ends where the side to move has nothing to
// take back; an ending keeps the tables' value at every ply (a win stays a win, a draw a draw).
// The engine at level 4 (a fixed depth, the same on every machine) plays the first move of the
// solution, or in an ending a move of the same table value.
TEST_F(ShippedLessons, EverySolutionWinsWhatItsLessonSaysAndTheEngineFindsItsFirstMove) {
    const std::vector<Lesson> all = lessons();
    ASSERT_FALSE(all.empty());
    for (const Lesson& l : all) {
        const LessonReplay& r = l.replay;
        ASSERT_FALSE(r.played.empty()) << l.name;
        const Side side = r.side;
        const bool table = l.source.gain == "table win" || l.source.gain == "table draw";
        if (table) {
            const bool win = l.source.gain == "table win";
            Side mover = side;
            for (std::size_t k = 0; k < r.squares.size(); ++k, mover = otherSide(mover)) {
                const Material m = materialOf(r.squares[k]);
                if (k + 1 == r.squares.size() && win && m.pieces(otherSide(side)) == 0) break;  // all taken
                const auto v = tableValue(r.squares[k], mover);
                ASSERT_TRUE(v) << l.name << ": ply " << k << " is beyond the endgame tables";
                if (!win) EXPECT_EQ(0, *v) << l.name << ": ply " << k;
                else if (mover == side) EXPECT_GT(*v, 0) << l.name << ": ply " << k;
                else EXPECT_LT(*v, 0) << l.name << ": ply " << k;
            }
        } else {
            EXPECT_EQ(l.source.gain, materialGain(r.squares.front(), r.squares.back(), side)) << l.name;
            const Side next = r.played.size() % 2 ? otherSide(side) : side;
            putOnBoard(r.squares.back(), next);
            currentPly = 1;
            EXPECT_FALSE(hasCapture(next)) << l.name << ": the solution ends with a capture to come";
        }

        putOnBoard(r.squares.front(), side);
        sideToMove = side;
        clearHashTable();
        ThinkInputs fast;
        fast.levelTime = 5;  // "Niveau 4": depth 6
        fast.periodTime = 158;
        const ThinkResult found = think(side, fast);
        ASSERT_TRUE(found.playable()) << l.name;
        const Move& first = r.played.front();
        if (table) {
            LessonSquares after = r.squares.front();
            playOnSquares(after.data(), found.move);
            const auto engine = tableValue(after, otherSide(side)), solution = tableValue(r.squares[1], otherSide(side));
            ASSERT_TRUE(engine && solution) << l.name;
            EXPECT_EQ(*solution == 0, *engine == 0) << l.name << ": the engine plays " << int(found.move.from) << "-"
                                                    << int(found.move.to);
            EXPECT_EQ(*solution < 0, *engine < 0) << l.name;
        } else {
            EXPECT_TRUE(found.move.from == first.from && found.move.to == first.to &&
                        lessonsource::sameCaptures(found.move, first))
                << l.name << ": the engine plays " << int(found.move.from) << "-" << int(found.move.to);
        }
    }
}

// What lessongen refuses, each with the reason it gives; a capture named by its squares alone is
// refused only when two of them take different pieces.
TEST(LessonSources, FaultySourcesAreRefusedWithTheirReason) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"position: W:W3:B20\nmoves: 3-?\n", "not a move: 3-?"},
        {"position: W:W31:B20\nside: white\n", "unknown key: side"},
        {"moves: 31-27\n", "no position"},
        {"position: W:W31:B20\nwhite: Un nom de vingt lettres\n", "name too long"},
        {"position: W:W3:B20\n", "not a position: W:W3:B20"},
        {"position: W:W31:B46\n", "not a position: W:W31:B46"},
        {"position: W:W26-46:B1\n", "not a position: W:W26-46:B1"},
        {"position: W:W31:B\n", "a colour without pieces"},
        {"position: W:W46:B37,41\n", "the side to move has no move"},
        {"position: W:W32,31:B27\nmoves: 31-26\n", "move 1 (31-26) is not legal"},
        // The king reaches 45 over 43, 33 and 40 or over 43, 22 and 40.
        {"position: W:WK49:B22,33,40,43\nmoves: 49x45\n", "move 1 is ambiguous"},
    };
    allocMoveLists();
    std::uint8_t kept[51];
    std::memcpy(kept, board, sizeof kept);
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("solvagen-lesson-" + std::to_string(::getpid()) + ".lesson");
    for (const Case& c : cases) {
        std::ofstream(path) << "# a remark\n" << c.text;
        std::string error;
        const auto source = readLessonSource(path, error);
        LessonReplay replay;
        if (source) {
            EXPECT_FALSE(replayLesson(*source, replay, error)) << c.text;
        }
        EXPECT_EQ(c.error, error) << c.text;
    }
    std::ofstream(path) << "position: B:W31:B20\nmoves: 20-24 31-27 24-29\ngain: 1 man # a remark\n";
    std::string error;
    const auto source = readLessonSource(path, error);
    ASSERT_TRUE(source) << error;
    EXPECT_EQ("1 man", source->gain);
    LessonReplay replay;
    ASSERT_TRUE(replayLesson(*source, replay, error)) << error;
    EXPECT_EQ(Black, replay.side);
    ASSERT_EQ(4u, replay.squares.size());
    EXPECT_EQ(BlackMan, replay.squares.back()[29]);
    EXPECT_EQ(WhiteMan, replay.squares.back()[27]);
    std::filesystem::remove(path);
    std::memcpy(board, kept, sizeof board);
}
