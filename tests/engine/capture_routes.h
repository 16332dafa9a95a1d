#pragma once
// The rules' capture search done plainly on the board, for the generator's tests to hold it to.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/board.h"
#include "engine/movegen.h"

struct CaptureRoute {
    std::vector<int> jumped;    // in jump order
    std::vector<int> landings;  // the square after each jump; the last is the destination
};

namespace capture_routes_detail {

struct Search {
    bool white;
    bool king;
    std::vector<CaptureRoute> routes;
    CaptureRoute path;

    bool opponent(std::uint8_t code) const {
        return white ? code == BlackMan || code == BlackKing : code == WhiteMan || code == WhiteKing;
    }

    // Jumped pieces stay on the board, marked, so that they block but cannot be taken again. A king
    // does not turn back, and along the diagonal it came by takes only an adjacent piece: a farther
    // one is reached from the landing square next to it, and the route counts once.
    void from(int at, int arrival) {
        bool goesOn = false;
        for (int d = 0; d < 4; ++d) {
            if (arrival != noDirection && d == 3 - arrival) continue;
            int j = neighbours[d][at];
            if (king && board[j] == Empty) {
                if (d == arrival) continue;
                while (board[j] == Empty) j = neighbours[d][j];
            }
            if (!opponent(board[j]) || board[neighbours[d][j]] != Empty) continue;
            goesOn = true;
            const std::uint8_t taken = board[j];
            board[j] = JumpedPiece;
            path.jumped.push_back(j);
            for (int l = neighbours[d][j]; board[l] == Empty; l = king ? neighbours[d][l] : 0) {
                path.landings.push_back(l);
                from(l, king ? d : noDirection);
                path.landings.pop_back();
            }
            path.jumped.pop_back();
            board[j] = taken;
        }
        if (!goesOn && !path.jumped.empty()) routes.push_back(path);
    }
};

}  // namespace capture_routes_detail

// Every completed capture of the piece on `square` against the other colour, in the search order:
// directions 0 to 3, landing squares nearest first, each searched on before the next. The board is
// as before afterwards.
inline std::vector<CaptureRoute> captureRoutes(int square) {
    const std::uint8_t piece = board[square];
    capture_routes_detail::Search search{isWhitePiece(piece), isKing(piece), {}, {}};
    board[square] = Empty;
    search.from(square, noDirection);
    board[square] = piece;
    return search.routes;
}

// The routes of the most jumps, in their order.
inline std::vector<CaptureRoute> longestRoutes(const std::vector<CaptureRoute>& routes) {
    std::size_t most = 0;
    for (const CaptureRoute& r : routes) most = std::max(most, r.jumped.size());
    std::vector<CaptureRoute> out;
    for (const CaptureRoute& r : routes)
        if (r.jumped.size() == most) out.push_back(r);
    return out;
}
