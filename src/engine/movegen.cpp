#include "engine/movegen.h"

#include <cstdio>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/makemove.h"
#include "engine/ordering.h"

Move* moveLists[maxSearchPly + 1];
int moveCounts[maxSearchPly + 1];
int currentPly = 1;
int maxCaptureCount = 0;
std::uint8_t capturePath[maxCaptures + 2];
std::uint8_t landingPath[maxCaptures + 2];
std::uint8_t captureFrom;
std::uint8_t opponentMan;
std::uint8_t opponentKing;
bool moveListOverflow = false;

namespace {

Move* moveBlock = nullptr;

// The first eight bytes of a move, as one store writes them: from, to, a zero order key, the
// capture count and the first captured square (the two bytes after it zero).
constexpr std::uint64_t moveHead(int from, int to, int captureCount, int captured) {
    return std::uint64_t(from) | std::uint64_t(to) << 8 | std::uint64_t(captureCount) << 32 |
           std::uint64_t(captured) << 40;
}
static_assert(offsetof(Move, from) == 0 && offsetof(Move, to) == 1 && offsetof(Move, orderScore) == 2 &&
              offsetof(Move, captureCount) == 4 && offsetof(Move, captured) == 5 && sizeof(Move) >= 8);
inline void writeMoveHead(Move* m, std::uint64_t head) { std::memcpy(m, &head, 8); }

}  // namespace

void fatalError(const char* message) {
    std::fputs(message, stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
    std::exit(1);
}

void allocMoveLists() {
    for (int& c : moveCounts) c = 0;
    for (auto& p : capturePath) p = 0;
    if (moveBlock) return;
    // List 0 is left empty so that list p starts p lists into the block.
    moveBlock = new (std::nothrow) Move[std::size_t(maxSearchPly + 1) * maxMovesPerList]();
    if (!moveBlock) fatalError("Allocation mémoire");
    moveLists[0] = nullptr;
    for (int p = 1; p <= maxSearchPly; ++p) moveLists[p] = moveBlock + std::size_t(p) * maxMovesPerList;
}

namespace {

// Same from, to and set of captured pieces: the same position results.
bool sameOutcome(const Move& m, int from, int to) {
    if (m.from != from || m.to != to || m.captureCount != maxCaptureCount) return false;
    for (int i = 1; i <= maxCaptureCount; ++i) {
        bool found = false;
        for (int k = 0; k < m.captureCount && !found; ++k) found = m.captured[k] == capturePath[i];
        if (!found) return false;
    }
    return true;
}

bool sameOutcome(const Move& a, const Move& b) {
    if (a.from != b.from || a.to != b.to || a.captureCount != b.captureCount) return false;
    for (int i = 0; i < a.captureCount; ++i) {
        bool found = false;
        for (int k = 0; k < b.captureCount && !found; ++k) found = b.captured[k] == a.captured[i];
        if (!found) return false;
    }
    return true;
}

// Makes room in a full list by keeping one route per distinct move; false when nothing is freed
// or the new move repeats a listed one.
bool makeRoom(int from, int to, int ply) {
    Move* list = moveLists[ply];
    int& count = moveCounts[ply];
    for (int i = 0; i < count; ++i)
        if (sameOutcome(list[i], from, to)) return false;
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        bool repeat = false;
        for (int k = 0; k < kept && !repeat; ++k) repeat = sameOutcome(list[i], list[k]);
        if (!repeat) list[kept++] = list[i];
    }
    count = kept;
    if (count < maxMovesPerList) return true;
    moveListOverflow = true;
    return false;
}

}  // namespace

void addMove(int from, int to, int ply) {
    int& count = moveCounts[ply];
    if (count >= maxMovesPerList && !makeRoom(from, to, ply)) return;
    Move& m = moveLists[ply][count++];
    writeMoveHead(&m, moveHead(from, to, maxCaptureCount, 0));
    // The whole path in one copy of fixed length: the squares past the count are not used.
    static_assert(sizeof m.captured == maxCaptures && sizeof capturePath >= maxCaptures + 1);
    std::memcpy(m.captured, capturePath + 1, maxCaptures);
}

namespace {

// Square sets on the layout of `pieceSets` (board.h). collectMoves builds them from `board` on each
// call; generateMoves, countMoves and hasCapture take the kept `pieceSets`.
constexpr std::uint64_t rowPairBits = 0x3FF;

struct SquareSets {
    std::uint64_t men;    // the side's men
    std::uint64_t kings;  // the side's kings
    std::uint64_t enemy;  // the opponent's pieces
    std::uint64_t empty;
};

struct BitSquareTable {
    std::uint8_t v[64]{};
};
constexpr BitSquareTable makeBitSquares() {
    BitSquareTable t{};
    for (int s = 1; s <= 50; ++s) t.v[squareBitIndex(s)] = std::uint8_t(s);
    return t;
}
constexpr BitSquareTable bitSquares = makeBitSquares();

// The bit distance of one step in each direction.
constexpr int steps[4] = {-6, -5, 5, 6};

// rays.bits[d][b]: the squares beyond bit b in direction d up to the edge; rays.length[d][b] their
// number. Rays toward 1..5 run down the bits, so their nearest square is the highest bit.
struct RayTable {
    std::uint64_t bits[4][64]{};
    std::uint8_t length[4][64]{};
};
constexpr RayTable makeRays() {
    RayTable t{};
    for (int s = 1; s <= 50; ++s)
        for (int d = 0; d < 4; ++d)
            for (int n = neighbours[d][s]; n != 0; n = neighbours[d][n]) {
                t.bits[d][squareBitIndex(s)] |= squareBits.v[n];
                ++t.length[d][squareBitIndex(s)];
            }
    return t;
}
constexpr RayTable rays = makeRays();

// The nearest square of a non-empty set on a ray in direction d.
// (63 ^ clz is 63 - clz for a non-empty set, and compiles to the one bit-scan instruction.)
inline int nearestOnRay(int d, std::uint64_t set) { return d < 2 ? 63 ^ __builtin_clzll(set) : __builtin_ctzll(set); }

#if defined(__SSE2__)
// Five loads of one pair of rows each (the last read from 35 so that it stays inside the 51
// bytes), split into the three low bit planes of the codes, which tell 0..4 apart. A byte's bit k
// shifted to its top bit is what movemask gathers.
__attribute__((always_inline)) inline SquareSets readSets(std::uint8_t man, std::uint8_t) {
    std::uint64_t p0 = 0, p1 = 0, p2 = 0;
    const auto scan = [&](const std::uint8_t* at, int shift, int bit) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const auto plane = [&](__m128i w) {
            return std::uint64_t((unsigned(_mm_movemask_epi8(w)) >> shift) & rowPairBits) << bit;
        };
        p0 |= plane(_mm_slli_epi16(v, 7));
        p1 |= plane(_mm_slli_epi16(v, 6));
        p2 |= plane(_mm_slli_epi16(v, 5));
    };
    scan(board + 1, 0, 0);
    scan(board + 11, 0, 11);
    scan(board + 21, 0, 22);
    scan(board + 31, 0, 33);
    scan(board + 35, 6, 44);
    static_assert(WhiteMan == 1 && WhiteKing == 2 && BlackMan == 3 && BlackKing == 4 && Empty == 0);
    const std::uint64_t empty = allSquareBits & ~(p0 | p1 | p2);
    const std::uint64_t whiteMen = p0 & ~p1, whiteKings = p1 & ~p0, blackMen = p0 & p1;
    if (man == WhiteMan) return {whiteMen, whiteKings, blackMen | p2, empty};
    return {blackMen, p2, whiteMen | whiteKings, empty};
}
#else
inline SquareSets readSets(std::uint8_t man, std::uint8_t enemyMan) {
    SquareSets sets{0, 0, 0, 0};
    for (int s = 1; s <= 50; ++s) {
        const std::uint8_t code = board[s];
        const std::uint64_t bit = squareBits.v[s];
        if (code == Empty) sets.empty |= bit;
        else if (code == man) sets.men |= bit;
        else if (code == man + 1) sets.kings |= bit;
        else if (std::uint8_t(code - enemyMan) < 2) sets.enemy |= bit;
    }
    return sets;
}
#endif

// The same sets from the kept `pieceSets`.
inline SquareSets keptSets(Side side) {
    const std::uint64_t wm = pieceSets[0], wk = pieceSets[1], bm = pieceSets[2], bk = pieceSets[3];
    const std::uint64_t empty = allSquareBits & ~(wm | wk | bm | bk);
    if (side == White) return {wm, wk, bm | bk, empty};
    return {bm, bk, wm | wk, empty};
}

// The squares from which a man would have a jump in some direction.
inline std::uint64_t squaresWithAJump(std::uint64_t empty, std::uint64_t enemy) {
    return (((empty << 6) & enemy) << 6) | (((empty << 5) & enemy) << 5) | (((empty >> 5) & enemy) >> 5) |
           (((empty >> 6) & enemy) >> 6);
}

// Men of the set that have a jump in some direction.
inline std::uint64_t menThatCanJump(const SquareSets& s) { return s.men & squaresWithAJump(s.empty, s.enemy); }

// The men that have a jump, by direction of the jump.
struct ManJumps {
    std::uint64_t ways[4];  // the squares from which a man would jump in each direction
    std::uint64_t by[4];    // the men that do
    std::uint64_t any() const { return by[0] | by[1] | by[2] | by[3]; }
    // Whether a man can go on from the square a jump lands on. It cannot jump back (the piece it
    // took is still in the way), and in the three other directions neither its own start square
    // nor the piece it took is next to it or behind that: the sets before the jump tell.
    bool goesOn() const {
        return ((by[0] >> 12) & (ways[0] | ways[1] | ways[2])) || ((by[1] >> 10) & (ways[0] | ways[1] | ways[3])) ||
               ((by[2] << 10) & (ways[0] | ways[2] | ways[3])) || ((by[3] << 12) & (ways[1] | ways[2] | ways[3]));
    }
};
inline ManJumps manJumps(const SquareSets& s) {
    const std::uint64_t e = s.empty;
    const std::uint64_t w0 = ((e << 6) & s.enemy) << 6, w1 = ((e << 5) & s.enemy) << 5;
    const std::uint64_t w2 = ((e >> 5) & s.enemy) >> 5, w3 = ((e >> 6) & s.enemy) >> 6;
    return {{w0, w1, w2, w3}, {s.men & w0, s.men & w1, s.men & w2, s.men & w3}};
}

// The popcount instruction is not in the base x86-64 set: countMoves is built both ways and
// picks one on its first call.
template <bool popcount>
__attribute__((always_inline)) inline int countBits(std::uint64_t x) {
    if constexpr (popcount) return __builtin_popcountll(x);
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return int((x * 0x0101010101010101ull) >> 56);
}

// The bits of squares 1..5 (bit s-1 for square s) in scan order: White's 3, 4, 1, 2, 5 (after the
// others), Black's 5, 2, 1, 4, 3 (before them). The men's lists below step through it too, without
// inScanOrder's test per square (their writes keep a move by its bit).
constexpr int topRowScan[2][5] = {{2, 3, 0, 1, 4}, {4, 1, 0, 3, 2}};
constexpr std::uint64_t topRow = 0x1F;  // squares 1..5

// Calls visit(square, bit) for the squares of the set in scan order: White 50 down to 6, then 3, 4,
// 1, 2, 5; Black the reverse. Squares 1..5 are bits 0..4.
template <typename Visit>
__attribute__((always_inline)) inline void inScanOrder(Side side, std::uint64_t set, Visit&& visit) {
    if (side == White) {
        for (std::uint64_t rest = set & ~topRow; rest;) {
            const int b = 63 - __builtin_clzll(rest);
            rest ^= std::uint64_t(1) << b;
            visit(int(bitSquares.v[b]), b);
        }
        if (set & topRow)
            for (const int b : topRowScan[White])
                if (set >> b & 1) visit(b + 1, b);
    } else {
        if (set & topRow)
            for (const int b : topRowScan[Black])
                if (set >> b & 1) visit(b + 1, b);
        for (std::uint64_t rest = set & ~topRow; rest; rest &= rest - 1)
            visit(int(bitSquares.v[__builtin_ctzll(rest)]), __builtin_ctzll(rest));
    }
}

// Routes of the longest captures found so far when only counting (see Record).
int routeCount;

// What a completed capture does: Collect lists it, Count only counts it (countMoves), Route hands
// it with its landing squares to the caller of searchPieceCaptures.
enum class Record { Collect, Count, Route };

// searchPieceCaptures' caller, for the length of the call.
CaptureFound routeFound = nullptr;

template <Record record>
inline void recordCapture(int depth, int to) {
    if constexpr (record == Record::Collect) {
        // A longer capture empties the list: by a mask, as longer or not is as good as random.
        int& count = moveCounts[currentPly];
        count &= -int(maxCaptureCount >= depth);
        maxCaptureCount = depth;
        addMove(captureFrom, to, currentPly);
    } else if constexpr (record == Record::Count) {
        if (maxCaptureCount < depth) routeCount = 0;
        maxCaptureCount = depth;
        ++routeCount;
    } else {
        const bool longer = maxCaptureCount < depth;
        maxCaptureCount = depth;
        routeFound(depth, longer);
    }
}

// The capture search of a man: directions 0 to 3, the continuation searched before a capture is
// recorded. A jumped piece is taken out of `enemy` (it stays out of `empty`, so it still blocks),
// and `empty` holds the man's own starting square from the start. Called only for a man that has
// a jump; the continuation is looked for before the call, so that a single jump costs no call.
template <Record record>
void findManCapturesOnSets(int bit, int depth, std::uint64_t enemy, std::uint64_t empty) {
    // The men that have a jump in each direction, as in menThatCanJump.
    const std::uint64_t ways[4] = {((empty << 6) & enemy) << 6, ((empty << 5) & enemy) << 5,
                                   ((empty >> 5) & enemy) >> 5, ((empty >> 6) & enemy) >> 6};
    // The directions of the jumps as four bits, visited in order: one branch a jump rather than
    // one a direction.
    const unsigned directions = unsigned(ways[0] >> bit & 1) | unsigned(ways[1] >> bit & 1) << 1 |
                                unsigned(ways[2] >> bit & 1) << 2 | unsigned(ways[3] >> bit & 1) << 3;
    for (unsigned left = directions; left; left &= left - 1) {
        const int d = __builtin_ctz(left);
        const int jumpBit = bit + steps[d], landBit = jumpBit + steps[d];
        capturePath[depth] = bitSquares.v[jumpBit];
        if constexpr (record == Record::Route) landingPath[depth] = bitSquares.v[landBit];
        const std::uint64_t rest = enemy & ~(std::uint64_t(1) << jumpBit);
        if (depth < maxCaptures && (squaresWithAJump(empty, rest) >> landBit & 1))
            findManCapturesOnSets<record>(landBit, depth + 1, rest, empty);
        if (maxCaptureCount <= depth) recordCapture<record>(depth, bitSquares.v[landBit]);
    }
}

// Whether the capture search of a king on `bit`, arrived along `arrival`, finds a jump there: the
// first test of findKingCapturesOnSets, made without the call.
inline bool kingGoesOn(int bit, int arrival, std::uint64_t enemy, std::uint64_t empty) {
    for (int d = 0; d < 4; ++d) {
        if (d == 3 - arrival) continue;
        const std::uint64_t blockers = rays.bits[d][bit] & ~empty;
        if (!blockers) continue;
        const int jumpBit = nearestOnRay(d, blockers);
        if (d == arrival && jumpBit != bit + steps[d]) continue;
        const std::uint64_t emptyNext = d < 2 ? empty << -steps[d] : empty >> steps[d];
        if ((enemy & emptyNext) >> jumpBit & 1) return true;
    }
    return false;
}

// The capture search of a king: directions 0 to 3 without the way back, landing squares nearest
// first, each searched on before the next. Along the arrival diagonal only an adjacent piece is
// attacked: the farther squares were landing squares of the previous jump and are searched from
// there. A jumped piece leaves `enemy` but stays out of `empty`.
template <Record record>
void findKingCapturesOnSets(int bit, int arrival, int level, std::uint64_t enemy, std::uint64_t empty) {
    for (int d = 0; d < 4; ++d) {
        if (arrival != noDirection && d == 3 - arrival) continue;
        const std::uint64_t blockers = rays.bits[d][bit] & ~empty;
        if (!blockers) continue;
        const int step = steps[d];
        const int jumpBit = nearestOnRay(d, blockers);
        if (d == arrival && jumpBit != bit + step) continue;
        // The squares whose next square in direction d is empty (only squares are in `empty`, so
        // an edge square has none).
        const std::uint64_t emptyNext = d < 2 ? empty << -step : empty >> step;
        if (!((enemy & emptyNext) >> jumpBit & 1)) continue;
        capturePath[level] = bitSquares.v[jumpBit];
        const std::uint64_t rest = enemy & ~(std::uint64_t(1) << jumpBit);
        for (int landBit = jumpBit + step;; landBit += step) {
            capturePath[level + 1] = bitSquares.v[landBit];
            if constexpr (record == Record::Route) landingPath[level] = bitSquares.v[landBit];
            if (level < maxCaptures) {
                if (kingGoesOn(landBit, d, rest, empty)) {
                    findKingCapturesOnSets<record>(landBit, d, level + 1, rest, empty);
                } else if (maxCaptureCount <= level) {
                    // What the call would do there: the capture ends on this landing square.
                    recordCapture<record>(level, capturePath[level + 1]);
                    capturePath[level + 1] = 0;
                }
            }
            if (!(emptyNext >> landBit & 1)) break;
        }
    }
    // A landing square from which the capture cannot go on, as long as no longer capture exists.
    if (maxCaptureCount < level && capturePath[level] != 0) {
        recordCapture<record>(level - 1, capturePath[level]);
        capturePath[level] = 0;
    }
}

// The capture search of the pieces of `from` in scan order; the board is as before afterwards.
template <Record record>
__attribute__((noinline)) void searchCapturesFrom(Side side, std::uint64_t from, const SquareSets& sets) {
    inScanOrder(side, from, [&](int s, int b) {
        captureFrom = std::uint8_t(s);
        const std::uint64_t empty = sets.empty | std::uint64_t(1) << b;
        if (sets.kings >> b & 1)
            findKingCapturesOnSets<record>(b, noDirection, 1, sets.enemy, empty);
        else
            findManCapturesOnSets<record>(b, 1, sets.enemy, empty);
    });
}

// The opponent's pieces with an empty square behind them in each direction: the pieces a king
// jumps in that direction when it meets them first. The shifted empty set holds only squares, so
// an edge piece has none behind it.
struct Jumpable {
    std::uint64_t in[4];
};
inline Jumpable jumpable(const SquareSets& sets) {
    const std::uint64_t e = sets.empty;
    return {{sets.enemy & (e << 6), sets.enemy & (e << 5), sets.enemy & (e >> 5), sets.enemy & (e >> 6)}};
}

// Whether the king on `bit` has a first jump: along one of its diagonals the first piece met is
// the opponent's with the square behind it empty.
inline bool kingCanCapture(int bit, std::uint64_t occupied, const Jumpable& jumps) {
    for (int d = 0; d < 4; ++d) {
        const std::uint64_t blockers = rays.bits[d][bit] & occupied;
        if (blockers && (jumps.in[d] >> nearestOnRay(d, blockers) & 1)) return true;
    }
    return false;
}

// The kings of the side that have a capture; out of line, so that the men-only generation stays small.
__attribute__((noinline)) std::uint64_t kingsThatCanCapture(const SquareSets& sets) {
    const Jumpable jumps = jumpable(sets);
    std::uint64_t kings = 0;
    for (std::uint64_t k = sets.kings; k; k &= k - 1)
        if (kingCanCapture(__builtin_ctzll(k), ~sets.empty, jumps)) kings |= k & -k;
    return kings;
}

// Runs the capture search of every piece that has a capture (a piece without one adds nothing).
// Most positions have none: that test stays in the caller.
template <Record record = Record::Collect>
__attribute__((always_inline)) inline void findCaptures(Side side, const SquareSets& sets) {
    std::uint64_t pieces = menThatCanJump(sets);
    if (sets.kings) pieces |= kingsThatCanCapture(sets);
    if (pieces) searchCapturesFrom<record>(side, pieces, sets);
}

// The state a capture search starts from, for the pieces of `side`.
inline void startCaptureSearch(Side side, std::uint8_t& man) {
    maxCaptureCount = 0;
    capturePath[1] = 0;
    man = side == White ? WhiteMan : BlackMan;
    opponentMan = side == White ? BlackMan : WhiteMan;
    opponentKing = opponentMan + 1;
}

inline void startGeneration(Side side, std::uint8_t& man) {
    moveCounts[currentPly] = 0;
    startCaptureSearch(side, man);
}

// A man's plain move's head by side, way and the man's bit. A man that has no square that way
// gets a head that is never kept.
struct PlainMoveHeads {
    std::uint64_t v[2][2][64]{};
};
constexpr PlainMoveHeads makePlainMoveHeads() {
    PlainMoveHeads t{};
    constexpr int wayStep[2][2] = {{-6, -5}, {5, 6}};
    for (int side = 0; side < 2; ++side)
        for (int way = 0; way < 2; ++way)
            for (int s = 1; s <= 50; ++s) {
                const int b = squareBitIndex(s), to = b + wayStep[side][way];
                if (to >= 0 && to < 64) t.v[side][way][b] = moveHead(s, bitSquares.v[to], 0, 0);
            }
    return t;
}
constexpr PlainMoveHeads plainMoveHeads = makePlainMoveHeads();

// The man on bit b's plain moves, each written at `end` and kept when its bit in the way's set is
// on (a man in neither set adds nothing); returns the new list end.
template <Side side>
__attribute__((always_inline)) inline Move* addPlainMoves(Move* end, int b, std::uint64_t firstWay,
                                                          std::uint64_t secondWay) {
    writeMoveHead(end, plainMoveHeads.v[side][0][b]);
    end += firstWay >> b & 1;
    writeMoveHead(end, plainMoveHeads.v[side][1][b]);
    return end + (secondWay >> b & 1);
}

// A man's single jump's head by direction and the man's bit; a jump off the board gets a head
// that is never kept.
struct SingleJumpHeads {
    std::uint64_t v[4][64]{};
};
constexpr SingleJumpHeads makeSingleJumpHeads() {
    SingleJumpHeads t{};
    for (int d = 0; d < 4; ++d)
        for (int s = 1; s <= 50; ++s) {
            const int b = squareBitIndex(s), over = b + steps[d], to = over + steps[d];
            if (to >= 0 && to < 64) t.v[d][b] = moveHead(s, bitSquares.v[to], 1, bitSquares.v[over]);
        }
    return t;
}
constexpr SingleJumpHeads singleJumpHeads = makeSingleJumpHeads();

// The list end and the head of the last move kept.
struct SingleJumps {
    Move* end;
    std::uint64_t last;
};
// The single jumps of the man on bit b in directions 0 to 3, each written and kept by its bit.
__attribute__((always_inline)) inline SingleJumps addSingleJumps(SingleJumps out, int b, const ManJumps& jumps) {
    for (int d = 0; d < 4; ++d) {
        const std::uint64_t head = singleJumpHeads.v[d][b];
        writeMoveHead(out.end, head);
        const std::uint64_t kept = jumps.by[d] >> b & 1;
        out.last = kept ? head : out.last;
        out.end += kept;
    }
    return out;
}

// collectMoves on the given sets (startGeneration already done), given the men's jumps and the
// kings that can capture.
__attribute__((always_inline)) inline int collectFrom(Side side, const SquareSets& sets, const ManJumps& jumps,
                                                      std::uint64_t kings) {
    const int ply = currentPly;
    Move* list = moveLists[ply];
    int count = 0;
    if (jumps.any() | kings) {
        if (kings || jumps.goesOn()) {
            searchCapturesFrom<Record::Collect>(side, jumps.any() | kings, sets);
            return moveCounts[ply];
        }
        // Single jumps only: listed as the search would find them, pieces in scan order, then
        // directions 0 to 3, with the search's last capture path and piece left behind. Which
        // directions a man jumps in is as good as random: each is written and kept by its bit.
        maxCaptureCount = 1;
        SingleJumps out{list, 0};
        const std::uint64_t men = jumps.any();
        if (side == White) {
            for (std::uint64_t rest = men & ~topRow; rest;) {
                const int b = 63 - __builtin_clzll(rest);
                rest ^= std::uint64_t(1) << b;
                out = addSingleJumps(out, b, jumps);
            }
            if (men & topRow)
                for (const int b : topRowScan[White]) out = addSingleJumps(out, b, jumps);
        } else {
            if (men & topRow)
                for (const int b : topRowScan[Black]) out = addSingleJumps(out, b, jumps);
            for (std::uint64_t rest = men & ~topRow; rest; rest &= rest - 1)
                out = addSingleJumps(out, __builtin_ctzll(rest), jumps);
        }
        captureFrom = std::uint8_t(out.last);
        capturePath[1] = std::uint8_t(out.last >> 40);
        count = int(out.end - list);
        moveCounts[ply] = count;
        return count;
    }

    auto add = [&](int from, int to) { writeMoveHead(&list[count++], moveHead(from, to, 0, 0)); };
    // The men with a free square ahead in each forward direction (White up-left and up-right,
    // Black down-left and down-right), and the bit distance to that square; a blocked man adds
    // nothing.
    const std::uint64_t e = sets.empty;
    const bool white = side == White;
    const std::uint64_t firstWay = sets.men & (white ? e << 6 : e >> 5);
    const std::uint64_t secondWay = sets.men & (white ? e << 5 : e >> 6);
    const int firstStep = white ? -6 : 5, secondStep = white ? -5 : 6;
    if (sets.kings == 0) {
        // Men only, the common case, in scan order without the king tests. A white man on 1..5
        // has no square ahead, so White's list needs only the squares from 50 down to 6.
        // Whether a man goes either way is as good as random, so both moves are written and the
        // list end advanced by the bit instead of a branch (a list has room for far more than the
        // 40 moves of 20 men, so the write past the last move is harmless). Plain pointers and no
        // lambdas: the compiler then keeps the list end in a register.
        Move* end = list;
        if (white) {
            for (std::uint64_t rest = firstWay | secondWay; rest;) {
                const int b = 63 - __builtin_clzll(rest);
                rest ^= std::uint64_t(1) << b;
                end = addPlainMoves<White>(end, b, firstWay, secondWay);
            }
        } else {
            const std::uint64_t movers = firstWay | secondWay;
                if (movers & topRow)
                for (const int b : topRowScan[Black]) end = addPlainMoves<Black>(end, b, firstWay, secondWay);
            for (std::uint64_t rest = movers & ~topRow; rest; rest &= rest - 1) {
                const int b = __builtin_ctzll(rest);
                end = addPlainMoves<Black>(end, b, firstWay, secondWay);
            }
        }
        count = int(end - list);
        moveCounts[ply] = count;
        return count;
    }
    inScanOrder(side, sets.kings | firstWay | secondWay, [&](int s, int b) {
        if (!(sets.kings >> b & 1)) {
            if (firstWay >> b & 1) add(s, bitSquares.v[b + firstStep]);
            if (secondWay >> b & 1) add(s, bitSquares.v[b + secondStep]);
        } else {
            // A plain move's destination is empty and is reached from at most four directions, so at
            // most 4 x 49 plain moves exist: no bound check is needed here.
            for (int d = 0; d < 4; ++d)
                for (int t = neighbours[d][s]; board[t] == Empty; t = neighbours[d][t]) add(s, t);
        }
    });
    moveCounts[ply] = count;
    return count;
}

__attribute__((always_inline)) inline int collectFrom(Side side, const SquareSets& sets) {
    return collectFrom(side, sets, manJumps(sets), sets.kings ? kingsThatCanCapture(sets) : 0);
}

}  // namespace

int collectMoves(Side side) {
    std::uint8_t man;
    startGeneration(side, man);
    return collectFrom(side, readSets(man, opponentMan));
}

void searchPieceCaptures(int square, CaptureFound found) {
    const std::uint8_t piece = board[square];
    std::uint8_t man;
    startCaptureSearch(isWhitePiece(piece) ? White : Black, man);
    captureFrom = std::uint8_t(square);
    routeFound = found;
    const SquareSets sets = readSets(man, opponentMan);
    const int b = squareBitIndex(square);
    const std::uint64_t empty = sets.empty | std::uint64_t(1) << b;
    if (isKing(piece))
        findKingCapturesOnSets<Record::Route>(b, noDirection, 1, sets.enemy, empty);
    else if (menThatCanJump({std::uint64_t(1) << b, 0, sets.enemy, sets.empty}))
        findManCapturesOnSets<Record::Route>(b, 1, sets.enemy, empty);
    routeFound = nullptr;
}

namespace {

// collectMoves on the kept sets.
int collectKept(Side side) {
    std::uint8_t man;
    startGeneration(side, man);
    return collectFrom(side, keptSets(side));
}

}  // namespace

bool hasCapture(Side side) {
    maxCaptureCount = 0;
    capturePath[1] = 0;
    opponentMan = side == White ? BlackMan : WhiteMan;
    opponentKing = opponentMan + 1;
    const SquareSets sets = keptSets(side);
    if (menThatCanJump(sets)) return true;
    // A king captures when, along one of its diagonals, the first piece met is an opponent's with
    // the square behind it empty: the first jump of the king's capture search.
    if (!sets.kings) return false;
    const Jumpable jumps = jumpable(sets);
    for (std::uint64_t k = sets.kings; k; k &= k - 1)
        if (kingCanCapture(__builtin_ctzll(k), ~sets.empty, jumps)) return true;
    return false;
}

namespace {

template <bool popcount>
__attribute__((always_inline)) inline int countMovesWith(Side side) {
    const int ply = currentPly;
    std::uint8_t man;
    startGeneration(side, man);
    const SquareSets sets = keptSets(side);
    const std::uint64_t e = sets.empty, m = sets.men;
    // A king's plain moves in a direction: the squares of its ray before the nearest piece; it has
    // a first jump when that piece is the opponent's with the square behind it empty.
    int kingMoves = 0;
    bool kingJumps = false;
    if (sets.kings) {
        const std::uint64_t emptyBehind[4] = {e << 6, e << 5, e >> 5, e >> 6};
        for (std::uint64_t k = sets.kings; k; k &= k - 1) {
            const int b = __builtin_ctzll(k);
            for (int d = 0; d < 4; ++d) {
                const std::uint64_t blockers = rays.bits[d][b] & ~e;
                if (!blockers) {
                    kingMoves += rays.length[d][b];
                    continue;
                }
                const int j = nearestOnRay(d, blockers);
                kingMoves += rays.length[d][b] - rays.length[d][j] - 1;
                kingJumps |= (sets.enemy & emptyBehind[d]) >> j & 1;
            }
        }
    }
    // Men's single jumps, the common capture, counted by direction without the search when no man
    // goes on from its landing square and no king captures.
    const ManJumps jumps = manJumps(sets);
    if (!(jumps.any() || kingJumps))
        return kingMoves + (side == White ? countBits<popcount>((m >> 6) & e) + countBits<popcount>((m >> 5) & e)
                                          : countBits<popcount>((m << 5) & e) + countBits<popcount>((m << 6) & e));
    if (!kingJumps && !jumps.goesOn()) {
        maxCaptureCount = 1;
        return countBits<popcount>(jumps.by[0]) + countBits<popcount>(jumps.by[1]) + countBits<popcount>(jumps.by[2]) +
               countBits<popcount>(jumps.by[3]);
    }
    routeCount = 0;
    findCaptures<Record::Count>(side, sets);
    // More routes than a list holds: a list would have dropped repeated ones, so collect.
    if (routeCount <= maxMovesPerList) return routeCount;
    startGeneration(side, man);
    findCaptures(side, sets);
    return moveCounts[ply];
}

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("popcnt"))) int countMovesWithPopcount(Side side) { return countMovesWith<true>(side); }
#endif

}  // namespace

int countMoves(Side side) {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool popcount = (__builtin_cpu_init(), __builtin_cpu_supports("popcnt"));
    if (popcount) return countMovesWithPopcount(side);
#endif
    return countMovesWith<false>(side);
}

namespace {

// The plain moves of `side`, each made, handed to visit() and then taken back by restore(), in no
// particular order: the men's moves direction by direction, so that no branch depends on which way
// a man can go. A king steps on along a ray from the square of its last move without a restore in
// between (the keys, sets and sum change by the same amounts either way), and the ray is taken
// back once at its end.
template <Side side, typename Visit, typename Restore>
__attribute__((always_inline)) inline int makeEachPlainMove(const SquareSets& sets, Visit&& visit, Restore&& restore) {
    constexpr bool white = side == White;
    constexpr std::uint8_t man = white ? WhiteMan : BlackMan;
    const std::uint64_t e = sets.empty;
    const std::uint64_t ways[2] = {sets.men & (white ? e << 6 : e >> 5), sets.men & (white ? e << 5 : e >> 6)};
    constexpr int steps[2] = {white ? -6 : 5, white ? -5 : 6};
    int count = 0;
    for (int d = 0; d < 2; ++d)
        for (std::uint64_t rest = ways[d]; rest; rest &= rest - 1) {
            const int b = __builtin_ctzll(rest);
            makePlainMove(bitSquares.v[b], bitSquares.v[b + steps[d]], man);
            visit();
            restore();
            ++count;
        }
    for (std::uint64_t k = sets.kings; k; k &= k - 1) {
        const int s = bitSquares.v[__builtin_ctzll(k)];
        const auto ray = [&] __attribute__((always_inline)) (const std::uint8_t(&next)[51]) {
            int at = s;
            for (int t = next[s]; board[t] == Empty; t = next[t]) {
                makemove::makeQuietKingMove(at, t, man + 1);
                visit();
                at = t;
                ++count;
            }
            if (at != s) restore();
        };
        ray(neighbours[0]);
        ray(neighbours[1]);
        ray(neighbours[2]);
        ray(neighbours[3]);
    }
    return count;
}

// makeEachMove, calling made() with each made position before it is taken back.
template <typename Made>
__attribute__((always_inline)) inline int makeEachMoveWith(Side side, const SavedState& saved, Made&& made) {
    std::uint8_t man;
    startGeneration(side, man);
    const SquareSets sets = keptSets(side);
    // The made position is in memory before it is taken back: without the empty asm, which reads
    // it, the compiler could drop the stores of a move that the restore overwrites.
    const auto visit = [&] __attribute__((always_inline)) {
        made();
#if defined(__GNUC__)
        asm volatile("" : : "m"(workingState));
#endif
    };
    const auto restore = [&] __attribute__((always_inline)) { restoreState(saved); };
    const auto madeThenRestored = [&] __attribute__((always_inline)) {
        visit();
        restore();
    };
    const std::uint64_t kings = sets.kings ? kingsThatCanCapture(sets) : 0;
    if (kings || menThatCanJump(sets)) {
        // Captures are listed as collectMoves lists them.
        const int count = collectFrom(side, sets, manJumps(sets), kings);
        const Move* const list = moveLists[currentPly];
        for (int i = 0; i < count; ++i) {
            makeMove(list[i]);
            madeThenRestored();
        }
        return count;
    }
    // Each side apart, so that the man's code and directions are constants in the loops.
    return side == White ? makeEachPlainMove<White>(sets, visit, restore)
                         : makeEachPlainMove<Black>(sets, visit, restore);
}

}  // namespace

int makeEachMove(Side side, const SavedState& saved) {
    return makeEachMoveWith(side, saved, [] {});
}

int makeEachMove(Side side, const SavedState& saved, void (*made)(void* context), void* context) {
    return makeEachMoveWith(side, saved, [&] { made(context); });
}

int generateMoves(Side side) {
    const int count = collectKept(side);
    if (count > 0) {
        if (maxCaptureCount > 0)
            orderCaptureList(count);
        else
            orderPlainList(count);
    }
    return count;
}

int generateLegalMoves(Side side) {
    currentPly = 1;
    allocMoveLists();
    resetKillerMoves();
    resetAlphaMoves();
    // The game writes the board directly: the kept sets are rebuilt from it.
    syncPieceSets();
    return generateMoves(side);
}
