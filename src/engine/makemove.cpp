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

inline void toggleKeys(std::uint8_t code, int s) {
    const int k = code * 50 + s;
    hashKeys[0] ^= hashKeyTables[0][k];
    hashKeys[1] ^= hashKeyTables[1][k];
    learnIndexKey ^= learnKeyTable[k];
}

}  // namespace

void makeMove(int index) {
    const Move& move = moveLists[currentPly][index];
    const int f = move.from, t = move.to;
    const std::uint8_t piece = board[f];
    const std::uint8_t ownMan = rootSide == White ? WhiteMan : BlackMan;
    const std::uint8_t ownKing = ownMan + 1;
    const std::uint8_t otherMan = rootSide == White ? BlackMan : WhiteMan;

    toggleKeys(piece, f);

    if (piece == ownMan || piece == otherMan) {
        const int mf = manIndex(piece, f), mt = manIndex(piece, t);
        const int sum = manSquareTable[mt] - manSquareTable[mf];
        const int rows = squareRow[mt] - squareRow[mf];
        const int zone = piece == ownMan ? 0 : 5;
        --zoneCounts[zone + squareZone[mf]];
        ++zoneCounts[zone + squareZone[mt]];
        if (piece == ownMan) {
            positionalSum += sum;
            tempoSum += rows;
            zoneCounts[10] += std::uint8_t(keySquare[mt] - keySquare[mf]);
        } else {
            positionalSum -= sum;
            tempoSum -= rows;
            zoneCounts[11] += std::uint8_t(keySquare[mt] - keySquare[mf]);
        }
    } else if (piece == ownKing) {
        positionalSum += kingSquareTable[t] - kingSquareTable[f];
    } else {
        positionalSum -= kingSquareTable[t] - kingSquareTable[f];
    }
    board[f] = Empty;

    for (int i = 0; i < move.captureCount; ++i) {
        const int c = move.captured[i];
        const std::uint8_t q = board[c];
        toggleKeys(q, c);
        if (q == ownMan) {
            const int mc = manIndex(q, c);
            positionalSum -= manSquareTable[mc];
            tempoSum -= squareRow[mc];
            --zoneCounts[squareZone[mc]];
            zoneCounts[10] -= keySquare[mc];
            materialBalance -= 1;
        } else if (q == otherMan) {
            const int mc = manIndex(q, c);
            positionalSum += manSquareTable[mc];
            tempoSum += squareRow[mc];
            --zoneCounts[5 + squareZone[mc]];
            zoneCounts[11] -= keySquare[mc];
            materialBalance += 1;
        } else if (q == ownKing) {
            positionalSum -= kingSquareTable[c];
            materialBalance -= 3;
        } else {
            positionalSum += kingSquareTable[c];
            materialBalance += 3;
        }
        --pieceCount[q];
        board[c] = Empty;
    }

    board[t] = piece;
    board[0] = OffBoard;

    if ((piece == WhiteMan && t <= 5) || (piece == BlackMan && t >= 46)) {
        const std::uint8_t king = piece + 1;
        --pieceCount[piece];
        // The ranges belong to the promoting colour, whatever the root side.
        const bool balanced = piece == WhiteMan ? (materialBalance >= 0 && materialBalance <= 4)
                                                : (materialBalance >= -4 && materialBalance <= 0);
        if (pieceCount[king] == 0 && balanced &&
            currentPly - capturePlies[currentPly] - rootReduction > searchDepth - 2)
            promotionExtension = 2;
        const int mt = manIndex(piece, t);
        if (piece == ownMan) {
            positionalSum += kingSquareTable[t] - manSquareTable[mt];
            tempoSum -= squareRow[mt];
            --zoneCounts[squareZone[mt]];
            zoneCounts[10] -= keySquare[mt];
            materialBalance += 2;
        } else {
            positionalSum += manSquareTable[mt] - kingSquareTable[t];
            tempoSum += squareRow[mt];
            --zoneCounts[5 + squareZone[mt]];
            zoneCounts[11] -= keySquare[mt];
            materialBalance -= 2;
        }
        board[t] = king;
        ++pieceCount[king];
    }

    toggleKeys(board[t], t);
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
