/*
 * Feeds the scores of an analysed game into the engine's learning table and switches sessions of
 * computer against computer on and off. Apprendreposition1Click walks the shared game state
 * forward with avancer, and the two functions before it decide whether a position is balanced and
 * who is to move. The session handlers set sessionRunning and keep the menu items in step with it.
 */
#include "game/learning_session.h"

#include <cstring>
#include <string>

#include "engine/hashtable.h"
#include "engine/learning.h"
#include "game/analysis.h"
#include "game/end_game.h"
#include "game/game_state.h"
#include "game/gamefile.h"
#include "game/record.h"

bool learnableMaterial(const std::uint8_t* squares) {
    int white = 0, black = 0;
    for (int s = 1; s <= 50; ++s) {
        switch (squares[s]) {
            case WhiteMan: white += 3; break;
            case WhiteKing: white += 1; break;
            case BlackMan: black += 3; break;
            case BlackKing: black += 1; break;
            default: break;
        }
    }
    return white - black < 3 && black - white < 3;
}

Side sideToMoveAfter(const std::uint8_t* squares, int to) {
    // A destination outside 1..50 reads as Empty and so gives Black, the same answer as for a
    // white piece; callers have to sort out such destinations first.
    const std::uint8_t piece = to >= 1 && to <= 50 ? squares[to] : Empty;
    return piece == BlackMan || piece == BlackKing ? White : Black;
}

void Apprendreposition1Click(TForm1* form, TObject* sender) {
    form->panel("Learn")->Hide();
    bool reported = false;
    while (moveNumber < maxPly && moveNumber + 1 < gameRecordEntryCount) {
        const int before = moveNumber;
        avancer(form, sender);
        // A refused step leaves moveNumber unchanged, so without this exit the loop would not end.
        if (moveNumber != before + 1) break;  // the step forward was refused
        std::memcpy(board + 1, gameRecordArea[moveNumber].squares, 50);
        const int to = gameRecordArea[moveNumber].to;
        // A record entry without a move to it (damaged data) says nothing of the side to move.
        if (to < 1 || to > 50) continue;
        // Ply 20 is still skipped; ply 21 is the first that can be learnt.
        if (moveNumber <= lastUnlearntPly || !learnableMaterial(board)) continue;
        if (scoreAtPly[moveNumber] == notAnalysed) continue;  // beyond what the analysis walked
        computeHashKeys();
        // learnPosition comes first in the condition, so later plies are still tried after a
        // failure; reported only limits the message to one per walk.
        if (!learnPosition(scoreAtPly[moveNumber], sideToMoveAfter(board, to)) && !reported) {
            reported = true;
            showError(std::string(cannotOpenFileText) + " : dam.dat");
        }
    }
}

void Learn_noClick(TForm1* form, TObject*) {
    form->panel("Learn")->Hide();
}

void Lancerunesession1Click(TForm1* form, TObject*) {
    sessionRunning = 1;
    // A level that already has more time than this keeps it.
    if (levelTime < sessionLevelTime) levelTime = sessionLevelTime;
    form->item("Ordinateurcontreordinateur1")->setChecked(true);
    form->item("Humaincontrehumain1")->setChecked(false);
    form->item("Arrterlasession1")->setEnabled(true);
    form->item("Lancerunesession1")->setEnabled(false);
}

void Arrterlasession1Click(TForm1* form, TObject*) {
    sessionRunning = 0;
    form->item("Ordinateurcontreordinateur1")->setChecked(false);
    form->item("Arrterlasession1")->setEnabled(false);
    form->item("Lancerunesession1")->setEnabled(true);
}
