#include "engine/endgame_rules.h"

#include <optional>

#include "engine/egdb.h"

namespace {

bool shareDiagonal(int a, int b) {
    return diagonalDown[a] == diagonalDown[b] || diagonalUp[a] == diagonalUp[b];
}

// Squares are the collected (possibly mirrored) ones; adjacency survives the mirror.
bool touchesAny(int s, const std::uint8_t* squares, int n) {
    for (int d = 0; d < 4; ++d) {
        const int t = neighbours[d][s];
        if (t == 0) continue;
        for (int i = 0; i < n; ++i)
            if (squares[i] == t) return true;
    }
    return false;
}

std::int16_t fromMoverView(int value, int ply) {
    return std::int16_t(ply % 2 == 1 ? value : -value);
}

// The collected pieces of `board` for a rule: mover's colour, mirrored when asked.
bool collect(Side mover, bool mirror, EndgameMaterial want, EndgamePieces& pieces) {
    return collectEndgamePieces(board, mover, mirror, pieces) && pieces.count == want;
}

// Table value of the lone piece against the pair, with the rule's extra man left out.
std::optional<int> pairTableScore(EndgameTable t, const EndgamePieces& kept, int ply) {
    if (!endgameTableAvailable(t)) return std::nullopt;
    const std::int32_t index = endgameIndex(t, kept);
    if (index < 0) return std::nullopt;
    return endgameScore(endgameTableData(t)[index], ply);
}

}  // namespace

std::int16_t evalKingManVsTwoMen(Side side, int ply) {
    const Side mover = endgameMover(side, ply);
    EndgamePieces p;
    if (!collect(mover, mover == Black, {1, 1, 2, 0}, p)) return 0;
    const int king = p.moverKings[0], man = p.moverMen[0];
    EndgamePieces kept = p;
    kept.count = {0, 1, 2, 0};
    const std::optional<int> v = pairTableScore(EndgameTable::dopp, kept, ply);
    if (!v || *v == 0) return 0;
    if (shareDiagonal(man, king)) return 0;
    if (touchesAny(man, p.otherMen, 2)) return 0;
    return *v > 0 ? fromMoverView(31000, ply) : 0;
}

std::int16_t evalTwoMenVsKingMan(Side side, int ply) {
    const Side mover = endgameMover(side, ply);
    EndgamePieces p;
    if (!collect(mover, mover == Black, {2, 0, 1, 1}, p)) return 0;
    const int king = p.otherKings[0], man = p.otherMen[0];
    EndgamePieces kept = p;
    kept.count = {2, 0, 0, 1};
    const std::optional<int> v = pairTableScore(EndgameTable::ppod, kept, ply);
    if (!v || *v == 0) return 0;
    if (shareDiagonal(man, king)) return 0;
    if (touchesAny(man, p.moverMen, 2)) return 0;
    return *v < 0 ? fromMoverView(-31000, ply) : 0;
}

// Stated for black men: the position is mirrored when the men are white.
std::int16_t evalKingToMoveVsThreeMen(Side side, int ply) {
    const Side mover = endgameMover(side, ply);
    EndgamePieces p;
    if (!collect(mover, mover == Black, {0, 1, 3, 0}, p)) return 0;
    const int k = p.moverKings[0];
    bool ruleA = true, ruleB = true;
    for (int i = 0; i < 3; ++i) {
        const int m = p.otherMen[i];
        if (shareDiagonal(m, k)) return 0;
        const int downLeft = neighbours[DownLeft][m], downRight = neighbours[DownRight][m];
        if (diagonalUp[m] >= 4 || (downLeft != 0 && diagonalDown[downLeft] == diagonalDown[k]))
            ruleA = false;
        if (diagonalDown[m] <= 6 || (downRight != 0 && diagonalUp[downRight] == diagonalUp[k]))
            ruleB = false;
    }
    if (!ruleA && !ruleB) return 0;
    return fromMoverView(31000, ply);  // the king's side is the mover
}

std::int16_t evalThreeMenToMoveVsKing(Side side, int ply) {
    const Side mover = endgameMover(side, ply);
    EndgamePieces p;
    // The men's colour is the mover's; they are black unless mirrored.
    if (!collect(mover, mover == White, {3, 0, 0, 1}, p)) return 0;
    const int k = p.otherKings[0];
    // A man next to the king may take it at once: the rules below do not see that.
    if (touchesAny(k, p.moverMen, 3)) return 0;
    bool up3 = true, up4 = true, down7 = true, down6 = true;
    for (int i = 0; i < 3; ++i) {
        const int m = p.moverMen[i];
        up3 = up3 && diagonalUp[m] < 3;
        up4 = up4 && diagonalUp[m] < 4;
        down7 = down7 && diagonalDown[m] > 7;
        down6 = down6 && diagonalDown[m] > 6;
    }
    const bool kingWins = up3 || (up4 && diagonalUp[k] == 4) || down7 ||
                          (down6 && diagonalDown[k] == 6);
    if (!kingWins) return 0;
    return fromMoverView(-31000, ply);  // the king's side is the other side
}

namespace {

// One configuration, stated for White kings against black men.
struct SureWinConfig {
    std::uint8_t kingSquare, otherSquare;  // a white king on either, the other square empty
    std::uint8_t menAtMost;
    bool (*further)(const std::uint8_t (&b)[51], int men);
    bool (*blackManFails)(const std::uint8_t (&b)[51], int s);
    bool (*whiteManFails)(int s);
};

bool touchesWhite(const std::uint8_t (&b)[51], int s) {
    for (int d = 0; d < 4; ++d) {
        const std::uint8_t c = b[neighbours[d][s]];
        if (c == WhiteMan || c == WhiteKing) return true;
    }
    return false;
}

// The man stands on the edge in direction a, and in direction b the next square is empty and
// the one after holds a black man.
bool edgeCaseR(const std::uint8_t (&b)[51], int s, int a, int dir) {
    if (neighbours[a][s] != 0) return false;
    const int n1 = neighbours[dir][s];
    if (n1 == 0 || b[n1] != Empty) return false;
    const int n2 = neighbours[dir][n1];
    return n2 != 0 && b[n2] == BlackMan;
}

const SureWinConfig sureWinConfigs[] = {
    {1, 45, 3, [](const std::uint8_t(&)[51], int) { return true; },
     [](const std::uint8_t (&b)[51], int s) {
         return diagonalDown[s] < 7 || edgeCaseR(b, s, UpRight, DownLeft) || touchesWhite(b, s);
     },
     [](int s) { return diagonalDown[s] > 5; }},
    {2, 35, 5, [](const std::uint8_t (&b)[51], int men) { return men <= 3 || b[5] == Empty; },
     [](const std::uint8_t (&b)[51], int s) {
         return diagonalDown[s] < 8 || edgeCaseR(b, s, UpRight, DownLeft) || touchesWhite(b, s);
     },
     [](int s) { return diagonalDown[s] > 6; }},
    {3, 25, 4, [](const std::uint8_t(&)[51], int) { return true; },
     [](const std::uint8_t (&b)[51], int s) { return diagonalDown[s] < 9 || touchesWhite(b, s); },
     [](int s) { return diagonalDown[s] > 7; }},
    {3, 26, 4, [](const std::uint8_t(&)[51], int) { return true; },
     [](const std::uint8_t (&b)[51], int s) { return diagonalUp[s] > 2 || touchesWhite(b, s); },
     [](int s) { return diagonalUp[s] < 4; }},
    {4, 36, 4,
     [](const std::uint8_t (&b)[51], int men) {
         return men == 3 || (b[1] == Empty && b[2] == Empty && b[3] == Empty && b[6] == Empty);
     },
     [](const std::uint8_t (&b)[51], int s) {
         return diagonalUp[s] > 3 || edgeCaseR(b, s, UpLeft, DownRight) || touchesWhite(b, s);
     },
     [](int s) { return diagonalUp[s] < 5; }},
};

bool kingOnOneOf(const std::uint8_t (&b)[51], int a, int c) {
    return (b[a] == WhiteKing && b[c] == Empty) || (b[c] == WhiteKing && b[a] == Empty);
}

}  // namespace

std::int16_t isSureKingWin(int men, Side kingSide) {
    // Black kings: the board turned half a circle with the colours swapped.
    std::uint8_t b[51];
    b[0] = OffBoard;
    for (int s = 1; s <= 50; ++s) {
        const std::uint8_t c = kingSide == White ? board[s] : board[51 - s];
        b[s] = kingSide == White || c == Empty || c > BlackKing ? c
               : isWhitePiece(c)                               ? std::uint8_t(c + 2)
                                                               : std::uint8_t(c - 2);
    }
    const std::int16_t win = kingSide == White ? 30000 : -30000;
    for (const SureWinConfig& cfg : sureWinConfigs) {
        if (!kingOnOneOf(b, cfg.kingSquare, cfg.otherSquare)) continue;
        if (men > cfg.menAtMost || !cfg.further(b, men)) continue;
        for (int s = 1; s <= 50; ++s) {
            if (b[s] == BlackMan && cfg.blackManFails(b, s)) return 0;
            if (b[s] == WhiteMan && cfg.whiteManFails(s)) return 0;
        }
        return win;
    }
    return 0;
}
