#pragma once
// Making a move with incremental sums and keys; the search takes it back by restoring a SavedState.
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/board.h"
#include "engine/hashtable.h"
#include "engine/learning.h"
#include "engine/movegen.h"
#include "engine/positional_sums.h"

// All sums count from rootSide's view: its pieces positive, the opponent's negative. They live in
// `workingState` (board.h) beside the board.
inline constexpr std::int32_t& positionalSum = workingState.positionalSum;
inline constexpr std::int32_t& tempoSum = workingState.tempoSum;
// [0..4] root side's men by zone, [5..9] opponent's, [10]/[11] men on key squares.
inline constexpr std::uint8_t (&zoneCounts)[12] = workingState.zoneCounts;
inline constexpr std::int32_t& materialBalance = workingState.materialBalance;  // man 1, king 3, promotion 2; 0 at the root
inline constexpr std::int16_t& promotionExtension = workingState.promotionExtension;
extern std::uint8_t madeMoveTo;

// Plays entry `index` of moveLists[currentPly].
void makeMove(int index);
// Plays a move of moveLists[currentPly] given by reference.
void makeMove(const Move& move);
// Plays a capture or a promotion; makeMove's path for every move that is not a plain move of a
// king or a plain move of a man that stays a man.
__attribute__((noinline)) void makeOtherMove(const Move& move);

// makeMove's plain moves, inline so that a generator can play them as it finds them.
namespace makemove {

// The zone counts one man adds, laid out as zoneCounts and padded to 16 bytes with zeros:
// of[0][m] for a man of rootSide, of[1][m] for an opponent's, m its square in the man tables'
// layout (51 - s for a white man); of[.][0] adds nothing. A move changes the counts by one
// 16-byte addition of such rows instead of one byte at a time.
struct ZoneCountTable {
    struct alignas(16) Row {
        std::uint8_t v[16];
    };
    Row of[2][51];
};
constexpr ZoneCountTable makeZoneCountTable() {
    ZoneCountTable t{};
    for (int other = 0; other < 2; ++other)
        for (int m = 1; m <= 50; ++m) {
            t.of[other][m].v[5 * other + squareZone[m]] = 1;
            t.of[other][m].v[10 + other] = keySquare[m];
        }
    return t;
}
inline constexpr ZoneCountTable zoneCountTable = makeZoneCountTable();

// A sum of rows, added to zoneCounts once. The 16 bytes from zoneCounts hold promotionExtension
// and padding after the twelve counts: the rows add zero to them.
class ZoneCountChange {
public:
    void add(const ZoneCountTable::Row& row) { change = plus(change, row); }
    void remove(const ZoneCountTable::Row& row) { change = minus(change, row); }
    void apply() const {
#if defined(__SSE2__)
        static_assert(offsetof(WorkingState, zoneCounts) % 16 == 0 &&
                      offsetof(WorkingState, promotionExtension) == offsetof(WorkingState, zoneCounts) + 12 &&
                      offsetof(WorkingState, pieceSets) == offsetof(WorkingState, zoneCounts) + 16);
        auto* counts = reinterpret_cast<__m128i*>(workingState.zoneCounts);
        _mm_store_si128(counts, _mm_add_epi8(_mm_load_si128(counts), change));
#else
        for (int i = 0; i < 12; ++i) zoneCounts[i] = std::uint8_t(zoneCounts[i] + change.v[i]);
#endif
    }

private:
#if defined(__SSE2__)
    static __m128i row(const ZoneCountTable::Row& r) { return _mm_load_si128(reinterpret_cast<const __m128i*>(r.v)); }
    static __m128i plus(__m128i a, const ZoneCountTable::Row& r) { return _mm_add_epi8(a, row(r)); }
    static __m128i minus(__m128i a, const ZoneCountTable::Row& r) { return _mm_sub_epi8(a, row(r)); }
    __m128i change = _mm_setzero_si128();
#else
    static ZoneCountTable::Row plus(ZoneCountTable::Row a, const ZoneCountTable::Row& r) {
        for (int i = 0; i < 12; ++i) a.v[i] = std::uint8_t(a.v[i] + r.v[i]);
        return a;
    }
    static ZoneCountTable::Row minus(ZoneCountTable::Row a, const ZoneCountTable::Row& r) {
        for (int i = 0; i < 12; ++i) a.v[i] = std::uint8_t(a.v[i] - r.v[i]);
        return a;
    }
    ZoneCountTable::Row change{};
#endif
};

// A man's plain move that does not promote, the common case, with nothing else to test. The word
// stores come before the byte stores, which could alias them.
inline void makeQuietManMove(int f, int t, std::uint8_t piece) {
    const bool white = piece == WhiteMan;
    const int mf = white ? 51 - f : f, mt = white ? 51 - t : t;
    const int k = piece * 50;
    hashKeys[0] ^= hashKeyTables[0][k + f] ^ hashKeyTables[0][k + t];
    hashKeys[1] ^= hashKeyTables[1][k + f] ^ hashKeyTables[1][k + t];
    learnIndexKey ^= learnKeyTable[k + f] ^ learnKeyTable[k + t];
    pieceSets[piece - 1] ^= squareBits.v[f] ^ squareBits.v[t];
    const bool own = (white ? White : Black) == rootSide;
    const int sum = manSquareTable[mt] - manSquareTable[mf];
    positionalSum += own ? sum : -sum;
    // A man's plain move takes it one row forward.
    tempoSum += own ? 1 : -1;
    ZoneCountChange zones;
    zones.add(zoneCountTable.of[!own][mt]);
    zones.remove(zoneCountTable.of[!own][mf]);
    zones.apply();
    madeMoveTo = std::uint8_t(t);
    board[f] = Empty;
    board[t] = piece;
    board[0] = OffBoard;
}

// A king's plain move.
inline void makeQuietKingMove(int f, int t, std::uint8_t piece) {
    const int k = piece * 50;
    hashKeys[0] ^= hashKeyTables[0][k + f] ^ hashKeyTables[0][k + t];
    hashKeys[1] ^= hashKeyTables[1][k + f] ^ hashKeyTables[1][k + t];
    learnIndexKey ^= learnKeyTable[k + f] ^ learnKeyTable[k + t];
    pieceSets[(piece - 1) & 3] ^= squareBits.v[f] ^ squareBits.v[t];
    const int sum = kingSquareTable[t] - kingSquareTable[f];
    positionalSum += Side((piece - 1) >> 1) == rootSide ? sum : -sum;
    madeMoveTo = std::uint8_t(t);
    board[f] = Empty;
    board[t] = piece;
    board[0] = OffBoard;
}

}  // namespace makemove

// makeMove for the plain move of `piece` (board[f]) from f to t; a promotion goes to promote(),
// which makes it with makeOtherMove.
template <typename Promote>
__attribute__((always_inline)) inline void makePlainMoveOr(int f, int t, std::uint8_t piece, Promote&& promote) {
    if (!(piece & 1))
        makemove::makeQuietKingMove(f, t, piece);
    else if (piece == WhiteMan ? t > 5 : t < 46)
        makemove::makeQuietManMove(f, t, piece);
    else
        promote();
}
__attribute__((always_inline)) inline void makePlainMove(int f, int t, std::uint8_t piece) {
    makePlainMoveOr(f, t, piece, [&] { makeOtherMove(Move{std::uint8_t(f), std::uint8_t(t), 0, 0, {}}); });
}

// Everything makeMove changes, except madeMoveTo: the working state, keys included.
struct SavedState : WorkingState {};
inline void saveState(SavedState& saved) { static_cast<WorkingState&>(saved) = workingState; }
inline void restoreState(const SavedState& saved) {
    // One base register for the whole copy: without the empty asm the compiler keeps the address of
    // every 16-byte part apart across a loop of restores and spills them.
    WorkingState* state = &workingState;
#if defined(__GNUC__)
    asm("" : "+r"(state));
#endif
    *state = saved;
}
