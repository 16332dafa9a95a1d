/*
 * Keeps the game as an array with one entry per ply and builds the text of the move listing from
 * it. moveNumber picks the entry that is stored or restored, and both calls do nothing when it is
 * out of range. During play, listMoveLines takes the newest half move from lastMove and White's
 * earlier half from the record, so the previous ply must already be stored. listingFromRecord
 * needs the record alone.
 */
#include "game/record.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/movegen.h"
#include "game/game_state.h"
#include "platform/components.h"

GameRecordEntry gameRecordArea[gameRecordEntryCount];
std::int32_t maxPly = 0;
Side sideAfterLastMove = White;

namespace {
bool inRecord(int ply) { return ply >= 0 && ply < gameRecordEntryCount; }
}  // namespace

std::string fitNameField(std::string_view name) {
    // n is the first byte left out. For 18 plain letters and a two-byte character, n starts at 19,
    // inside that character, and steps back to 18, so the character is dropped whole.
    std::size_t n = std::min<std::size_t>(name.size(), nameFieldSize - 1);
    // Step back over continuation bytes so the cut falls on a character boundary.
    if (n < name.size())
        while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
    std::string out(name.substr(0, n));
    // A NUL inside the name would end it early in the field; keep what comes before it.
    if (auto z = out.find('\0'); z != std::string::npos) out.resize(z);
    return out;
}

void storeNameField(char (&field)[nameFieldSize], std::string_view name) {
    const std::string fitted = fitNameField(name);
    // Clearing the field first supplies the terminator, as the fitted name has at most 19 bytes,
    // and wipes the tail of a longer name stored before.
    std::memset(field, 0, nameFieldSize);
    std::memcpy(field, fitted.data(), fitted.size());
}

std::string nameFromField(const char (&field)[nameFieldSize]) {
    std::size_t n = 0;
    while (n < nameFieldSize && field[n] != '\0') ++n;
    return std::string(field, n);
}

void storeGameRecordEntry() {
    if (!inRecord(moveNumber)) return;
    GameRecordEntry& e = gameRecordArea[moveNumber];
    // Square 1 is board[1] but squares[0], hence the shift by one here and in the restore.
    std::memcpy(e.squares, board + 1, 50);
    e.captureCount = static_cast<std::uint8_t>(maxCaptureCount);
    e.from = lastMove[0];
    e.to = lastMove[1];
    e.whiteClock = whiteClock;
    e.blackClock = blackClock;
    storeNameField(e.whiteName, whiteName);
    storeNameField(e.blackName, blackName);
    e.computerIsBlack = computerIsBlack ? 1 : 0;
}

void restoreGameRecordEntry() {
    if (!inRecord(moveNumber)) return;
    const GameRecordEntry& e = gameRecordArea[moveNumber];
    std::memcpy(board + 1, e.squares, 50);
    whiteClock = e.whiteClock;
    blackClock = e.blackClock;
    // The record holds total seconds, so the split is derived again: 125 gives 2 minutes and 5
    // seconds.
    whiteMinutes = whiteClock / 60;
    whiteSeconds = whiteClock % 60;
    blackMinutes = blackClock / 60;
    blackSeconds = blackClock % 60;
    computerIsBlack = e.computerIsBlack;
    blackName = nameFromField(e.blackName);
    whiteName = nameFromField(e.whiteName);
}

bool gameRecordFull() { return moveNumber >= lastRecordedPly; }

const char* squareText(int square) {
    if (square < 1 || square > 50) return "00";
    return squareNames[square];
}

std::string listingHalf(int from, int to, bool captured) {
    return std::string(squareText(from)) + (captured ? "x" : "-") + squareText(to);
}

namespace {
std::string numbered(int moveNo) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%2d.", moveNo);
    return buf;
}
}  // namespace

std::string listingFullLine(int moveNo, const std::string& whiteHalf, const std::string& blackHalf) {
    return numbered(moveNo) + whiteHalf + " " + blackHalf;
}

std::string listingWhitePlaying(int moveNo, const std::string& whiteHalf) {
    return numbered(moveNo) + whiteHalf + " ";
}

std::string listingWhiteRebuilt(int moveNo, const std::string& whiteHalf) {
    return numbered(moveNo) + whiteHalf;
}

int listMoveLines(std::vector<std::string>& lines, int toSquare) {
    const int n = moveNumber;
    // At the first ply of a game, lines left from an earlier game are dropped.
    if (maxPly <= 1) lines.clear();
    const std::string half = listingHalf(lastMove[0], toSquare, maxCaptureCount != 0);
    std::string text;
    int p;
    // Both plies of a move share one line: ply 7 writes move 4 at index 3, and ply 8 replaces that
    // line with both halves.
    if (n % 2 == 1) {
        text = listingWhitePlaying((n + 1) / 2, half);
        p = (n - 1) / 2;
    } else {
        // White's half comes from the record, not from the old line, which may be gone.
        const GameRecordEntry& w = gameRecordArea[inRecord(n - 1) ? n - 1 : 0];
        text = listingFullLine(n / 2, listingHalf(w.from, w.to, w.captureCount != 0), half);
        p = n / 2 - 1;
    }
    // Ply 0 takes the even branch and gives -1, which becomes the first line.
    if (p < 0) p = 0;
    if (static_cast<int>(lines.size()) <= p) lines.resize(p + 1);
    lines[p] = text;
    // Cuts the lines after p, so a move played after stepping back removes the old continuation.
    lines.resize(p + 1);
    return p;
}

std::vector<std::string> listingFromRecord(int ply) {
    std::vector<std::string> lines;
    if (ply >= gameRecordEntryCount) ply = gameRecordEntryCount - 1;
    auto half = [](int k) {
        const GameRecordEntry& e = gameRecordArea[k];
        return listingHalf(e.from, e.to, e.captureCount != 0);
    };
    // Ply 5 gives two full lines, from plies 1-2 and 3-4, and then White's half of move 3 alone.
    for (int i = 2; i <= ply; i += 2) lines.push_back(listingFullLine(i / 2, half(i - 1), half(i)));
    if (ply > 0 && ply % 2 == 1) lines.push_back(listingWhiteRebuilt((ply + 1) / 2, half(ply)));
    return lines;
}

void listMove(TListBox& listing, int toSquare) {
    std::vector<std::string> lines;
    for (const QString& line : listing.ItemsList()) lines.push_back(line.toStdString());
    const int p = listMoveLines(lines, toSquare);
    while (listing.Count() > static_cast<int>(lines.size())) listing.Delete(listing.Count() - 1);
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const QString text = QString::fromStdString(lines[i]);
        // Lines with the right text are left untouched. SetItem at Count() appends, so going
        // upwards adds missing lines one by one.
        if (listing.Item(i) != text || i >= listing.Count()) listing.SetItem(i, text);
    }
    listing.setItemIndex(p);
}

void showListing(TListBox& listing, const std::vector<std::string>& lines) {
    listing.Clear();
    for (const auto& line : lines) {
        listing.Add(QString::fromStdString(line));
        listing.setItemIndex(listing.Count() - 1);
    }
}
