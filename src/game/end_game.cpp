#include "game/end_game.h"

#include <cstdio>
#include <string>
#include <vector>

#include "boardview/board2d.h"
#include "engine/movegen.h"
#include "engine/search.h"
#include "engine/think.h"
#include "game/clocks.h"
#include "game/game_state.h"
#include "game/gamefile.h"
#include "game/handlers.h"
#include "game/ratings.h"
#include "game/record.h"
#include "platform/services.h"

int whitePlayerIndex = -1, blackPlayerIndex = -1;
int sessionRunning = 0;

namespace {
bool checked(TForm1* form, const char* item) { return form->item(item)->Checked(); }

void playResultSound(TForm1* form, const char* wav) {
    if (checked(form, "Commentaires1")) services().playSound(programFile(wav));
}

void setResultText(TForm1* form, const char* text) { form->label("qui_gagne")->setCaption(QString::fromUtf8(text)); }

// The panels' buttons, in case the window has not bound them.
void bindPanelButton(TForm1* form, const char* name, void (*handler)(TForm1*, TObject*)) {
    if (auto* button = dynamic_cast<TControl*>(form->FindComponent(name)); button && !button->OnClick)
        button->OnClick = [handler](TObject* sender) { handler(Form1, sender); };
}

// Step 2 of the end: who has no legal move. The generation runs on the working board, which in
// the middle of a search is not the game's position and whose move lists the search still
// uses, so it is left out then (the end types called there set their own result).
int resultFromLegalMoves() {
    if (searchRunning()) return noResult;
    if (generateLegalMoves(White) == 0) return blackWon;
    if (generateLegalMoves(Black) == 0) return whiteWon;
    return noResult;
}

QString ratingChangeText(const QString& name, int before, int after) {
    char buf[64];
    std::snprintf(buf, sizeof buf, " passe de %4d à %4d", before, after);
    return name + QString::fromUtf8(buf);
}

// The ratings of a rated match that has just ended go into the ratings list and points.dat.
void scoreRatedMatch(TForm1* form, int result) {
    const int w = whiteRating, b = blackRating;
    ratedMatch = 5;
    const RatingPair after = ratingsAfterMatch(w, b, result);
    form->label("Resultat_noir")->setCaption(ratingChangeText(form->label("Nom_noir")->Caption(), b, after.black));
    form->label("Resultat_blanc")->setCaption(ratingChangeText(form->label("Nom_blanc")->Caption(), w, after.white));

    // The list of the new-game dialog holds the file's lines; without it the file itself serves.
    auto* list = dynamic_cast<TListBox*>(form->FindComponent("ListBox14"));
    std::vector<std::string> lines;
    if (list) {
        for (const QString& l : list->ItemsList()) lines.push_back(l.toStdString());
    } else if (auto read = readListFile(programFile("points.dat"))) {
        lines = *read;
    }
    storeMatchRatings(lines, whitePlayerIndex, after.white, blackPlayerIndex, after.black);
    if (list) {
        QStringList items;
        for (const auto& l : lines) items << QString::fromStdString(l);
        list->SetItems(items);
    }
    if (!writeListFile(programFile("points.dat"), lines)) showError(cannotOpenFileText);
}
}  // namespace

void endGame(TForm1* form, int endType) {
    if (ratedMatch == 5) return;
    stopClocks();

    int result = resultFromLegalMoves();
    if (result == whiteWon || result == blackWon) {
        const bool whiteWins = result == whiteWon;
        if (ratedMatch != 0) {
            const QString name = form->label(whiteWins ? "Nom_blanc" : "Nom_noir")->Caption();
            form->label("qui_gagne")->setCaption(name + " gagne");
        } else if (checked(form, "Humaincontrehumain1")) {
            setResultText(form, whiteWins ? "Gain des blancs" : "Gain des noirs");
        } else if (whiteWins == (computerIsBlack == 1)) {
            setResultText(form, "Bravo, vous avez gagné");
            playResultSound(form, "gagne.wav");
        } else {
            setResultText(form, "Désolé, SOLVAGEN a gagné");
            playResultSound(form, "Perdu.wav");
        }
    }

    const int computerColour = computerIsBlack == 1 ? blackWon : whiteWon;
    const int humanColour = computerIsBlack == 1 ? whiteWon : blackWon;
    switch (endType) {
        case endDraw:
            setResultText(form, "Match nul !");
            result = drawResult;
            break;
        case endRecordFull:
            setResultText(form, recordFullText);
            result = drawResult;
            break;
        case endHumanTime:
            setResultText(form, "Temps dépassé, gain SOLVAGEN");
            playResultSound(form, "Perdu.wav");
            result = computerColour;
            break;
        case endComputerTime:
            setResultText(form, "Temps dépassé, vous gagnez");
            playResultSound(form, "gagne.wav");
            result = humanColour;
            break;
        case endResigned:
            setResultText(form, "Vous abandonnez, gain SOLVAGEN");
            playResultSound(form, "Perdu.wav");
            result = computerColour;
            break;
        default:
            break;
    }

    if (!sessionRunning) {
        bindPanelButton(form, "BitBtn13", BitBtn13Click);
        form->panel("fin_de_parties")->Show();
        form->panel("fin_de_parties")->BringToFront();
    }
    if (ratedMatch == 0) {
        form->label("Resultat_noir")->setCaption("");
        form->label("Resultat_blanc")->setCaption("");
    } else if (result != noResult) {
        scoreRatedMatch(form, result);
    }

    for (const char* n : {"Fichier1", "Edition1", "Joueurs1", "Niveau1", "Ouvertures1", "Numroterlescase1", "Analyse2",
                          "Reprendrecoups1", "Avancercoups1", "Reveniraudbut1", "Allerlafin1"})
        form->item(n)->setEnabled(true);
    form->control("Probleme")->setEnabled(true);
    if (checked(form, "Ordinateurcontreordinateur1")) {
        if (!sessionRunning) form->item("Ordinateurcontreordinateur1")->setChecked(false);
        else Analyser(form, nullptr);
    }
    form->item("Arretrflexionparclicsouris1")->setEnabled(true);
    lastResult = result;
}

bool endGameWhenRecordFull(TForm1* form) {
    if (!gameRecordFull()) return false;
    endGame(form, endRecordFull);
    return true;
}

bool endGameWhenNoMove(TForm1* form) {
    // In the middle of a search the working board and move lists are the search's.
    if (computersTurn == 1 || computerMoveRequest == 1 || positionSetupMode == 1 || searchRunning()) return false;
    if (generateLegalMoves(sideToMove) != 0) return false;
    endGame(form, endNoMoveHuman);
    return true;
}

int matchTimeLimit(int ply, int period) {
    if (ply < 100) return period + 2;
    return int((static_cast<long long>(ply) + 1) * period / 100) + 2;
}

void checkMatchTime(TForm1* form) {
    if (ratedMatch == 0) return;
    const bool computerBlack = sideToMove == Black;
    const int humanRating = computerBlack ? whiteRating : blackRating;
    // A player rated below 1800 has twice the computer's time.
    const int h = humanRating < 1800 ? 2 : 1;
    const int limit = matchTimeLimit(moveNumber, periodTime);
    if (computerBlack) {
        if (blackClock > limit) endGame(form, endComputerTime);
        if (whiteClock / h > limit) endGame(form, endHumanTime);
    } else {
        if (blackClock / h > limit) endGame(form, endHumanTime);
        if (whiteClock > limit) endGame(form, endComputerTime);
    }
}

void AbandonClick(TForm1* form, TObject*) {
    stopSearch = 1;
    endGame(form, endResigned);
    ratedMatch = 0;
}

void ProposernulClick(TForm1* form, TObject*) {
    // The shown position: in the middle of a think the engine's counts belong to the search.
    int pieces = 0;
    for (int s = 1; s <= 50; ++s)
        if (boardSnapshot[s] >= WhiteMan && boardSnapshot[s] <= BlackKing) ++pieces;
    // After a think on the person's time the score is the person's view, else the computer's.
    const bool notFavoured = infiniteThink ? lastScore >= 0 : lastScore <= 0;
    if (pieces < 20 && notFavoured) endGame(form, endDraw);
    else form->panel("Nulrefus")->Show();
}

void BitBtn14Click(TForm1* form, TObject*) {
    form->panel("Match_nul")->Hide();
    endGame(form, endDraw);
}

void Annul_nulClick(TForm1* form, TObject*) {
    form->panel("Match_nul")->Hide();
}

void BitBtn13Click(TForm1* form, TObject* sender) {
    form->panel("fin_de_parties")->Hide();
    placer_pions(form, sender);
}
