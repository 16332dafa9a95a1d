// The opening-line editors: the line offered from the game, the legality check of a typed line,
// adding, deleting, saving a library from an editor and cancelling.
#include "openings_editor_fixture.h"

namespace {
struct OpeningsEditor : OpeningsFixture {
    // Record entries 1..n hold the moves, the game shown at ply `shown`.
    void recordMoves(const std::vector<std::pair<int, int>>& moves, int shown) {
        startPosition();
        for (std::size_t i = 0; i < moves.size(); ++i) {
            gameRecordArea[i + 1].from = std::uint8_t(moves[i].first);
            gameRecordArea[i + 1].to = std::uint8_t(moves[i].second);
        }
        maxPly = int(moves.size());
        moveNumber = shown;
    }
    void typeAndAdd(TForm* editor, const QString& line) {
        edit(editor)->setText(line);
        editor->find<TButton>("Valide_Ouverture")->userClick();
    }
};

TEST_F(OpeningsEditor, OfferedLineIsTheGameUpToTheShownPlyAtMost42Plies) {
    recordMoves({}, 0);
    Nouvelle_ouv(f);
    EXPECT_EQ(QString(""), edit(Form2)->Text());
    EXPECT_EQ(QString(""), edit(Form3)->Text());

    // Two-digit squares take their two places; a one-digit square is right-aligned.
    recordMoves({{32, 28}, {9, 14}, {37, 32}}, 3);
    Nouvelle_ouv(f);
    EXPECT_EQ(QString("32-28  9-14 37-32 "), edit(Form2)->Text());
    EXPECT_EQ(edit(Form2)->Text(), edit(Form3)->Text());

    // Stepped back in the record: only the plies up to the shown one.
    moveNumber = 1;
    EXPECT_EQ("32-28 ", offeredOpeningLine());

    std::vector<std::pair<int, int>> fifty(50, {31, 26});
    recordMoves(fifty, 50);
    const std::string line = offeredOpeningLine();
    EXPECT_EQ(std::size_t(6 * maxOfferedPlies), line.size());

    // An entry without a move ends the line (a game from a set-up position has none).
    recordMoves({{32, 28}, {0, 0}, {37, 32}}, 3);
    EXPECT_EQ("32-28 ", offeredOpeningLine());
}

TEST(OpeningLineCheckTest, OnlyLinesLegalFromTheStartAreAccepted) {
    struct Case {
        const char* text;
        bool legal;
        int badMove;
        char badCharacter;
    };
    const Case cases[] = {
        {"32-28 ", true, 0, 0},
        {"32-28 19-23 28x19 14x23 ", true, 0, 0},
        {"32-28 19-23 28-19 14-23", true, 0, 0},          // a capture written with the hyphen
        {"32-28 18-23 37-32 12-18 ", true, 0, 0},
        {"31-26 17-21 26x17 11x22", true, 0, 0},
        {"31-26 17-21 36-31", false, 3, 0},                // White must take 26x17
        {"34-29 3-8", false, 2, 0},                        // square 3 is blocked by 8
        {"32-28 19-23 28x19 20-24", false, 4, 0},          // Black must take back
        {"32-28 19-23 33-29", false, 3, 0},                // White must take 28x19
        {"32-28 28-23", false, 2, 0},                      // Black moving a white man
        {" 9-14", false, 1, 0},                            // White moving a black man
        {"32-26", false, 1, 0},                            // not a diagonal step
        {"55-50", false, 1, 0},
        {"", false, 0, 0},
        {"   ", false, 0, 0},
        {"Nouvelle_Ouverture", false, 0, 'N'},
        {"32-28;19-23", false, 0, ';'},
    };
    for (const Case& c : cases) {
        const OpeningLineCheck check = checkOpeningLine(c.text);
        EXPECT_EQ(c.legal, check.legal) << '"' << c.text << '"';
        EXPECT_EQ(c.badMove, check.badMove) << '"' << c.text << '"';
        EXPECT_EQ(c.badCharacter, check.badCharacter) << '"' << c.text << '"';
    }
    std::string tooLong;
    for (int i = 0; i <= maxOpeningLinePlies; ++i) tooLong += "31-26 ";
    EXPECT_FALSE(checkOpeningLine(tooLong).legal);
    EXPECT_EQ(maxOpeningLinePlies + 1, checkOpeningLine(tooLong).badMove);
}

// A handler inside the message pump of a think may check a line: the search's board, its lists
// and the generator's scratch come back as they were.
TEST_F(OpeningsEditor, CheckLeavesTheSearchStateAsItFoundIt) {
    setPosition({{28, WhiteKing}, {23, BlackMan}, {12, BlackMan}}, White, 7);
    if (!moveLists[1]) allocMoveLists();
    currentPly = 5;
    collectMoves(White);
    const int countAt5 = moveCounts[5];
    for (int p = 1; p <= maxSearchPly; ++p) moveCounts[p] = p == 5 ? countAt5 : 3 * p;
    moveLists[maxSearchPly][0].from = 44;
    moveLists[maxSearchPly][1].to = 7;
    const Move first = moveLists[5][0];
    std::uint8_t boardBefore[51];
    std::memcpy(boardBefore, board, sizeof boardBefore);
    const int capturesBefore = maxCaptureCount;

    EXPECT_TRUE(checkOpeningLine("32-28 19-23 28x19 14x23 ").legal);

    EXPECT_EQ(0, std::memcmp(boardBefore, board, sizeof boardBefore));
    EXPECT_EQ(5, currentPly);
    EXPECT_EQ(capturesBefore, maxCaptureCount);
    for (int p = 1; p <= maxSearchPly; ++p) EXPECT_EQ(p == 5 ? countAt5 : 3 * p, moveCounts[p]) << p;
    EXPECT_EQ(44, moveLists[maxSearchPly][0].from);
    EXPECT_EQ(7, moveLists[maxSearchPly][1].to);
    EXPECT_EQ(first.from, moveLists[5][0].from);
    EXPECT_EQ(first.to, moveLists[5][0].to);
}

TEST_F(OpeningsEditor, AddedLinesTakeTheirSortedPlaceAndIllegalOnesAreRefused) {
    openingList(White)->SetItems({"31-26 17-21 ", "33-28 18-23 "});
    typeAndAdd(Form2, "32-28 19-23 ");
    typeAndAdd(Form2, "32-28 19-23 ");  // duplicates are allowed, side by side
    typeAndAdd(Form2, "31-26 ");
    EXPECT_EQ(QStringList({"31-26 ", "31-26 17-21 ", "32-28 19-23 ", "32-28 19-23 ", "33-28 18-23 "}), items(White));
    EXPECT_EQ(0, Form2->Liste_Ouvertures->ItemIndex());  // the line just added is selected
    EXPECT_TRUE(svc.boxes.empty());

    const QStringList before = items(White);
    typeAndAdd(Form2, "32-28 19-23 33-29 ");
    typeAndAdd(Form2, "Nouvelle_Ouverture");
    EXPECT_EQ(before, items(White));
    ASSERT_EQ(2u, svc.boxes.size());
    EXPECT_EQ(QString("Erreur"), svc.boxes[0].caption);
    EXPECT_TRUE(svc.boxes[0].text.contains("coup 3")) << svc.boxes[0].text.toStdString();

    // The Black editor adds to its own list only.
    typeAndAdd(Form3, "33-28 19-23 ");
    EXPECT_EQ(before, items(White));
    EXPECT_TRUE(items(Black).contains("33-28 19-23 "));
}

TEST_F(OpeningsEditor, ClickedLineGoesToTheEditAndEffacerDeletesTheSelectedOne) {
    openingList(Black)->SetItems({"31-26 17-21 ", "32-28 19-23 ", "33-28 18-23 "});
    Form3->Liste_Ouvertures->setItemIndex(1);
    Form3->Liste_Ouvertures->userClick();
    EXPECT_EQ(QString("32-28 19-23 "), edit(Form3)->Text());

    Form3->find<TButton>("Effacer")->userClick();
    EXPECT_EQ(QString(""), edit(Form3)->Text());
    EXPECT_EQ(QStringList({"31-26 17-21 ", "33-28 18-23 "}), items(Black));

    // With no line selected only the edit is emptied.
    Form3->Liste_Ouvertures->setItemIndex(-1);
    edit(Form3)->setText("33-28 ");
    Form3->find<TButton>("Effacer")->userClick();
    EXPECT_EQ(QString(""), edit(Form3)->Text());
    EXPECT_EQ(2, Form3->Liste_Ouvertures->Count());
}

TEST_F(OpeningsEditor, MenuOpensTheEditorOnItsWorkingFileSortedWithTheGameOffered) {
    recordMoves({{33, 28}, {18, 23}}, 2);
    std::filesystem::remove(dir / "Ouvert_b.ouv");
    writeText(dir / "ouvert_b.ouv", "32-28 18-23 \n31-26 17-21 \n");  // found whatever its case
    Ouverturespourlesblancs1Click(f, nullptr);
    EXPECT_TRUE(Form2->Visible());
    EXPECT_TRUE(Form2->find<TGroupBox>("Fiche_Ouvertures")->Visible());
    EXPECT_EQ(QStringList({"31-26 17-21 ", "32-28 18-23 "}), items(White));
    EXPECT_EQ(QString("33-28 18-23 "), edit(Form2)->Text());
    EXPECT_EQ(QString("33-28 18-23 "), edit(Form3)->Text());

    // A working file that cannot be read: the error, the list kept, no editor.
    Form2->Hide();
    std::filesystem::remove(dir / "Ouvert_n.ouv");
    std::filesystem::create_directory(dir / "Ouvert_n.ouv");
    openingList(Black)->SetItems({"34-29 "});
    Ouverturespourlesnoirs1Click(f, nullptr);
    EXPECT_FALSE(Form3->Visible());
    EXPECT_EQ(QStringList({"34-29 "}), items(Black));
    ASSERT_EQ(1u, svc.boxes.size());
    EXPECT_EQ(QString("Impossible d'ouvrir le fichier Ouvert_n.ouv"), svc.boxes[0].text);

    // A missing one is an empty list, as at start-up.
    std::filesystem::remove(dir / "Ouvert_n.ouv");
    Ouverturespourlesnoirs1Click(f, nullptr);
    EXPECT_TRUE(Form3->Visible());
    EXPECT_EQ(0, openingList(Black)->Count());
}

TEST_F(OpeningsEditor, SavingFromTheWhiteEditorWritesTheLibraryAndTheWhiteWorkingFile) {
    Ouverturespourlesblancs1Click(f, nullptr);
    typeAndAdd(Form2, "34-29 19-24 ");
    f->find<TListBox>("ListBox6")->SetItems({"analyse"});
    svc.dialogAnswers.push_back(parametres / "abc");
    Form2->find<TBitBtn>("BitBtn1")->userClick();

    ASSERT_EQ(1u, svc.dialogs.size());
    EXPECT_TRUE(svc.dialogs[0].save);
    EXPECT_EQ(QString(openingLibraryFilter), svc.dialogs[0].filter);
    EXPECT_EQ(QString("*.ovv"), svc.dialogs[0].fileName);
    EXPECT_EQ(parametres, svc.dialogs[0].initialDir);
    EXPECT_TRUE(svc.boxes.empty());
    const std::string white = "31-26 17-21 \r\n32-28 18-23 \r\n34-29 19-24 \r\n";
    EXPECT_EQ("analyse\r\n", readText(parametres / "abc.ovv"));
    EXPECT_EQ(white, readText(parametres / "abc_b.ouv"));
    EXPECT_EQ("33-28 19-23 \r\n34-29 20-24 \r\n", readText(parametres / "abc_n.ouv"));
    EXPECT_EQ(white, readText(dir / "Ouvert_b.ouv"));
    EXPECT_EQ("33-28 19-23 \r\n34-29 20-24 \r\n", readText(dir / "Ouvert_n.ouv"));
    EXPECT_EQ(parametres / "abc.ovv", openingLibraryPath);
    // The editors are closed and the main window's menus are back.
    EXPECT_FALSE(Form2->Visible());
    EXPECT_FALSE(Form3->Visible());
    for (const char* n : {"Fichier1", "Edition1", "Ouvertures1", "Options1"}) EXPECT_TRUE(f->item(n)->Visible()) << n;
    EXPECT_TRUE(f->item("XSpecial1")->Enabled());

    // From the Black editor, with the extension typed: no second one; the Black working file
    // changes, the White one stays.
    Ouverturespourlesnoirs1Click(f, nullptr);
    typeAndAdd(Form3, "31-27 ");
    svc.dialogAnswers.push_back(parametres / "def.ovv");
    Form3->find<TBitBtn>("BitBtn1")->userClick();
    EXPECT_FALSE(std::filesystem::exists(parametres / "def.ovv.ovv"));
    EXPECT_EQ(white, readText(parametres / "def_b.ouv"));
    EXPECT_EQ("31-27 \r\n33-28 19-23 \r\n34-29 20-24 \r\n", readText(parametres / "def_n.ouv"));
    EXPECT_EQ("31-27 \r\n33-28 19-23 \r\n34-29 20-24 \r\n", readText(dir / "Ouvert_n.ouv"));
    EXPECT_EQ(white, readText(dir / "Ouvert_b.ouv"));
}

TEST_F(OpeningsEditor, CancelledSaveDialogWritesNothingAndClosesTheEditor) {
    Ouverturespourlesblancs1Click(f, nullptr);
    typeAndAdd(Form2, "34-29 ");
    const std::string before = readText(dir / "Ouvert_b.ouv");
    Form2->find<TBitBtn>("BitBtn1")->userClick();  // no answer: cancelled
    EXPECT_EQ(before, readText(dir / "Ouvert_b.ouv"));
    EXPECT_TRUE(std::filesystem::is_empty(parametres));
    EXPECT_FALSE(Form2->Visible());
}

TEST_F(OpeningsEditor, FailedWriteIsReportedAndKeepsTheOldFile) {
    Ouverturespourlesblancs1Click(f, nullptr);
    for (const char* line : {"34-29 19-24 ", "33-29 19-23 ", "35-30 20-24 ", "32-27 17-22 ", "31-27 16-21 "})
        typeAndAdd(Form2, line);
    writeText(parametres / "abc_b.ouv", "old\r\n");
    f->find<TListBox>("ListBox6")->Clear();
    const std::string workingBefore = readText(dir / "Ouvert_b.ouv");
    svc.dialogAnswers.push_back(parametres / "abc");
    {
        // The empty marker fits; the seven White lines do not.
        FileSizeLimit limit(40);
        Form2->find<TBitBtn>("BitBtn1")->userClick();
    }
    EXPECT_EQ("old\r\n", readText(parametres / "abc_b.ouv"));
    EXPECT_EQ(workingBefore, readText(dir / "Ouvert_b.ouv"));
    EXPECT_FALSE(std::filesystem::exists(parametres / "abc_n.ouv"));
    ASSERT_EQ(1u, svc.boxes.size());
    EXPECT_EQ(QString::fromUtf8("Impossible d'écrire le fichier abc_b.ouv"), svc.boxes[0].text);
    // No temporary file is left beside it.
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(parametres)) files += e.is_regular_file();
    EXPECT_EQ(2, files);
}

TEST_F(OpeningsEditor, CancelRestoresTheListFromItsWorkingFile) {
    Ouverturespourlesnoirs1Click(f, nullptr);
    typeAndAdd(Form3, "31-26 ");
    Form3->Liste_Ouvertures->setItemIndex(1);
    Form3->find<TButton>("Effacer")->userClick();
    const std::string before = readText(dir / "Ouvert_n.ouv");
    Form3->find<TBitBtn>("BitBtn2")->userClick();
    EXPECT_EQ(QStringList({"33-28 19-23 ", "34-29 20-24 "}), items(Black));
    EXPECT_EQ(before, readText(dir / "Ouvert_n.ouv"));
    EXPECT_FALSE(Form3->Visible());
    EXPECT_TRUE(f->item("Ouvertures1")->Visible());
}

TEST_F(OpeningsEditor, EditorsCarryTheirComponentsAndCaptions) {
    missingComponents().clear();
    for (TForm* editor : {static_cast<TForm*>(Form2), static_cast<TForm*>(Form3)}) {
        for (const char* n : {"Fiche_Ouvertures", "Nouvelle_Ouverture", "Liste_Ouvertures", "Valide_Ouverture", "Effacer",
                              "BitBtn1", "BitBtn2", "BitBtn3"})
            EXPECT_NE(nullptr, editor->FindComponent(n)) << editor->Name() << " " << n;
        EXPECT_FALSE(editor->find<TBitBtn>("BitBtn3")->Visible());
        EXPECT_EQ(QString("Ajouter"), editor->find<TButton>("Valide_Ouverture")->Caption());
        EXPECT_EQ(QString("Ajouter l'ouverture ci-dessus dans la liste ci-dessous"),
                  editor->find<TButton>("Valide_Ouverture")->Hint());
        EXPECT_EQ(QString::fromUtf8("Effacer l'ouverture ci-dessus (et la même dessous)"),
                  editor->find<TButton>("Effacer")->Hint());
    }
    EXPECT_EQ(QString("White"), Form2->Caption());
    EXPECT_EQ(QString("Black"), Form3->Caption());
    EXPECT_EQ(Form2->Liste_Ouvertures, Form2->FindComponent("Liste_Ouvertures"));
    EXPECT_TRUE(missingComponents().empty());
}
}  // namespace
