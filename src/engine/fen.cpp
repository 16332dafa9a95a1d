/*
 * Converts draughts FEN text to an array of 51 square codes and back. Parsing strips the wrapping,
 * takes the side to move, then has a helper enter each colour's field into a local array, which is
 * checked as a whole and copied out only at the end. One entry point parses straight into the
 * global board and then recounts the pieces. Writing walks the squares in ascending order, White's
 * field first.
 */
#include "engine/fen.h"

#include <cctype>
#include <cstring>

namespace {

// Takes one to three digits and fails if a fourth follows, so value stays at 999 or less and
// cannot overflow. On failure pos may already have moved.
bool readNumber(std::string_view text, std::size_t& pos, int& value) {
    const std::size_t start = pos;
    value = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) && pos - start < 3)
        value = value * 10 + (text[pos++] - '0');
    return pos > start && (pos >= text.size() || !std::isdigit(static_cast<unsigned char>(text[pos])));
}

// One colour's field: "W31,32,K45" or "B1-20"; the colour letter is already consumed.
bool readSquares(std::string_view field, std::uint8_t man, std::uint8_t (&squares)[51]) {
    std::size_t pos = 0;
    // An empty field skips the loop and succeeds, so a colour may have no pieces.
    while (pos < field.size()) {
        bool king = false;
        if (field[pos] == 'K') {
            king = true;
            ++pos;
        }
        int first = 0, last = 0;
        if (!readNumber(field, pos, first)) return false;
        last = first;
        if (pos < field.size() && field[pos] == '-') {
            ++pos;
            if (!readNumber(field, pos, last)) return false;
        }
        if (first < 1 || last > 50 || first > last) return false;
        // A K before a range holds for all of it: "K1-3" puts kings on 1, 2 and 3.
        for (int s = first; s <= last; ++s) {
            if (squares[s] != Empty) return false;  // a square given twice
            squares[s] = king ? man + 1 : man;
        }
        if (pos < field.size()) {
            if (field[pos] != ',') return false;
            ++pos;
            // A comma must lead to another entry, so "31," fails.
            if (pos == field.size()) return false;
        }
    }
    return true;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

std::optional<Side> parseFen(std::string_view text, std::uint8_t (&squares)[51]) {
    text = trimmed(text);
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
    // Brackets come off before quotes, so ["W:W31:B20"] is accepted but the reverse nesting is
    // not.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    const std::size_t c1 = text.find(':');
    if (c1 != 1 || (text[0] != 'W' && text[0] != 'B')) return std::nullopt;
    const Side side = text[0] == 'W' ? White : Black;

    std::uint8_t result[51] = {OffBoard};
    bool seen[2] = {false, false};
    std::string_view rest = text.substr(2);
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        std::string_view field = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        // A colon with nothing after it, as in "W:W31:B20:", is refused here because the loop
        // would otherwise just end.
        if (colon != std::string_view::npos && rest.empty()) return std::nullopt;
        if (field.empty() || (field[0] != 'W' && field[0] != 'B')) return std::nullopt;
        const int colour = field[0] == 'W' ? 0 : 1;
        if (seen[colour]) return std::nullopt;
        seen[colour] = true;
        if (!readSquares(field.substr(1), colour == 0 ? WhiteMan : BlackMan, result)) return std::nullopt;
    }
    if (!seen[0] || !seen[1]) return std::nullopt;
    // A white man on its promotion row (or a black one on its own) cannot stand there.
    int perColour[2] = {0, 0};
    for (int s = 1; s <= 50; ++s) {
        if (result[s] == WhiteMan && s <= 5) return std::nullopt;
        if (result[s] == BlackMan && s >= 46) return std::nullopt;
        if (result[s] != Empty) ++perColour[isBlackPiece(result[s]) ? 1 : 0];
    }
    if (perColour[0] > 20 || perColour[1] > 20) return std::nullopt;
    // Every check has passed by now; copying earlier would break the promise that bad input leaves
    // squares untouched.
    std::memcpy(squares, result, sizeof result);
    return side;
}

std::optional<Side> readFen(std::string_view text) {
    const auto side = parseFen(text, board);
    if (side) countPieces();
    return side;
}

std::string writeFen(const std::uint8_t (&squares)[51], Side toMove) {
    std::string out = toMove == White ? "W" : "B";
    for (int colour = 0; colour < 2; ++colour) {
        out += colour == 0 ? ":W" : ":B";
        bool first = true;
        for (int s = 1; s <= 50; ++s) {
            const std::uint8_t code = squares[s];
            // Codes above BlackKing are skipped. Ranges are never written, and a colour without
            // pieces still gets its letter, which parseFen requires.
            if (code == Empty || code > BlackKing || isBlackPiece(code) != (colour == 1)) continue;
            if (!first) out += ',';
            first = false;
            if (isKing(code)) out += 'K';
            out += std::to_string(s);
        }
    }
    return out;
}

std::string writeFen(Side toMove) { return writeFen(board, toMove); }
