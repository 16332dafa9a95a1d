#include "game/players.h"

#include "game/game_state.h"
#include "game/gamefile.h"
#include "game/new_game.h"
#include "game/ratings.h"

std::function<bool(const std::filesystem::path&, const std::vector<std::string>&)> writePlayerList = writeListFile;

namespace {
TListBox* listBox(TForm1* form, const char* name) { return form->find<TListBox>(name); }

QStringList toItems(const std::vector<std::string>& lines) {
    QStringList items;
    for (const auto& l : lines) items << QString::fromStdString(l);
    return items;
}

std::optional<std::vector<std::string>> readPlayerList(const char* fileName) {
    auto lines = readListFile(programFile(fileName));
    if (!lines) showError(std::string("Impossible d'ouvrir le fichier ") + fileName);
    return lines;
}

bool writeList(const char* fileName, const std::vector<std::string>& lines) {
    if (writePlayerList(programFile(fileName), lines)) return true;
    showError(std::string("Impossible d'écrire le fichier ") + fileName);
    return false;
}
}  // namespace

bool savePlayerLists(const std::vector<std::string>& names, const std::vector<std::string>& ratings,
                     const std::vector<std::string>& oldNames) {
    if (!writeList(playersFileName, names)) return false;
    if (writeList(ratingsFileName, ratings)) return true;
    // The ratings file kept its old lines: so must the names file.
    writeList(playersFileName, oldNames);
    return false;
}

bool loadPlayerListBoxes(TForm1* form, const char* fileName, std::initializer_list<const char*> lists) {
    const auto lines = readPlayerList(fileName);
    if (!lines) return false;
    const QStringList items = toItems(*lines);
    for (const char* l : lists) listBox(form, l)->SetItems(items);
    return true;
}

void showPlayerNames(TForm1* form, const QString& panelSuffix) {
    const QString black = QString::fromStdString(blackName), white = QString::fromStdString(whiteName);
    form->label("Nom_noir")->setCaption(black);
    form->panel("N3D")->setCaption(black + panelSuffix);
    form->label("Nom_blanc")->setCaption(white);
    form->panel("B3D")->setCaption(white + panelSuffix);
}

void showPlayerLists(TForm1* form, const std::vector<std::string>& names, const std::vector<std::string>& ratings) {
    const QStringList nameItems = toItems(names), ratingItems = toItems(ratings);
    for (const char* l : {"ListBox8", "ListBox9", "ListBox10", "ListBox11", "ListBox15"})
        listBox(form, l)->SetItems(nameItems);
    for (const char* l : {"ListBox12", "ListBox13", "ListBox14"}) listBox(form, l)->SetItems(ratingItems);
}

void Match21Click(TForm1* form, TObject*) {
    form->control("Nouveau_joueur")->Show();
    form->control("Nouveau_joueur")->BringToFront();
    if (!loadPlayerListBoxes(form, playersFileName, {"ListBox9"})) return;
    loadPlayerListBoxes(form, ratingsFileName, {"ListBox14"});
}

void BitBtn7Click(TForm1* form, TObject*) {
    TEdit* nameEdit = form->find<TEdit>("Joueur");
    const QString name = fittedPlayerName(nameEdit->Text());
    const bool k1600 = form->find<TRadioButton>("K1600")->Checked();
    const bool k1700 = form->find<TRadioButton>("K1700")->Checked();
    const std::string rating = startingRatingText(k1600 ? 1600 : k1700 ? 1700 : 1800);
    if (name.isEmpty()) return;

    // Both lists as the files hold them now: another panel may have changed them since this one
    // was opened, and a new player must land on the same line of both.
    const auto names = readPlayerList(playersFileName);
    if (!names) return;
    const auto ratings = readPlayerList(ratingsFileName);
    if (!ratings) return;
    // Lists out of step would put the new rating on another player's line: nothing is changed
    // until they are mended.
    if (names->size() != ratings->size()) {
        showError(std::string(playersOutOfStepText));
        return;
    }
    std::vector<std::string> newNames = *names, newRatings = *ratings;
    newNames.push_back(name.toStdString());
    newRatings.push_back(rating);

    form->control("Nouveau_joueur")->Hide();
    nameEdit->setText("");
    if (savePlayerLists(newNames, newRatings, *names)) showPlayerLists(form, newNames, newRatings);
}

void OClick(TForm1* form, TObject* sender) {
    form->control("Nouveau_joueur")->Hide();
    placer_pions(form, sender);
}

void Effacerunjoueur1Click(TForm1* form, TObject*) {
    form->control("Efface_j")->Show();
    form->control("Efface_j")->BringToFront();
    loadPlayerListBoxes(form, playersFileName, {"ListBox15"});
}

void ListBox7Click(TForm1* form, TObject*) {
    TListBox* list = listBox(form, "ListBox15");
    if (list->ItemIndex() >= 0) form->find<TEdit>("joueur_efface")->setText(list->Item(list->ItemIndex()));
}

void BitBtn20Click(TForm1* form, TObject* sender) {
    TListBox* list = listBox(form, "ListBox15");
    const int line = list->ItemIndex();
    // Nothing selected, or the computer's line, which cannot be deleted.
    if (line <= 0) {
        placer_pions(form, sender);
        return;
    }
    const auto names = readPlayerList(playersFileName);
    if (!names) return;
    const auto ratings = readPlayerList(ratingsFileName);
    if (!ratings) return;
    // The line chosen must still be that player's in the file; otherwise the list is shown again
    // as the file now holds it and nothing is deleted.
    if (line >= int(names->size()) || QString::fromStdString((*names)[line]) != list->Item(line)) {
        list->SetItems(toItems(*names));
        placer_pions(form, sender);
        return;
    }
    form->control("Efface_j")->Hide();
    std::vector<std::string> newNames = *names, newRatings = *ratings;
    newNames.erase(newNames.begin() + line);
    if (line < int(newRatings.size())) newRatings.erase(newRatings.begin() + line);
    if (savePlayerLists(newNames, newRatings, *names)) showPlayerLists(form, newNames, newRatings);
    placer_pions(form, sender);
}

void BitBtn12Click(TForm1* form, TObject* sender) {
    form->control("Efface_j")->Hide();
    placer_pions(form, sender);
}

void RamenerSolvagenClick(TForm1* form, TObject*) {
    // In memory only: a match started from this opening of the dialog rates the computer from
    // 2050, and its end writes the ratings list back.
    for (const char* l : {"ListBox12", "ListBox13", "ListBox14"}) {
        TListBox* list = listBox(form, l);
        if (list->Count() > 0) list->SetItem(0, resetComputerRatingText);
    }
    form->find<TEdit>("Joueur1")->setText("");
}
