/*
 * Reads games from text files, in the program's own layout and in the portable notation, and
 * checks what becomes of them. Some tests take the reading steps one by one: textOfFile turns
 * bytes into text, listTextGames finds where the games lie, readTextGame gives names and
 * half-moves, and matchingMove or replayMoves fits these to legal moves. Others run the menu
 * handler through importFile, with the dialog's answer and the steps for the wait at the game list
 * queued beforehand, and then look at the global record, board, names and listing. A different
 * game is usually put in play first, so that leftovers cannot pass for an imported game.
 */
#include <QFontMetrics>
#include <QListWidget>
#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <sstream>

#include "engine/moves_on_squares.h"
#include "game/text_export.h"
#include "game/ratings.h"
#include "game/text_import.h"
#include "text_export_fixture.h"

namespace {
const std::filesystem::path fixtures = std::filesystem::path(TEST_SOURCE_DIR) / "tests/game/fixtures/text";

// Everything of the game in play that an import replaces.
struct ShownGame {
    // The raw bytes of the whole record area, so a change to an entry past the last ply counts as
    // a change too.
    std::vector<std::uint8_t> record;
    int ply, plies;
    Side side;
    std::vector<std::uint8_t> shown;
    QStringList listing;
    std::string white, black;
    QString captions[4];
    // Part of the comparison, so an import that is refused or cancelled must leave the generation
    // counter alone as well.
    std::uint32_t generation;

    explicit ShownGame(TForm1* f)
        : record(reinterpret_cast<const std::uint8_t*>(gameRecordArea),
                 reinterpret_cast<const std::uint8_t*>(gameRecordArea) + sizeof gameRecordArea),
          ply(moveNumber),
          plies(maxPly),
          side(sideToMove),
          shown(boardSnapshot, boardSnapshot + 51),
          listing(f->ListBox1->ItemsList()),
          white(whiteName),
          black(blackName),
          captions{f->label("Nom_blanc")->Caption(), f->label("Nom_noir")->Caption(), f->panel("B3D")->Caption(),
                   f->panel("N3D")->Caption()},
          generation(gameGeneration) {}
    // Compares member by member, the four captions included; a member added to the struct joins
    // the comparison by itself.
    bool operator==(const ShownGame&) const = default;
};

// The names are compared as nameFromField reads them, not as raw fields, while the squares must
// agree byte for byte.
void expectSameEntry(const GameRecordEntry& want, const GameRecordEntry& got, int ply) {
    EXPECT_EQ(0, std::memcmp(want.squares, got.squares, sizeof want.squares)) << "ply " << ply;
    EXPECT_EQ(want.captureCount, got.captureCount) << "ply " << ply;
    EXPECT_EQ(want.from, got.from) << "ply " << ply;
    EXPECT_EQ(want.to, got.to) << "ply " << ply;
    EXPECT_EQ(want.whiteClock, got.whiteClock) << "ply " << ply;
    EXPECT_EQ(want.blackClock, got.blackClock) << "ply " << ply;
    EXPECT_EQ(nameFromField(want.whiteName), nameFromField(got.whiteName)) << "ply " << ply;
    EXPECT_EQ(nameFromField(want.blackName), nameFromField(got.blackName)) << "ply " << ply;
}

// The length comes from the array, less the literal's closing zero, so zero bytes inside the
// literal stay in the string. A std::string made from a plain pointer would end at the first of
// them.
template <std::size_t N>
std::string bytesOf(const char (&s)[N]) {
    return std::string(s, N - 1);
}

// Pads White's name to 20 characters, counted by QString and not in bytes: "Alpha" gets 15 blanks,
// and a four-letter name with an accent gets 16 although it takes five bytes in UTF-8. The name
// must not be longer than 20 characters, or the count of blanks goes below zero.
std::string listLine(const char* number, const std::string& white, const std::string& black) {
    return number + white + std::string(20 - QString::fromStdString(white).size(), ' ') + black;
}

// The 50 squares as digits of their piece codes, from the pieces given by square.
std::string squaresText(std::initializer_list<std::pair<int, int>> pieces) {
    // Square 1 is the first character, so the pair {33, 1} puts a '1' at index 32. Squares that
    // are not given stay '0', the code of an empty square.
    std::string text(50, '0');
    for (auto [square, piece] : pieces) text[std::size_t(square - 1)] = char('0' + piece);
    return text;
}
// Takes a board in which square s is at index s and leaves index 0 unread. A record entry has
// square 1 at index 0, which is why its array is handed over shifted by one.
std::string squaresText(const std::uint8_t* squares) {
    std::string text;
    for (int s = 1; s <= 50; ++s) text += char('0' + squares[s]);
    return text;
}

std::string replaced(std::string s, const std::string& from, const std::string& to) {
    // The search goes on behind the text just put in, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, as it would then be found
    // without end.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// Joins the fixture that plays and exports games with the scripted steps an import needs: an
// answer for the file dialog and something that ends the wait at the game list.
struct TextImport : TextFileFixture {
    std::filesystem::path file() const { return dir / "partie.txt"; }
    void importFile(const std::filesystem::path& p) {
        svc.dialogAnswers.push_back(p);
        // Queued after the steps a test has put in for itself, so it comes into play when those
        // have not ended the wait.
        endWaitFallback();
        Ouvrirunfichiertexte1Click(f, nullptr);
        // A file with one game asks for no choice and can leave the steps unused; they are dropped
        // here, before they reach the wait of a later import.
        svc.input.clear();
    }
    void importText(const std::string& bytes) {
        writeText(file(), bytes);
        importFile(file());
    }
    // A game other than those of the files, in play before the import.
    void otherGameInPlay() {
        // The names are set before the moves are played, so that they are in force while playGame
        // stores its record entries.
        whiteName = "Inconnu";
        blackName = "Solvagen";
        playGame({{33, 28}, {18, 22}, {39, 33}});
        showNames("Inconnu", "Solvagen");
        f->panel("B3D")->setCaption("Inconnu");
        f->panel("N3D")->setCaption("Solvagen");
    }
    // Game A as the record and listing hold it after it has been played, for comparing.
    std::vector<GameRecordEntry> gameARecord(QStringList& listing) {
        whiteName = "Alpha";
        blackName = "Beta";
        playGame(gameA);
        listing = f->ListBox1->ItemsList();
        // The start position and 14 plies make 15 entries. They are copied out because the next
        // game played or imported overwrites the record area.
        return {gameRecordArea, gameRecordArea + 15};
    }
    // Needs the 15 entries of gameARecord. The first check is an ASSERT because a shorter game
    // would make the entry-by-entry comparison meaningless; it leaves this helper but not the test
    // that called it.
    void expectGameA(const std::vector<GameRecordEntry>& record, const QStringList& listing) {
        ASSERT_EQ(14, maxPly);
        EXPECT_EQ(14, moveNumber);
        EXPECT_EQ(White, sideToMove);
        EXPECT_EQ(White, sideAfterLastMove);
        for (int k = 0; k <= 14; ++k) expectSameEntry(record[std::size_t(k)], gameRecordArea[k], k);
        // The snapshot has square 1 at index 1 and the entry has it at index 0, so the comparison
        // starts one byte into the snapshot.
        EXPECT_EQ(0, std::memcmp(boardSnapshot + 1, record[14].squares, 50));
        EXPECT_EQ(listing, f->ListBox1->ItemsList());
    }
    // Ends a wait the scripted input failed to end, so a fault fails the test instead of hanging.
    bool fallbackUsed = false;
    void endWaitFallback() {
        // A panel that is still visible at this point means the wait goes on. Setting the
        // cancelled choice ends it, and the flag makes TearDown report it; with the panel hidden
        // the step does nothing.
        svc.input.push_back([this] {
            if (panel2()->Visible()) {
                fallbackUsed = true;
                gameChoice = gameChoiceCancelled;
            }
        });
    }
    void TearDown() override {
        EXPECT_FALSE(fallbackUsed) << "a wait for the game list did not end";
        // Steps still queued hold a pointer to this fixture, so they go before it does.
        // quitRequested is a global and would carry over to the next test.
        svc.input.clear();
        quitRequested = 0;
        TextFileFixture::TearDown();
    }
    TPanel* panel2() const { return f->panel("Panel2"); }
    void clickButton(const char* name) { f->find<TButton>(name)->userClick(); }
};
}  // namespace

TEST_F(TextImport, ExportedGameReadsBackAsTheSameRecord) {
    QStringList listing;
    // Keeps the record and listing of the game as it was played, to hold the imported one against.
    // The export that follows writes the file from that same game.
    const auto record = gameARecord(listing);
    showNames("Alpha", "Beta");
    lastResult = whiteWon;
    svc.dialogAnswers.push_back(file());
    Crerunfichiertexte1Click(f, nullptr);
    ASSERT_EQ(gameAText, fileText(file()));

    otherGameInPlay();
    // Taken after the other game has been set up, so the rise checked below can only come from the
    // import.
    const std::uint32_t generation = gameGeneration;
    importFile(file());
    EXPECT_TRUE(svc.boxes.empty());
    // The first dialog belongs to the export and the second to the import.
    ASSERT_EQ(2u, svc.dialogs.size());
    EXPECT_FALSE(svc.dialogs[1].save);
    EXPECT_EQ(QString(textImportFilter), svc.dialogs[1].filter);
    EXPECT_EQ(QString("*.txt"), svc.dialogs[1].fileName);
    expectGameA(record, listing);
    // The result after the names is not read into Black's name, nor into lastResult: the game
    // read is a new one, with no result yet.
    EXPECT_EQ("Alpha", whiteName);
    EXPECT_EQ("Beta", blackName);
    EXPECT_EQ(QString("Alpha"), f->label("Nom_blanc")->Caption());
    EXPECT_EQ(QString("Beta"), f->label("Nom_noir")->Caption());
    EXPECT_EQ(QString("Alpha"), f->panel("B3D")->Caption());
    EXPECT_EQ(QString("Beta"), f->panel("N3D")->Caption());
    EXPECT_EQ(noResult, lastResult);
    EXPECT_GT(gameGeneration, generation);
    // One game in the file still fills the list with its line, but the import goes through without
    // anyone choosing: no step for the list was queued, and TearDown would report the fallback.
    EXPECT_FALSE(panel2()->Visible());
    EXPECT_EQ(1, f->find<TListBox>("ListBox16")->Count());

    // Exported again, the game gives the same moves and names (they do not grow at each round),
    // and no result, since none was read.
    svc.dialogAnswers.push_back(dir / "again.txt");
    Crerunfichiertexte1Click(f, nullptr);
    // Everything after the first line end is taken over from the first export; the header alone
    // differs, as it has lost its "2-0".
    EXPECT_EQ("Alpha-Beta \r\n" + gameAText.substr(gameAText.find('\n') + 1), fileText(dir / "again.txt"));

    // Navigation steps through the imported game with the header's names.
    reprise(f, nullptr);
    // One step back from ply 14 shows entry 13, and the step forward returns to the end.
    EXPECT_EQ(13, moveNumber);
    EXPECT_EQ(0, std::memcmp(boardSnapshot + 1, record[13].squares, 50));
    EXPECT_EQ(QString("Beta"), f->label("Nom_noir")->Caption());
    avancer(f, nullptr);
    EXPECT_EQ(14, moveNumber);
    EXPECT_EQ("Alpha", whiteName);
}

TEST_F(TextImport, ReadingPlacesOfTheFormat) {
    using Pairs = std::vector<std::pair<int, int>>;
    // Each text goes through the reading steps without a replay, so the half-moves need not be
    // legal and are checked just as they are read.
    const struct {
        const char* what;
        std::string text;
        // Names keep at most 19 bytes and are cut between characters. Ten letters of two bytes
        // make 20 bytes, and a cut at 19 would split the tenth, so nine letters, 18 bytes, stay.
        std::string white, black;
        // The half-moves the game must begin with; more may follow, as in the first case, which
        // names five of 14. A 0 stands for a square that could not be read, and {0, 0} for the
        // absent Black half of a last pair: "2.31-26" at the end gives {31, 26} and {0, 0}.
        Pairs halves;
        // False for a text that opens with its moves; the names then read as empty.
        bool header = true;
    } cases[] = {
        {"export", gameAText, "Alpha", "Beta", {{32, 28}, {19, 24}, {31, 26}, {18, 23}, {28, 30}}},
        {"no result", "Alpha-Beta \r\nSolvagen144\r\n 1.32-28 19-24  \r\n", "Alpha", "Beta", {{32, 28}, {19, 24}}},
        {"draw", "Alpha-Beta  1-1\r\n 1.32-28 19-24", "Alpha", "Beta", {{32, 28}, {19, 24}}},
        {"blank before a one-digit square", "A-B\r\n 1. 5-10 20-25", "A", "B", {{5, 10}, {20, 25}}},
        {"one-digit square without the blank", "A-B\r\n 1.5-10 20-25", "A", "B", {{0, 10}, {20, 25}}},
        {"capture with x", "A-B\r\n 1.28x10 19-23", "A", "B", {{28, 10}, {19, 23}}},
        {"captures with their landing squares", "A-B\r\n 1.28x19x30 23x32x41x50   2.31-26 18-23", "A", "B",
         {{28, 30}, {23, 50}, {31, 26}, {18, 23}}},
        {"algebraic", "A-B\r\n1.C3-D4 F6-E5", "A", "B", {{22, 18}, {11, 15}}},
        {"landing squares passed over", "A-B\r\n1.A3-C5-E7 B6-A5", "A", "B", {{21, 7}, {9, 13}}},
        {"white alone at the end", "A-B\r\n 1.32-28 19-24   2.31-26", "A", "B", {{32, 28}, {19, 24}, {31, 26}, {0, 0}}},
        {"moves on the header line", "A-B 1.32-28 19-24", "A", "B", {{32, 28}, {19, 24}}},
        {"no black name", "Alpha\r\n 1.32-28 19-24", "Alpha", "", {{32, 28}, {19, 24}}},
        {"names cut at 19 bytes", "ABCDEFGHIJKLMNOPQRSTUVWXYZ-abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRS",
         "abcdefghijklmnopqrs", {}},
        {"cut before a character that would not fit",
         "\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89-B",
         "\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89", "B", {}},
        {"moves only", "1. 32-28 19-24 2. 31-26 18-23 3. 28x30", "", "",
         {{32, 28}, {19, 24}, {31, 26}, {18, 23}, {28, 30}, {0, 0}}, false},
        // As a text editor may save the file: the mark is no part of White's name.
        {"a byte order mark", "\xEF\xBB\xBF" "Alpha-Beta \r\nSolvagen144\r\n 1.32-28 19-24", "Alpha", "Beta",
         {{32, 28}, {19, 24}}},
        {"a byte order mark before the moves", "\xEF\xBB\xBF 1.32-28 19-24", "", "", {{32, 28}, {19, 24}}, false},
    };
    for (const auto& c : cases) {
        const auto text = textOfFile({reinterpret_cast<const std::uint8_t*>(c.text.data()), c.text.size()});
        ASSERT_TRUE(text) << c.what;
        const auto games = listTextGames(*text);
        ASSERT_EQ(1u, games.size()) << c.what;
        const TextGame g = readTextGame(*text, games[0]);
        EXPECT_EQ(c.white, g.white) << c.what;
        EXPECT_EQ(c.black, g.black) << c.what;
        EXPECT_EQ(c.header, g.hasHeader) << c.what;
        ASSERT_GE(g.moveCount, int(c.halves.size())) << c.what;
        // Half-moves come in pairs, so a White move without an answer is counted together with an
        // empty half.
        EXPECT_EQ(0, g.moveCount % 2) << c.what;
        for (std::size_t k = 0; k < c.halves.size(); ++k)
            EXPECT_EQ(c.halves[k], std::make_pair(int(g.from[k]), int(g.to[k]))) << c.what << " half " << k;
    }
    // A move number whose point is stepped back from is read once, not again and again.
    const std::string shortSquare = "A-B\r\n 1.5-10 20-25";
    EXPECT_EQ(2, readTextGame(shortSquare, listTextGames(shortSquare)[0]).moveCount);

    EXPECT_EQ(listLine(" 1:", "Alpha", "Beta"), gameListLine(1, "Alpha", "Beta"));
    EXPECT_EQ("12:\xC3\x89lan" + std::string(16, ' ') + "Beta", gameListLine(12, "\xC3\x89lan", "Beta"));
    // Signs such as %1 in a name must come out as they are. Chained QString::arg calls would take
    // them for places to fill in.
    EXPECT_EQ(listLine(" 3:", "%3", "%1"), gameListLine(3, "%3", "%1"));
    EXPECT_EQ(1, squareFromDigits(' ', '1'));
    // Digits that name no square of the board give 0: 00 lies below the range 1 to 50 and 51 above
    // it.
    EXPECT_EQ(0, squareFromDigits('0', '0'));
    EXPECT_EQ(0, squareFromDigits('5', '1'));
    // Letter and digit squares are numbered as on an 8 by 8 board, four to a row from row 8 down.
    // G1 is the fourth square of the last row, 7 * 4 + 4 = 32, and C3 the second of row 3, 5 * 4 +
    // 2 = 22. Small letters are not taken.
    EXPECT_EQ(32, squareFromAlgebraic('G', '1'));
    EXPECT_EQ(0, squareFromAlgebraic('g', '1'));
}

// Fragments in the portable notation and the half-moves read from them.
TEST_F(TextImport, PortableNotationFragments) {
    using Halves = std::vector<std::pair<int, int>>;
    // The points in the date look like those after move numbers, so the cases that begin with
    // these tags also check that tag text gives no half-moves.
    const std::string tags = "[Event \"Open\"]\r\n[Date \"2000.09.16\"]\r\n[White \"Alpha\"]\r\n[Black \"Beta\"]\r\n";
    const struct {
        const char* what;
        std::string text;
        // The complete list expected, unlike in the test before: a half-move read from a comment,
        // a variation or the text behind the result makes the lists differ.
        Halves halves;
        // These defaults fit the tags above; cases with tags of their own give other names, and
        // the one with an Event tag alone expects no header.
        std::string white = "Alpha", black = "Beta";
        bool header = true;
    } cases[] = {
        {"the date's dots are no move", tags + "\r\n1. 32-28 19-24 *", {{32, 28}, {19, 24}}},
        {"no blank after the point", tags + "1.32-28 19-24 2.31-26 *", {{32, 28}, {19, 24}, {31, 26}, {0, 0}}},
        {"move number at a line's end", tags + "1. 32-28 19-24 2.\r\n31-26 18-23\r\n3. 28x19 14x23 2-0",
         {{32, 28}, {19, 24}, {31, 26}, {18, 23}, {28, 19}, {14, 23}}},
        {"a pair across a line break", tags + "1. 32-28\r\n19-24 1-1", {{32, 28}, {19, 24}}},
        {"comments passed over", tags + "1. 32-28 {not 33-28, 1. 2.} 1... 19-24 {fine} 0-2", {{32, 28}, {19, 24}}},
        {"a comment over lines", tags + "{1. 31-27\r\n19-23}\r\n1. 32-28 19-24", {{32, 28}, {19, 24}}},
        {"variations passed over", tags + "1. 32-28 (1. 33-28 18-23 (1... 19-23)) 1... 19-24 (1... 17-22 {a (b}) 2. 31-26",
         {{32, 28}, {19, 24}, {31, 26}, {0, 0}}},
        {"black's move number with three dots", tags + "1. 32-28 19-24 2. 31-26 2... 18-23",
         {{32, 28}, {19, 24}, {31, 26}, {18, 23}}},
        {"one-digit squares", tags + "1. 32-28 19-24 2. 5-10 4x15", {{32, 28}, {19, 24}, {5, 10}, {4, 15}}},
        {"annotations after a move", tags + "1. 32-28! 19-24?! $2 2. 31-26", {{32, 28}, {19, 24}, {31, 26}, {0, 0}}},
        {"landing squares of a capture", tags + "1. 32x23x14 19x30", {{32, 14}, {19, 30}}},
        {"a square off the board", tags + "1. 32-28 19-54", {{32, 28}, {19, 0}}},
        {"the result ends the game", tags + "1. 32-28 19-24 2-0 {31-26}\r\n", {{32, 28}, {19, 24}}},
        {"1-0 as some programs write it", tags + "1. 32-28 19-24 1-0 {2. 31-26}", {{32, 28}, {19, 24}}},
        {"quoted brackets in a tag", "[White \"A]l\\\"pha\"]\r\n[Black \"Beta\"]\r\n1. 32-28 *", {{32, 28}, {0, 0}},
         "A]l\"pha"},
        {"names cut at 19 bytes", "[White \"ABCDEFGHIJKLMNOPQRSTUVWXYZ\"]\r\n[Black \"B\"]\r\n1. 32-28 *",
         {{32, 28}, {0, 0}}, "ABCDEFGHIJKLMNOPQRS", "B"},
        {"no players' tags", "[Event \"Open\"]\r\n1. 32-28 *", {{32, 28}, {0, 0}}, "", "", false},
        {"algebraic squares as 8 by 8 texts give them", tags + "1. C3-D4 F6-E5 2. A3-C5-E7 *",
         {{22, 18}, {11, 15}, {21, 7}, {0, 0}}},
        {"a byte order mark", "\xEF\xBB\xBF" + tags + "1. 32-28 *", {{32, 28}, {0, 0}}},
        {"a comment to the line end", tags + "1. 32-28 ; 2-0 or 1. 33-28 {\r\n19-24 *", {{32, 28}, {19, 24}}},
        {"a line that starts with %", tags + "% 1-1 (1. 33-28\r\n1. 32-28\r\n%{ 18-23\r\n19-24 *",
         {{32, 28}, {19, 24}}},
        {"% inside a line is no escape", tags + "1. 32-28 % 19-24 *", {{32, 28}, {19, 24}}},
        {"a comment to the line end in a variation", tags + "1. 32-28 (1. 33-28 ; ) 2-0\r\n18-23) 19-24 *",
         {{32, 28}, {19, 24}}},
        {"; in a brace comment", tags + "1. 32-28 {a ; b} 19-24 *", {{32, 28}, {19, 24}}},
    };
    for (const auto& c : cases) {
        const auto text = textOfFile({reinterpret_cast<const std::uint8_t*>(c.text.data()), c.text.size()});
        ASSERT_TRUE(text) << c.what;
        const auto games = listTextGames(*text);
        ASSERT_EQ(1u, games.size()) << c.what;
        // The names are already known from the listing step, before the moves are read, and must
        // be the same in both.
        EXPECT_EQ(c.white, games[0].white) << c.what;
        EXPECT_EQ(c.black, games[0].black) << c.what;
        const TextGame g = readTextGame(*text, games[0]);
        EXPECT_EQ(c.white, g.white) << c.what;
        EXPECT_EQ(c.black, g.black) << c.what;
        EXPECT_EQ(c.header, g.hasHeader) << c.what;
        // hasTag and hasHeader are separate answers: a game with an Event tag but no player's tag
        // has the first and not the second.
        EXPECT_TRUE(g.hasTag) << c.what;
        Halves read;
        // Takes over as many half-moves as were counted, the empty ones included, so a surplus
        // shows as well as a lack.
        for (int k = 0; k < g.moveCount; ++k) read.emplace_back(g.from[k], g.to[k]);
        EXPECT_EQ(c.halves, read) << c.what;
    }

    // Games follow one another at their tags, with or without an empty line between them; the
    // empty line between a game's tags and its moves does not split it.
    const std::string two = tags + "\r\n1. 32-28 19-24 2-0\r\n[White \"Gamma\"]\r\n[Black \"Delta\"]\r\n\r\n" +
                            "1. 31-27 *\r\n\r\n" + "[White \"Eta\"]\r\n1. 33-28";
    const auto games = listTextGames(two);
    // The second game follows the first one's result without an empty line, and the third has a
    // White tag alone and ends without a result mark.
    ASSERT_EQ(3u, games.size());
    EXPECT_EQ("Gamma", games[1].white);
    EXPECT_EQ("Delta", games[1].black);
    EXPECT_EQ("Eta", games[2].white);
    const TextGame second = readTextGame(two, games[1]);
    // 31-27 and the empty Black half that completes the pair.
    ASSERT_EQ(2, second.moveCount);
    EXPECT_EQ(31, second.from[0]);
    EXPECT_EQ(27, second.to[0]);
    EXPECT_EQ(33, readTextGame(two, games[2]).from[0]);
}

// Two captures of 37 to 17, over 32 and 22 by 28 or over 31 and 21 by 26 (as a list holds them
// when other pieces make both the largest): a landing square written tells them apart; without
// one, the first in list order is played.
TEST_F(TextImport, CapturesSharingFromAndToAreToldApartByTheirLandingSquares) {
    // Builds a capture of 37 to 17 from the squares it takes; the two moves made with it differ in
    // nothing else.
    auto capture = [](std::initializer_list<int> taken) {
        Move m{};
        m.from = 37;
        m.to = 17;
        for (int s : taken) m.captured[m.captureCount++] = std::uint8_t(s);
        return m;
    };
    // The order matters: where the landing squares decide nothing, the first of the two is
    // expected. matchingMove returns a pointer into this vector, so the checks can compare
    // addresses.
    const std::vector<Move> legal = {capture({32, 22}), capture({31, 21})};
    // The squares written between the first and the last one of a capture, in the order written.
    auto via = [](std::initializer_list<int> squares) {
        LandingSquares v;
        for (int s : squares) v.squares[v.count++] = std::uint8_t(s);
        return v;
    };
    const Move* byList = matchingMove(legal, 37, 17, via({}));
    ASSERT_EQ(&legal[0], byList);
    // Pairs of a landing square and the first piece taken on that route: landing on 28 means that
    // 32 was taken first, landing on 26 that 31 was.
    for (const auto& [landing, first] : {std::pair{28, 32}, std::pair{26, 31}}) {
        const Move* m = matchingMove(legal, 37, 17, via({landing}));
        ASSERT_NE(nullptr, m) << landing;
        EXPECT_EQ(first, m->captured[0]) << landing;
    }
    // Landing squares that fit neither route: the first in list order.
    EXPECT_EQ(&legal[0], matchingMove(legal, 37, 17, via({27})));
    // 28 belongs to the first route, but 22 is a square where a piece is taken and not one where
    // the capturing piece lands.
    EXPECT_EQ(&legal[0], matchingMove(legal, 37, 17, via({28, 22})));
    // No move in the list ends on 26, and the start square alone is not enough for a match.
    EXPECT_EQ(nullptr, matchingMove(legal, 37, 26, via({})));

    // As another program writes them, and in this program's own format with its header.
    for (const auto& [written, first] : {std::pair{"37x28x17", 32}, std::pair{"37x26x17", 31}, std::pair{"37x17", 32}})
        for (const std::string before : {"[White \"A\"]\r\n1. ", "A-B \r\nSolvagen144\r\n 1."}) {
            // The move after the capture shows that the reading went on at the right place,
            // whether or not a landing square was written.
            const std::string text = before + written + " 19-23 *";
            const TextGame g = readTextGame(text, listTextGames(text)[0]);
            const Move* m = matchingMove(legal, g.from[0], g.to[0], g.via[0]);
            ASSERT_NE(nullptr, m) << written;
            EXPECT_EQ(first, m->captured[0]) << written;
            EXPECT_EQ(std::make_pair(19, 23), std::make_pair(int(g.from[1]), int(g.to[1]))) << before << written;
        }
}

// A capture written with every square it lands on, as players write them by hand: the game goes
// on after it, for both colours.
TEST_F(TextImport, CaptureWrittenWithItsLandingSquaresAndTheMovesAfterIt) {
    QStringList listing;
    const auto record = gameARecord(listing);
    otherGameInPlay();
    // 28 takes 23 and lands on 19, then takes 24 and lands on 30. The record must be the same as
    // for the short form 28x30.
    importText(replaced(gameAText, "3.28x30", "3.28x19x30"));
    EXPECT_TRUE(svc.boxes.empty());
    expectGameA(record, listing);

    // 1.32-27 19-23 2.34-30 17-21 3.30-24 21x32 4.37x28x19 (two pieces), then Black goes on.
    whiteName = "Gamma";
    blackName = "Delta";
    playGame({{32, 27}, {19, 23}, {34, 30}, {17, 21}, {30, 24}, {21, 32}, {37, 19}, {14, 23}});
    // Entry 0 and eight plies make nine entries, copied before the other game overwrites them. The
    // name hides the shorter game of the shared fixture inside this test.
    const std::vector<GameRecordEntry> gameB{gameRecordArea, gameRecordArea + 9};
    otherGameInPlay();
    importText("Gamma-Delta \r\nSolvagen144\r\n 1.32-27 19-23   2.34-30 17-21   3.30-24 21x32   "
               "4.37x28x19 14x23  \r\n");
    EXPECT_TRUE(svc.boxes.empty());
    ASSERT_EQ(8, maxPly);
    for (int k = 0; k <= 8; ++k) expectSameEntry(gameB[std::size_t(k)], gameRecordArea[k], k);
    // The listing shows the first and the last square of the capture and drops the 28 written in
    // between.
    EXPECT_EQ(" 4.37x19 14x23", f->ListBox1->Item(3).toStdString());
}

// Games the engine played against itself, written by another program's way (tags, comments,
// variations, line breaks anywhere, long games that end with kings): every game is listed and
// every move of each is replayed, to the position written.
TEST_F(TextImport, GamesInThePortableNotationReplayWhole) {
    const std::filesystem::path pdn = std::filesystem::path(TEST_SOURCE_DIR) / "tests/game/fixtures/pdn";
    struct Expected {
        int plies;
        std::string final;
        std::vector<std::pair<int, int>> moves;
    };
    std::vector<Expected> expected;
    std::ifstream in(pdn / "games.expected");
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        Expected e;
        // A line holds the number of plies, the final position as 50 digits from square 1 on, and
        // then the moves as from-to.
        words >> e.plies >> e.final;
        // std::stoi stops at the dash, so the whole word gives the first square and the part after
        // the dash the second.
        for (std::string m; words >> m;) e.moves.emplace_back(std::stoi(m), std::stoi(m.substr(m.find('-') + 1)));
        ASSERT_EQ(std::size_t(e.plies), e.moves.size());
        expected.push_back(e);
    }
    // An absent or empty list of expected games would make the loop below run no rounds and pass.
    ASSERT_GE(expected.size(), 20u);
    int kingGames = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Put in play again for each round, so that the name check further down tells an imported
        // game from the one before it.
        otherGameInPlay();
        svc.boxes.clear();
        int listed = 0;
        // Runs while the import waits at its list and chooses the game of this round. The number
        // of lines is noted here and checked after the import has returned.
        svc.input.push_back([&] {
            listed = f->find<TListBox>("ListBox16")->Count();
            f->find<TListBox>("ListBox16")->setItemIndex(int(i));
            clickButton("ListeOK");
        });
        importFile(pdn / "games.pdn");
        const Expected& e = expected[i];
        EXPECT_EQ(int(expected.size()), listed);
        EXPECT_TRUE(svc.boxes.empty()) << "game " << i + 1;
        ASSERT_EQ(e.plies, maxPly) << "game " << i + 1;
        // Entry 0 is the position before the first move, so move k of the expected list is found
        // in entry k + 1.
        for (int k = 0; k < e.plies; ++k)
            ASSERT_EQ(e.moves[std::size_t(k)], std::make_pair(int(gameRecordArea[k + 1].from), int(gameRecordArea[k + 1].to)))
                << "game " << i + 1 << " ply " << k + 1;
        std::string final;
        for (int s = 1; s <= 50; ++s) final += char('0' + boardSnapshot[s]);
        EXPECT_EQ(e.final, final) << "game " << i + 1;
        // 2 and 4 are the codes of a white and a black king, so this counts the games whose final
        // position still has a king.
        kingGames += final.find_first_of("24") != std::string::npos;
        EXPECT_NE("Inconnu", whiteName) << "game " << i + 1;

        // Exported in this program's own format and read back, it gives the same text again. A
        // game won by a lone White move is read back without that move, which the export leaves
        // out: that game is not over, and its header has no result.
        svc.dialogAnswers.push_back(dir / "export.txt");
        Crerunfichiertexte1Click(f, nullptr);
        const std::string exported = fileText(dir / "export.txt");
        importFile(dir / "export.txt");
        // An odd number of plies loses its last one, 41 becoming 40; an even number stays.
        EXPECT_EQ(e.plies - e.plies % 2, maxPly) << "game " << i + 1;
        svc.dialogAnswers.push_back(dir / "again.txt");
        Crerunfichiertexte1Click(f, nullptr);
        auto withoutResult = [](std::string text) {
            const std::size_t end = text.find('\r');
            for (const char* result : {"  2-0", "  1-1", "  0-2"})
                if (text.rfind(result, end) == end - 5) return text.erase(end - 4, 4);
            return text;
        };
        if (e.plies % 2 == 0) EXPECT_EQ(exported, fileText(dir / "again.txt")) << "game " << i + 1;
        else EXPECT_EQ(withoutResult(exported), fileText(dir / "again.txt")) << "game " << i + 1;
    }
    EXPECT_GE(kingGames, 10);
}

// The text has 200 pairs, 400 half-moves, which is more than the limit of 250.
TEST_F(TextImport, AtMost250HalfMovesAreRead) {
    std::string text = "A-B\r\n";
    for (int n = 1; n <= 200; ++n) text += " " + std::to_string(n) + ".32-28 19-23  ";
    const auto t = textOfFile({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    ASSERT_TRUE(t);
    const TextGame g = readTextGame(*t, listTextGames(*t)[0]);
    EXPECT_EQ(maxImportedHalfMoves, g.moveCount);
    // Index 248 is White's half of the last pair kept and 249 is Black's, so the limit falls
    // between two pairs and does not cut one.
    EXPECT_EQ(32, g.from[248]);
    EXPECT_EQ(23, g.to[249]);
}

TEST_F(TextImport, CapturesAndAMultipleCaptureByItsEndSquares) {
    otherGameInPlay();
    importText("A-B\r\n 1.32-28 19-24  2.31-26 18-23  3.28x30\r\n");
    EXPECT_TRUE(svc.boxes.empty());
    ASSERT_EQ(5, maxPly);
    EXPECT_EQ(Black, sideToMove);
    // 28x30 takes the men on 23 and 24, though the text gives just the two end squares. Entry 5 is
    // the fifth ply.
    EXPECT_EQ(2, gameRecordArea[5].captureCount);
    EXPECT_EQ(Empty, boardSnapshot[23]);
    EXPECT_EQ(Empty, boardSnapshot[24]);
    EXPECT_EQ(WhiteMan, boardSnapshot[30]);
    EXPECT_EQ(Empty, boardSnapshot[28]);
    EXPECT_EQ((QStringList{" 1.32-28 19-24", " 2.31-26 18-23", " 3.28x30 "}), f->ListBox1->ItemsList());

    // The same from a moves-only file of another program: the names in force stay.
    otherGameInPlay();
    importFile(fixtures / "moves_only.pdn");
    EXPECT_TRUE(svc.boxes.empty());
    EXPECT_EQ(5, maxPly);
    EXPECT_EQ("Inconnu", whiteName);
    EXPECT_EQ(QString("Solvagen"), f->label("Nom_noir")->Caption());
    // The names that stay in force also go into the entries of the imported game, and not just
    // into the captions.
    EXPECT_EQ("Inconnu", nameFromField(gameRecordArea[5].whiteName));
}

TEST_F(TextImport, HeaderAndTagOnlyGiveTheStartPosition) {
    otherGameInPlay();
    importText("Alpha-Beta \r\nSolvagen144\r\n");
    EXPECT_TRUE(svc.boxes.empty());
    EXPECT_EQ(0, maxPly);
    EXPECT_EQ(0, moveNumber);
    EXPECT_EQ(0, f->ListBox1->Count());
    // Black's men are on 1 to 20, White's on 31 to 50, and the two rows between them are empty.
    for (int s = 1; s <= 50; ++s) EXPECT_EQ(s <= 20 ? BlackMan : s > 30 ? WhiteMan : Empty, boardSnapshot[s]) << s;
    EXPECT_EQ("Beta", blackName);
}

TEST_F(TextImport, ChoiceOfAGameInTheList) {
    otherGameInPlay();
    QStringList shownLines;
    bool shownPanel = false;
    // The panel and its lines are noted inside the wait, because the panel is hidden again by the
    // time the import returns.
    svc.input.push_back([&] {
        shownPanel = panel2()->Visible();
        shownLines = f->find<TListBox>("ListBox16")->ItemsList();
        f->find<TListBox>("ListBox16")->setItemIndex(1);
        clickButton("ListeOK");
    });
    importFile(fixtures / "two_games.txt");
    EXPECT_TRUE(shownPanel);
    EXPECT_EQ((QStringList{QString::fromStdString(listLine(" 1:", "Alpha", "Beta")),
                           QString::fromStdString(listLine(" 2:", "Gamma", "Delta"))}),
              shownLines);
    EXPECT_FALSE(panel2()->Visible());
    // The choice counts from 0, so 1 is the second game of the list.
    EXPECT_EQ(1, gameChoice);
    EXPECT_TRUE(svc.boxes.empty());
    ASSERT_EQ(7, maxPly);
    EXPECT_EQ("Gamma", whiteName);
    EXPECT_EQ("Delta", blackName);
    EXPECT_EQ((QStringList{" 1.32-27 19-23", " 2.34-30 17-21", " 3.30-24 21x32", " 4.37x19 "}),
              f->ListBox1->ItemsList());
    EXPECT_EQ(2, gameRecordArea[7].captureCount);

    // The first game of the same file.
    svc.input.push_back([&] {
        f->find<TListBox>("ListBox16")->setItemIndex(0);
        clickButton("ListeOK");
    });
    importFile(fixtures / "two_games.txt");
    EXPECT_EQ(14, maxPly);
    EXPECT_EQ("Alpha", whiteName);
}

TEST_F(TextImport, TheGameListsNameColumnLinesUpWhateverTheNames) {
    // Where Black's name starts on each line, in the list's own font.
    std::vector<int> blackNameStarts;
    svc.input.push_back([&] {
        TListBox* list = f->find<TListBox>("ListBox16");
        const QFontMetrics fm(list->list()->font());
        // The first 23 characters are the number with its colon, three characters, and the 20 of
        // White's column. Their widths agree for narrow and wide letters just when the font gives
        // each of them the same width.
        for (const QString& line : list->ItemsList()) blackNameStarts.push_back(fm.horizontalAdvance(line.left(23)));
        // The measuring is done, so the wait is ended without choosing a game.
        clickButton("ListeCancel");
    });
    // Narrow letters, wide letters and a name of 19 characters, the longest that is kept, which
    // leaves one blank before Black's name.
    importText("iiiiiii - Alpha\r\nSolvagen144\r\n 1. 32-28 19-23\r\n\r\n"
               "WWWWWWW - Beta\r\nSolvagen144\r\n 1. 32-28 19-23\r\n\r\n"
               "Maximiliaan Wouters - Gamma\r\nSolvagen144\r\n 1. 32-28 19-23\r\n");
    ASSERT_EQ(3u, blackNameStarts.size());
    EXPECT_EQ(blackNameStarts[0], blackNameStarts[1]);
    EXPECT_EQ(blackNameStarts[0], blackNameStarts[2]);
}

TEST_F(TextImport, WaitEndsWithoutAGameAndKeepsTheGameInPlay) {
    const struct {
        const char* what;
        std::function<void(TextImport&)> act;
        // The value gameChoice must have afterwards. Confirming without a selected line leaves the
        // list's own -1, which differs from the mark of a cancelled choice and must not import a
        // game either.
        int choice;
    } cases[] = {
        {"cancel", [](TextImport& t) { t.clickButton("ListeCancel"); }, gameChoiceCancelled},
        {"no line selected",
         [](TextImport& t) {
             t.f->find<TListBox>("ListBox16")->setItemIndex(-1);
             t.clickButton("ListeOK");
         },
         -1},
        {"quit", [](TextImport&) { quitRequested = 1; }, gameChoiceCancelled},
        {"panel hidden", [](TextImport& t) { t.panel2()->Hide(); }, gameChoiceCancelled},
    };
    for (const auto& c : cases) {
        otherGameInPlay();
        const ShownGame before(f);
        svc.input.clear();
        // A step that decides nothing must not end the wait; the count of waits below has to rise
        // by at least two for the same reason.
        svc.input.push_back([] {});  // a message of some other kind first
        svc.input.push_back([&] { c.act(*this); });
        const int waitsBefore = svc.waits;
        importFile(fixtures / "two_games.txt");
        // Reset at once, since a quit request left standing would also act on the cases that
        // follow.
        quitRequested = 0;
        EXPECT_EQ(c.choice, gameChoice) << c.what;
        // Covers the record, board, listing, names, captions and generation counter together.
        EXPECT_TRUE(before == ShownGame(f)) << c.what;
        EXPECT_FALSE(panel2()->Visible()) << c.what;
        EXPECT_TRUE(svc.boxes.empty()) << c.what;
        EXPECT_GE(svc.waits - waitsBefore, 2) << c.what << ": the wait lets messages in";
    }
}

TEST_F(TextImport, OtherCommandsRunWhileTheListWaitsButNoSecondImport) {
    otherGameInPlay();
    svc.input.push_back([&] {
        // The menu item again: no second dialog, no nested wait.
        Ouvrirunfichiertexte1Click(f, nullptr);
        Inverser(f, nullptr);
    });
    svc.input.push_back([&] {
        Inverser(f, nullptr);
        f->find<TListBox>("ListBox16")->setItemIndex(0);
        clickButton("ListeOK");
    });
    importFile(fixtures / "two_games.txt");
    // The second call came back without opening a dialog, and the first import still went on to
    // replay the game chosen later.
    EXPECT_EQ(1u, svc.dialogs.size());
    EXPECT_EQ(14, maxPly);
    EXPECT_TRUE(svc.boxes.empty());
}

TEST_F(TextImport, LoneWhiteMoveOfTheLastPairIsReplayed) {
    otherGameInPlay();
    // Cut just before Black's last answer, which leaves 13 of the 14 plies and Black to move.
    importText(gameAText.substr(0, gameAText.find(" 17-22")) + "\r\n");
    EXPECT_TRUE(svc.boxes.empty());
    EXPECT_EQ(13, maxPly);
    EXPECT_EQ(Black, sideToMove);
    EXPECT_EQ(" 7.38-32 ", f->ListBox1->Item(6).toStdString());
}

TEST_F(TextImport, AnyLineEndIsRead) {
    QStringList listing;
    const auto record = gameARecord(listing);
    const struct {
        const char* what;
        // The mixed text ends its first line with LF, the second with CR and the others with both.
        // The last case drops the two bytes of the final line end.
        std::string text;
    } cases[] = {
        {"LF", replaced(gameAText, "\r\n", "\n")},
        {"CR", replaced(gameAText, "\r\n", "\r")},
        {"mixed", "Alpha-Beta  2-0\nSolvagen144\r" + gameAText.substr(gameAText.find(" 1."))},
        {"no final line end", gameAText.substr(0, gameAText.size() - 2)},
    };
    for (const auto& c : cases) {
        // Without another game in between, a later case could pass on what the case before it had
        // left.
        otherGameInPlay();
        importText(c.text);
        EXPECT_TRUE(svc.boxes.empty()) << c.what;
        expectGameA(record, listing);
        EXPECT_EQ("Alpha", whiteName) << c.what;
        EXPECT_EQ("Beta", blackName) << c.what;
    }

    // Games separated by an empty line of LF ends, or by a line of one blank.
    for (const std::string& text : {replaced(gameAText + "\r\n" + gameBText, "\r\n", "\n"),
                                    gameAText + " \r\n" + gameBText}) {
        svc.input.push_back([&] {
            f->find<TListBox>("ListBox16")->setItemIndex(1);
            clickButton("ListeOK");
        });
        importText(text);
        EXPECT_EQ(2, f->find<TListBox>("ListBox16")->Count());
        EXPECT_EQ(7, maxPly);
        EXPECT_EQ("Gamma", whiteName);
    }
}

TEST_F(TextImport, BadFilesAreRefusedAndChangeNothing) {
    // The two moves are legal from the usual start position. If a FEN tag that cannot be read were
    // passed over, the import would succeed and the case would fail.
    auto fenGame = [](const std::string& fen) {
        return "[White \"Alpha\"]\r\n[FEN \"" + fen + "\"]\r\n1. 32-28 19-24 *\r\n";
    };
    // Puts a zero byte after each character, as UTF-16 has it for plain letters with the low byte
    // first, and without a byte order mark.
    const std::string utf16 = [] {
        std::string s;
        for (char c : gameAText) s += std::string{c, '\0'};
        return s;
    }();
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"no move that can be played", "A-B\r\n1.5-10 20-25\r\n"},
        {"tags of no game", "[Event\r\n[White Alpha]\r\n"},
        {"binary junk", bytesOf("\x7f" "ELF\x02\x01\x01\x00\x00\x00\x03\x00>\x00")},
        {"control bytes in the text", "Alpha-Beta\x1b[0m\r\n 1.32-28 19-24\r\n"},
        {"data after a zero byte", bytesOf("Alpha-Beta \r\n\0 1.32-28 19-24")},
        {"UTF-16", utf16},
        {"empty", ""},
        {"only blanks and line ends", "  \r\n\t\r\n\r\n"},
        {"no game in it", "hello world\r\nthis is a letter, not a game\r\n"},
        // A FEN tag that does not read: its moves are never replayed from the start position.
        {"FEN: a square off the board", fenGame("W:W31,32,K55:B1,2")},
        {"FEN: too many pieces", fenGame("W:W21-45:B1-20")},
        {"FEN: a square given twice", fenGame("W:W31,32:B20,32")},
        {"FEN: a white man on its promotion row", fenGame("W:W3,31:B20")},
        {"FEN: a black man on its promotion row", fenGame("B:W31:B46")},
        {"FEN: no side to move", fenGame("W31,32:B1,2")},
        {"FEN: a side letter of no colour", fenGame("X:W31:B1")},
        {"FEN: empty", fenGame("")},
    };
    for (const auto& c : cases) {
        otherGameInPlay();
        const ShownGame before(f);
        // Cleared for each case, so that exactly one message has to come from this import.
        svc.boxes.clear();
        importText(c.bytes);
        ASSERT_EQ(1u, svc.boxes.size()) << c.what;
        EXPECT_EQ(QString(cannotOpenFileText), svc.boxes[0].text) << c.what;
        EXPECT_EQ(QString("Erreur"), svc.boxes[0].caption) << c.what;
        EXPECT_TRUE(before == ShownGame(f)) << c.what;
        EXPECT_FALSE(panel2()->Visible()) << c.what;
    }
    // A path that cannot be read as a file ends like bad contents do: one message and the game in
    // play unchanged.
    for (const std::filesystem::path& p : {dir / "absent.txt", dir / "Sauve"}) {
        otherGameInPlay();
        const ShownGame before(f);
        svc.boxes.clear();
        importFile(p);
        ASSERT_EQ(1u, svc.boxes.size()) << p;
        EXPECT_EQ(QString(cannotOpenFileText), svc.boxes[0].text);
        EXPECT_TRUE(before == ShownGame(f)) << p;
    }
    // A cancelled dialog: nothing at all.
    otherGameInPlay();
    const ShownGame before(f);
    svc.boxes.clear();
    // No answer is queued, so the dialog counts as cancelled, and that must not bring up the
    // message of a failed read.
    Ouvrirunfichiertexte1Click(f, nullptr);
    EXPECT_TRUE(svc.boxes.empty());
    EXPECT_TRUE(before == ShownGame(f));
}

// A half-move that matches no legal move is passed over and the next one is tried for the same
// side; the rest of the game is replayed as far as it is legal.
TEST_F(TextImport, UnmatchedHalfMovesArePassedOver) {
    const struct {
        const char* what;
        // The truncated case keeps six characters from the start of " 5.29x20", which leaves "
        // 5.29x". That capture has no second square, so the game ends after its eighth ply.
        std::string text;
        // What must be in the record afterwards. In the last case 28-21 is not legal; as the side
        // does not change, 17x28 and 33x22 are then tried for White and fail too, so the first two
        // plies are left.
        std::vector<std::pair<int, int>> played;
    } cases[] = {
        // 4.33-27 is not legal, nor for White 20-24, 29x20, 15x24 and 39-33 (33 was never left),
        // then 38-32 is, and Black answers 17-22.
        {"a White move that is not legal", replaced(gameAText, "4.33-29", "4.33-27"),
         {{32, 28}, {19, 24}, {31, 26}, {18, 23}, {28, 30}, {14, 19}, {38, 32}, {17, 22}}},
        // White plays 31-26 as its first move; 14-19 was tried for White, so 10-14 finds 14 taken
        // and Black plays 17-22.
        {"the first move", replaced(gameAText, "1.32-28", "1.32-26"),
         {{31, 26}, {18, 23}, {33, 29}, {20, 24}, {29, 20}, {15, 24}, {39, 33}, {17, 22}}},
        {"truncated inside a move", gameAText.substr(0, gameAText.find(" 5.29x20") + 6),
         {{32, 28}, {19, 24}, {31, 26}, {18, 23}, {28, 30}, {14, 19}, {33, 29}, {20, 24}}},
        {"a move of the portable notation", "[White \"A\"]\r\n1. 32-28 19-24 2. 28-21 17x28 3. 33x22 *",
         {{32, 28}, {19, 24}}},
    };
    for (const auto& c : cases) {
        otherGameInPlay();
        svc.boxes.clear();
        importText(c.text);
        EXPECT_TRUE(svc.boxes.empty()) << c.what;
        ASSERT_EQ(int(c.played.size()), maxPly) << c.what;
        for (std::size_t k = 0; k < c.played.size(); ++k)
            EXPECT_EQ(c.played[k], std::make_pair(int(gameRecordArea[k + 1].from), int(gameRecordArea[k + 1].to)))
                << c.what << " ply " << k + 1;
        // From the usual start position an odd number of plies played leaves Black to move.
        // Half-moves passed over do not count.
        EXPECT_EQ(c.played.size() % 2 ? Black : White, sideAfterLastMove) << c.what;
    }
}

TEST_F(TextImport, OnlyTheFirstBytesOfAHugeFileAreRead) {
    // Junk far past the first 64,000 bytes is never looked at.
    std::string big = gameAText + "\r\n" + std::string(70000, ' ');
    // Three mebibytes of zero bytes follow the blanks, with other values strewn over the last one.
    // A text with data after a zero byte is refused, so reading that far would show as a message
    // box.
    big += std::string(3 << 20, '\0');
    for (std::size_t i = big.size() - (1 << 20); i < big.size(); i += 7) big[i] = char(i * 31);
    otherGameInPlay();
    importText(big);
    EXPECT_TRUE(svc.boxes.empty());
    EXPECT_EQ(14, maxPly);

    // One line of megabytes is no game.
    otherGameInPlay();
    const ShownGame before(f);
    // No line end and no move in it: refused with a message, and the game in play stays.
    importText(std::string(3 << 20, 'a'));
    ASSERT_EQ(1u, svc.boxes.size());
    EXPECT_TRUE(before == ShownGame(f));

    // Fifty games are listed and can be chosen; those after them cannot.
    std::string many;
    for (int k = 1; k <= 80; ++k)
        many += "W" + std::to_string(k) + "-B" + std::to_string(k) + " \r\n 1.32-28 19-23  \r\n\r\n";
    int listed = 0;
    svc.input.push_back([&] {
        listed = f->find<TListBox>("ListBox16")->Count();
        // Index 49 is the last line of a full list, so the game brought in must be the fiftieth,
        // W50 against B50.
        f->find<TListBox>("ListBox16")->setItemIndex(49);
        clickButton("ListeOK");
    });
    importText(many);
    EXPECT_EQ(maxListedGames, listed);
    EXPECT_EQ("W50", whiteName);
    EXPECT_EQ("B50", blackName);
    EXPECT_EQ(2, maxPly);
}

TEST_F(TextImport, MatchedMovePlayedOnTheBoard) {
    std::uint8_t squares[51] = {};
    // A king's capture that comes back to its own square keeps the king.
    squares[28] = WhiteKing;
    squares[22] = squares[13] = squares[24] = BlackMan;
    Move loop{};
    // Start and end are the same square. A board update that cleared the start after setting the
    // piece down would lose the king.
    loop.from = loop.to = 28;
    loop.captureCount = 3;
    loop.captured[0] = 22;
    loop.captured[1] = 13;
    loop.captured[2] = 24;
    playOnSquares(squares, loop);
    EXPECT_EQ(WhiteKing, squares[28]);
    EXPECT_EQ(Empty, squares[22]);
    EXPECT_EQ(Empty, squares[13]);
    EXPECT_EQ(Empty, squares[24]);

    const struct {
        // White men are crowned on 1 to 5 and black men on 46 to 50. Each colour has one move that
        // ends there and one that stops a row short and must leave a man.
        int piece, from, to, crowned;
    } crownings[] = {{WhiteMan, 8, 3, WhiteKing}, {WhiteMan, 12, 7, WhiteMan},
                     {BlackMan, 42, 48, BlackKing}, {BlackMan, 37, 42, BlackMan}};
    for (const auto& c : crownings) {
        std::uint8_t b[51] = {};
        b[c.from] = std::uint8_t(c.piece);
        Move m{};
        m.from = std::uint8_t(c.from);
        m.to = std::uint8_t(c.to);
        playOnSquares(b, m);
        EXPECT_EQ(c.crowned, b[c.to]) << c.from << "-" << c.to;
        EXPECT_EQ(Empty, b[c.from]);
    }
}

// Random bytes and damaged game texts: the reading never runs off its text, and a replay is
// either refused or made of legal moves, with the board left as it was.
TEST_F(TextImport, ReadingNeverFailsOnDamagedText) {
    // A fixed seed, with the numbers taken straight from the generator, gives the same run each
    // time; the C++ standard fixes the output of mt19937 but not that of its distributions.
    std::mt19937 rng(20240611);
    std::uint8_t working[51];
    // A copy of the board before any replay, to check after each one that replayMoves has put the
    // squares back.
    std::memcpy(working, board, sizeof working);
    const Side side = sideToMove;
    const std::string seeds[] = {gameAText, gameAText + "\r\n" + gameBText, "1. 32-28 19-24 2. 31-26 18-23 3. 28x30",
                                 "A-B\r\n1.A3-C5-E7 B6-A5  2.C3-D4",
                                 "[Date \"2000.09.16\"]\r\n[White \"A\"]\r\n\r\n1. 32-28 {c} 19-24 (1... 17-21 (1... 18-22)) 2.\r\n"
                                 "31-27 $1 24x31 3. 36x27x16 * \r\n[Black \"B\"]\r\n1... 19-23 2-0",
                                 "[FEN \"B:W28,38,49:B12,19,K2\"]\r\n1... 19-23 ; 2-0\r\n% 3. 4-9\r\n2. 28x19 {x 2x47 *\r\n"
                                 "[FEN \"W:W33-34,K45:B19-20,K3\"]\r\n1. 34-30 (1. 33-28 19-24 3x20x38"};
    int replayed = 0;
    for (int n = 0; n < 4000; ++n) {
        std::string bytes;
        // One round in four uses up to 299 random bytes; the others start from a readable text and
        // damage it in one to six places, which gets much further into the reading.
        if (n % 4 == 0) {
            bytes.resize(rng() % 300);
            for (char& c : bytes) c = char(rng());
        } else {
            bytes = seeds[rng() % std::size(seeds)];
            const int edits = 1 + int(rng() % 6);
            // An edit may leave the text empty. The loop must stop then, because the place of the
            // next edit is taken modulo the length.
            for (int e = 0; e < edits && !bytes.empty(); ++e) {
                const std::size_t at = rng() % bytes.size();
                switch (rng() % 4) {
                    // The literal has 24 characters and the index stays below that.
                    case 0: bytes[at] = " -x.\r\n0123456789[]{}()\"*"[rng() % 24]; break;
                    case 1: bytes.erase(at, 1 + rng() % 8); break;
                    case 2: bytes.insert(at, 1, " -x.\r\n15[]{}()\"*;%:WBK,"[rng() % 22]); break;
                    default: bytes.resize(at); break;
                }
            }
        }
        const auto text = textOfFile({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        // Refusing the bytes is a valid outcome; the rest applies to text that was accepted.
        if (!text) continue;
        const auto games = listTextGames(*text);
        ASSERT_LE(games.size(), std::size_t(maxListedGames));
        for (const TextGameSpan& span : games) {
            // The span must lie in order inside the text before it is handed on, as readTextGame
            // works from its bounds.
            ASSERT_LE(span.start, span.end);
            ASSERT_LE(span.end, text->size());
            const TextGame g = readTextGame(*text, span);
            ASSERT_EQ(0, g.moveCount % 2);
            ASSERT_LE(g.moveCount, maxImportedHalfMoves);
            ASSERT_LE(g.white.size(), 19u);
            ASSERT_LE(g.black.size(), 19u);
            for (int k = 0; k < g.moveCount; ++k) {
                // 0 is allowed and marks a square that was not read; anything else must be on the
                // board.
                ASSERT_TRUE(g.from[k] >= 0 && g.from[k] <= 50);
                ASSERT_TRUE(g.to[k] >= 0 && g.to[k] <= 50);
                // Checked before the loop, which would otherwise run past the array of landing
                // squares.
                ASSERT_LE(g.via[k].count, maxCaptures);
                for (int v = 0; v < g.via[k].count; ++v) ASSERT_LE(g.via[k].squares[v], 50);
            }
            // No value means the game was refused. In both outcomes the board and the side to move
            // must be as they were.
            const auto moves = replayMoves(g);
            ASSERT_EQ(0, std::memcmp(working, board, sizeof working));
            ASSERT_EQ(side, sideToMove);
            if (moves) {
                ASSERT_LE(moves->size(), std::size_t(maxImportedHalfMoves));
                ++replayed;
            }
        }
    }
    // Makes sure that some of the damaged texts still got as far as a replay; without one the
    // checks on it would have shown nothing.
    EXPECT_GT(replayed, 0);
}

// The replay lists its moves where the search keeps its root moves: a think that the import
// ran inside gives its result up, whether the file was taken or refused.
TEST_F(TextImport, ImportInsideAThinkThrowsTheThinkAway) {
    // The second text has a half-move that matches no legal move, so the import that passes one
    // over is covered too.
    for (const std::string& text : {gameAText, replaced(gameAText, "4.33-29", "4.33-27")}) {
        startPosition();
        writeText(file(), text);
        bool ran = false;
        svc.onPump = [&] {
            // The hook can be called many times during a think and also while no search is
            // running, so the import runs once, at the first call inside the search.
            if (!ran && searchRunning()) {
                ran = true;
                importFile(file());
            }
        };
        const ThinkResult r = think(sideToMove, currentThinkInputs());
        // The hook refers to local variables of this round and must be gone before they are.
        svc.onPump = nullptr;
        EXPECT_TRUE(ran);
        EXPECT_EQ(ThinkOutcome::Discarded, r.outcome);
        // The flags that ended this think are cleared, or the think of the next round would start
        // with them set.
        stopSearch = discardSearch = 0;
    }
    EXPECT_TRUE(svc.boxes.empty());  // an unmatched move refuses nothing
}

// A comment or a variation never closed ends its game there; the games whose tags follow are
// still listed and read, and the game keeps the moves before the brace or bracket.
TEST_F(TextImport, UnclosedCommentOrVariationEndsItsGame) {
    using Halves = std::vector<std::pair<int, int>>;
    // A complete game with a closed comment of its own, which must be read as usual although the
    // game before it never closed its brace or bracket.
    const std::string next = "[White \"Gamma\"]\r\n[Black \"Delta\"]\r\n1. 33-28 {closed} 18-23 2-0\r\n";
    const struct {
        const char* what;
        std::string text;
        // The half-moves before the open brace or bracket. In the first case "2... 18-23" lies
        // behind the brace, so 31-26 is left with an empty Black half.
        Halves first;
        // False for the text that has no further tags: there the open brace takes the rest of the
        // text with it, and 31-26 18-23 is not read.
        bool nextListed = true;
    } cases[] = {
        {"brace", "[White \"Alpha\"]\r\n1. 32-28 19-24 2. 31-26 {never closed 2... 18-23\r\n\r\n" + next,
         {{32, 28}, {19, 24}, {31, 26}, {0, 0}}},
        {"bracket", "[White \"Alpha\"]\r\n1. 32-28 19-24 2. 31-26 (2. 33-28 {c} 18-23\r\n" + next,
         {{32, 28}, {19, 24}, {31, 26}, {0, 0}}},
        {"brace in a variation", "[White \"Alpha\"]\r\n1. 32-28 (1. 33-28 {open\r\n 19-23) 19-24\r\n" + next,
         {{32, 28}, {0, 0}}},
        {"brace among the tags", "[White \"Alpha\"]\r\n{ no moves yet\r\n" + next, {}},
        {"at the text's end", "[White \"Alpha\"]\r\n1. 32-28 19-24 {and so on\r\n2. 31-26 18-23\r\n", {{32, 28}, {19, 24}},
         false},
    };
    for (const auto& c : cases) {
        const auto games = listTextGames(c.text);
        ASSERT_EQ(c.nextListed ? 2u : 1u, games.size()) << c.what;
        EXPECT_EQ("Alpha", games[0].white) << c.what;
        const TextGame first = readTextGame(c.text, games[0]);
        Halves read;
        for (int k = 0; k < first.moveCount; ++k) read.emplace_back(first.from[k], first.to[k]);
        EXPECT_EQ(c.first, read) << c.what;
        // Without a second game there is no games[1] to look at.
        if (!c.nextListed) continue;
        EXPECT_EQ("Gamma", games[1].white) << c.what;
        EXPECT_EQ("Delta", games[1].black) << c.what;
        const TextGame second = readTextGame(c.text, games[1]);
        ASSERT_EQ(2, second.moveCount) << c.what;
        EXPECT_EQ(std::make_pair(33, 28), std::make_pair(int(second.from[0]), int(second.to[0]))) << c.what;
        EXPECT_EQ(std::make_pair(18, 23), std::make_pair(int(second.from[1]), int(second.to[1]))) << c.what;
    }

    // Chosen from the list, the game after the open brace is the one replayed.
    otherGameInPlay();
    svc.input.push_back([&] {
        f->find<TListBox>("ListBox16")->setItemIndex(1);
        clickButton("ListeOK");
    });
    importText(cases[0].text);
    EXPECT_TRUE(svc.boxes.empty());
    EXPECT_EQ("Gamma", whiteName);
    // 33-28 18-23 is listed as move 1, so it was replayed from the start position and not from
    // where the first game broke off.
    EXPECT_EQ((QStringList{" 1.33-28 18-23"}), f->ListBox1->ItemsList());
}

// A game with a FEN tag starts from the position it sets up, with its side to move: record entry
// 0 holds that position and the moves replay from it, unmatched ones passed over as from the
// start position.
TEST_F(TextImport, GameWithAFenTagStartsFromItsPosition) {
    using Pieces = std::initializer_list<std::pair<int, int>>;
    const std::string tags = "[White \"Alpha\"]\r\n[Black \"Beta\"]\r\n";
    // The first letter is the side to move. White has men on 33 and 34 and a king on 45, Black has
    // men on 19 and 20 and a king on 3; a dash joins the ends of a range of squares.
    const std::string whiteSetUp = tags + "[FEN \"W:W33-34,K45:B19-20,K3\"]\r\n";
    const struct {
        const char* what;
        std::string text;
        std::string start;
        Side side;
        std::vector<std::pair<int, int>> played;
        std::string final;
        // The side that begins fills the first place of a line, so Black's 19-23 stands where
        // White's move usually does. One-digit squares are written with a zero, as in 03x38.
        QStringList listing;
    } cases[] = {
        {"White to move, ranges and kings",
         whiteSetUp + "1. 34-30 19-24 2. 30x19 20-25 3. 19-14 3x20x38 4. 45-50 2-0",
         squaresText(Pieces{{33, 1}, {34, 1}, {45, 2}, {19, 3}, {20, 3}, {3, 4}}),
         White,
         {{34, 30}, {19, 24}, {30, 19}, {20, 25}, {19, 14}, {3, 38}, {45, 50}},
         squaresText(Pieces{{50, 2}, {25, 3}, {38, 4}}),
         {" 1.34-30 19-24", " 2.30x19 20-25", " 3.19-14 03x38", " 4.45-50 "}},
        // 32-28 and 18-23 would be played from the start position; here they are passed over.
        {"moves of the start position passed over", whiteSetUp + "1. 32-28 34-30 2. 18-23 19-24 *",
         squaresText(Pieces{{33, 1}, {34, 1}, {45, 2}, {19, 3}, {20, 3}, {3, 4}}),
         White,
         {{34, 30}, {19, 24}},
         squaresText(Pieces{{30, 1}, {33, 1}, {45, 2}, {20, 3}, {24, 3}, {3, 4}}),
         {" 1.34-30 19-24"}},
        {"Black to move", tags + "[FEN \"B:W28,38,49:B12,19,K2\"]\r\n1... 19-23 2. 28x19 2x47 3. 49-43 *",
         squaresText(Pieces{{28, 1}, {38, 1}, {49, 1}, {12, 3}, {19, 3}, {2, 4}}),
         Black,
         {{19, 23}, {28, 19}, {2, 47}, {49, 43}},
         squaresText(Pieces{{43, 1}, {12, 3}, {47, 4}}),
         {" 1.19-23 28x19", " 2.02x47 49-43"}},
        {"the position alone", "[FEN \"B:W31:BK5\"]\r\n*", squaresText(Pieces{{31, 1}, {5, 4}}), Black, {},
         squaresText(Pieces{{31, 1}, {5, 4}}), {}},
    };
    for (const auto& c : cases) {
        otherGameInPlay();
        svc.boxes.clear();
        importText(c.text);
        EXPECT_TRUE(svc.boxes.empty()) << c.what;
        EXPECT_EQ(c.start, squaresText(gameRecordArea[0].squares - 1)) << c.what;
        // Entry 0 holds a position and no move, so its start square is 0.
        EXPECT_EQ(0, gameRecordArea[0].from) << c.what;
        ASSERT_EQ(int(c.played.size()), maxPly) << c.what;
        EXPECT_EQ(maxPly, moveNumber) << c.what;
        for (std::size_t k = 0; k < c.played.size(); ++k)
            EXPECT_EQ(c.played[k], std::make_pair(int(gameRecordArea[k + 1].from), int(gameRecordArea[k + 1].to)))
                << c.what << " ply " << k + 1;
        EXPECT_EQ(c.final, squaresText(boardSnapshot)) << c.what;
        EXPECT_EQ(c.final, squaresText(board)) << c.what;
        // The side from the tag after an even number of plies, the other one after an odd number.
        // Where Black begins, four plies lead back to Black.
        const Side after = c.played.size() % 2 ? (c.side == White ? Black : White) : c.side;
        EXPECT_EQ(after, sideToMove) << c.what;
        EXPECT_EQ(after, sideAfterLastMove) << c.what;
        EXPECT_EQ(c.listing, f->ListBox1->ItemsList()) << c.what;

        // Stepping back to the first ply shows the set-up position with its side to move.
        while (moveNumber > 0) reprise(f, nullptr);
        EXPECT_EQ(c.start, squaresText(boardSnapshot)) << c.what;
        // The side must come from the tag: where Black begins, ply 0 has Black to move, which
        // counting from White would get wrong.
        EXPECT_EQ(c.side, sideToMove) << c.what;
    }
}

// The game read is a new one: neither the result of the game before nor its running end stays.
TEST_F(TextImport, ImportedGameTakesNoResultFromTheGameBeforeAndEndsWhenItIsOver) {
    const struct {
        const char* what;
        std::string text;
        int result;  // noResult: the game goes on
        const char* shown;
    } cases[] = {
        {"a game going on", gameBText, noResult, ""},
        {"the last capture took Black's last piece", "[FEN \"W:W28,45:B23\"]\r\n1. 28x19 2-0\r\n", whiteWon,
         "Bravo, vous avez gagné"},
        {"White to move is shut in", "[FEN \"W:W46:B37,41\"]\r\n*\r\n", blackWon, "Désolé, SOLVAGEN a gagné"},
    };
    // With the computer playing Black, a win for White is the user's and a win for Black the
    // program's, which decides the text expected in the last two cases.
    computerIsBlack = 1;
    for (const auto& c : cases) {
        // Each text is imported after each of the three results, so whichever one was there before
        // has to give way.
        for (int before : {blackWon, drawResult, whiteWon}) {
            otherGameInPlay();
            lastResult = before;
            // The clocks, the panel and its caption are set as in a running game, so what is seen
            // after the import was done by the import.
            clocksStopped = false;
            f->panel("fin_de_parties")->Hide();
            f->label("qui_gagne")->setCaption("");
            importText(c.text);
            // 28x19 takes 23, Black's only piece, and White wins. The man on 46 is blocked by 41
            // and cannot take it, since 37 behind it is occupied, so White has no move and Black
            // wins.
            const bool over = c.result != noResult;
            EXPECT_EQ(c.result, lastResult) << c.what << ", result before " << before;
            EXPECT_EQ(over, f->panel("fin_de_parties")->Visible()) << c.what;
            EXPECT_EQ(over, clocksStopped) << c.what;
            EXPECT_EQ(QString::fromUtf8(c.shown), f->label("qui_gagne")->Caption()) << c.what;
        }
    }
    // The last case leaves the panel showing, so it is hidden again here.
    f->panel("fin_de_parties")->Hide();
}
