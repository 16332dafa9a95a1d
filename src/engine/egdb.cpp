/*
 * Loads the endgame tables and looks positions up in them. A lookup collects the pieces from the
 * mover's point of view, turns their squares into an index and reads one byte, which becomes a
 * search score. endgamePlacement goes the opposite way, from index to position, so both directions
 * must keep the same piece order and strides. Tables are read only while flagged as available, and
 * loadEndgameDatabases sets those flags from the files it manages to read in full.
 */
#include "engine/egdb.h"

#include <cstdio>
#include <cstring>

#include "engine/enginefiles.h"

// Each array length must equal the size given for it in endgameTableInfo, since loading reads or
// clears that many bytes.
std::int8_t dodTable[2550];
std::int8_t popTable[2550];
std::int8_t podTable[2550];
std::int8_t dopTable[2550];
std::int8_t ddodTable[62000];
std::int8_t doddTable[62000];
std::int8_t ddopTable[62000];
std::int8_t poddTable[62000];
std::int8_t pdodTable[127500];
std::int8_t dopdTable[127500];
std::int8_t pdopTable[127500];
std::int8_t popdTable[127500];
std::int8_t ppodTable[62000];
std::int8_t doppTable[62000];
std::int8_t poppTable[62000];
std::int8_t ppopTable[62000];
std::int8_t dddodTable[980000];
std::int8_t dodddTable[980000];

bool endgameLoaded = false;

// Material: mover men, mover kings, other men, other kings.
const EndgameTableInfo endgameTableInfo[endgameTableCount] = {
    {"dod.bid", 2550, {0, 1, 0, 1}},       {"pop.bid", 2550, {1, 0, 1, 0}},
    {"pod.bid", 2550, {1, 0, 0, 1}},       {"dop.bid", 2550, {0, 1, 1, 0}},
    {"ddod.bid", 62000, {0, 2, 0, 1}},     {"dodd.bid", 62000, {0, 1, 0, 2}},
    {"ddop.bid", 62000, {0, 2, 1, 0}},     {"podd.bid", 62000, {1, 0, 0, 2}},
    {"pdod.bid", 127500, {1, 1, 0, 1}},    {"dopd.bid", 127500, {0, 1, 1, 1}},
    {"pdop.bid", 127500, {1, 1, 1, 0}},    {"popd.bid", 127500, {1, 0, 1, 1}},
    {"ppod.bid", 62000, {2, 0, 0, 1}},     {"dopp.bid", 62000, {0, 1, 2, 0}},
    {"popp.bid", 62000, {1, 0, 2, 0}},     {"ppop.bid", 62000, {2, 0, 1, 0}},
    {"dddod.bid", 980000, {0, 3, 0, 1}},   {"doddd.bid", 980000, {0, 1, 0, 3}},
};

namespace {

// Must keep the row order of endgameTableInfo and of the EndgameTable values, because one number
// indexes all three.
std::int8_t* const tableData[endgameTableCount] = {
    dodTable,  popTable,  podTable,  dopTable,  ddodTable, doddTable,
    ddopTable, poddTable, pdodTable, dopdTable, pdopTable, popdTable,
    ppodTable, doppTable, poppTable, ppopTable, dddodTable, dodddTable,
};

// All false at start, so probes give no answer until the tables are loaded or switched on.
bool available[endgameTableCount];

// The pieces of one side of a table in index order: men first, then kings.
struct SideSquares {
    std::uint8_t sq[3];
    int n;
};
// Holds three squares at most, which is the largest side of any table. Squares of the same kind
// stay in the rising order in which collectEndgamePieces found them.
SideSquares sideSquares(const std::uint8_t* men, int menCount, const std::uint8_t* kings,
                        int kingCount) {
    SideSquares s{{0, 0, 0}, 0};
    for (int i = 0; i < menCount; ++i) s.sq[s.n++] = men[i];
    for (int i = 0; i < kingCount; ++i) s.sq[s.n++] = kings[i];
    return s;
}

// Two squares 1..50 as a·50 + b (b may be 50, so the split needs care on the way back).
bool splitFifty(std::int32_t r, int& a, int& b) {
    // 150 stands for 2 and 50, where plain division would give 3 and 0; 151 stands for 3 and 1.
    // Values up to 50 leave a at 0 and are refused.
    if (r % 50 == 0) {
        a = r / 50 - 1;
        b = 50;
    } else {
        a = r / 50;
        b = r % 50;
    }
    return a >= 1 && a <= 50;
}

// The squares of each pair and triple rank, for going from an index back to a placement.
struct RankTables {
    // 50·49/2 = 1225 pairs and 50·49·48/6 = 19600 triples, each with its squares rising.
    std::uint8_t pair[1225][2];
    std::uint8_t triple[19600][3];
};
constexpr RankTables makeRankTables() {
    RankTables t{};
    for (int q = 2; q <= 50; ++q)
        for (int p = 1; p < q; ++p) {
            t.pair[pairRank(p, q)][0] = std::uint8_t(p);
            t.pair[pairRank(p, q)][1] = std::uint8_t(q);
        }
    for (int r = 3; r <= 50; ++r)
        for (int q = 2; q < r; ++q)
            for (int p = 1; p < q; ++p) {
                std::uint8_t* e = t.triple[tripleRank(p, q, r)];
                e[0] = std::uint8_t(p), e[1] = std::uint8_t(q), e[2] = std::uint8_t(r);
            }
    return t;
}
// Built at compile time, so a rank outside these arrays would stop the build instead of writing
// past them.
constexpr RankTables rankTables = makeRankTables();

}  // namespace

std::int8_t* endgameTableData(EndgameTable t) { return tableData[int(t)]; }

bool endgameTableAvailable(EndgameTable t) { return available[int(t)]; }

// Changes the flags only; the data stays, so tables can be switched off and on without reading
// files again. A table switched on without its file loaded answers with zeros.
void setEndgameTablesAvailable(bool value) {
    for (bool& a : available) a = value;
}

void setEndgameTableAvailable(EndgameTable t, bool value) { available[int(t)] = value; }

void loadEndgameDatabases() {
    for (int t = 0; t < endgameTableCount; ++t) {
        const EndgameTableInfo& info = endgameTableInfo[t];
        std::int8_t* data = tableData[t];
        // Cleared before reading, so loading again with a file now missing turns the table off.
        available[t] = false;
        std::FILE* f = std::fopen(engineFilePath(info.fileName).c_str(), "rb");
        std::size_t got = 0;
        if (f) {
            // Never more than the array holds, whatever the file's length.
            got = std::fread(data, 1, std::size_t(info.size), f);
            std::fclose(f);
        }
        // A file that is missing or too short leaves its table unavailable and zeroed, so no
        // half-read data remains. A longer file is accepted, its extra bytes unread.
        if (got == std::size_t(info.size))
            available[t] = true;
        else
            std::memset(data, 0, std::size_t(info.size));
    }
}

// No two rows have the same material, so the first match is the only one. Two men against a man
// and a king, for instance, match no row and give nullopt.
std::optional<EndgameTable> endgameTableFor(EndgameMaterial m) {
    for (int t = 0; t < endgameTableCount; ++t)
        if (endgameTableInfo[t].material == m) return EndgameTable(t);
    return std::nullopt;
}

// Sorts the pieces by owner and kind, relative to the mover. With mirror set, squares are numbered
// from the other end: a black man on 20 is recorded as 31, so the mover's men always advance
// toward 1..5. On failure out may be partly filled and its count is not set.
bool collectEndgamePieces(const std::uint8_t (&squares)[51], Side mover, bool mirror,
                          EndgamePieces& out) {
    const std::uint8_t moverMan = mover == White ? WhiteMan : BlackMan;
    const std::uint8_t otherMan = mover == White ? BlackMan : WhiteMan;
    std::uint8_t n[4] = {0, 0, 0, 0};
    std::uint8_t* lists[4] = {out.moverMen, out.moverKings, out.otherMen, out.otherKings};
    // Visit in the order that makes the collected values rise.
    for (int i = 1; i <= 50; ++i) {
        const int s = mirror ? 51 - i : i;
        const std::uint8_t code = squares[s];
        if (code == Empty) continue;
        int kind;
        if (code == moverMan)
            kind = 0;
        else if (code == moverMan + 1)
            kind = 1;
        else if (code == otherMan)
            kind = 2;
        else if (code == otherMan + 1)
            kind = 3;
        else
            return false;
        // A fourth piece of one kind ends the collection, before the list would be written past
        // its third entry.
        if (n[kind] == 3) return false;
        lists[kind][n[kind]++] = std::uint8_t(i);
    }
    out.count = {n[0], n[1], n[2], n[3]};
    return true;
}

// Expects the squares of each kind in rising order, as collectEndgamePieces delivers them, because
// pairRank and tripleRank are called here with the smaller square first.
std::int32_t endgameIndex(EndgameTable t, const EndgamePieces& p) {
    const EndgameTableInfo& info = tableInfo(t);
    const EndgameMaterial& m = info.material;
    if (!(p.count == m)) return -1;
    const SideSquares mover = sideSquares(p.moverMen, m.moverMen, p.moverKings, m.moverKings);
    const SideSquares other = sideSquares(p.otherMen, m.otherMen, p.otherKings, m.otherKings);
    std::int32_t index = -1;
    switch (m.pieces()) {
    case 2:
        // Two pieces cannot share a square, so the largest index is 50·50 + 49 = 2549, the last
        // entry of a table of 2550.
        index = mover.sq[0] * 50 + other.sq[0];
        break;
    case 3: {
        const bool moverPair = mover.n == 2;
        const SideSquares& two = moverPair ? mover : other;
        const SideSquares& one = moverPair ? other : mover;
        // With two pieces on a side, one man means a man and a king; none or two means two of a
        // kind.
        const bool alike = (moverPair ? (m.moverMen != 1) : (m.otherMen != 1));
        if (alike) {
            // Two alike pieces can be swapped without changing the position, so they share one
            // rank. The single piece selects the block, counted from 0, whichever side it belongs
            // to.
            index = pairRank(two.sq[0], two.sq[1]) + (one.sq[0] - 1) * egdbStrides[1];
        } else {
            // Man and king on one side: the squares in the order mover man, mover king,
            // other man, other king.
            int x[3], k = 0;
            for (int i = 0; i < mover.n; ++i) x[k++] = mover.sq[i];
            for (int i = 0; i < other.n; ++i) x[k++] = other.sq[i];
            // Man and king need a number each: a man on 10 with a king on 20 is not the position
            // with the two exchanged.
            index = egdbStrides[2] * x[0] + 50 * x[1] + x[2];
        }
        break;
    }
    case 4: {
        // Both four-piece tables hold three kings against one, so one side always has three.
        const SideSquares& three = mover.n == 3 ? mover : other;
        const SideSquares& one = mover.n == 3 ? other : mover;
        index = tripleRank(three.sq[0], three.sq[1], three.sq[2]) +
                (one.sq[0] - 1) * egdbStrides[3];
        break;
    }
    default:
        return -1;
    }
    // Last guard before the table is read: an index outside its size becomes -1, which callers
    // treat as no answer.
    return index >= 0 && index < info.size ? index : -1;
}

std::int32_t endgameIndex(EndgameTable t, const std::uint8_t (&squares)[51], Side mover) {
    // The board is turned only for Black with men present, since men have a direction. Kings move
    // alike in every direction, so tables with kings alone use the squares as they are.
    const bool mirror = mover == Black && tableInfo(t).material.hasMen();
    EndgamePieces pieces;
    if (!collectEndgamePieces(squares, mover, mirror, pieces)) return -1;
    return endgameIndex(t, pieces);
}

// The mover is always set up as White, matching the mirrored view used for the index. On false the
// board is left empty, with OffBoard in element 0.
bool endgamePlacement(EndgameTable t, std::int32_t index, std::uint8_t (&squares)[51]) {
    const EndgameTableInfo& info = tableInfo(t);
    const EndgameMaterial& m = info.material;
    std::memset(squares, 0, sizeof squares);
    squares[0] = OffBoard;
    if (index < 0 || index >= info.size) return false;

    // The squares in the order mover men, mover kings, other men, other kings.
    int sq[4] = {0, 0, 0, 0};
    switch (m.pieces()) {
    case 2:
        if (!splitFifty(index, sq[0], sq[1])) return false;
        break;
    case 3: {
        const bool moverPair = m.moverMen + m.moverKings == 2;
        const bool alike = moverPair ? m.moverMen != 1 : m.otherMen != 1;
        if (alike) {
            // Undoes the sum in endgameIndex: the quotient gives the single piece, the remainder
            // the pair. Near the end of the table c can exceed 50, which put refuses.
            const int c = index / egdbStrides[1] + 1;
            const int p = rankTables.pair[index % egdbStrides[1]][0];
            const int q = rankTables.pair[index % egdbStrides[1]][1];
            if (moverPair) {
                sq[0] = p, sq[1] = q, sq[2] = c;
            } else {
                sq[0] = c, sq[1] = p, sq[2] = q;
            }
        } else {
            // The last two squares add between 50·1 + 1 = 51 and 50·50 + 50 = 2550. Taking off 51
            // leaves 0 to 2499, which must stay below the stride for the division to return the
            // first square.
            if (index < 51) return false;
            sq[0] = (index - 51) / egdbStrides[2];
            if (sq[0] < 1 || sq[0] > 50) return false;
            if (!splitFifty(index - egdbStrides[2] * sq[0], sq[1], sq[2])) return false;
        }
        break;
    }
    case 4: {
        const int c = index / egdbStrides[3] + 1;
        const std::uint8_t* e = rankTables.triple[index % egdbStrides[3]];
        const int p = e[0], q = e[1], r = e[2];
        // The side with three kings receives the triple; the single king's square comes from the
        // quotient.
        if (m.moverKings == 3) {
            sq[0] = p, sq[1] = q, sq[2] = r, sq[3] = c;
        } else {
            sq[0] = c, sq[1] = p, sq[2] = q, sq[3] = r;
        }
        break;
    }
    default:
        return false;
    }

    // k runs on through all four calls of put, so their order must match the order in sq.
    int k = 0;
    const auto put = [&](int count, std::uint8_t code) {
        for (int i = 0; i < count; ++i, ++k) {
            const int s = sq[k];
            // Indexes that stand for no position end here: squares out of range, two pieces on one
            // square, or a man on the row where it would already be crowned.
            if (s < 1 || s > 50 || squares[s] != Empty) return false;
            if (code == WhiteMan && s <= 5) return false;
            if (code == BlackMan && s >= 46) return false;
            squares[s] = code;
        }
        return true;
    };
    if (put(m.moverMen, WhiteMan) && put(m.moverKings, WhiteKing) && put(m.otherMen, BlackMan) &&
        put(m.otherKings, BlackKing))
        return true;
    // Some pieces may already be down when a later one is refused, so the board is wiped again.
    std::memset(squares, 0, sizeof squares);
    squares[0] = OffBoard;
    return false;
}

// Reads the global working board, with the mover taken from endgameMover. An empty result means
// the table is unavailable or the material differs, which keeps it apart from a stored 0.
std::optional<std::int8_t> endgameValue(EndgameTable t, Side side, int ply) {
    if (!available[int(t)]) return std::nullopt;
    const std::int32_t index = endgameIndex(t, board, endgameMover(side, ply));
    if (index < 0) return std::nullopt;
    return tableData[int(t)][index];
}

std::optional<std::int16_t> probeEndgameTable(EndgameTable t, Side side, int ply) {
    const std::optional<std::int8_t> value = endgameValue(t, side, ply);
    if (!value) return std::nullopt;
    const std::int16_t score = endgameScore(*value, ply);
    // The sign depends on the ply: a score of 300 is returned as 300 at ply 3 and as -300 at ply
    // 4. Negation yields an int, hence the cast.
    return ply % 2 == 1 ? score : std::int16_t(-score);
}

// This and the probes below only fix the table. None checks the material first; a board that
// doesn't fit gives nullopt through endgameIndex.
std::optional<std::int16_t> probeKingVsKing(Side side, int ply) {
    return probeEndgameTable(EndgameTable::dod, side, ply);
}
std::optional<std::int16_t> probeManVsMan(Side side, int ply) {
    return probeEndgameTable(EndgameTable::pop, side, ply);
}
// The side named first is the one to move. If the king's side is to move in the same position,
// this finds nothing and probeKingVsMan is the one that fits.
std::optional<std::int16_t> probeManVsKing(Side side, int ply) {
    return probeEndgameTable(EndgameTable::pod, side, ply);
}
std::optional<std::int16_t> probeKingVsMan(Side side, int ply) {
    return probeEndgameTable(EndgameTable::dop, side, ply);
}
std::optional<std::int16_t> probeTwoKingsVsKing(Side side, int ply) {
    return probeEndgameTable(EndgameTable::ddod, side, ply);
}
std::optional<std::int16_t> probeKingVsTwoKings(Side side, int ply) {
    return probeEndgameTable(EndgameTable::dodd, side, ply);
}
std::optional<std::int16_t> probeTwoKingsVsMan(Side side, int ply) {
    return probeEndgameTable(EndgameTable::ddop, side, ply);
}
std::optional<std::int16_t> probeManVsTwoKings(Side side, int ply) {
    return probeEndgameTable(EndgameTable::podd, side, ply);
}
// The man makes this table depend on direction, so with Black to move the board is read mirrored.
std::optional<std::int16_t> probeManKingVsKing(Side side, int ply) {
    return probeEndgameTable(EndgameTable::pdod, side, ply);
}
std::optional<std::int16_t> probeKingVsManKing(Side side, int ply) {
    return probeEndgameTable(EndgameTable::dopd, side, ply);
}
std::optional<std::int16_t> probeManKingVsMan(Side side, int ply) {
    return probeEndgameTable(EndgameTable::pdop, side, ply);
}
std::optional<std::int16_t> probeManVsManKing(Side side, int ply) {
    return probeEndgameTable(EndgameTable::popd, side, ply);
}
std::optional<std::int16_t> probeTwoMenVsKing(Side side, int ply) {
    return probeEndgameTable(EndgameTable::ppod, side, ply);
}
std::optional<std::int16_t> probeKingVsTwoMen(Side side, int ply) {
    return probeEndgameTable(EndgameTable::dopp, side, ply);
}
std::optional<std::int16_t> probeManVsTwoMen(Side side, int ply) {
    return probeEndgameTable(EndgameTable::popp, side, ply);
}
std::optional<std::int16_t> probeTwoMenVsMan(Side side, int ply) {
    return probeEndgameTable(EndgameTable::ppop, side, ply);
}
std::optional<std::int16_t> probeThreeKingsVsKing(Side side, int ply) {
    return probeEndgameTable(EndgameTable::dddod, side, ply);
}
// Kings alone, so the squares are read unturned whichever side moves.
std::optional<std::int16_t> probeKingVsThreeKings(Side side, int ply) {
    return probeEndgameTable(EndgameTable::doddd, side, ply);
}
