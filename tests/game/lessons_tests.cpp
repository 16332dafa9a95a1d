// Lessons and problems: the menu's dialog, the walk through the lesson folder with "Suivant ->"
// and "Revoir coup", the comment opened in the editor each time, and the shipped lessons.
#include <fstream>

#include "computer_turn_fixture.h"
#include "engine/fen.h"
#include "game/game_generation.h"
#include "game/lessons.h"

namespace {
struct Lessons : FlowFixture {
    std::filesystem::path folder;

    void SetUp() override {
        FlowFixture::SetUp();
        folder = dir / "Problemes";
        std::filesystem::create_directories(folder);
        f->panel("Panel13")->Hide();
        f->panel("Panel14")->Hide();
    }
    void TearDown() override {
        f->panel("Panel13")->Hide();
        f->panel("Panel14")->Hide();
        FlowFixture::TearDown();
    }

    // A lesson from the start position whose White player's name tells it apart; byte 0 and the
    // stored language as given. Its comment file beside it unless told otherwise.
    void writeLesson(const std::string& name, std::uint8_t lastPly = 0, std::uint8_t language = 0,
                     bool comment = true) {
        startPosition();
        whiteName = name;
        storeGameRecordEntry();
        const std::uint8_t keptLanguage = languageCode;
        languageCode = language;
        levelTime = 160;
        periodTime = 178;
        storeSettingsInRecord();
        languageCode = keptLanguage;
        std::vector<std::uint8_t> image = gameFileImage();
        image[0] = lastPly;
        std::ofstream out(folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
        if (comment) std::ofstream(folder / (name + "t")) << "commentaire de " << name << "\n";
    }
    void openFromMenu(const std::string& name) {
        svc.dialogAnswers.push_back(folder / name);
        Problmes1Click(f, nullptr);
    }
    void next() { f->panel("Panel13")->userClick(); }
    void again() { f->panel("Panel14")->userClick(); }
    std::string shown() const { return nameFromField(gameRecordArea[0].whiteName); }
};

TEST_F(Lessons, WalkGoesOnFromTheChosenLessonAndWrapsRound) {
    for (const char* n : {"c.dam", "a.dam", "b.dam"}) writeLesson(n);
    openFromMenu("b.dam");
    ASSERT_EQ(1u, svc.dialogs.size());
    EXPECT_EQ(QString("Fichiers Solvagen (*.dam)|*.DAM| "), svc.dialogs[0].filter);
    EXPECT_EQ(QString("*.dam"), svc.dialogs[0].fileName);
    EXPECT_EQ(folder, svc.dialogs[0].initialDir);
    EXPECT_EQ("b.dam", shown());
    EXPECT_TRUE(f->panel("Panel13")->Visible());
    EXPECT_TRUE(f->panel("Panel14")->Visible());

    next();
    EXPECT_EQ("c.dam", shown());
    next();
    EXPECT_EQ("a.dam", shown());
    again();
    EXPECT_EQ("a.dam", shown());
    EXPECT_EQ(0, replaySameGame);
    next();
    EXPECT_EQ("b.dam", shown());

    // The comment of every lesson shown, "Revoir coup" included, through the editor service.
    const std::vector<std::filesystem::path> comments = {folder / "b.damt", folder / "c.damt", folder / "a.damt",
                                                         folder / "a.damt", folder / "b.damt"};
    EXPECT_EQ(comments, svc.editorFiles);
    EXPECT_TRUE(svc.boxes.empty());
}

TEST_F(Lessons, LessonReplacesTheGameAndShowsItsListingAndBoard) {
    writeLesson("partie.dam");
    const std::uint32_t generation = gameGeneration;
    setPosition({{28, WhiteKing}, {12, BlackMan}}, Black, 5);
    f->ListBox1->SetItems({" 1.32-28 19-23"});
    openFromMenu("partie.dam");
    EXPECT_EQ(generation + 1, gameGeneration);
    EXPECT_EQ(0, moveNumber);
    EXPECT_EQ(White, sideToMove);
    EXPECT_EQ(BlackMan, boardSnapshot[1]);
    EXPECT_EQ(WhiteMan, boardSnapshot[50]);
    EXPECT_EQ(Empty, boardSnapshot[28]);
    EXPECT_EQ(0, f->ListBox1->Count());
    EXPECT_EQ(1, skipPondering);
}

// A lesson opened from the menu holds at most 250 plies; reached through "Suivant ->" it keeps
// its byte; a byte the loader refuses leaves the game alone.
TEST_F(Lessons, MenuKeepsALessonTo250Plies) {
    writeLesson("long.dam", 254);
    openFromMenu("long.dam");
    EXPECT_EQ(250, maxPly);
    again();
    EXPECT_EQ(254, maxPly);

    writeLesson("trop.dam", 255);
    setPosition({{28, WhiteKing}, {12, BlackMan}}, Black, 5);
    svc.boxes.clear();
    openFromMenu("trop.dam");
    ASSERT_EQ(1u, svc.boxes.size());
    EXPECT_EQ(QString("Impossible d'ouvrir ce fichier"), svc.boxes[0].text);
    EXPECT_EQ(5, moveNumber);
    EXPECT_EQ(WhiteKing, boardSnapshot[28]);
    // The comment was opened all the same, before the load.
    EXPECT_EQ(folder / "trop.damt", svc.editorFiles.back());
}

TEST_F(Lessons, CancelledDialogChangesNothing) {
    writeLesson("a.dam");
    setPosition({{28, WhiteKing}, {12, BlackMan}}, Black, 5);
    f->ListBox1->SetItems({" 1.32-28 19-23"});
    f->item("Niveau01")->setChecked(true);
    Problmes1Click(f, nullptr);  // no answer: cancelled
    EXPECT_EQ(5, moveNumber);
    EXPECT_EQ(WhiteKing, boardSnapshot[28]);
    EXPECT_EQ(QStringList({" 1.32-28 19-23"}), f->ListBox1->ItemsList());
    EXPECT_TRUE(f->item("Niveau01")->Checked());
    EXPECT_FALSE(f->panel("Panel13")->Visible());
    EXPECT_FALSE(f->panel("Panel14")->Visible());
    EXPECT_TRUE(svc.editorFiles.empty());
}

TEST_F(Lessons, InterfaceLanguageStaysWhateverTheLessonStored) {
    writeLesson("a.dam", 0, 0);
    writeLesson("b.dam", 0, 1);  // stored in English
    openFromMenu("a.dam");
    next();
    EXPECT_EQ("b.dam", shown());
    EXPECT_EQ(0, languageCode);
    EXPECT_TRUE(f->item("Franais1")->Checked());
    EXPECT_FALSE(f->item("English1")->Checked());
}

TEST_F(Lessons, EmptiedFolderAndMissingCommentAreHarmless) {
    writeLesson("a.dam", 0, 0, false);
    openFromMenu("a.dam");
    EXPECT_EQ("a.dam", shown());  // a missing comment is the editor's affair
    EXPECT_EQ(folder / "a.damt", svc.editorFiles.back());

    std::filesystem::remove(folder / "a.dam");
    setPosition({{28, WhiteKing}, {12, BlackMan}}, Black, 5);
    const std::size_t editors = svc.editorFiles.size();
    next();
    next();
    EXPECT_EQ(5, moveNumber);
    EXPECT_EQ(editors, svc.editorFiles.size());
    EXPECT_TRUE(svc.boxes.empty());
}

TEST(LessonFolder, ListingHoldsGameFilesOnlyInNameOrder) {
    const std::filesystem::path d = std::filesystem::temp_directory_path() / ("solvagen-lessons-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d / "dossier.dam");
    for (const char* n : {"b.dam", "A.DAM", "c.damt", "b.damt", "notes.txt", "C.Dam"}) std::ofstream(d / n) << "x";
    EXPECT_EQ((std::vector<std::string>{"A.DAM", "b.dam", "C.Dam"}), lessonFiles(d));
    EXPECT_EQ(std::filesystem::path("/p/x.damt"), lessonComment("/p/x.dam"));
    std::filesystem::remove_all(d);
}

}  // namespace
