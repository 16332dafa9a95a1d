#pragma once
// The moves the opening lines propose for the game so far.
#include <cstdint>
#include <string_view>

constexpr int maxBookProposals = 20;

extern std::int32_t bookMoveCount;
extern std::int32_t bookFrom[maxBookProposals];
extern std::int32_t bookTo[maxBookProposals];

// Fills the proposals for sideToMove from the host's opening lines of that colour: every line
// whose first moveNumber moves are the game's proposes the move it continues with.
void lookupOpeningBook();

struct OpeningLineMove {
    int from = 0;
    int to = 0;
};
// Reads the moves of one line in order, as the lookup does, calling visit(k, move) for move k
// (1-based) until visit returns false or the text ends. Never reads past the end of the text.
template <typename Visit>
void readOpeningLine(std::string_view text, Visit visit);

namespace openingline {
// Leading blanks, then digits up to the first other character; 0 when there is no digit.
inline int fieldValue(std::string_view field) {
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    int v = 0;
    bool digit = false;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
        v = v * 10 + (field[i] - '0');
        digit = true;
    }
    return digit ? v : 0;
}
}  // namespace openingline

template <typename Visit>
void readOpeningLine(std::string_view text, Visit visit) {
    const std::size_t len = text.size();
    std::size_t p = 0;
    for (int k = 1; p < len; ++k) {
        OpeningLineMove m;
        // Origin: one digit before the separator, else two characters and the separator.
        if (p + 1 < len && (text[p + 1] == '-' || text[p + 1] == 'x')) {
            m.from = openingline::fieldValue(text.substr(p, 1));
            p += 2;
        } else {
            m.from = openingline::fieldValue(text.substr(p, 2));
            p += 3;
        }
        // Destination: one digit before a blank or the end, else two characters and the blank.
        if (p >= len) {
            m.to = 0;
        } else if (p + 1 == len) {
            m.to = openingline::fieldValue(text.substr(p, 1));
            p = len;
        } else if (text[p + 1] == ' ') {
            m.to = openingline::fieldValue(text.substr(p, 1));
            p += 2;
        } else {
            m.to = openingline::fieldValue(text.substr(p, 2));
            p += 3;
        }
        if (!visit(k, m)) return;
    }
}
