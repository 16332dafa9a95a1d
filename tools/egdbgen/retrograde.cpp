#include "retrograde.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "engine/board.h"
#include "engine/makemove.h"
#include "engine/movegen.h"

// Values are counted in D, the plies until the game ends with best play: a mover with no move
// has D = 0 (stored -1), a win in D is stored D, a loss in D >= 2 is stored -D.
//
// The positions of one material with either side to move form a group whose quiet moves stay
// inside it; captures and promotions lead to tables already solved ("exits"). Each position's
// exits are looked up once; the group is then solved backwards, level by level of D, counting
// for every position how many of its quiet moves are still unresolved.

namespace {

constexpr int maxLevel = 127;  // the largest D a signed byte holds
constexpr std::uint8_t noExitWin = 0xFF;

enum : std::uint8_t { Unknown, Pending, Done };

struct Slot {
    EndgameTable table;
    int partner;  // the slot of the same material with the other side to move
    std::int8_t* value;
    std::vector<std::uint8_t> state;
    std::vector<std::uint8_t> quietMoves;   // 0 also when a capture is compulsory
    std::vector<std::uint8_t> quietLeft;    // quiet moves whose successor is not yet a win
    std::vector<std::uint8_t> exitWinD;     // least D of an exit the opponent loses
    std::vector<std::int8_t> exitLossD;     // largest D of an exit the opponent wins, -1 none
    std::vector<std::uint8_t> exitDraw;
};

std::int8_t storedWin(int d) { return std::int8_t(d); }
std::int8_t storedLoss(int d) { return std::int8_t(d == 0 ? -1 : -d); }

class GroupSolver {
public:
    GroupSolver(const EndgameTable* tables, int count, const bool (&solved)[endgameTableCount])
        : solved_(solved) {
        slotCount_ = count;
        for (int g = 0; g < count; ++g) {
            Slot& s = slots_[g];
            s.table = tables[g];
            s.value = endgameTableData(tables[g]);
            const std::size_t n = std::size_t(tableInfo(tables[g]).size);
            s.state.assign(n, Done);
            s.quietMoves.assign(n, 0);
            s.quietLeft.assign(n, 0);
            s.exitWinD.assign(n, noExitWin);
            s.exitLossD.assign(n, -1);
            s.exitDraw.assign(n, 0);
            std::memset(s.value, 0, n);
        }
        for (int g = 0; g < count; ++g) {
            const EndgameMaterial m = tableInfo(tables[g]).material;
            const EndgameMaterial swapped{m.otherMen, m.otherKings, m.moverMen, m.moverKings};
            slots_[g].partner = -1;
            for (int h = 0; h < count; ++h)
                if (tableInfo(tables[h]).material == swapped) slots_[g].partner = h;
        }
    }

    bool solve(std::string& error) {
        for (int g = 0; g < slotCount_; ++g)
            if (!lookAtExits(g, error)) return false;
        for (int d = 0; d <= maxLevel; ++d) {
            // What level d settles lands on a higher level, so this bucket stays as it is.
            for (std::size_t k = 0; k < buckets_[d].size(); ++k) {
                const std::uint32_t code = buckets_[d][k];
                const int g = int(code >> 20);
                const std::int32_t i = std::int32_t(code & 0xFFFFF);
                Slot& s = slots_[g];
                if (s.state[i] == Done) continue;
                if (s.state[i] == Unknown) s.value[i] = storedWin(d);  // an exit win
                s.state[i] = Done;
                if (!propagate(g, i, d, error)) return false;
            }
        }
        for (int d = maxLevel + 1; d < int(sizeof buckets_ / sizeof buckets_[0]); ++d)
            if (!buckets_[d].empty()) {
                error = std::string("a value of ") + tableInfo(slots_[0].table).fileName +
                        " does not fit in a signed byte";
                return false;
            }
        return true;  // positions still unknown are draws and hold 0
    }

private:
    // endgameTableFor, looked up once per material.
    static std::optional<EndgameTable> tableOf(EndgameMaterial m) {
        static const auto cache = [] {
            std::array<std::optional<EndgameTable>, 256> c{};
            for (int k = 0; k < 256; ++k)
                c[k] = endgameTableFor({std::uint8_t(k >> 6), std::uint8_t(k >> 4 & 3),
                                        std::uint8_t(k >> 2 & 3), std::uint8_t(k & 3)});
            return c;
        }();
        if ((m.moverMen | m.moverKings | m.otherMen | m.otherKings) > 3) return std::nullopt;
        return cache[m.moverMen << 6 | m.moverKings << 4 | m.otherMen << 2 | m.otherKings];
    }

    static std::uint32_t encode(int g, std::int32_t i) { return std::uint32_t(g) << 20 | std::uint32_t(i); }

    void push(int d, int g, std::int32_t i) { buckets_[std::min(d, maxLevel + 1)].push_back(encode(g, i)); }

    // One forward look at every position: count the quiet moves, read the exits.
    bool lookAtExits(int g, std::string& error) {
        Slot& s = slots_[g];
        const std::int32_t size = tableInfo(s.table).size;
        const EndgameMaterial material = tableInfo(s.table).material;
        SavedState saved;
        for (std::int32_t i = 0; i < size; ++i) {
            if (!endgamePlacement(s.table, i, board)) continue;
            pieceCount[Empty] = std::uint8_t(50 - material.pieces());
            pieceCount[WhiteMan] = material.moverMen;
            pieceCount[WhiteKing] = material.moverKings;
            pieceCount[BlackMan] = material.otherMen;
            pieceCount[BlackKing] = material.otherKings;
            currentPly = 1;
            const int n = collectMoves(White);
            s.state[i] = Unknown;
            if (n == 0) {
                s.value[i] = storedLoss(0);
                s.state[i] = Pending;
                push(0, g, i);
                continue;
            }
            int quiet = 0, winD = noExitWin, lossD = -1;
            bool draw = false;
            saveState(saved);
            for (int k = 0; k < n; ++k) {
                // A quiet move that promotes nothing keeps the material: it stays in the group,
                // and the moves taken back from its successor find it again.
                const Move& move = moveLists[currentPly][k];
                if (move.captureCount == 0 && !(board[move.from] == WhiteMan && move.to <= 5)) {
                    ++quiet;
                    continue;
                }
                makeMove(k);
                const EndgameMaterial next{pieceCount[BlackMan], pieceCount[BlackKing],
                                           pieceCount[WhiteMan], pieceCount[WhiteKing]};
                if (next.moverMen + next.moverKings == 0) {
                    winD = 0;  // the opponent is left without a piece
                } else {
                    const std::optional<EndgameTable> t = tableOf(next);
                    int h = -1;
                    for (int x = 0; x < slotCount_; ++x)
                        if (t && slots_[x].table == *t) h = x;
                    if (h >= 0) {
                        ++quiet;
                    } else {
                        const std::int32_t j = t ? endgameIndex(*t, board, Black) : -1;
                        if (!t || !solved_[int(*t)] || j < 0) {
                            error = std::string("no solved table for a move out of ") +
                                    tableInfo(s.table).fileName;
                            return false;
                        }
                        const int v = endgameTableData(*t)[j];
                        if (v > 0)
                            lossD = std::max(lossD, v);
                        else if (v < 0)
                            winD = std::min(winD, v == -1 ? 0 : -v);
                        else
                            draw = true;
                    }
                }
                restoreState(saved);
            }
            if (quiet > 255) {
                error = "too many quiet moves in one position";
                return false;
            }
            s.quietMoves[i] = std::uint8_t(quiet);
            s.quietLeft[i] = std::uint8_t(quiet);
            s.exitWinD[i] = std::uint8_t(winD);
            s.exitLossD[i] = std::int8_t(std::min(lossD, maxLevel));
            s.exitDraw[i] = draw;
            if (winD != noExitWin) {
                push(winD + 1, g, i);  // may be bettered by a quiet move to a lost position
            } else if (quiet == 0) {
                if (draw) {
                    s.state[i] = Done;
                } else {
                    s.value[i] = storedLoss(std::min(lossD + 1, maxLevel + 1));
                    s.state[i] = Pending;
                    push(lossD + 1, g, i);
                }
            }
        }
        return true;
    }

    // Position (g, i), now known with D = d, tells the positions that lead to it by a quiet move.
    bool propagate(int g, std::int32_t i, int d, std::string& error) {
        const Slot& s = slots_[g];
        const bool lost = s.value[i] < 0;
        const int h = s.partner;
        Slot& p = slots_[h];
        std::uint8_t squares[51];
        if (!endgamePlacement(s.table, i, squares)) {
            error = "a solved position has no placement";
            return false;
        }
        std::memcpy(board, squares, sizeof squares);
        // The pieces as the partner table sees them (Black to move), collected once; each move
        // taken back changes one square of one sorted list.
        const bool mirror = tableInfo(p.table).material.hasMen();
        EndgamePieces seen;
        if (!collectEndgamePieces(board, Black, mirror, seen)) {
            error = "a solved position cannot be collected";
            return false;
        }
        // Black has just moved: take one black piece back along a quiet move.
        const auto visit = [&](int from, int to) {
            EndgamePieces before = seen;
            const bool king = board[to] == BlackKing;
            std::uint8_t* list = king ? before.moverKings : before.moverMen;
            const int n = king ? before.count.moverKings : before.count.moverMen;
            const int was = mirror ? 51 - to : to, now = mirror ? 51 - from : from;
            int k = 0;
            while (list[k] != was) ++k;
            list[k] = std::uint8_t(now);
            for (; k > 0 && list[k - 1] > list[k]; --k) std::swap(list[k - 1], list[k]);
            for (; k + 1 < n && list[k + 1] < list[k]; ++k) std::swap(list[k + 1], list[k]);
            const std::int32_t j = endgameIndex(p.table, before);
            // With a capture on the board the quiet move back was never legal.
            if (j < 0 || p.state[j] != Unknown || p.quietMoves[j] == 0) return;
            if (lost) {
                // An exit that wins as fast is already queued at its own level.
                if (p.exitWinD[j] != noExitWin && p.exitWinD[j] <= d) return;
                p.value[j] = storedWin(d + 1);
                p.state[j] = Pending;
                push(d + 1, h, j);
                return;
            }
            if (p.quietLeft[j] == 0 || --p.quietLeft[j] != 0) return;
            if (p.exitWinD[j] != noExitWin) return;  // its exit win is already queued
            if (p.exitDraw[j]) {
                p.state[j] = Done;
                return;
            }
            const int lossD = std::max(int(p.exitLossD[j]), d) + 1;
            p.value[j] = storedLoss(std::min(lossD, maxLevel + 1));
            p.state[j] = Pending;
            push(lossD, h, j);
        };
        for (int to = 1; to <= 50; ++to) {
            const std::uint8_t code = squares[to];
            if (code == BlackKing) {
                for (int dir = 0; dir < 4; ++dir)
                    for (int f = neighbours[dir][to]; f != 0 && board[f] == Empty; f = neighbours[dir][f])
                        visit(f, to);
            } else if (code == BlackMan) {
                // Black men step down, so they came from above.
                for (int dir = UpLeft; dir <= UpRight; ++dir) {
                    const int f = neighbours[dir][to];
                    if (f != 0 && board[f] == Empty) visit(f, to);
                }
            }
        }
        return true;
    }

    const bool (&solved_)[endgameTableCount];
    Slot slots_[2];
    int slotCount_ = 0;
    std::vector<std::uint32_t> buckets_[maxLevel + 2];
};

// Smaller material first; a promotion leads to a group with more kings, solved before.
const std::vector<std::vector<EndgameTable>> solvingOrder = {
    {EndgameTable::dod},
    {EndgameTable::pod, EndgameTable::dop},
    {EndgameTable::pop},
    {EndgameTable::ddod, EndgameTable::dodd},
    {EndgameTable::ddop, EndgameTable::podd},
    {EndgameTable::pdod, EndgameTable::dopd},
    {EndgameTable::pdop, EndgameTable::popd},
    {EndgameTable::ppod, EndgameTable::dopp},
    {EndgameTable::popp, EndgameTable::ppop},
    {EndgameTable::dddod, EndgameTable::doddd},
};

}  // namespace

bool solveAllTables(TableStats (&stats)[endgameTableCount], std::string& error) {
    allocMoveLists();
    bool solved[endgameTableCount] = {};
    for (const std::vector<EndgameTable>& group : solvingOrder) {
        GroupSolver solver(group.data(), int(group.size()), solved);
        if (!solver.solve(error)) return false;
        for (EndgameTable t : group) solved[int(t)] = true;
    }
    std::uint8_t squares[51];
    for (int t = 0; t < endgameTableCount; ++t) {
        TableStats& st = stats[t];
        st = {};
        const std::int8_t* data = endgameTableData(EndgameTable(t));
        for (std::int32_t i = 0; i < endgameTableInfo[t].size; ++i) {
            if (!endgamePlacement(EndgameTable(t), i, squares)) continue;
            if (data[i] > 0) {
                ++st.wins;
                st.longestWin = std::max<int>(st.longestWin, data[i]);
            } else if (data[i] < 0) {
                ++st.losses;
            } else {
                ++st.draws;
            }
        }
    }
    return true;
}
