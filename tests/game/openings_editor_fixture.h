/*
 * Gives the opening tests a known start and undoes it afterwards. The forms and their lists are
 * shared between tests, so the member initialisers copy the lists at construction, before SetUp or
 * a test body can change them. SetUp runs the base set-up first and then builds on dir; TearDown
 * goes the other way round.
 */
#pragma once
// The started program in a scratch program folder with a "Parametres" folder and both working
// line files; the editors' lists are put back afterwards.
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include "computer_turn_fixture.h"
#include "game/opening_editors.h"
#include "game/opening_libraries.h"
#include "file_size_limit.h"

struct OpeningsFixture : FlowFixture {
    QStringList whiteBefore = Form2->Liste_Ouvertures->ItemsList();
    QStringList blackBefore = Form3->Liste_Ouvertures->ItemsList();
    QStringList shortListBefore = f->find<TListBox>("ListBox6")->ItemsList();
    std::filesystem::path parametres;

    void SetUp() override {
        FlowFixture::SetUp();
        parametres = dir / "Parametres";
        std::filesystem::create_directories(parametres);
        // White's lines are deliberately out of order, so a load that skips the sort shows up.
        writeText(dir / "Ouvert_b.ouv", "32-28 18-23 \r\n31-26 17-21 \r\n");
        writeText(dir / "Ouvert_n.ouv", "33-28 19-23 \r\n34-29 20-24 \r\n");
        // Flag and check mark are set together, because the menu switch inverts both.
        bookEnabled = 1;
        f->item("Bibliothquesactives1")->setChecked(true);
    }
    void TearDown() override {
        Form2->Liste_Ouvertures->SetItems(whiteBefore);
        Form3->Liste_Ouvertures->SetItems(blackBefore);
        f->find<TListBox>("ListBox6")->SetItems(shortListBefore);
        Form2->Hide();
        Form3->Hide();
        bookEnabled = 0;
        f->item("Bibliothquesactives1")->setChecked(true);
        FlowFixture::TearDown();
    }

    static void writeText(const std::filesystem::path& p, const std::string& text) {
        // Binary mode keeps CR LF and bare line feeds exactly as given.
        std::ofstream out(p, std::ios::binary);
        out << text;
    }
    static std::string readText(const std::filesystem::path& p) {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static QStringList items(Side colour) { return openingList(colour)->ItemsList(); }
    static TEdit* edit(TForm* editor) { return editor->find<TEdit>("Nouvelle_Ouverture"); }
};

