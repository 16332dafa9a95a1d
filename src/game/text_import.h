#pragma once
// Games read from text: this program's export or another program's, several to a file
// separated by empty lines. Names come from a game's first line, moves are read at fixed places
// after each move number's point, and the game is replayed through the legal move generator
// from the start position, so the board never holds an illegal position.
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

// From- and to-square of each half-move read, in game order (White's at even indices); 0 when
// not found. importMoveCount is always even: every move pair counts two.
extern std::int32_t importFrom[maxImportedHalfMoves];
extern std::int32_t importTo[maxImportedHalfMoves];
extern std::int32_t importMoveCount;
// The game chosen in ListBox16 from 0; 256 while the list waits, 255 cancelled, -1 confirmed
// with no line selected.
extern std::int32_t gameChoice;
// The chosen game's names. They become whiteName and blackName only once its replay is
// accepted, so a refused file leaves the game in play as it was.
extern std::string importWhiteName, importBlackName;
// True when the chosen game's text has a header line (a game may start with its moves).
extern bool importHasHeader;
// True when the chosen game carries the export's tag line.
extern bool importHasTag;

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

// One game of a text: [start, end) holds it, end at its separator's first carriage return.
struct TextGameSpan {
    std::size_t start = 0, end = 0;
    std::string white, black;  // as listed
};
// The games of a text, at most 50.
std::vector<TextGameSpan> listTextGames(const std::string& text);
// A line of ListBox16: "%2d:", White's name in a column of 20 characters, Black's name.
std::string gameListLine(int number, const std::string& white, const std::string& black);

// A game as read from its text.
struct TextGame {
    std::string white, black;
    bool hasHeader = true;
    bool hasTag = false;
    int moveCount = 0;  // even
    std::int32_t from[maxImportedHalfMoves] = {};
    std::int32_t to[maxImportedHalfMoves] = {};
};
TextGame readTextGame(const std::string& text, const TextGameSpan& game);

// Plays a matched move on the squares: the piece leaves its square, the captured pieces go, and
// a man that reaches the far row is crowned.
void playImportedMove(std::uint8_t* squares, const Move& m);

// The moves of a read game as played from the start position, each the first legal move whose
// from and to match. Half-moves of which no square was read are passed over (the missing Black
// half of a last pair); nothing when a half-move that was read matches no legal move, or when
// nothing at all can be replayed from a text that is not this program's export. The board and
// the side to move are left as they were.
std::optional<std::vector<Move>> replayMoves(const TextGame& game);

// Reads the file, lets the user choose a game when it holds several, and fills the import
// state above. False when the file cannot be read or is no text (after the error box), or
// when the choice was cancelled or confirmed with no line selected.
bool importTextGames(TForm1* form, const std::filesystem::path& path);

// The buttons of Panel2: ListeOK takes the selected line, ListeCancel cancels.
SOLVAGEN_HANDLER(ListBox16Click);
SOLVAGEN_HANDLER(ListeCancelClick);
