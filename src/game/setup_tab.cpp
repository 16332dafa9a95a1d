#include "game/setup_tab.h"

#include <algorithm>
#include <cstring>

#include "boardview/board2d.h"
#include "boardview/move_entry.h"
#include "boardview/position_setup.h"
#include "engine/egdb.h"
#include "engine/movegen.h"
#include "engine/search.h"
#include "game/clocks.h"
#include "game/end_game.h"
#include "game/game_generation.h"
#include "game/game_state.h"
#include "game/handlers.h"
#include "game/options.h"
#include "game/record.h"

const SetupTexts setupTexts[6] = {
    {"Ordinateur blanc", "Ordinateur noir", "Joueur joue", "Ordinateur joue"},
    {"Computer white", "Computer black", "Player's turn", "Computer's turn"},
    {"Computer wit", "Computer zwart", "Speler aan zet", "Computer aan zet"},
    {"Computador brancas", "Computador pretas", "Jogador joga", "Computador joga"},
    {"Ordenador blancas", "Ordenador negras", "Jugador juegue", "Ordenador juegue"},
    {"Calcolatore blanco", "Calcolatore nero", "Tocca al giocatore", "Tocca al calcolatore"},
};

namespace {
using TextOf = const char* SetupTexts::*;

// The French text first, then the checked language's: with no language checked French stands.
void setPanelText(TForm1* form, const char* panel, TextOf which) {
    TPanel* p = form->panel(panel);
    p->setCaption(QString::fromUtf8(setupTexts[0].*which));
    const int language = checkedLanguage(form);
    if (language >= 0) p->setCaption(QString::fromUtf8(setupTexts[language].*which));
}

bool isTextOfAnyLanguage(const QString& caption, TextOf which) {
    for (const SetupTexts& t : setupTexts)
        if (caption == QString::fromUtf8(t.*which)) return true;
    return false;
}

void putSidePanelsBack(TForm1* form) {
    form->control("Panel6")->setTop(8);
    form->control("Panel7")->setTop(428);
    form->control("Horlogenoir3d")->setTop(56);
    form->control("Horlogeblanc3d")->setTop(448);
}
}  // namespace

void leaveSetUpMode(TForm1* form) {
    positionSetupMode = 0;
    // The side to move starts its turn now: the time spent placing pieces is nobody's.
    showStoredClocksAfresh(form);
    form->control("Probleme")->Hide();
    if (form->item("Damier2D1")->Checked()) {
        form->item("Ouvertures1")->setEnabled(true);
        form->item("Numroterlescase1")->setEnabled(true);
    }
}

void playFromSetUp(TForm1* form) {
    // At the last ply, which every position changed by hand is, the side set up to move is the
    // side at the end of the game.
    if (moveNumber == maxPly) sideAfterLastMove = sideToMove;
    // The position set up may leave the person nothing to play.
    endGameWhenNoMove(form);
}

void Entrerpositionclick(TForm1* form, TObject* sender) {
    // A half-entered move is dropped, and its outlines with it.
    putPickedPieceBack(form);
    selectedPiece = 0;
    stopSearch = 1;
    showStaticEvaluations(form);
    if (positionSetupMode == 1) {
        leaveSetUpMode(form);
    } else {
        const int language = checkedLanguage(form);
        if (language >= 0)
            form->panel("Couleurordi")
                ->setCaption(QString::fromUtf8(computerIsBlack == 1 ? setupTexts[language].computerBlack
                                                                    : setupTexts[language].computerWhite));
        // The set-up starts on the person's turn (below, the computer's is handed back): a turn
        // panel left on "Ordinateur joue" would flip the side to move at its next click.
        setPanelText(form, "Couleurjoue", &SetupTexts::personsTurn);
        positionSetupMode = 1;
        form->control("Probleme")->Show();
        form->item("Ouvertures1")->setEnabled(false);
    }
    noteGameChanged();
    computerMoveRequest = 0;
    if (positionSetupMode == 0) playFromSetUp(form);
    if (computersTurn == 1) {
        setPanelText(form, "Couleurjoue", &SetupTexts::personsTurn);
        computersTurn = 0;
        form->Onglet->setActivePage(form->find<TTabSheet>("Calcul"));
        OngletChange(form, sender);
        computerMoveRequest = 1;
    }
}

void Installeruneposition1Click(TForm1* form, TObject* sender) {
    Damier2D1Click(form, sender);
    form->Onglet->setActivePage(form->find<TTabSheet>("Probleme0"));
    // Entering the set-up by the menu is entering it by its page.
    if (positionSetupMode == 0) switchOpeningLinesOff(form);
    Entrerpositionclick(form, sender);
}

void remplir(TForm1* form, TObject* sender) {
    boardInverted = 0;
    moveNumber = 0;
    maxPly = 0;
    showDirectionText(form, false);

    whiteClock = blackClock = 0;
    whiteMinutes = whiteSeconds = blackMinutes = blackSeconds = 0;
    showStoredClocksAfresh(form);

    endgameLoaded = false;  // the tables are read again when a search first needs them
    stopSearch = 1;
    sideToMove = White;
    board[0] = OffBoard;
    putSidePanelsBack(form);

    for (int s = 1; s <= 50; ++s) board[s] = Empty;
    for (int s = 1; s <= 20; ++s) board[s] = BlackMan;
    for (int s = 31; s <= 50; ++s) board[s] = WhiteMan;
    std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
    placer_pions(form, sender);

    lastMove[0] = lastMove[1] = 0;
    maxCaptureCount = 0;
    whiteClock = blackClock = 0;
    computersTurn = 0;
    // The turn panel must say so: read as the computer's turn, its next click would keep the
    // person on the move with the other side's men.
    showTurnPanel(form);
    ratedMatch = 0;
    skipPondering = 1;
    std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
    storeGameRecordEntry();
    showPieceCounts(form);
    noteGameChanged();
}

void vider(TForm1* form, TObject*) {
    for (int s = 1; s <= 50; ++s) {
        drawSquare(form, s, Empty);
        board[s] = Empty;
        boardSnapshot[s] = Empty;
    }
    noteGameChanged();
}

void Change_dir(TForm1* form, TObject*) {
    boardInverted = std::uint8_t(1 - boardInverted);
    showDirectionText(form, boardInverted == 1);
    // The pieces stay where the person put them on the screen; only the numbering turns.
    for (int i = 1; i <= 25; ++i) {
        std::swap(board[i], board[51 - i]);
        std::swap(boardSnapshot[i], boardSnapshot[51 - i]);
    }
    // White now plays from the other edge: its clock and count go with it.
    swapSidePanels(form);
    // The pieces stand still, but the squares under them have new numbers.
    if (squareNumbers == 1) drawAllSquaresNumbered(form);
    // Each side's men now run the other way: the position is another one.
    showStaticEvaluations(form);
    // The record holds what the screen shows, so a save now keeps this position.
    storeSetupEntry(form);
    noteGameChanged();
}

void storeSetupEntry(TForm1* form) {
    if (moveNumber < 0 || moveNumber >= gameRecordEntryCount) return;
    GameRecordEntry& e = gameRecordArea[moveNumber];
    const std::uint8_t from = e.from, to = e.to, taken = e.captureCount;
    storeGameRecordEntry();
    e.from = from;
    e.to = to;
    e.captureCount = taken;
    // The plies played after this position no longer follow from it, as after a move: the
    // listing loses them too.
    if (maxPly > moveNumber) {
        maxPly = moveNumber;
        TListBox& listing = *form->ListBox1;
        const int selected = listing.ItemIndex();
        showListing(listing, listingFromRecord(maxPly));
        listing.setItemIndex(std::min(selected, listing.Count() - 1));
    }
}

void Change_couleur(TForm1* form, TObject*) {
    if (isTextOfAnyLanguage(form->panel("Couleurordi")->Caption(), &SetupTexts::computerWhite)) {
        setPanelText(form, "Couleurordi", &SetupTexts::computerBlack);
        computerIsBlack = 1;
    } else {
        setPanelText(form, "Couleurordi", &SetupTexts::computerWhite);
        computerIsBlack = 0;
    }
    // The person's colour moves, unless the turn panel already gives the move to the computer:
    // then its new colour does, or it would play the person's men.
    const Side computer = computerIsBlack == 1 ? Black : White;
    const Side person = computer == Black ? White : Black;
    sideToMove = computersTurn == 1 ? computer : person;
    noteGameChanged();
}

void showTurnPanel(TForm1* form) {
    setPanelText(form, "Couleurjoue", computersTurn == 1 ? &SetupTexts::computersTurn : &SetupTexts::personsTurn);
}

void Couleur_joue(TForm1* form, TObject*) {
    if (isTextOfAnyLanguage(form->panel("Couleurjoue")->Caption(), &SetupTexts::computersTurn)) {
        setPanelText(form, "Couleurjoue", &SetupTexts::personsTurn);
        computersTurn = 0;
    } else {
        setPanelText(form, "Couleurjoue", &SetupTexts::computersTurn);
        computersTurn = 1;
    }
    sideToMove = sideToMove == White ? Black : White;
    noteGameChanged();
}
