#include "game/text_import.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>

#include "boardview/board2d.h"
#include "boardview/position_setup.h"
#include "engine/board.h"
#include "engine/fen.h"
#include "engine/moves_on_squares.h"
#include "engine/search.h"
#include "engine/think.h"
#include "game/end_game.h"
#include "game/game_generation.h"
#include "game/game_state.h"
#include "game/gamefile.h"
#include "game/players.h"
#include "game/ratings.h"
#include "game/record.h"
#include "game/text_export.h"
#include "platform/application.h"
#include "platform/services.h"

std::int32_t importFrom[maxImportedHalfMoves];
std::int32_t importTo[maxImportedHalfMoves];
LandingSquares importVia[maxImportedHalfMoves];
std::int32_t importMoveCount = 0;
std::int32_t gameChoice = 0;
std::string importWhiteName, importBlackName;
bool importHasHeader = true;
bool importHasTag = false;
std::optional<std::string> importFen;

const char algebraicSquareNames[33][3] = {
    "",   "B8", "D8", "F8", "H8", "A7", "C7", "E7", "G7", "B6", "D6", "F6", "H6", "A5", "C5", "E5", "G5",
    "B4", "D4", "F4", "H4", "A3", "C3", "E3", "G3", "B2", "D2", "F2", "H2", "A1", "C1", "E1", "G1"};

int squareFromDigits(char tens, char units) {
    if (tens == ' ') tens = '0';
    if (tens < '0' || tens > '9' || units < '0' || units > '9') return 0;
    const int s = (tens - '0') * 10 + (units - '0');
    return s >= 1 && s <= 50 ? s : 0;
}

int squareFromAlgebraic(char file, char rank) {
    for (int s = 1; s <= 32; ++s)
        if (algebraicSquareNames[s][0] == file && algebraicSquareNames[s][1] == rank) return s;
    return 0;
}

std::optional<std::string> textOfFile(std::span<const std::uint8_t> bytes) {
    bytes = bytes.first(std::min(bytes.size(), importBufferSize));
    std::size_t n = 0;
    while (n < bytes.size() && bytes[n] != 0) ++n;
    // The text ends at its first zero byte; anything but zeros after it is no text file.
    for (std::size_t i = n; i < bytes.size(); ++i)
        if (bytes[i] != 0) return std::nullopt;
    std::string text;
    text.reserve(n + n / 8);
    bool blank = true;
    // The mark some editors put before a UTF-8 text is no part of it (nor of White's name).
    const bool marked = n >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF;
    for (std::size_t i = marked ? 3 : 0; i < n; ++i) {
        const std::uint8_t c = bytes[i];
        if (c == '\r' || c == '\n') {
            // Every line end read (CR LF, LF, CR) becomes CR LF: the reading below finds lines
            // and games by their carriage returns.
            if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
            text += "\r\n";
            continue;
        }
        if ((c < 0x20 && c != '\t') || c == 0x7F) return std::nullopt;
        if (c != ' ' && c != '\t') blank = false;
        text += char(c);
    }
    if (blank) return std::nullopt;
    return text;
}

namespace {
// The bytes of one game, read at any place: 0 outside it, so positional reads never run off.
struct GameText {
    const std::string& text;
    std::ptrdiff_t start, end;
    char at(std::ptrdiff_t i) const { return i >= start && i < end ? text[std::size_t(i)] : '\0'; }
    bool moveNumberOne(std::ptrdiff_t i) const { return at(i) == '1' && at(i + 1) == '.'; }
    std::ptrdiff_t find(char c, std::ptrdiff_t from) const {
        for (std::ptrdiff_t i = std::max(from, start); i < end; ++i)
            if (text[std::size_t(i)] == c) return i;
        return -1;
    }
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A name as the record holds it: valid UTF-8, no blanks around it, at most 19 bytes.
std::string cleanName(std::string raw) {
    std::replace(raw.begin(), raw.end(), '\t', ' ');
    const QByteArray valid = QString::fromUtf8(raw.data(), qsizetype(raw.size())).trimmed().toUtf8();
    return QString::fromUtf8(QByteArray::fromStdString(fitNameField(valid.toStdString()))).trimmed().toStdString();
}

// The first carriage return at or after `from` that ends a game: followed two characters further
// on by another (an empty line) or three further on (a line of one character).
std::size_t findSeparator(const std::string& text, std::size_t from) {
    const GameText t{text, 0, std::ptrdiff_t(text.size())};
    for (std::size_t i = from; i < text.size(); ++i)
        if (text[i] == '\r' && (t.at(std::ptrdiff_t(i) + 2) == '\r' || t.at(std::ptrdiff_t(i) + 3) == '\r'))
            return i;
    return text.size();
}

struct Header {
    std::string white, black;
    bool present = true;
    std::ptrdiff_t firstPoint = -1;  // the point of the first move number; -1 when none
};

Header readHeader(const GameText& t) {
    Header h;
    std::ptrdiff_t q = t.start;
    // A game that starts with its moves has no names.
    std::ptrdiff_t r = q;
    while (t.at(r) >= '0' && t.at(r) <= '9') ++r;
    if (r > q && t.at(r) == '.') {
        h.present = false;
        h.firstPoint = r;
        return h;
    }
    auto nameEnd = [&](std::ptrdiff_t i) {
        const char c = t.at(i);
        return i >= t.end || c == '-' || c == '\r' || t.moveNumberOne(i);
    };
    const std::ptrdiff_t w0 = q;
    while (!nameEnd(q)) ++q;
    h.white = t.text.substr(std::size_t(w0), std::size_t(q - w0));
    // Black's name follows White's "-"; a header line without one names White only.
    if (t.at(q) == '-') {
        const std::ptrdiff_t b0 = ++q;
        while (!nameEnd(q)) ++q;
        std::string black = t.text.substr(std::size_t(b0), std::size_t(q - b0));
        // The result the export writes after the names ("  2-0") is not part of Black's name.
        if (t.at(q) == '-' && t.at(q + 1) >= '0' && t.at(q + 1) <= '9' && black.size() >= 2 &&
            black.back() >= '0' && black.back() <= '9' && black[black.size() - 2] == ' ')
            black.pop_back();
        h.black = black;
    }
    h.white = cleanName(h.white);
    h.black = cleanName(h.black);
    while (q < t.end && t.at(q) != '\r' && !t.moveNumberOne(q)) ++q;
    h.firstPoint = t.find('.', q);
    return h;
}

bool carriesTag(const GameText& t) {
    const std::string_view body(t.text.data() + t.start, std::size_t(t.end - t.start));
    const std::string_view tag = textGameTag;
    for (std::size_t at = body.find(tag); at != std::string_view::npos; at = body.find(tag, at + 1)) {
        const bool lineStart = at == 0 || body[at - 1] == '\n';
        const std::size_t after = at + tag.size();
        if (lineStart && (after == body.size() || body[after] == '\r')) return true;
    }
    return false;
}

// A half-move's squares at the place of its from-square; `extra` grows by 3 for every landing
// square written on the way, so the next half-move is read after them. Algebraic names pass
// them over after a "-" (`dashAt` is where the first would be); numbers keep them after an "x"
// (28x19x30: the last is the to-square, the others in `via` tell apart routes that share both).
void readHalfMove(const GameText& t, std::ptrdiff_t fromAt, std::ptrdiff_t dashAt, std::ptrdiff_t& extra,
                  std::int32_t& from, std::int32_t& to, LandingSquares& via) {
    const std::ptrdiff_t e0 = extra;
    from = squareFromDigits(t.at(fromAt), t.at(fromAt + 1));
    to = squareFromDigits(t.at(fromAt + 3), t.at(fromAt + 4));
    if (from && to) {
        for (std::ptrdiff_t at = fromAt + 5; t.at(at) == 'x' && via.count < maxCaptures; at += 3) {
            const char tens = t.at(at + 1);
            const int next = tens >= '0' && tens <= '9' ? squareFromDigits(tens, t.at(at + 2)) : 0;
            if (!next) break;
            via.squares[via.count++] = std::uint8_t(to);
            to = next;
            extra += 3;
        }
        return;
    }
    const int byName = squareFromAlgebraic(t.at(fromAt), t.at(fromAt + 1));
    while (t.at(dashAt + (extra - e0)) == '-') extra += 3;
    const std::ptrdiff_t shift = extra - e0;
    const int toByName = squareFromAlgebraic(t.at(fromAt + 3 + shift), t.at(fromAt + 4 + shift));
    if (byName) from = byName;
    if (toByName) to = toByName;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A word of letters, digits and underscores: never a move.
std::ptrdiff_t skipWord(const GameText& t, std::ptrdiff_t i) {
    while (isLetter(t.at(i)) || isDigit(t.at(i)) || t.at(i) == '_') ++i;
    return i;
}

// `[Name "value"]`: a letter after the bracket, then the name, blanks and the quoted value.
bool tagPairAt(const GameText& t, std::ptrdiff_t i) {
    if (t.at(i) != '[' || !isLetter(t.at(i + 1))) return false;
    std::ptrdiff_t j = skipWord(t, i + 1);
    if (t.at(j) != ' ' && t.at(j) != '\t') return false;
    while (t.at(j) == ' ' || t.at(j) == '\t') ++j;
    return t.at(j) == '"';
}

// Reads the tag pair at i (tagPairAt holds) and returns the place after it: after its "]", or at
// the line end when the pair is not closed on its line.
std::ptrdiff_t readTagPair(const GameText& t, std::ptrdiff_t i, std::string& name, std::string& value) {
    std::ptrdiff_t j = skipWord(t, i + 1);
    name.assign(t.text, std::size_t(i + 1), std::size_t(j - i - 1));
    while (j < t.end && t.at(j) != '"') ++j;
    for (++j; j < t.end && t.at(j) != '"' && t.at(j) != '\r'; ++j) {
        if (t.at(j) == '\\' && (t.at(j + 1) == '"' || t.at(j + 1) == '\\')) ++j;
        value += t.at(j);
    }
    while (j < t.end && t.at(j) != ']' && t.at(j) != '\r') ++j;
    return t.at(j) == ']' ? j + 1 : j;
}

bool atLineStart(const GameText& t, std::ptrdiff_t i) { return i == 0 || t.text[std::size_t(i - 1)] == '\n'; }

// A ";" comment, or a line that starts with "%": passed over up to the line end.
bool lineCommentAt(const GameText& t, std::ptrdiff_t i) {
    return t.at(i) == ';' || (t.at(i) == '%' && atLineStart(t, i));
}
std::ptrdiff_t lineEnd(const GameText& t, std::ptrdiff_t i) {
    while (i < t.end && t.at(i) != '\r' && t.at(i) != '\n') ++i;
    return i;
}

// The place of the tag pair that starts the line after the line end at i, or -1.
std::ptrdiff_t tagLineAfter(const GameText& t, std::ptrdiff_t i) {
    std::ptrdiff_t k = i + 1;
    while (t.at(k) == ' ' || t.at(k) == '\t') ++k;
    return tagPairAt(t, k) ? k : -1;
}

// Where a {comment} or a (variation) ends; `open` when it was never closed. One still open when
// the next game's tags begin stops there, so an unmatched brace cannot swallow the games after it.
struct Skipped {
    std::ptrdiff_t next;
    bool open;
};
Skipped skipComment(const GameText& t, std::ptrdiff_t i) {
    for (++i; i < t.end; ++i) {
        if (t.at(i) == '}') return {i + 1, false};
        if (t.at(i) == '\n')
            if (const std::ptrdiff_t tags = tagLineAfter(t, i); tags >= 0) return {tags, true};
    }
    return {t.end, true};
}
// The variations and comments in it are passed over with it.
Skipped skipVariation(const GameText& t, std::ptrdiff_t i) {
    int depth = 0;
    while (i < t.end) {
        const char c = t.at(i);
        if (c == '{') {
            const Skipped comment = skipComment(t, i);
            if (comment.open) return comment;
            i = comment.next;
            continue;
        }
        if (lineCommentAt(t, i)) {
            i = lineEnd(t, i);
            continue;
        }
        if (c == '\n')
            if (const std::ptrdiff_t tags = tagLineAfter(t, i); tags >= 0) return {tags, true};
        if (c == '(') ++depth;
        if (c == ')' && --depth == 0) return {i + 1, false};
        ++i;
    }
    return {t.end, true};
}

// The square written at j (isDigit, or an algebraic name, holds there), by its number or by its
// algebraic name as 8 by 8 texts give it; returns the place after it.
std::ptrdiff_t readSquare(const GameText& t, std::ptrdiff_t j, int& square, int& digits) {
    if (!isDigit(t.at(j))) {
        square = squareFromAlgebraic(t.at(j), t.at(j + 1));
        digits = 2;
        return j + 2;
    }
    square = digits = 0;
    for (; isDigit(t.at(j)); ++j, ++digits)
        if (digits < 3) square = square * 10 + (t.at(j) - '0');
    return j;
}

bool isResult(int a, int b) {
    return (a == 2 && b == 0) || (a == 1 && b == 1) || (a == 0 && b == 2) || (a == 1 && b == 0) || (a == 0 && b == 1);
}

// One game in the standard portable notation: its tag pairs, then the moves with move numbers
// ("12." or "12..."), comments, variations and annotations passed over, up to its result, to the
// next game's tags or to a comment or variation never closed. Squares are numbers (or algebraic
// names) joined by "-" or "x"; a capture may give its landing squares on the way (32x23x14).
struct PdnGame {
    std::string white, black;
    bool whiteTag = false, blackTag = false, tags = false, moves = false;
    std::optional<std::string> fen;
    int halfMoves = 0;
    std::int32_t from[maxImportedHalfMoves] = {};
    std::int32_t to[maxImportedHalfMoves] = {};
    LandingSquares via[maxImportedHalfMoves] = {};
    std::ptrdiff_t end = 0;  // where the game's text ends
};

PdnGame readPdnGame(const GameText& t) {
    PdnGame g;
    std::ptrdiff_t i = t.start;
    g.end = t.end;
    while (i < t.end) {
        const char c = t.at(i);
        if (c == '[' && tagPairAt(t, i)) {
            if (g.moves) {  // the next game's tags
                g.end = i;
                break;
            }
            std::string name, value;
            i = readTagPair(t, i, name, value);
            g.tags = true;
            if (name == "White") g.white = value, g.whiteTag = true;
            if (name == "Black") g.black = value, g.blackTag = true;
            if (name == "FEN") g.fen = value;
        } else if (c == '{' || c == '(') {
            const Skipped skipped = c == '{' ? skipComment(t, i) : skipVariation(t, i);
            if (skipped.open) {
                g.end = skipped.next;
                break;
            }
            i = skipped.next;
        } else if (lineCommentAt(t, i)) {
            i = lineEnd(t, i);
        } else if (c == '*') {
            g.end = i + 1;
            break;
        } else if (isDigit(c) || squareFromAlgebraic(c, t.at(i + 1))) {
            // A number: a move number, a result or a move's first square.
            int squares[maxCaptures + 2];
            int count = 0;
            std::ptrdiff_t j = i;
            bool oneDigitEach = true;
            for (;;) {
                int n = 0, digits = 0;
                j = readSquare(t, j, n, digits);
                oneDigitEach = oneDigitEach && digits == 1;
                if (count < int(std::size(squares))) squares[count++] = n;
                const char next = t.at(j + 1);
                if ((t.at(j) == '-' || t.at(j) == 'x') && (isDigit(next) || squareFromAlgebraic(next, t.at(j + 2)))) {
                    ++j;
                    continue;
                }
                break;
            }
            if (count == 1 && !isDigit(c)) {
                i = skipWord(t, i);
                continue;
            }
            if (count == 1) {
                g.moves = g.moves || t.at(j) == '.';
                while (t.at(j) == '.') ++j;
            } else if (count == 2 && oneDigitEach && t.at(i + 1) == '-' && isResult(squares[0], squares[1])) {
                g.end = j;
                break;
            } else {
                g.moves = true;
                if (g.halfMoves < maxImportedHalfMoves) {
                    const int k = g.halfMoves++;
                    auto square = [](int s) { return s >= 1 && s <= 50 ? s : 0; };
                    g.from[k] = square(squares[0]);
                    g.to[k] = square(squares[count - 1]);
                    LandingSquares& v = g.via[k];
                    for (int m = 1; m + 1 < count && v.count < maxCaptures; ++m)
                        v.squares[v.count++] = std::uint8_t(square(squares[m]));
                }
            }
            i = j;
        } else if (isLetter(c)) {
            i = skipWord(t, i);
        } else {
            ++i;
        }
    }
    return g;
}

// A text in the portable notation: some line of it starts with a tag pair.
bool holdsTagPairs(const std::string& text) {
    const GameText t{text, 0, std::ptrdiff_t(text.size())};
    bool lineStart = true;
    for (std::ptrdiff_t i = 0; i < t.end; ++i) {
        const char c = t.at(i);
        if (lineStart && c == '[' && tagPairAt(t, i)) return true;
        if (c == '\n') lineStart = true;
        else if (c != ' ' && c != '\t') lineStart = false;
    }
    return false;
}

// Games in the portable notation follow one another, each up to its result or the next tags;
// the empty lines between tags and moves do not end a game there.
std::vector<TextGameSpan> listPdnGames(const std::string& text) {
    std::vector<TextGameSpan> games;
    std::size_t start = 0;
    while (games.size() < std::size_t(maxListedGames)) {
        while (start < text.size() && isBlank(text[start])) ++start;
        if (start >= text.size()) break;
        const PdnGame g = readPdnGame(GameText{text, std::ptrdiff_t(start), std::ptrdiff_t(text.size())});
        const std::size_t end = std::clamp(std::size_t(g.end), start + 1, text.size());
        // Text between games that holds neither tags nor moves is no game.
        if (g.tags || g.moves) games.push_back({start, end, cleanName(g.white), cleanName(g.black), true});
        start = end;
    }
    return games;
}
}  // namespace

std::vector<TextGameSpan> listTextGames(const std::string& text) {
    if (holdsTagPairs(text)) return listPdnGames(text);
    std::vector<TextGameSpan> games;
    std::size_t start = 0;
    while (games.size() < std::size_t(maxListedGames)) {
        while (start < text.size() && isBlank(text[start])) ++start;
        if (start >= text.size()) break;
        TextGameSpan g;
        g.start = start;
        g.end = findSeparator(text, start);
        const Header h = readHeader(GameText{text, std::ptrdiff_t(g.start), std::ptrdiff_t(g.end)});
        g.white = h.white;
        g.black = h.black;
        // A game that starts with its move numbers is read as the portable notation reads moves.
        g.pdn = !h.present;
        games.push_back(g);
        if (g.end >= text.size()) break;
        // The next game starts after the separating line.
        const std::size_t next = g.end + (g.end + 2 < text.size() && text[g.end + 2] == '\r' ? 4 : 5);
        if (next >= text.size()) break;
        if (text[next] == ' ' && next + 1 < text.size() && text[next + 1] == ' ') break;
        start = next;
    }
    return games;
}

std::string gameListLine(int number, const std::string& white, const std::string& black) {
    // The column counts characters, not bytes; names are joined, never used as a pattern.
    return (QString("%1:").arg(number, 2) + QString::fromStdString(white).leftJustified(20) +
            QString::fromStdString(black))
        .toStdString();
}

TextGame readTextGame(const std::string& text, const TextGameSpan& game) {
    TextGame g;
    const std::size_t end = std::min(game.end, text.size());
    const GameText t{text, std::ptrdiff_t(std::min(game.start, end)), std::ptrdiff_t(end)};
    if (game.pdn) {
        const PdnGame p = readPdnGame(t);
        g.white = cleanName(p.white);
        g.black = cleanName(p.black);
        // Without the players' tags the names in force stay, as for a game without a header.
        g.hasHeader = p.whiteTag || p.blackTag;
        g.hasTag = p.tags;
        g.fen = p.fen;
        std::copy(p.from, p.from + p.halfMoves, g.from);
        std::copy(p.to, p.to + p.halfMoves, g.to);
        std::copy(p.via, p.via + p.halfMoves, g.via);
        // Every move pair counts two: a lone last White move leaves Black's half empty.
        g.moveCount = std::min(p.halfMoves + p.halfMoves % 2, maxImportedHalfMoves);
        return g;
    }
    const Header h = readHeader(t);
    g.white = h.white;
    g.black = h.black;
    g.hasHeader = h.present;
    g.hasTag = carriesTag(t);
    std::ptrdiff_t p = h.firstPoint;
    if (p >= 0 && t.at(p + 1) == ' ') ++p;
    int k = 0;
    while (p >= 0 && k < maxImportedHalfMoves) {
        const std::ptrdiff_t point = p;
        if (t.at(p + 1) == ' ') ++p;
        // A one-digit from-square is read with the blank before it.
        if (t.at(p + 2) == '-' || t.at(p + 2) == 'x') --p;
        std::ptrdiff_t e = 0;
        readHalfMove(t, p + 1, p + 6, e, g.from[k], g.to[k], g.via[k]);
        readHalfMove(t, p + e + 7, p + e + 12, e, g.from[k + 1], g.to[k + 1], g.via[k + 1]);
        k += 2;
        // Never this move number's point again, even after the step back over a short square.
        p = t.find('.', std::max(p + e + 1, point + 1));
    }
    g.moveCount = k;
    return g;
}

namespace {
// Whether square s lies strictly between a and b on one diagonal.
bool between(int a, int b, int s) {
    using namespace boardgeometry;
    const int dr = rowOf(b) - rowOf(a), dc = columnOf(b) - columnOf(a);
    if (dr == 0 || (dr != dc && dr != -dc)) return false;
    const int k = (rowOf(s) - rowOf(a)) * (dr > 0 ? 1 : -1);
    return k > 0 && k < (dr > 0 ? dr : -dr) && (columnOf(s) - columnOf(a)) * (dc > 0 ? 1 : -1) == k;
}

// Whether the capture runs through the landing squares written: one captured piece, in jump
// order, between each written square and the next.
bool followsLandings(const Move& m, const LandingSquares& via) {
    if (via.count == 0 || m.captureCount != via.count + 1) return false;
    int at = m.from;
    for (int c = 0; c < m.captureCount; ++c) {
        const int next = c < via.count ? via.squares[c] : m.to;
        if (!between(at, next, m.captured[c])) return false;
        at = next;
    }
    return true;
}
}  // namespace

const Move* matchingMove(std::span<const Move> legal, int from, int to, const LandingSquares& via) {
    const Move* first = nullptr;
    for (const Move& m : legal) {
        if (m.from != from || m.to != to) continue;
        if (followsLandings(m, via)) return &m;
        if (!first) first = &m;
    }
    return first;
}

TextGame importedTextGame() {
    TextGame game;
    game.hasTag = importHasTag;
    game.fen = importFen;
    game.moveCount = std::clamp(importMoveCount, 0, maxImportedHalfMoves);
    std::memcpy(game.from, importFrom, sizeof game.from);
    std::memcpy(game.to, importTo, sizeof game.to);
    std::copy(std::begin(importVia), std::end(importVia), game.via);
    return game;
}

std::optional<StartingPosition> startingPositionOf(const TextGame& game) {
    StartingPosition start;
    start.squares[0] = OffBoard;
    if (game.fen) {
        // A set-up that does not read is refused: its moves belong to no other position.
        const auto side = parseFen(*game.fen, start.squares);
        if (!side) return std::nullopt;
        start.side = *side;
        return start;
    }
    for (int s = 1; s <= 50; ++s) start.squares[s] = s <= 20 ? BlackMan : s > 30 ? WhiteMan : Empty;
    return start;
}

std::optional<std::vector<Move>> replayMoves(const TextGame& game) {
    const auto start = startingPositionOf(game);
    if (!start) return std::nullopt;
    // The replay may run inside the message pump of a think: the generator's state comes back.
    MoveGenerationScratch scratch;
    std::uint8_t squares[51];
    std::memcpy(squares, start->squares, sizeof squares);
    Side side = start->side;
    std::vector<Move> played;
    const int count = std::clamp(game.moveCount, 0, maxImportedHalfMoves);
    for (int j = 0; j < count; ++j) {
        const int from = game.from[j], to = game.to[j];
        if (from == 0 && to == 0) continue;  // nothing written here
        const std::vector<Move> moves = scratch.moves(squares, side, from, to);
        const Move* match = matchingMove(moves, from, to, game.via[j]);
        // Passed over: the same side tries the next half-move.
        if (!match) continue;
        played.push_back(*match);
        playOnSquares(squares, *match);
        side = side == White ? Black : White;
    }
    // Nothing replayed from a text without tags: it holds no game.
    if (played.empty() && !game.hasTag) return std::nullopt;
    return played;
}

void ListBox16Click(TForm1* form, TObject*) {
    gameChoice = form->find<TListBox>("ListBox16")->ItemIndex();
}

void ListeCancelClick(TForm1*, TObject*) {
    gameChoice = gameChoiceCancelled;
}

namespace {
std::optional<std::vector<std::uint8_t>> readFirstBytes(const std::filesystem::path& path) {
    std::error_code ec;
    // A folder, a device or a pipe is no game file (and a pipe could keep the read waiting).
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes(importBufferSize);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    if (in.bad()) return std::nullopt;
    bytes.resize(std::size_t(in.gcount()));
    return bytes;
}

// Waits for ListeOK or ListeCancel, handling the window's messages meanwhile. A quit, the end
// of the application or the panel hidden by someone else ends the wait as a cancel.
void waitForGameChoice(TForm1* form, TPanel* panel) {
    panel->Show();
    panel->BringToFront();
    gameChoice = gameChoiceWaiting;
    while (gameChoice >= gameChoiceWaiting) {
        if (quitRequested || (Application && Application->Terminated()) || !panel->Visible()) {
            gameChoice = gameChoiceCancelled;
            break;
        }
        services().processMessages(true);
    }
    panel->Hide();
}

bool waiting = false;
}  // namespace

bool importTextGames(TForm1* form, const std::filesystem::path& path) {
    gameChoice = 0;
    const auto bytes = readFirstBytes(path);
    const auto text = bytes ? textOfFile(*bytes) : std::nullopt;
    if (!text) {
        showError(cannotOpenFileText);
        return false;
    }
    const std::vector<TextGameSpan> games = listTextGames(*text);
    TListBox* list = form->find<TListBox>("ListBox16");
    list->Clear();
    for (std::size_t i = 0; i < games.size(); ++i)
        list->Add(QString::fromStdString(gameListLine(int(i) + 1, games[i].white, games[i].black)));
    if (games.empty()) {
        showError(cannotOpenFileText);
        return false;
    }
    if (games.size() >= 2) {
        // One choice at a time: the menu item chosen again meanwhile does nothing.
        if (waiting) return false;
        waiting = true;
        waitForGameChoice(form, form->panel("Panel2"));
        waiting = false;
        if (gameChoice < 0 || gameChoice >= int(games.size())) return false;
    }
    // Handlers run by the pump below cannot change the game chosen.
    const std::size_t chosen = std::size_t(gameChoice);
    if (games.size() >= 2) {
        services().processMessages(false);
        if (quitRequested) return false;
    }
    const TextGame game = readTextGame(*text, games[chosen]);
    importWhiteName = game.white;
    importBlackName = game.black;
    importHasHeader = game.hasHeader;
    importHasTag = game.hasTag;
    importFen = game.fen;
    std::memcpy(importFrom, game.from, sizeof importFrom);
    std::memcpy(importTo, game.to, sizeof importTo);
    std::copy(std::begin(game.via), std::end(game.via), importVia);
    importMoveCount = game.moveCount;
    return true;
}

void Ouvrirunfichiertexte1Click(TForm1* form, TObject* sender) {
    if (waiting) return;
    TOpenDialog& dialog = *form->OpenDialog1;
    dialog.FileName = "*.txt";
    dialog.Filter = textImportFilter;
    if (!dialog.Execute()) return;
    if (!importTextGames(form, std::filesystem::path(dialog.FileName.toStdString()))) {
        services().processMessages(false);
        return;
    }
    // The replay lists moves in the search's root list: a think this handler runs inside
    // cannot go on with it, and its result is thrown away.
    if (searchRunning()) {
        stopSearch = 1;
        discardSearch = 1;
    }
    const TextGame game = importedTextGame();
    const auto start = startingPositionOf(game);
    const auto moves = replayMoves(game);
    if (!start || !moves) {
        showError(cannotOpenFileText);
        return;
    }

    // A game that starts with its moves keeps the names in force.
    if (importHasHeader) {
        whiteName = importWhiteName;
        blackName = importBlackName;
        showPlayerNames(form);
    }
    remplir(form, sender);
    sideToMove = White;
    moveNumber = 0;
    if (game.fen) {
        // Entry 0 holds the position set up, as after a set-up by hand, and its side moves first.
        std::memcpy(board + 1, start->squares + 1, 50);
        std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
        placer_pions(form, sender);
        storeGameRecordEntry();
        sideToMove = start->side;
    }
    form->ListBox1->Clear();
    for (const Move& m : *moves) {
        playOnSquares(board, m);
        drawSquare(form, m.to, board[m.to]);
        if (m.from != m.to) drawSquare(form, m.from, Empty);
        for (int c = 0; c < m.captureCount && c < maxCaptures; ++c) drawSquare(form, m.captured[c], Empty);
        ++moveNumber;
        maxPly = moveNumber;
        lastMove[0] = m.from;
        lastMove[1] = m.to;
        maxCaptureCount = m.captureCount;
        storeGameRecordEntry();
        listMove(*form->ListBox1, m.to);
        sideToMove = sideToMove == White ? Black : White;
    }
    std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
    sideAfterLastMove = sideToMove;
    showPieceCounts(form);
    noteGameChanged();
    // The game read is a new one: the result of the one before is not its result.
    lastResult = noResult;
    endGameWhenNoMove(form);
}
