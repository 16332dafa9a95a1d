#include "engine/shots.h"

#include "engine/eval_view.h"
#include "engine/movegen.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Rows possible under one window's content, one bit per row in table order (see shotembed).
struct alignas(16) ShotWindowRows {
    std::uint64_t words[22];
};

// Generated from data/shots/*.txt by tools/shotembed: whiteFamilies, whiteRows, whiteTerms,
// whiteWindows and the same for Black.
#include "shot_tables.inc"

namespace {
constexpr ShotTable whiteTable{shotdata::whiteFamilies, int(std::size(shotdata::whiteFamilies)),
                               shotdata::whiteRows,     int(std::size(shotdata::whiteRows)),
                               shotdata::whiteTerms,    int(std::size(shotdata::whiteTerms))};
constexpr ShotTable blackTable{shotdata::blackFamilies, int(std::size(shotdata::blackFamilies)),
                               shotdata::blackRows,     int(std::size(shotdata::blackRows)),
                               shotdata::blackTerms,    int(std::size(shotdata::blackTerms))};

constexpr int windowCount = 10, windowContents = 243, lanes = 11;
static_assert(sizeof(ShotWindowRows) == lanes * 16);
static_assert(std::size(shotdata::whiteRows) <= lanes * 128 && std::size(shotdata::blackRows) <= lanes * 128);

// A window's five bits of one colour to its share of the content number, scaled to entries:
// white men count 1, black men 2 in each base-3 digit.
struct ContentTable {
    std::uint16_t white[32], black[32];
};
constexpr ContentTable makeContents() {
    ContentTable t{};
    for (int x = 0; x < 32; ++x) {
        int v = 0;
        for (int i = 4; i >= 0; --i) v = 3 * v + (x >> i & 1);
        t.white[x] = std::uint16_t(v);
        t.black[x] = std::uint16_t(2 * v);
    }
    return t;
}
constexpr ContentTable contents = makeContents();

// Where a window's content's set starts in the window's table (the content number times the
// size of a set), from its five white bits and, above them, its five black bits: one load a window.
struct ContentByKey {
    std::uint16_t v[1024];
};
static_assert((windowContents - 1) * sizeof(ShotWindowRows) <= 0xffff);
constexpr ContentByKey makeContentByKey() {
    ContentByKey t{};
    for (int x = 0; x < 1024; ++x)
        t.v[x] = std::uint16_t((contents.white[x & 31] + contents.black[x >> 5]) * sizeof(ShotWindowRows));
    return t;
}
constexpr ContentByKey contentByKey = makeContentByKey();

using Lane = std::uint64_t __attribute__((vector_size(16)));

// Sets start on 16 bytes (their tables are aligned and a set is whole lanes), so a lane is one
// aligned load that the AND can take straight from memory.
inline Lane loadLane(const ShotWindowRows* set, int lane) {
    return *reinterpret_cast<const Lane*>(set->words + 2 * lane);
}

inline bool laneHoldsRows(Lane v) {
#if defined(__SSE2__)
    const __m128i zero = _mm_cmpeq_epi32(reinterpret_cast<__m128i>(v), _mm_setzero_si128());
    return _mm_movemask_epi8(zero) != 0xffff;
#else
    return (v[0] | v[1]) != 0;
#endif
}

bool rowHolds(const ShotTable& t, int r, const ShotBoard& b) {
    const ShotRow& row = t.rows[r];
    if (!shotTermHolds(t.families[row.family].common, b)) return false;
    for (int a = 0; a < row.termCount; ++a)
        if (shotTermHolds(t.terms[row.firstTerm + a], b)) return true;
    return false;
}

// Where each window's five squares start in a layout of the sets: square s on bit s (the board
// as the tests read it), or on bit squareBitIndex(s) (the sets kept beside the board). In both a
// window's squares are five consecutive bits, so either is read without converting it.
template <bool Kept>
constexpr int windowBit(int g) {
    return Kept ? squareBitIndex(5 * g + 1) : 5 * g + 1;
}
constexpr bool windowsAreFiveBits() {
    for (int g = 0; g < windowCount; ++g)
        for (int i = 0; i < 5; ++i)
            if (squareBitIndex(5 * g + 1 + i) != windowBit<true>(g) + i) return false;
    return true;
}
static_assert(windowsAreFiveBits());

// The board's two colours folded into one word for every other window: window g's white bits
// stay on its squares and its black bits move up by five, onto the next window's squares (or the
// bit between two rows of the kept layout, which no window reads), so a window's key is one shift
// and mask. `Odd` picks the windows 1, 3, ... 9, else 0, 2, ... 8.
template <bool Kept, bool Odd>
inline std::uint64_t foldedWindows(const ShotBoard& b) {
    constexpr std::uint64_t squares = [] {
        std::uint64_t m = 0;
        for (int g = Odd ? 1 : 0; g < windowCount; g += 2) m |= std::uint64_t(31) << windowBit<Kept>(g);
        return m;
    }();
    return (b.white & squares) | (b.black & squares) << 5;
}

// Where window G's set for the board starts, from the folded word of its parity.
template <bool Kept, int G>
inline const ShotWindowRows* windowSet(const ShotWindowRows (&windows)[windowCount][windowContents], std::uint64_t folded) {
    const std::uint16_t offset = contentByKey.v[folded >> windowBit<Kept>(G) & 1023];
    return reinterpret_cast<const ShotWindowRows*>(reinterpret_cast<const char*>(windows[G]) + offset);
}

// The board on bit s for square s, as the rows' tests read it.
template <bool Kept>
inline ShotBoard squareNumbered(const ShotBoard& b) {
    if constexpr (!Kept) return b;
    using evalview::Lanes;
    const Lanes numbered = evalview::toSquareNumbers(Lanes{b.white, b.black});
    return {numbered[0], numbered[1]};
}

// Index of the first row that holds, -1 when none: the rows every window leaves possible, in
// table order, each tested whole. Lane by lane, the six middle windows (squares 11-40) go first:
// on the boards of a search they leave a lane empty 19 times in 20, and the outer windows' sets
// are read only for a lane they leave possible. One test a lane, mostly not taken, is what the
// branch predictor follows best (a single test for all lanes at once is taken too often).
template <bool Kept>
int firstMatchingRow(Side toMove, const ShotBoard& b) {
    const ShotWindowRows(&windows)[windowCount][windowContents] =
        toMove == White ? shotdata::whiteWindows : shotdata::blackWindows;
    const std::uint64_t even = foldedWindows<Kept, false>(b), odd = foldedWindows<Kept, true>(b);
    const ShotWindowRows* const middle[6] = {windowSet<Kept, 2>(windows, even), windowSet<Kept, 3>(windows, odd),
                                             windowSet<Kept, 4>(windows, even), windowSet<Kept, 5>(windows, odd),
                                             windowSet<Kept, 6>(windows, even), windowSet<Kept, 7>(windows, odd)};
#pragma GCC unroll 16
    for (int l = 0; l < lanes; ++l) {
        Lane v = loadLane(middle[0], l);
#pragma GCC unroll 16
        for (int g = 1; g < 6; ++g) v &= loadLane(middle[g], l);
        if (__builtin_expect(laneHoldsRows(v), 0)) {
            v &= loadLane(windowSet<Kept, 0>(windows, even), l) & loadLane(windowSet<Kept, 1>(windows, odd), l) &
                 loadLane(windowSet<Kept, 8>(windows, even), l) & loadLane(windowSet<Kept, 9>(windows, odd), l);
            const ShotTable& t = toMove == White ? whiteTable : blackTable;
            const ShotBoard numbered = squareNumbered<Kept>(b);
            for (int half = 0; half < 2; ++half)
                for (std::uint64_t m = v[half]; m; m &= m - 1) {
                    const int r = l * 128 + half * 64 + __builtin_ctzll(m);
                    if (rowHolds(t, r, numbered)) return r;
                }
        }
    }
    return -1;
}

// The board's square sets straight from its bytes: white pieces are codes 1 and 2, black 3 and 4.
ShotBoard boardSets(const std::uint8_t (&squares)[51]) {
#if defined(__SSE2__)
    auto masks = [](__m128i v, std::uint64_t& white, std::uint64_t& black) {
        const __m128i w = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(WhiteMan)), _mm_cmpeq_epi8(v, _mm_set1_epi8(WhiteKing)));
        const __m128i k = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(BlackMan)), _mm_cmpeq_epi8(v, _mm_set1_epi8(BlackKing)));
        white = std::uint16_t(_mm_movemask_epi8(w));
        black = std::uint16_t(_mm_movemask_epi8(k));
    };
    std::uint64_t w[4], k[4];
    // Bytes 0-15, 16-31, 32-47 and 35-50 (the last load ends on square 50).
    masks(_mm_loadu_si128(reinterpret_cast<const __m128i*>(squares)), w[0], k[0]);
    masks(_mm_loadu_si128(reinterpret_cast<const __m128i*>(squares + 16)), w[1], k[1]);
    masks(_mm_loadu_si128(reinterpret_cast<const __m128i*>(squares + 32)), w[2], k[2]);
    masks(_mm_loadu_si128(reinterpret_cast<const __m128i*>(squares + 35)), w[3], k[3]);
    constexpr std::uint64_t onBoard = ((std::uint64_t(1) << 51) - 1) & ~std::uint64_t(1);
    return {(w[0] | w[1] << 16 | w[2] << 32 | (w[3] >> 13) << 48) & onBoard,
            (k[0] | k[1] << 16 | k[2] << 32 | (k[3] >> 13) << 48) & onBoard};
#else
    return shotBoardOf(squares);
#endif
}
}  // namespace

ShotBoard shotBoardOf(const std::uint8_t (&squares)[51]) {
    ShotBoard b{0, 0};
    for (int s = 1; s <= 50; ++s) {
        const std::uint64_t bit = std::uint64_t(1) << s;
        if (isWhitePiece(squares[s])) b.white |= bit;
        else if (isBlackPiece(squares[s])) b.black |= bit;
    }
    return b;
}

const ShotTable& shotTable(Side toMove) { return toMove == White ? whiteTable : blackTable; }

ShotTerm shotAlternative(const ShotTable& table, int rowIndex, int alt) {
    const ShotRow& row = table.rows[rowIndex];
    const ShotTerm& c = table.families[row.family].common;
    const ShotTerm& t = table.terms[row.firstTerm + alt];
    return {c.white | t.white,       c.black | t.black,       c.empty | t.empty,
            c.occupied | t.occupied, c.notWhite | t.notWhite, c.notBlack | t.notBlack};
}

int findShotRow(Side toMove, const std::uint8_t (&squares)[51]) {
    return firstMatchingRow<false>(toMove, boardSets(squares)) + 1;
}

namespace {
// Row r's gain for the side to move (0 for no row), seen from the side asked.
std::int16_t shotValue(Side side, Side toMove, int r) {
    if (r < 0) return 0;
    const std::int16_t v = shotTable(toMove).rows[r].value;
    return toMove == side ? v : std::int16_t(-v);
}
}  // namespace

Side shotSideToMove(Side side) {
    // currentPly is odd on the root side's own moves.
    const bool odd = (currentPly & 1) != 0;
    return odd ? side : Side(side == White ? Black : White);
}

std::int16_t detectShots(Side side) {
    const Side toMove = shotSideToMove(side);
    return shotValue(side, toMove, firstMatchingRow<false>(toMove, boardSets(board)));
}

std::int16_t detectShotsOnPieceSets(Side side, std::uint64_t white, std::uint64_t black) {
    const Side toMove = shotSideToMove(side);
    return shotValue(side, toMove, firstMatchingRow<true>(toMove, ShotBoard{white, black}));
}
