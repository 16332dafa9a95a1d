#pragma once
// Endgame tables: 18 tables of up to four pieces, one signed byte per position, read whole from the
// *.bid files. A value t > 0: the side to move wins and the game ends t plies later; t < 0: it loses
// (-1: it has no move); 0: draw, or a placement no game reaches.
#include <cstdint>
#include <optional>

#include "engine/board.h"

// Named for the material: the pieces of the side to move, 'o', the other side's (d king, p man).
enum class EndgameTable : std::uint8_t {
    dod, pop, pod, dop,
    ddod, dodd, ddop, podd,
    pdod, dopd, pdop, popd,
    ppod, dopp, popp, ppop,
    dddod, doddd,
};
constexpr int endgameTableCount = 18;

struct EndgameMaterial {
    std::uint8_t moverMen, moverKings, otherMen, otherKings;
    constexpr int pieces() const { return moverMen + moverKings + otherMen + otherKings; }
    constexpr bool hasMen() const { return moverMen + otherMen > 0; }
    constexpr bool operator==(const EndgameMaterial&) const = default;
};

struct EndgameTableInfo {
    const char* fileName;
    std::int32_t size;
    EndgameMaterial material;
};
extern const EndgameTableInfo endgameTableInfo[endgameTableCount];
inline const EndgameTableInfo& tableInfo(EndgameTable t) { return endgameTableInfo[int(t)]; }

// Index strides: one square, a pair of like pieces, man and king, a triple.
inline constexpr std::int32_t egdbStrides[5] = {50, 1225, 2500, 19600, 62475};

extern std::int8_t dodTable[2550];
extern std::int8_t popTable[2550];
extern std::int8_t podTable[2550];
extern std::int8_t dopTable[2550];
extern std::int8_t ddodTable[62000];
extern std::int8_t doddTable[62000];
extern std::int8_t ddopTable[62000];
extern std::int8_t poddTable[62000];
extern std::int8_t pdodTable[127500];
extern std::int8_t dopdTable[127500];
extern std::int8_t pdopTable[127500];
extern std::int8_t popdTable[127500];
extern std::int8_t ppodTable[62000];
extern std::int8_t doppTable[62000];
extern std::int8_t poppTable[62000];
extern std::int8_t ppopTable[62000];
extern std::int8_t dddodTable[980000];
extern std::int8_t dodddTable[980000];

std::int8_t* endgameTableData(EndgameTable t);

// Set by the search when it first reads the tables; cleared by a new set-up position.
extern bool endgameLoaded;

// Reads the 18 files from the program's folder. A missing or short file leaves its table
// unavailable (zeros), so the search searches that material instead of trusting draws.
void loadEndgameDatabases();
bool endgameTableAvailable(EndgameTable t);
// For tests and tools: marks every table available or not without reading files.
void setEndgameTablesAvailable(bool available);
void setEndgameTableAvailable(EndgameTable t, bool available);

// The table of a material (the side to move's pieces first), if there is one.
std::optional<EndgameTable> endgameTableFor(EndgameMaterial m);

// The pieces of a position seen for a table: squares mirrored (51-s) when Black moves and the
// table holds a man, each kind sorted rising.
struct EndgamePieces {
    std::uint8_t moverMen[3], moverKings[3], otherMen[3], otherKings[3];
    EndgameMaterial count;
};
// Collects at most three pieces of each kind; false when the position holds more, or any code
// that is not a piece, so nothing is written past the arrays.
bool collectEndgamePieces(const std::uint8_t (&squares)[51], Side mover, bool mirror,
                          EndgamePieces& out);
// Index of collected pieces in table t; -1 when they are not the table's material.
std::int32_t endgameIndex(EndgameTable t, const EndgamePieces& pieces);
// Index of the position on `squares` with `mover` to move; -1 when it holds other material.
std::int32_t endgameIndex(EndgameTable t, const std::uint8_t (&squares)[51], Side mover);
// The reverse of the index for White to move: fills `squares` (element 0 = OffBoard); false for
// an index no legal placement reaches (shared squares, a man on its promotion row, the tail).
bool endgamePlacement(EndgameTable t, std::int32_t index, std::uint8_t (&squares)[51]);

// Ranks of like pieces on p < q (< r), squares 1..50.
constexpr std::int32_t pairRank(int p, int q) { return (q - 1) * (q - 2) / 2 + (p - 1); }
constexpr std::int32_t tripleRank(int p, int q, int r) {
    return (r - 1) * (r - 2) * (r - 3) / 6 + (q - 1) * (q - 2) / 2 + (p - 1);
}

// A table value as a score from the mover's view at `ply`, on the scale of a searched win.
constexpr std::int16_t endgameScore(int t, int ply) {
    if (t > 0) return std::int16_t(32000 - t - ply);
    if (t < 0) return std::int16_t(-32000 - t + ply);
    return 0;
}
// The mover at a node: White when (side is White) equals (ply is odd).
constexpr Side endgameMover(Side side, int ply) {
    return (side == White) == (ply % 2 == 1) ? White : Black;
}

// The value of `board` in table t, the mover worked out from (side, ply) as the probes do; none
// when the table is unavailable or the board holds other material.
std::optional<std::int8_t> endgameValue(EndgameTable t, Side side, int ply);
// Score of `board` from the view of `side`; none when the table is unavailable or the board does
// not hold its material (a handler may have changed it during a search).
std::optional<std::int16_t> probeEndgameTable(EndgameTable t, Side side, int ply);

std::optional<std::int16_t> probeKingVsKing(Side side, int ply);
std::optional<std::int16_t> probeManVsMan(Side side, int ply);
std::optional<std::int16_t> probeManVsKing(Side side, int ply);
std::optional<std::int16_t> probeKingVsMan(Side side, int ply);
std::optional<std::int16_t> probeTwoKingsVsKing(Side side, int ply);
std::optional<std::int16_t> probeKingVsTwoKings(Side side, int ply);
std::optional<std::int16_t> probeTwoKingsVsMan(Side side, int ply);
std::optional<std::int16_t> probeManVsTwoKings(Side side, int ply);
std::optional<std::int16_t> probeManKingVsKing(Side side, int ply);
std::optional<std::int16_t> probeKingVsManKing(Side side, int ply);
std::optional<std::int16_t> probeManKingVsMan(Side side, int ply);
std::optional<std::int16_t> probeManVsManKing(Side side, int ply);
std::optional<std::int16_t> probeTwoMenVsKing(Side side, int ply);
std::optional<std::int16_t> probeKingVsTwoMen(Side side, int ply);
std::optional<std::int16_t> probeManVsTwoMen(Side side, int ply);
std::optional<std::int16_t> probeTwoMenVsMan(Side side, int ply);
std::optional<std::int16_t> probeThreeKingsVsKing(Side side, int ply);
std::optional<std::int16_t> probeKingVsThreeKings(Side side, int ply);
