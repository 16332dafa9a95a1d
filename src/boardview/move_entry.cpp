/*
 * Turns clicks on squares into a legal move. enterMoveClick picks a piece, then follows its moves
 * in moveLists[1] or the capture paths until one is settled, and returns an empty result while it
 * waits for another click. The entry state lives in globals between clicks: the piece, the path so
 * far, the step and the marked squares. For a capture, takeCapturedPieces must run before
 * putPieceDown: it empties the starting square, where a circular capture may also end.
 */
#include "boardview/move_entry.h"

#include <cstring>

#include "boardview/board2d.h"
#include "boardview/main_form.h"
#include "boardview/square3d.h"
#include "boardview/themes.h"
#include "boardview/view_state.h"
#include "engine/moves_on_squares.h"
#include "engine/piecemoves.h"

std::int16_t selectedPiece = 0;
// Index 0 is the starting square and index i the landing of capture i, hence the extra entry.
std::uint8_t entryPath[maxCaptures + 1] = {};
std::uint8_t entryStep = 0;
std::uint8_t entryAmbiguous = 0;
// By square number: 0 for a square that is not offered, otherwise markLanding or markDestination.
std::uint8_t squareMark[51] = {};
// Counts the rows in use in moveLists[1]; once a piece is picked, it covers that piece's moves
// alone.
int legalMoveCount = 0;

namespace {
void clearMarks() { std::memset(squareMark, 0, sizeof squareMark); }

// The moves k among the piece's whose landings 1..n equal entryPath[1..n].
bool landingsMatch(int k, int n) {
    // With n = 0 nothing is compared and every move matches, as on the click that picks the piece.
    for (int i = 1; i <= n; ++i)
        if (capturePathLanding[k][i] != entryPath[i]) return false;
    return true;
}

// Capture entry, one click (step 11). Returns true when the move is complete, with s its
// destination; false to wait for the next click.
bool captureStep(TForm1* form, int& s) {
    const int m = maxCaptureCount;
    if (squareMark[s] != 0) {
        ++entryStep;
        // Old marks go when more steps follow. On the last step they stay, because the
        // completeness test below needs the mark on s.
        if (entryStep < m && squareMark[s] < markDestination) {
            clearMarks();
            drawEmptySquares(form);
        }
        if (entryStep <= maxCaptures) entryPath[entryStep] = std::uint8_t(s);
    }
    if (squareMark[s] < markDestination) {
        int candidates[maxCaptureRows];
        int n = 0;
        for (int k = 0; k < legalMoveCount; ++k)
            if (landingsMatch(k, entryStep)) candidates[n++] = k;
        entryAmbiguous = 0;
        // Walks ahead while all remaining paths agree. Suppose the paths from 11 are 22, 33, 44
        // and 22, 31, 42: step 1 is taken automatically, then step 2 differs, so 33 and 31 are
        // marked and the walk stops.
        for (int i = entryStep + 1; i <= m && n > 0; ++i) {
            squareMark[capturePathLanding[candidates[0]][i]] = markLanding;
            for (int c = 1; c < n; ++c) {
                const int a = capturePathLanding[candidates[c - 1]][i], b = capturePathLanding[candidates[c]][i];
                if (a != b) {
                    squareMark[a] = squareMark[b] = markLanding;
                    entryAmbiguous = 1;
                }
            }
            if (entryAmbiguous) {
                for (int q = 1; q <= 50; ++q)
                    if (squareMark[q] != 0) highlightSquare(form, q, clBlue, true);
                // If no two remaining paths share a destination, clicking the destination is
                // enough to identify the path. In the example 44 and 42 are offered too. Otherwise
                // the person has to pick the next landing.
                bool sameDestination = false;
                for (int a = 0; a < n && !sameDestination; ++a)
                    for (int b = a + 1; b < n; ++b)
                        if (moveLists[1][candidates[a]].to == moveLists[1][candidates[b]].to) {
                            sameDestination = true;
                            break;
                        }
                if (!sameDestination)
                    for (int c = 0; c < n; ++c) {
                        const int to = moveLists[1][candidates[c]].to;
                        squareMark[to] = markDestination;
                        highlightSquare(form, to, clFuchsia, true);
                    }
                break;
            }
            // Every remaining path lands on the same square: take the step for the person.
            const int landing = capturePathLanding[candidates[0]][i];
            ++entryStep;
            // A landing passed automatically must not stay clickable, but the final one keeps its
            // mark so that the move counts as complete.
            if (entryStep != m) squareMark[landing] = 0;
            entryPath[entryStep] = std::uint8_t(landing);
            s = landing;
            lastMove[1] = std::uint8_t(landing);
        }
    }
    const bool complete = (entryStep >= m && squareMark[s] != 0) || squareMark[s] == markDestination;
    if (!complete) return false;
    if (squareMark[s] == markDestination) {
        // A destination was clicked: finish along the path that ends there.
        for (int k = 0; k < legalMoveCount; ++k)
            if (moveLists[1][k].to == s && landingsMatch(k, entryStep - 1)) {
                for (int i = 1; i <= m; ++i) entryPath[i] = capturePathLanding[k][i];
                break;
            }
        entryStep = std::uint8_t(m);
    }
    s = entryPath[m];
    return true;
}
}  // namespace

void drawEmptySquares(TForm1* form) {
    for (int s = 1; s <= 50; ++s)
        if (board[s] == Empty) drawSquare(form, s, Empty);
}

// Returns a place on the screen, not a square number, since the turn of the board is not applied;
// 0 means no place was hit.
int place3dAt(int x, int y) {
    int hit = 0;
    for (int r = 0; r < 10; ++r) {
        const int top = square3dY[5 * r + 1];
        if (!(top < y && y < top + 50)) continue;
        for (int j = 5 * r + 1; j <= 5 * r + 5; ++j)
            if (square3dX[j] < x && x < square3dX[j] + 60) hit = j;
    }
    return hit;
}

// Gives a point inside the matching 2D cell, so a 3D hit can go through the same conversion as a
// 2D click. Place 1 gives (96, 48), which is column 1, row 0; place 6 gives (48, 96).
void place3dToBoardPoint(int place, int& x, int& y) {
    const int r = (place - 1) / 5, k = (place - 1) % 5;
    x = 96 * (k + 1) - (r % 2 == 1 ? 48 : 0);
    y = 48 * r + 48;
}

int squareAtBoardPoint(int x, int y) {
    if (x < 9 || y < 9) return 0;
    const int c = (x - 9) / 50, r = (y - 9) / 50;
    // Dark cells have an odd sum of column and row; light cells and points past the tenth row or
    // column give 0.
    if (c > 9 || r > 9 || (c + r) % 2 == 0) return 0;
    const int s = c / 2 + 5 * r + 1;
    return boardInverted ? 51 - s : s;
}

int clickedSquare(TForm1* form, int x, int y) {
    const bool cell = x >= 9 && y >= 9;
    const int c = cell ? (x - 9) / 50 : -1, r = cell ? (y - 9) / 50 : -1;
    int s = c / 2 + 5 * r + 1;
    if (boardInverted) s = 51 - s;
    if (!cell || s < 1 || s > 50) return 0;
    // Comes before the light-cell test, so with this item checked a click on a light cell also
    // shows the background, though 0 is returned.
    if (form->item("Jeuenaveugle1")->Checked())
        for (int n = 1; n <= 8; ++n)
            if (form->item(themeItems[n])->Checked()) showBoardBackground(form, n);
    if (c < 0 || c > 9 || r < 0 || r > 9 || (c + r) % 2 == 0) return 0;
    return s;
}

ChosenMove enterMoveClick(TForm1* form, int s) {
    // The mark is tested because a capture may come back to its starting square; when that square
    // is offered, the click is a move and not a cancellation.
    if (selectedPiece != 0 && s == entryPath[0] && squareMark[s] == 0) {
        // The picked piece clicked again: put it down.
        putPickedPieceBack(form);
        return {};
    }

    if (selectedPiece == 0) {
        lastMove[0] = std::uint8_t(s);
        bool starts = false;
        for (int k = 0; k < legalMoveCount; ++k)
            if (moveLists[1][k].from == s) starts = true;
        if (!starts) return {};
        // Narrows the list to this piece, so the loops below need not test the starting square
        // again.
        legalMoveCount = generatePieceMoves(s, sideToMove);
        highlightSquare(form, s, clRed, true);
        std::memset(entryPath, 0, sizeof entryPath);
        clearMarks();
        entryAmbiguous = 0;
        entryStep = 0;
        entryPath[0] = std::uint8_t(s);
        selectedPiece = board[s];
    }

    // The click that picks the piece continues into this part, so a capture with a single path
    // completes at once.
    if (maxCaptureCount != 0) {
        if (entryStep > maxCaptureCount) return {};
        if (!captureStep(form, s)) return {};
        return {ChosenMove::Capture, s};
    }

    if (entryStep == 0) {
        entryStep = 1;
        for (int k = 0; k < legalMoveCount; ++k) squareMark[moveLists[1][k].to] = markLanding;
        if (legalMoveCount > 1) {
            entryAmbiguous = 1;
            for (int q = 1; q <= 50; ++q)
                if (squareMark[q] != 0) highlightSquare(form, q, clFuchsia, true);
        } else {
            // A sole move needs no second click: s becomes its destination, which was marked just
            // above. With several moves s is still the unmarked starting square, so the function
            // waits.
            s = moveLists[1][0].to;
        }
    }
    if (entryStep == 0 || squareMark[s] == 0) return {};
    return {ChosenMove::Plain, s};
}

void takeCapturedPieces() {
    const int m = maxCaptureCount;
    board[entryPath[0]] = Empty;
    // Needs the completed path in entryPath: the row whose landings all match tells which pieces
    // were jumped.
    for (int k = 0; k < legalMoveCount; ++k)
        if (landingsMatch(k, m)) {
            for (int i = 1; i <= m; ++i) board[capturePathJumped[k][i]] = Empty;
            break;
        }
}

void putPieceDown(TForm1* form, int s, bool plain) {
    const int piece = crowned(selectedPiece, s);
    board[s] = std::uint8_t(piece);
    // Only for a plain move, since takeCapturedPieces has already emptied the start of a capture
    // and the piece may now stand there again.
    if (plain) board[entryPath[0]] = Empty;
    lastMove[1] = std::uint8_t(s);
    drawSquare(form, s, piece);
    drawEmptySquares(form);
    clearMarks();
    selectedPiece = 0;
    entryStep = 0;
}

void putPickedPieceBack(TForm1* form) {
    if (selectedPiece == 0) return;
    // Picking never changed the board, so redrawing is enough. This must come before selectedPiece
    // is cleared, as it supplies the picture.
    drawSquare(form, entryPath[0], selectedPiece);
    selectedPiece = 0;
    entryStep = 0;
    drawEmptySquares(form);
    clearMarks();
}

// Forgets the entry without drawing, so highlights remain on screen until the squares are redrawn.
// entryPath is left as it is, because the next pick clears it.
void dropMoveEntry() {
    selectedPiece = 0;
    entryStep = 0;
    entryAmbiguous = 0;
    clearMarks();
}
