/*
 * Works out both players' ratings after a match and carries ratings between numbers, list lines
 * and files. The arithmetic runs in 64 bits and is clamped to 32 bits on the way out. List files
 * are read whole and in binary, so line ends are recognised here and not by the stream.
 */
#include "game/ratings.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>

#include "game/gamefile.h"
#include "platform/components.h"

namespace {
constexpr std::int64_t int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t int32Min = std::numeric_limits<std::int32_t>::min();

std::int32_t clamp32(std::int64_t v) {
    return static_cast<std::int32_t>(v < int32Min ? int32Min : v > int32Max ? int32Max : v);
}

// The change of a win. Each factor L / V is taken with q kept within 32 bits, so q × L always
// fits 64 bits whatever the files hold.
std::int64_t winChange(std::int64_t winner, std::int64_t loser, int factors) {
    // Leaves before the divisions by winner, which must not be zero.
    if (winner <= 0 || loser <= 0) return 5;
    const std::int64_t t = loser > winner ? loser - winner : winner - loser;
    // With winner 1000 and loser 1200, t is 200 and q starts at 240 / 20 = 12. Two factors take it
    // to 14, then 16, for a change of 21; a third takes it to 19, for a change of 24. Each step
    // drops its fraction, so regrouping the divisions would change results.
    std::int64_t q = std::min(t * loser / winner / 20, int32Max);
    for (int i = 0; i < factors; ++i) q = std::min(q * loser / winner, int32Max);
    return q + 5;
}
}  // namespace

RatingPair ratingsAfterMatch(std::int32_t whiteRating, std::int32_t blackRating, int result) {
    const std::int64_t w = whiteRating, b = blackRating;
    if (result == blackWon) {
        const std::int64_t d = winChange(b, w, 3);
        return {clamp32(w - d), clamp32(b + d)};
    }
    if (result == whiteWon) {
        const std::int64_t d = winChange(w, b, 2);
        return {clamp32(w + d), clamp32(b - d)};
    }
    // At 1200 against 1000 a draw gives 1180 and 1020; a gap under 10 divides to zero and moves
    // nobody.
    return {clamp32(w - (w - b) / 10), clamp32(b - (b - w) / 10)};
}

std::int32_t parseRating(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::int64_t v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        v = v * 10 + (text[i] - '0');
        // The cap is one above int32Max so that -2147483648 is still reachable once the sign is
        // applied.
        if (v > int32Max + 1) v = int32Max + 1;  // saturate; the clamp below brings it in range
    }
    return clamp32(negative ? -v : v);
}

std::string startingRatingText(int rating) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%4d", rating);
    return buf;
}

std::optional<std::vector<std::string>> readListFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    bool open = false;  // a line has begun and not yet ended
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            open = false;
            // Takes CR LF as one line end; without the skip each pair would add an empty line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
            open = true;
        }
    }
    // Keeps a last line that has no line end, while a file that ends with one gains no empty line.
    // An empty file gives an empty list, not nullopt.
    if (open) lines.push_back(line);
    return lines;
}

bool writeListFile(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    return writeFileReplacing(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())) ==
           FileWrite::Ok;
}

void storeMatchRatings(std::vector<std::string>& ratings, int whiteIndex, std::int32_t white,
                       int blackIndex, std::int32_t black) {
    const int count = static_cast<int>(ratings.size());
    if (whiteIndex >= 0 && whiteIndex < count) ratings[whiteIndex] = std::to_string(white);
    if (blackIndex >= 0 && blackIndex < count) ratings[blackIndex] = std::to_string(black);
}

void storeMatchRatings(TListBox& ratings, int whiteIndex, std::int32_t white, int blackIndex, std::int32_t black) {
    // SetItem appends at Count(): test the range first so a short list is never extended.
    if (whiteIndex >= 0 && whiteIndex < ratings.Count()) ratings.SetItem(whiteIndex, QString::number(white));
    if (blackIndex >= 0 && blackIndex < ratings.Count()) ratings.SetItem(blackIndex, QString::number(black));
}
