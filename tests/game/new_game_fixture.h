/*
 * Prepares the form and two list files for tests of the new game dialog, and undoes what they
 * change. SetUp notes the edits, the radio buttons, a menu item and the board's direction before
 * any test touches them, then writes the files. TearDown plays those notes back and leaves the
 * base fixture for last, since the form is needed until then. The helpers read the same files and
 * the game record, so a test can compare what is on screen with what was stored.
 */
#pragma once
// A started program in a scratch folder holding small players and ratings files, with the
// dialog's edits, choices and panels put back after each test.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "computer_turn_fixture.h"
#include "game/new_game.h"
#include "game/players.h"

struct NewGameFixture : FlowFixture {
    // Line 0 the computer; line 3 written as a new player's "%4d".
    const std::vector<std::string> names{"Solvagen", "Alice", "Bob", "Carla"};
    const std::vector<std::string> ratings{"2050", "1750", "1620", " 1800"};

    std::vector<std::pair<TEdit*, QString>> edits;
    std::vector<std::pair<TRadioButton*, bool>> radios;
    bool stopOnClickChecked = true, stopOnClickEnabled = true;
    std::uint8_t inverted = 0;

    void SetUp() override {
        FlowFixture::SetUp();
        inverted = boardInverted;
        for (const char* n : {"Joueur0", "Joueur1", "Joueur2", "Joueur3", "Joueur", "joueur_efface", "Edit2", "Edit3"})
            edits.push_back({f->find<TEdit>(n), f->find<TEdit>(n)->Text()});
        for (const char* n : {"Solvagen_blanc", "Solvagen_noir", "Solvagen_blanc1", "Solvagen_noir1", "K1600", "K1700",
                              "K1800"})
            radios.push_back({f->find<TRadioButton>(n), f->find<TRadioButton>(n)->Checked()});
        stopOnClickChecked = f->item("Arretrflexionparclicsouris1")->Checked();
        stopOnClickEnabled = f->item("Arretrflexionparclicsouris1")->Enabled();
        writeFiles(names, ratings);
        // Emptied last, so a test that counts message boxes sees only its own.
        svc.boxes.clear();
    }
    void TearDown() override {
        // Puts the file writer back in case a test replaced it.
        writePlayerList = writeListFile;
        for (auto [e, text] : edits) e->setText(text);
        // Only the buttons that were on are set; switching one on switches off the others of its
        // group.
        for (auto [r, on] : radios)
            if (on) r->setChecked(true);
        f->item("Arretrflexionparclicsouris1")->setChecked(stopOnClickChecked);
        f->item("Arretrflexionparclicsouris1")->setEnabled(stopOnClickEnabled);
        for (const char* n : {"Nouvelle_partie", "Nouveau_joueur", "Efface_j", "Joueurs"}) f->control(n)->Hide();
        // A start with the computer White turns the board and moves the side panels.
        if (boardInverted != inverted) Inverser(f, nullptr);
        FlowFixture::TearDown();
    }

    void writeFiles(const std::vector<std::string>& n, const std::vector<std::string>& r) {
        ASSERT_TRUE(writeListFile(dir / playersFileName, n));
        ASSERT_TRUE(writeListFile(dir / ratingsFileName, r));
    }
    std::string fileText(const char* name) const {
        // Binary, so line ends come back exactly as they were written.
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<std::string> fileLines(const char* name) const {
        // A file that cannot be read gives an empty list, so callers check the size before they
        // index.
        return readListFile(dir / name).value_or(std::vector<std::string>{});
    }
    static QStringList items(const std::vector<std::string>& lines) {
        QStringList out;
        for (const auto& l : lines) out << QString::fromStdString(l);
        return out;
    }
    TListBox* list(const char* name) const { return f->find<TListBox>(name); }
    TEdit* edit(const char* name) const { return f->find<TEdit>(name); }
    void check(const char* radio) const { f->find<TRadioButton>(radio)->setChecked(true); }
    QString caption(const char* name) const { return f->control(name)->Caption(); }
    std::string recordedWhite(int ply) const { return nameFromField(gameRecordArea[ply].whiteName); }
    std::string recordedBlack(int ply) const { return nameFromField(gameRecordArea[ply].blackName); }
};
