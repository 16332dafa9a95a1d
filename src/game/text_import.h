#pragma once
// Games read from text: this program's export or another program's, several to a file
// separated by empty lines. Names come from a game's first line, moves are read at fixed places
// after each move number's point, and the game is replayed through the legal move generator
// from the start position (or the position a game's FEN tag sets up), so the board never holds an
// illegal position. Files in the portable notation other programs write (tag pairs, comments,
// variations) are read by their tokens.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/movegen.h"
#include "game/handlers.h"

constexpr std::size_t importBufferSize = 64000;  // only a file's first bytes are read
constexpr int maxImportedHalfMoves = 250;
constexpr int maxListedGames = 50;
constexpr int gameChoiceWaiting = 256;
constexpr int gameChoiceCancelled = 255;

inline constexpr const char* textImportFilter =
    "Fichiers texte (*.txt)|*.TXT|Fichiers doc (*.doc)|*.DOC|Fichiers Zephro (*.pdn)|*.PDN|";

// The landing squares a capture gives on its way (32x23x14 gives 23), to tell apart captures
// that share their from- and to-square.
struct LandingSquares {
    std::uint8_t count = 0;
    std::uint8_t squares[maxCaptures] = {};
};

// From- and to-square of each half-move read, in game order (White's at even indices); 0 when
// not found. importMoveCount is always even: every move pair counts two.
extern std::int32_t importFrom[maxImportedHalfMoves];
extern std::int32_t importTo[maxImportedHalfMoves];
extern LandingSquares importVia[maxImportedHalfMoves];
extern std::int32_t importMoveCount;
// The game chosen in ListBox16 from 0; 256 while the list waits, 255 cancelled, -1 confirmed
// with no line selected.
extern std::int32_t gameChoice;
// The chosen game's names. They become whiteName and blackName only once its replay is
// accepted, so a refused file leaves the game in play as it was.
extern std::string importWhiteName, importBlackName;
// True when the chosen game's text has a header line (a game may start with its moves).
extern bool importHasHeader;
// True when the chosen game carries tags: the export's tag line or tag pairs of the portable
// notation. Such a game is read even when it holds no move.
extern bool importHasTag;
// The value of the chosen game's FEN tag: the game starts from the position it sets up.
extern std::optional<std::string> importFen;

// Entry 0 unused, then the dark squares of an 8 by 8 board, row 8 first: "B8" .. "G1".
extern const char algebraicSquareNames[33][3];

// Square 1..50 written as two digits ("05", or " 5" with a blank read as "0"); 0 otherwise.
int squareFromDigits(char tens, char units);
// Square 1..32 of an 8 by 8 board by its algebraic name, exactly as written; 0 otherwise.
int squareFromAlgebraic(char file, char rank);

// The text of a file's first bytes: up to the first zero byte, every line end (CR LF, LF or
// CR) made CR LF. Nothing when it is no text: control bytes, data after the zero byte, or
// nothing but blanks.
std::optional<std::string> textOfFile(std::span<const std::uint8_t> bytes);

// One game of a text: [start, end) holds it, end at its separator's first carriage return (in
// the portable notation, after its result or at the next game's tags).
struct TextGameSpan {
    std::size_t start = 0, end = 0;
    std::string white, black;  // as listed
    bool pdn = false;          // read as the portable notation: tag pairs, or moves without a header
};
// The games of a text, at most 50. A text with tag pairs at the start of a line is read as the
// portable notation (tags, move numbers, comments, variations, results, ";" comments to the line
// end, lines that start with "%"); any other as this program's export, games separated by empty
// lines. In the portable notation a comment or a variation still open when the next game's tags
// begin ends its game there: its moves stop at the opening brace or bracket.
std::vector<TextGameSpan> listTextGames(const std::string& text);
// A line of ListBox16: "%2d:", White's name in a column of 20 characters, Black's name.
std::string gameListLine(int number, const std::string& white, const std::string& black);

// A game as read from its text.
struct TextGame {
    std::string white, black;
    bool hasHeader = true;
    bool hasTag = false;
    std::optional<std::string> fen;  // the FEN tag's value, when the game has one
    int moveCount = 0;  // even
    std::int32_t from[maxImportedHalfMoves] = {};
    std::int32_t to[maxImportedHalfMoves] = {};
    LandingSquares via[maxImportedHalfMoves] = {};
};
TextGame readTextGame(const std::string& text, const TextGameSpan& game);
// The game the import state holds.
TextGame importedTextGame();

// The legal move with these from- and to-squares: the one that runs through the landing squares
// written when there are some and one does, else the first in list order. Null when none.
const Move* matchingMove(std::span<const Move> legal, int from, int to, const LandingSquares& via);

// The position a read game starts from and the side to move there: the one its FEN tag sets up,
// else the start position with White to move. Nothing when the FEN tag does not read.
struct StartingPosition {
    std::uint8_t squares[51] = {};
    Side side = White;
};
std::optional<StartingPosition> startingPositionOf(const TextGame& game);

// The moves of a read game as played from its starting position, each matched by matchingMove.
// A half-move that matches no legal move is passed over and the next one is tried for the same
// side. Nothing when the game's FEN tag does not read, or when no move at all can be replayed
// from a game without tags. The board and the side to move are left as they were.
std::optional<std::vector<Move>> replayMoves(const TextGame& game);

// Reads the file, lets the user choose a game when it holds several, and fills the import
// state above. False when the file cannot be read or is no text (after the error box), or
// when the choice was cancelled or confirmed with no line selected.
bool importTextGames(TForm1* form, const std::filesystem::path& path);

// The buttons of Panel2: ListeOK takes the selected line, ListeCancel cancels.
void ListBox16Click(TForm1* form, TObject* sender);
void ListeCancelClick(TForm1* form, TObject* sender);
