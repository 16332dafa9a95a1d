// Opening libraries: loading a named pair of line files in place of the working lists, the
// checks on what is read, and the switch that lets the engine use the lists.
#include "openings_editor_fixture.h"

namespace {
// A library is three files sharing one stem. With the name club, library() writes club.ovv as an
// empty marker, club_b.ouv for White and club_n.ouv for Black; choose() then opens it through the
// menu handler, as picking the marker in the dialog would.
struct OpeningLibrary : OpeningsFixture {
    void library(const std::string& name, const std::string& white, const std::string& black) {
        writeText(parametres / (name + ".ovv"), "");
        writeText(parametres / (name + "_b.ouv"), white);
        writeText(parametres / (name + "_n.ouv"), black);
    }
    void choose(const std::filesystem::path& marker) {
        // The answer has to be queued before the handler runs, because the dialog takes it during
        // that call; a dialog that finds no answer counts as cancelled.
        svc.dialogAnswers.push_back(marker);
        Changerbibliothqueouvertures1Click(f, nullptr);
    }
};

TEST_F(OpeningLibrary, SwitchLoadsBothFilesSortedAndMakesThemTheWorkingFiles) {
    // Both files are given in descending order, White's with bare line feeds and Black's with CR
    // LF, so the checks below show the sort and the line endings at once.
    library("club", "33-28 18-23\n31-26 17-21\n", "34-29 19-24\r\n32-28 17-22\r\n");
    choose(parametres / "club.ovv");
    ASSERT_EQ(1u, svc.dialogs.size());
    EXPECT_FALSE(svc.dialogs[0].save);
    EXPECT_EQ(QString("Fichiers d'ouvertures (*.ovv)|*.OVV| "), svc.dialogs[0].filter);
    EXPECT_EQ(QString("*.ovv"), svc.dialogs[0].fileName);
    EXPECT_EQ(parametres, svc.dialogs[0].initialDir);
    EXPECT_TRUE(svc.boxes.empty());
    EXPECT_EQ(QStringList({"31-26 17-21", "33-28 18-23"}), items(White));
    EXPECT_EQ(QStringList({"32-28 17-22", "34-29 19-24"}), items(Black));
    // The working files are written with CR LF whatever the source used: White's 33-28 line, first
    // in the library, comes second here and has gained its carriage return.
    EXPECT_EQ("31-26 17-21\r\n33-28 18-23\r\n", readText(dir / "Ouvert_b.ouv"));
    EXPECT_EQ("32-28 17-22\r\n34-29 19-24\r\n", readText(dir / "Ouvert_n.ouv"));
    EXPECT_EQ(parametres / "club.ovv", openingLibraryPath);
}

TEST_F(OpeningLibrary, LineFilesAreFoundWhateverTheirCase) {
    writeText(parametres / "Club.OVV", "");
    // The marker and the two line files spell the stem in three ways, so a lookup by exact name
    // would find neither line file.
    writeText(parametres / "club_B.ouv", "31-26 \n");
    writeText(parametres / "CLUB_n.OUV", "32-28 \n");
    // The fixture has already written Ouvert_b.ouv. It is removed so that the lower-case name is
    // the one working file for White.
    std::filesystem::remove(dir / "Ouvert_b.ouv");
    writeText(dir / "ouvert_b.ouv", "old\n");
    choose(parametres / "Club.OVV");
    EXPECT_TRUE(svc.boxes.empty());
    EXPECT_EQ(QStringList({"31-26 "}), items(White));
    EXPECT_EQ(QStringList({"32-28 "}), items(Black));
    // The working file on disk is rewritten under its own spelling, not beside it.
    EXPECT_EQ("31-26 \r\n", readText(dir / "ouvert_b.ouv"));
    // This relies on a file system that tells case apart; elsewhere both spellings would name the
    // same file.
    EXPECT_FALSE(std::filesystem::exists(dir / "Ouvert_b.ouv"));
}

// A library with one of its files missing or unfit changes neither list nor working file
// (half a library would leave White's lines of one and Black's of another).
TEST_F(OpeningLibrary, UnfitLibraryChangesNothing) {
    // One snapshot serves the whole loop, since no case may change anything. Lists and files are
    // kept separately because the fixture writes the working files without loading them into the
    // lists.
    const QStringList white = items(White), black = items(Black);
    const std::string whiteFile = readText(dir / "Ouvert_b.ouv"), blackFile = readText(dir / "Ouvert_n.ouv");
    struct Case {
        const char* name;
        // Receives the library folder and damages one line file. The lambdas spell the file names
        // out, so they must agree with name.
        std::function<void(const std::filesystem::path&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"nonoir", [](const std::filesystem::path& p) { std::filesystem::remove(p / "nonoir_n.ouv"); },
         "Impossible d'ouvrir le fichier nonoir_n.ouv"},
        {"noblanc", [](const std::filesystem::path& p) { std::filesystem::remove(p / "noblanc_b.ouv"); },
         "Impossible d'ouvrir le fichier noblanc_b.ouv"},
        {"dossier",
         [](const std::filesystem::path& p) {
             // A directory under the expected name exists but cannot be read as a line file. The
             // file goes first because create_directory does not replace one.
             std::filesystem::remove(p / "dossier_n.ouv");
             std::filesystem::create_directory(p / "dossier_n.ouv");
         },
         "Impossible d'ouvrir le fichier dossier_n.ouv"},
        {"enorme",
         [](const std::filesystem::path& p) {
             // One byte over the limit, the smallest size that must be refused.
             std::filesystem::resize_file(p / "enorme_b.ouv", maxLineFileBytes + 1);
         },
         "Impossible d'ouvrir le fichier enorme_b.ouv"},
    };
    for (const Case& c : cases) {
        // Emptied per case, so the count of one below means exactly one message for this library,
        // not a running total.
        svc.boxes.clear();
        // Each case starts from a complete library under its own name, so the damage done by spoil
        // is the only reason for refusal.
        library(c.name, "31-26 \n", "32-28 \n");
        c.spoil(parametres);
        choose(parametres / (std::string(c.name) + ".ovv"));
        ASSERT_EQ(1u, svc.boxes.size()) << c.name;
        EXPECT_EQ(QString(c.message), svc.boxes[0].text);
        EXPECT_EQ(white, items(White)) << c.name;
        EXPECT_EQ(black, items(Black)) << c.name;
        EXPECT_EQ(whiteFile, readText(dir / "Ouvert_b.ouv")) << c.name;
        EXPECT_EQ(blackFile, readText(dir / "Ouvert_n.ouv")) << c.name;
    }
}

TEST_F(OpeningLibrary, CancelledDialogChangesNothing) {
    const QStringList white = items(White);
    const std::string whiteFile = readText(dir / "Ouvert_b.ouv");
    // No answer is queued, so the dialog opens, is recorded, and returns as cancelled.
    Changerbibliothqueouvertures1Click(f, nullptr);
    EXPECT_EQ(1u, svc.dialogs.size());
    EXPECT_EQ(white, items(White));
    EXPECT_EQ(whiteFile, readText(dir / "Ouvert_b.ouv"));
    EXPECT_TRUE(svc.boxes.empty());
}

TEST_F(OpeningLibrary, SavedLibraryLoadsBackIntoBothLists) {
    // Only White's list is set. The lines expected for Black at the end are those the fixture put
    // in Ouvert_n.ouv.
    openingList(White)->SetItems({"31-26 ", "32-28 "});
    // The name is given without an extension; the save adds it, which is why mienne.ovv can be
    // chosen below.
    svc.dialogAnswers.push_back(parametres / "mienne");
    Form2->find<TBitBtn>("BitBtn1")->userClick();
    // Emptied so that the final checks cannot pass on lines left over from before the load.
    openingList(White)->Clear();
    openingList(Black)->Clear();
    choose(parametres / "mienne.ovv");
    EXPECT_EQ(QStringList({"31-26 ", "32-28 "}), items(White));
    EXPECT_EQ(QStringList({"33-28 19-23 ", "34-29 20-24 "}), items(Black));
}

TEST(OpeningLibraryNames, MarkerAndLineFileNames) {
    EXPECT_EQ(std::filesystem::path("/p/abc.ovv"), libraryMarker("/p/abc"));
    // An extension already there is recognised in either case and kept as typed, while a different
    // one such as .txt stays part of the stem.
    EXPECT_EQ(std::filesystem::path("/p/abc.ovv"), libraryMarker("/p/abc.ovv"));
    EXPECT_EQ(std::filesystem::path("/p/abc.OVV"), libraryMarker("/p/abc.OVV"));
    EXPECT_EQ(std::filesystem::path("/p/abc.txt.ovv"), libraryMarker("/p/abc.txt"));
    // Nothing exists under /nowhere, so there is no spelling on disk to adopt and the plain
    // lower-case suffix comes back.
    EXPECT_EQ(std::filesystem::path("/nowhere/abc_b.ouv"), libraryLineFile("/nowhere/abc.ovv", White));
    EXPECT_EQ(std::filesystem::path("/nowhere/abc_n.ouv"), libraryLineFile("/nowhere/abc.OVV", Black));
}

TEST_F(OpeningLibrary, BookSwitchInvertsTheCheckMarkAndTheFlag) {
    for (int click = 1; click <= 3; ++click) {
        f->item("Bibliothquesactives1")->userClick();
        // The fixture starts with the book on, so clicks 1 and 3 leave it off and click 2 turns it
        // on again.
        const bool on = click % 2 == 0;
        EXPECT_EQ(on, f->item("Bibliothquesactives1")->Checked()) << click;
        EXPECT_EQ(on ? 1 : 0, bookEnabled) << click;
    }
}
}  // namespace
