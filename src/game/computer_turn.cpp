/*
 * Runs one whole turn of the computer: think, optional weaker choice, draw offer, move display,
 * record, handover and end tests. Messages are handled during the display, so a handler may load
 * another game; GameSeen detects that and the turn stops before writing to the new game. The
 * board, side to move, clocks and record are shared globals, which makes the order matter: time is
 * checked before the side flips, and the opponent's moves are generated after it.
 */
#include "game/computer_turn.h"

#include <QCursor>
#include <QWidget>
#include <cstring>

#include "boardview/board2d.h"
#include "boardview/move_entry.h"
#include "engine/piecemoves.h"
#include "engine/search.h"
#include "game/clocks.h"
#include "game/end_game.h"
#include "game/game_generation.h"
#include "game/game_state.h"
#include "game/handlers.h"
#include "game/mainloop.h"
#include "game/record.h"
#include "platform/services.h"

std::function<ThinkResult(Side)> computerThink = [](Side side) { return think(side, currentThinkInputs()); };
std::int32_t materialAtPly[256];
std::uint8_t computerCaptured[maxCaptures + 1];

namespace {
bool checked(TForm1* form, const char* item) { return form->item(item)->Checked(); }

// A tick counter that never moves (a frozen test clock) would hold a wait for ever; this many
// readings of one value cannot happen within a millisecond of a real clock.
constexpr int frozenClockReadings = 100000;

// Returns the last reading, which is still short of the deadline when a counter that stands still
// ends the wait. A changed reading restarts the count, so a clock that keeps moving runs to the
// deadline.
std::int64_t waitUntil(std::int64_t deadline) {
    std::int64_t now = services().tickCount(), last = now;
    int same = 0;
    while (now < deadline) {
        now = services().tickCount();
        if (now != last) {
            last = now;
            same = 0;
        } else if (++same >= frozenClockReadings) {
            break;
        }
    }
    return now;
}

// Waits ms on the tick counter without letting messages be handled; returns when it started.
std::int64_t waitMs(int ms) {
    const std::int64_t start = services().tickCount();
    waitUntil(start + ms);
    return start;
}

void setMenusWhileThinking(TForm1* form, bool thinking) {
    const bool computerPlaysBoth = checked(form, "Ordinateurcontreordinateur1");
    if (thinking) {
        for (const char* n : {"Nouveau2", "Humaincontrehumain1", "Sauver1", "Ouvrir1", "Imprimer1", "Quitter1",
                              "Edition1", "Joueurs1", "Ouvertures1", "Analyse2"})
            form->item(n)->setEnabled(false);
        if (!computerPlaysBoth) form->item("Fichier1")->setEnabled(false);
        form->control("Probleme")->setEnabled(false);
        form->control("Proposernul")->setEnabled(false);
        form->widget()->setCursor(Qt::WaitCursor);
        form->Image5->widget()->setCursor(Qt::WaitCursor);
        return;
    }
    for (const char* n : {"Nouveau2", "Humaincontrehumain1", "Sauver1", "Ouvrir1", "Imprimer1", "Quitter1", "Edition1",
                          "Ouvertures1", "Numroterlescase1"})
        form->item(n)->setEnabled(true);
    // Left alone otherwise: while the computer plays both sides the file menu was never locked,
    // and its item "Ordinateur contre ordinateur" is how a person takes a side back.
    if (!computerPlaysBoth && ratedMatch == 0) form->item("Fichier1")->setEnabled(true);
    form->item("Joueurs1")->setEnabled(ratedMatch == 0);
    form->item("Analyse2")->setEnabled(ratedMatch == 0);
    form->control("Probleme")->setEnabled(ratedMatch == 0);
    form->widget()->unsetCursor();
    form->Image5->widget()->unsetCursor();
}

void pump() { services().processMessages(false); }

bool drawOfferConditions() {
    const int pieces = pieceCount[WhiteMan] + pieceCount[WhiteKing] + pieceCount[BlackMan] + pieceCount[BlackKing];
    const int kings = pieceCount[WhiteKing] + pieceCount[BlackKing];
    if (pieces > 4 || kings == 0 || moveNumber <= 20) return false;
    // At ply 30 this looks at entries 11 to 30; one capture among them rules out the offer, and
    // indexes past the record are skipped.
    for (int k = moveNumber - 19; k <= moveNumber; ++k)
        if (k >= 0 && k < gameRecordEntryCount && gameRecordArea[k].captureCount != 0) return false;
    return lastScore > -30000 && lastScore < 30000;
}

// Steps 4 and 5 of the move: the origin blinks, then a decomposed capture shows each landing.
// False when a handler replaced the game meanwhile.
bool showMove(TForm1* form, const GameSeen& watch, int from, int to, int piece, int captures, bool decompose) {
    // Each round takes two waits of 10 ms, so ten rounds blink for about 200 ms. The game is
    // checked after each pump, since drawing on would put the old move's piece on a new game's
    // board.
    for (int i = 0; i < blinkCount; ++i) {
        waitMs(blinkHalfMs);
        drawSquare(form, from, piece);
        pump();
        if (watch.changed()) return false;
        waitMs(blinkHalfMs);
        drawSquare(form, from, Empty);
        pump();
        if (watch.changed()) return false;
    }
    drawSquare(form, from, Empty);
    if (!decompose) return true;
    std::int64_t lastWait = services().tickCount();
    // Stops before the last capture, whose landing is the destination and is drawn after the loop.
    // A three-piece capture shows landings 1 and 2 here.
    for (int k = 1; k < captures; ++k) {
        const int landing = capturePathLanding[0][k];
        drawSquare(form, landing, piece);
        pump();
        if (watch.changed()) return false;
        lastWait = waitMs(landingShowMs);
        drawSquare(form, landing, Empty);
    }
    drawSquare(form, to, piece);
    pump();
    if (watch.changed()) return false;
    // Counted from the start of the last landing's wait: 500 of the 1000 ms have already gone, so
    // the destination is held for about the other 500.
    waitUntil(lastWait + destinationShowMs);
    return true;
}
}  // namespace

void showComputerColour(TForm1* form) {
    struct Words {
        const char* item;
        const char* black;
        const char* white;
    };
    static const Words words[] = {{"Franais1", "Ordinateur noir", "Ordinateur blanc"},
                                  {"English1", "Computer black", "Computer white"},
                                  {"Nederlands1", "Computer zwart", "Computer wit"},
                                  {"Portugues1", "Computador pretas", "Computador brancas"},
                                  {"Espanol1", "Ordenador negras", "Ordenador blancas"},
                                  {"Italiano1", "Calcolatore nero", "Calcolatore blanco"}};
    TPanel* panel = form->panel("Couleurordi");
    const bool black = computerIsBlack == 1;
    panel->setCaption(black ? "Ordinateur noir" : "Ordinateur blanc");
    for (const Words& w : words)
        if (checked(form, w.item)) panel->setCaption(black ? w.black : w.white);
}

void playComputerMove(TForm1* form) {
    bool onlyMove = false;
    discardSearch = 0;
    // A full record ended the game when its last ply was recorded: no further move goes in.
    if (gameRecordFull()) {
        endGame(form, endRecordFull);
        computersTurn = 0;
        return;
    }

    if (highlightFrom && highlightTo && (!checked(form, "Jeuenaveugle1") || checked(form, "Damier2D1"))) {
        drawSquare(form, highlightFrom, board[highlightFrom]);
        drawSquare(form, highlightTo, board[highlightTo]);
    }
    infiniteThink = 0;
    lastMove[1] = 0;
    showPieceCounts(form);
    checkMatchTime(form);  // the opponent's time, stored when its move was completed
    computersTurn = 1;

    setMenusWhileThinking(form, true);
    // Set anew each turn, so it alternates when the computer plays both sides; endGame uses it to
    // tell whose win it is.
    computerIsBlack = sideToMove == Black ? 1 : 0;
    showComputerColour(form);

    const GameSeen watch;
    const ThinkResult thought = computerThink(sideToMove);
    // Comes before the test below, whose return would otherwise leave the menus locked and the
    // wait cursor on.
    setMenusWhileThinking(form, false);
    // A thrown-away search, or one under which a handler replaced the game: play nothing, and
    // keep the position that handler left (think gave board back as it found it).
    if (thought.outcome == ThinkOutcome::Discarded || watch.changed()) {
        std::memcpy(board, boardSnapshot, sizeof board);
        return;
    }

    Move move = thought.move;
    const bool playable = thought.playable();
    chosenMoveIndex = playable ? thought.index : 100;
    if (thought.outcome == ThinkOutcome::SingleMove) {
        onlyMove = true;
        chosenMoveIndex = 0;
    }

    // The position thought about, before the move.
    countPieces();
    const int own = sideToMove == White ? pieceCount[WhiteMan] + pieceCount[WhiteKing]
                                        : pieceCount[BlackMan] + pieceCount[BlackKing];
    const int other = sideToMove == White ? pieceCount[BlackMan] + pieceCount[BlackKing]
                                          : pieceCount[WhiteMan] + pieceCount[WhiteKing];
    const int material = own + other;

    // Néophyte: a piece ahead, the computer plays the second move of the list instead.
    bool replaced = false;
    // With 12 pieces against 11 and at least two moves, entry 1 replaces the engine's choice; at
    // 11 against 11 the choice stands. The list count must be above 1 for entry 1 to exist.
    if (checked(form, "Dbutant1") && playable && own > other && moveCounts[1] > 1 && !onlyMove &&
        thought.index >= 0) {
        replaced = thought.index != 1;
        move = moveLists[1][1];
        chosenMoveIndex = 1;
    }
    form->panel("Zut")->setVisible(replaced);

    if (drawOfferConditions()) {
        if (auto* ok = dynamic_cast<TControl*>(form->FindComponent("BitBtn14")); ok && !ok->OnClick)
            ok->OnClick = [](TObject* s) { BitBtn14Click(Form1, s); };
        if (auto* no = dynamic_cast<TControl*>(form->FindComponent("Annul_nul")); no && !no->OnClick)
            no->OnClick = [](TObject* s) { Annul_nulClick(Form1, s); };
        // The offer does not hold up the turn: the computer's move is still played while the panel
        // waits for an answer. A later turn that fails the conditions hides it.
        form->panel("Match_nul")->Show();
        form->panel("Match_nul")->BringToFront();
    } else {
        form->panel("Match_nul")->Hide();
    }

    if (playable) {
        const int from = move.from, to = move.to, captures = move.captureCount;
        for (int k = 1; k <= captures; ++k) computerCaptured[k] = move.captured[k - 1];
        int piece = board[from];
        bool decompose = captures > 1 && checked(form, "Dcomposerlesprises1");
        // Unless the path resolves to the full number of captures, the move is shown without its
        // landings.
        if (decompose) decompose = resolveCapturePath(from, to, move.captured, 1) == captures;
        board[from] = Empty;
        GameSeen shown;
        // After a replaced game nothing more of this move may reach the board or the record, which
        // now belong to that game.
        if (!showMove(form, shown, from, to, piece, captures, decompose)) return;
        for (int k = 1; k <= captures; ++k) {
            board[computerCaptured[k]] = Empty;
            drawSquare(form, computerCaptured[k], Empty);
        }
        // Only the final square counts: a black man ending on 48 becomes a king, while one that
        // merely crosses that row during a capture stays a man.
        if (piece == BlackMan && to > 45) piece = BlackKing;
        if (piece == WhiteMan && to < 6) piece = WhiteKing;
        drawSquare(form, to, piece);
        board[to] = std::uint8_t(piece);

        // Must precede the flip of sideToMove, which checkMatchTime takes as the computer's
        // colour.
        checkMatchTime(form);  // the computer's own time, advanced during the think
        sideToMove = sideToMove == White ? Black : White;
        sideAfterLastMove = sideToMove;
        if (moveNumber < maxPly)
            for (int k = moveNumber; k <= maxPly; ++k)
                if (k / 2 < form->ListBox1->Count()) form->ListBox1->Delete(k / 2);
        moveNumber += 1;
        maxPly = moveNumber;
        lastMove[0] = std::uint8_t(from);
        lastMove[1] = std::uint8_t(to);
        maxCaptureCount = captures;
        storeGameRecordEntry();
        listMove(*form->ListBox1, to);
        highlightSquare(form, to, TColor(0xFFFF00), computersTurn == 0);
        highlightSquare(form, from, TColor(0xC0C0C0), computersTurn == 0);
        highlightFrom = from;
        highlightTo = to;
        // The opponent's time runs from here; a start left from an earlier turn would charge the
        // computer's think to it.
        if (sideToMove == White) whiteTurnStart = nowSeconds();
        else blackTurnStart = nowSeconds();
        computersTurn = 0;
    }

    showPieceCounts(form);
    skipPondering = 0;
    // After a played move this is the opponent's list. Without one the side has not changed, so an
    // empty list means the computer itself cannot move.
    legalMoveCount = generateLegalMoves(sideToMove);
    // A long capture to answer: no think on the opponent's time this turn.
    if (maxCaptureCount > 2) skipPondering = 1;
    bool ended = false;
    // The lack of a move is tested first, so a win on the last ply the record can hold is not
    // turned into a draw.
    if (legalMoveCount == 0) {
        endGame(form, endNoMoveComputer);
        ended = true;
    } else if (playable) {
        ended = endGameWhenRecordFull(form);
    }
    // A thrown-away think restores the board from this copy, and ProposernulClick counts its
    // pieces.
    std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
    computersTurn = 0;
    // After a played move moveNumber has already advanced: the count taken before the move from
    // ply 40 is stored under 41.
    materialAtPly[moveNumber] = material;
    if (checked(form, "Bipchaquecoup2")) services().playSound(programFile("son.wav"));

    // At ply 251 the count is compared with that of ply 191. Captures only lower the count, so
    // equality means none in between. A game that has just ended is not ended twice.
    if (!ended && checked(form, "Ordinateurcontreordinateur1") && moveNumber > 250 &&
        materialAtPly[moveNumber] == materialAtPly[moveNumber - 60] && lastScore > -20000 && lastScore < 20000)
        endGame(form, endDraw);
}
