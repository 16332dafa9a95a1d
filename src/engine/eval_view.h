#pragma once
// The board as one colour sees it, for the terms written once from White's side. In the mirrored
// view square s stands for 51-s and the colours are swapped, so the same pattern code yields
// Black's half. The board is symmetric under that turn: the neighbour tables serve both views.
#include <cstdint>

#include "engine/board.h"

namespace evalview {

struct MirrorTable {
    std::uint8_t v[51]{};
};
constexpr MirrorTable makeMirror() {
    MirrorTable t{};
    for (int s = 1; s <= 50; ++s) t.v[s] = std::uint8_t(51 - s);
    return t;  // 0 (off the board) stays 0
}
inline constexpr MirrorTable mirror = makeMirror();

template <bool Mirrored>
struct View {
    // W: a man of the colour the pattern favours; B: a man of the other colour.
    static constexpr PieceCode own = Mirrored ? BlackMan : WhiteMan;
    static constexpr PieceCode ownKing = Mirrored ? BlackKing : WhiteKing;
    static constexpr PieceCode opp = Mirrored ? WhiteMan : BlackMan;
    static constexpr PieceCode oppKing = Mirrored ? WhiteKing : BlackKing;

    static int at(int s) { return board[Mirrored ? mirror.v[s] : s]; }
    static bool W(int s) { return at(s) == own; }
    static bool B(int s) { return at(s) == opp; }
    static bool e(int s) { return at(s) == Empty; }
    static bool o(int s) { return at(s) != Empty; }

    template <typename... S>
    static bool allW(S... s) { return (W(s) && ...); }
    template <typename... S>
    static bool allB(S... s) { return (B(s) && ...); }
    template <typename... S>
    static bool allE(S... s) { return (e(s) && ...); }
    template <typename... S>
    static bool anyO(S... s) { return (o(s) || ...); }

    static int ownMen() { return pieceCount[own]; }
    static bool oppHasKing() { return pieceCount[oppKing] != 0; }
};

}  // namespace evalview
