#pragma once
// The game record: one entry per ply, the move that led to it, both clocks and both names,
// and the text of the move listing built from it.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "boardview/view_state.h"
#include "engine/board.h"

class TListBox;

// One ply of the record. These bytes are also the game file's bytes, so every offset is fixed.
struct GameRecordEntry {
    std::uint8_t header;            // entry 0 only: maxPly while a save or a load uses it, else 10
    std::uint8_t squares[50];       // piece codes of squares 1..50 after the ply
    std::uint8_t captureCount;      // pieces the ply's move took
    std::uint8_t from;              // 0 in entry 0
    std::uint8_t to;                // 0 in entry 0
    std::uint8_t unused54[2];
    std::int32_t whiteClock;        // seconds used by White when the ply was recorded
    std::int32_t blackClock;
    char whiteName[20];             // NUL-terminated, at most 19 bytes
    char blackName[20];
    std::uint8_t computerIsBlack;   // 1 when the computer plays Black
    std::uint8_t unused105[3];
};
static_assert(sizeof(GameRecordEntry) == 108);
static_assert(offsetof(GameRecordEntry, squares) == 1);
static_assert(offsetof(GameRecordEntry, captureCount) == 51);
static_assert(offsetof(GameRecordEntry, from) == 52);
static_assert(offsetof(GameRecordEntry, to) == 53);
static_assert(offsetof(GameRecordEntry, whiteClock) == 56);
static_assert(offsetof(GameRecordEntry, blackClock) == 60);
static_assert(offsetof(GameRecordEntry, whiteName) == 64);
static_assert(offsetof(GameRecordEntry, blackName) == 84);
static_assert(offsetof(GameRecordEntry, computerIsBlack) == 104);
// The record is written to files as it lies in memory, and files are little-endian.
static_assert(std::endian::native == std::endian::little);

constexpr int gameRecordEntryCount = 255;  // plies 0 to 254
constexpr int nameFieldSize = 20;
// Entries 253 and 254 carry the settings in a game file, so a game stops once this ply is
// recorded: the record is then full (a draw by the length of the game).
constexpr int lastRecordedPly = 252;

// Entry k is the position after k plies; entry 0 the starting position of the game.
extern GameRecordEntry gameRecordArea[gameRecordEntryCount];
// The last ply held in the record; forward navigation stops there.
extern std::int32_t maxPly;
// lastMove, the from and to of the move just played: boardview/view_state.h.
// The side to move after the last move played (Aller à la fin takes it).
extern Side sideAfterLastMove;

// Copies the current position, move, clocks, names and computer colour into entry moveNumber.
// Does nothing when moveNumber lies outside the record.
void storeGameRecordEntry();
// Copies entry moveNumber back into board, the clocks and their splits, the names and the
// computer colour. Leaves board[0], lastMove, sideToMove, moveNumber and maxPly alone.
void restoreGameRecordEntry();

// True once the position shown is at the last ply the record keeps (moveNumber >= 252): the
// mover that has just recorded it ends the game as a draw by length, and no further move is let
// in from there (the record would be written past entry 252, then past its end).
bool gameRecordFull();
// The text the caller shows when it ends a game because the record is full.
inline constexpr const char* recordFullText = "Match nul : partie trop longue";

// A name as it fits a 20-byte field: at most 19 bytes, cut before a UTF-8 character that
// would not fit whole.
std::string fitNameField(std::string_view name);
// Writes the name NUL-terminated and zero-padded into a field.
void storeNameField(char (&field)[nameFieldSize], std::string_view name);
// The name held by a field, up to its terminator (or the whole field when there is none).
std::string nameFromField(const char (&field)[nameFieldSize]);

// "01".."50"; any other value gives "00", so a stray byte never indexes past the table.
const char* squareText(int square);

// Line texts of the move listing: " 1.32-28 19-23", White's half alone while playing
// (" 1.32-28 ", with a closing blank) or when rebuilt from the record (" 1.32-28").
std::string listingHalf(int from, int to, bool captured);
std::string listingFullLine(int moveNo, const std::string& whiteHalf, const std::string& blackHalf);
std::string listingWhitePlaying(int moveNo, const std::string& whiteHalf);
std::string listingWhiteRebuilt(int moveNo, const std::string& whiteHalf);

// The listing after ply n = moveNumber has been recorded (maxPly = n, lastMove set, toSquare
// its destination, maxCaptureCount the pieces it took): updates lines and returns the line to
// select. Mirrors what listMove does to ListBox1.
int listMoveLines(std::vector<std::string>& lines, int toSquare);
// The whole listing of plies 1 to ply, rebuilt from the record (after a load).
std::vector<std::string> listingFromRecord(int ply);

// listMove: the same update on the move listing ListBox1, selecting the recorded move's line.
void listMove(TListBox& listing, int toSquare);
// Replaces the listing by lines, selecting each in turn so that the last stays selected.
void showListing(TListBox& listing, const std::vector<std::string>& lines);
