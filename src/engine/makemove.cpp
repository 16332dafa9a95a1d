#include "engine/makemove.h"

#include <cstring>

#include "engine/hashtable.h"
#include "engine/learning.h"
#include "engine/movegen.h"
#include "engine/positional_sums.h"
#include "engine/searchstate.h"

std::int32_t positionalSum;
std::int32_t tempoSum;
std::uint8_t zoneCounts[12];
std::int32_t materialBalance;
std::int16_t promotionExtension;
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

void makeMove(int index) {
    const Move& move = moveLists[currentPly][index];
    const int f = move.from, t = move.to, n = move.captureCount;
    const std::uint8_t piece = board[f];
    // Codes 1, 2 are White's, 3, 4 Black's; odd codes are men.
    const bool own = Side((piece - 1) >> 1) == rootSide;
    const bool man = piece & 1;
    Keys keys{hashKeys[0], hashKeys[1], learnIndexKey};
    std::int32_t positional = positionalSum, tempo = tempoSum, material = materialBalance;

    keys.toggle(piece, f);
    if (man) {
        const int mf = manIndex(piece, f), mt = manIndex(piece, t);
        const int sum = manSquareTable[mt] - manSquareTable[mf];
        const int rows = squareRow[mt] - squareRow[mf];
        const int zone = own ? 0 : 5;
        --zoneCounts[zone + squareZone[mf]];
        ++zoneCounts[zone + squareZone[mt]];
        zoneCounts[own ? 10 : 11] += std::uint8_t(keySquare[mt] - keySquare[mf]);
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
            --zoneCounts[(own ? 5 : 0) + squareZone[mc]];
            zoneCounts[own ? 11 : 10] -= keySquare[mc];
        } else {
            value = kingSquareTable[c];
            weight = 3;
        }
        positional += own ? value : -value;
        material += own ? weight : -weight;
        --pieceCount[q];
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
        if (own) {
            positional += kingSquareTable[t] - manSquareTable[mt];
            tempo -= squareRow[mt];
            --zoneCounts[squareZone[mt]];
            zoneCounts[10] -= keySquare[mt];
            material += 2;
        } else {
            positional += manSquareTable[mt] - kingSquareTable[t];
            tempo += squareRow[mt];
            --zoneCounts[5 + squareZone[mt]];
            zoneCounts[11] -= keySquare[mt];
            material -= 2;
        }
        board[t] = king;
        ++pieceCount[king];
        keys.toggle(king, t);
    } else {
        keys.toggle(piece, t);
    }

    positionalSum = positional;
    tempoSum = tempo;
    materialBalance = material;
    hashKeys[0] = keys.index;
    hashKeys[1] = keys.lock;
    learnIndexKey = keys.learn;
    madeMoveTo = std::uint8_t(t);
}

void saveState(SavedState& saved) {
    std::memcpy(saved.board, board, sizeof board);
    std::memcpy(saved.pieceCount, pieceCount, sizeof pieceCount);
    std::memcpy(saved.zoneCounts, zoneCounts, sizeof zoneCounts);
    saved.positionalSum = positionalSum;
    saved.tempoSum = tempoSum;
    saved.materialBalance = materialBalance;
    saved.promotionExtension = promotionExtension;
    saved.hashKeys[0] = hashKeys[0];
    saved.hashKeys[1] = hashKeys[1];
    saved.learnIndexKey = learnIndexKey;
}

void restoreState(const SavedState& saved) {
    std::memcpy(board, saved.board, sizeof board);
    std::memcpy(pieceCount, saved.pieceCount, sizeof pieceCount);
    std::memcpy(zoneCounts, saved.zoneCounts, sizeof zoneCounts);
    positionalSum = saved.positionalSum;
    tempoSum = saved.tempoSum;
    materialBalance = saved.materialBalance;
    promotionExtension = saved.promotionExtension;
    hashKeys[0] = saved.hashKeys[0];
    hashKeys[1] = saved.hashKeys[1];
    learnIndexKey = saved.learnIndexKey;
}
