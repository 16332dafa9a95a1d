#include "engine/makemove.h"

#include <cstring>

#include "engine/hashtable.h"
#include "engine/learning.h"
#include "engine/movegen.h"
#include "engine/positional_sums.h"
#include "engine/searchstate.h"

std::uint8_t madeMoveTo;

namespace {

// Man tables are laid out from Black's side: a white man on s is looked up at 51-s.
inline int manIndex(std::uint8_t code, int s) { return code == WhiteMan ? 51 - s : s; }

// The three keys are read into locals and written back once: every store to the byte array
// `board` could otherwise alias them and force reloads.
struct Keys {
    std::uint32_t index, lock, learn;
    void toggle(std::uint8_t code, int s) {
        const int k = code * 50 + s;
        index ^= hashKeyTables[0][k];
        lock ^= hashKeyTables[1][k];
        learn ^= learnKeyTable[k];
    }
};

}  // namespace

void makeOtherMove(const Move& move) {
    const int f = move.from, t = move.to, n = move.captureCount;
    const std::uint8_t piece = board[f];
    // Codes 1, 2 are White's, 3, 4 Black's; odd codes are men.
    const bool own = Side((piece - 1) >> 1) == rootSide;
    const bool man = piece & 1;
    Keys keys{hashKeys[0], hashKeys[1], learnIndexKey};
    std::int32_t positional = positionalSum, tempo = tempoSum, material = materialBalance;
    makemove::ZoneCountChange zones;
    const auto& moverZones = makemove::zoneCountTable.of[!own];
    const auto& takenZones = makemove::zoneCountTable.of[own];

    keys.toggle(piece, f);
    // A promoting man's bit on t moves to the king set below. The masks keep the index in range
    // whatever the board holds.
    const std::uint64_t toBit = squareBits.v[t];
    pieceSets[(piece - 1) & 3] ^= squareBits.v[f] ^ toBit;  // nothing when a capture ends where it began
    if (man) {
        const int mf = manIndex(piece, f), mt = manIndex(piece, t);
        const int sum = manSquareTable[mt] - manSquareTable[mf];
        const int rows = squareRow[mt] - squareRow[mf];
        zones.add(moverZones[mt]);
        zones.remove(moverZones[mf]);
        positional += own ? sum : -sum;
        tempo += own ? rows : -rows;
    } else {
        const int sum = kingSquareTable[t] - kingSquareTable[f];
        positional += own ? sum : -sum;
    }
    board[f] = Empty;

    // Every captured piece belongs to the opponent of the mover.
    for (int i = 0; i < n; ++i) {
        const int c = move.captured[i];
        const std::uint8_t q = board[c];
        keys.toggle(q, c);
        int value, weight;
        if (q & 1) {
            const int mc = manIndex(q, c);
            value = manSquareTable[mc];
            weight = 1;
            const int rows = squareRow[mc];
            tempo += own ? rows : -rows;
            zones.remove(takenZones[mc]);
        } else {
            value = kingSquareTable[c];
            weight = 3;
        }
        positional += own ? value : -value;
        material += own ? weight : -weight;
        --pieceCount[q];
        pieceSets[(q - 1) & 3] ^= squareBits.v[c];
        board[c] = Empty;
    }

    board[t] = piece;
    board[0] = OffBoard;

    if ((piece == WhiteMan && t <= 5) || (piece == BlackMan && t >= 46)) {
        const std::uint8_t king = piece + 1;
        --pieceCount[piece];
        // The ranges belong to the promoting colour, whatever the root side.
        const bool balanced =
            piece == WhiteMan ? (material >= 0 && material <= 4) : (material >= -4 && material <= 0);
        if (pieceCount[king] == 0 && balanced &&
            currentPly - capturePlies[currentPly] - rootReduction > searchDepth - 2)
            promotionExtension = 2;
        const int mt = manIndex(piece, t);
        zones.remove(moverZones[mt]);
        if (own) {
            positional += kingSquareTable[t] - manSquareTable[mt];
            tempo -= squareRow[mt];
            material += 2;
        } else {
            positional += manSquareTable[mt] - kingSquareTable[t];
            tempo += squareRow[mt];
            material -= 2;
        }
        board[t] = king;
        ++pieceCount[king];
        pieceSets[piece - 1] ^= toBit;
        pieceSets[king - 1] ^= toBit;
        keys.toggle(king, t);
    } else {
        keys.toggle(piece, t);
    }

    zones.apply();
    positionalSum = positional;
    tempoSum = tempo;
    materialBalance = material;
    hashKeys[0] = keys.index;
    hashKeys[1] = keys.lock;
    learnIndexKey = keys.learn;
    madeMoveTo = std::uint8_t(t);
}

void makeMove(int index) { makeMove(moveLists[currentPly][index]); }

void makeMove(const Move& move) {
    const int f = move.from, t = move.to;
    const std::uint8_t piece = board[f];
    if (move.captureCount != 0)
        makeOtherMove(move);
    else
        makePlainMoveOr(f, t, piece, [&] { makeOtherMove(move); });
}

