/*
 * Drives the save and load menu items of the parameter files with scripted dialog answers. A test
 * installs or writes a byte pattern, queues an answer, clicks the item, then compares the file,
 * the live tables and parameterImage, the raw copy of the file in memory. It also checks the
 * recorded dialogs and error boxes and that the working folder is back where it was. The
 * recordings pile up within a test, so they are cleared before a second dialog is checked.
 */
#include "parameters/parameter_menus.h"
#include "parameters_fixture.h"

namespace {

struct ParameterMenus : ParametersFixture {
    void SetUp() override {
        ParametersFixture::SetUp();
        // The program runs in its own folder; the menus must come back to it.
        std::filesystem::current_path(dir);
    }

    // The answer is queued before the click because the dialog runs inside it. nullopt stands for
    // a cancelled dialog.
    void save(std::optional<std::filesystem::path> answer) {
        svc.dialogAnswers.push_back(std::move(answer));
        f->item("Sauverlesparamtres1")->userClick();
    }
    void load(std::optional<std::filesystem::path> answer) {
        svc.dialogAnswers.push_back(std::move(answer));
        f->item("Chargerdesparamtres1")->userClick();
    }

    // The dialog ran in the parameter folder, set up for parameter files; the folder is back.
    void expectDialogInParameterFolder(bool saving) {
        // Exactly one dialog is accepted, and the ASSERT protects the index below.
        ASSERT_EQ(1u, svc.dialogs.size());
        const FileDialogRequest& r = svc.dialogs[0];
        EXPECT_EQ(saving, r.save);
        EXPECT_EQ("parameters (*.par)|*.PAR| ", r.filter);
        EXPECT_EQ("par", r.defaultExt);
        EXPECT_EQ("*.par", r.fileName);
        EXPECT_EQ(folder(), r.initialDir);
        ASSERT_EQ(1u, svc.foldersAtDialog.size());
        // equivalent compares the folders themselves, so two spellings of one path still match.
        EXPECT_TRUE(std::filesystem::equivalent(folder(), svc.foldersAtDialog[0]));
        EXPECT_TRUE(std::filesystem::equivalent(dir, std::filesystem::current_path()));
    }
    void expectErrorBox() {
        ASSERT_EQ(1u, svc.boxes.size());
        EXPECT_EQ("Impossible d'ouvrir ce fichier", svc.boxes[0].text);
        EXPECT_EQ("Erreur", svc.boxes[0].caption);
    }

    // A parameter file laid out by hand from the file's offsets.
    static std::vector<std::uint8_t> fileOf(const ParameterBytes& p, std::uint8_t reserved) {
        // The parts fill bytes 0 to 446 without a gap: 8 * 51 = 408 for the tables, then 3, four
        // times 7, and 8, which ends at 447. The rest keeps the reserved value. Both white lists
        // come before the black ones, unlike an order by variant.
        std::vector<std::uint8_t> bytes(894, reserved);
        std::memcpy(bytes.data(), p.tables, 408);
        std::memcpy(bytes.data() + 408, p.thresholds, 3);
        std::memcpy(bytes.data() + 411, p.v1w, 7);
        std::memcpy(bytes.data() + 418, p.v2w, 7);
        std::memcpy(bytes.data() + 425, p.v1b, 7);
        std::memcpy(bytes.data() + 432, p.v2b, 7);
        std::memcpy(bytes.data() + 439, p.tempo, 8);
        return bytes;
    }
};

}  // namespace

TEST_F(ParameterMenus, SaveWritesTheTablesInTheParameterFolder) {
    const ParameterBytes pattern = patternedParameters(7);
    pattern.install();
    // The reserved bytes have no parameter behind them; marking them in the image shows that
    // saving writes them out from there.
    std::memset(parameterImage + parameterfile::reservedAt, 0x5A, parameterfile::size - parameterfile::reservedAt);
    const std::filesystem::path dialogFolder = f->SaveDialog1->InitialDir;
    save(std::filesystem::path("essai"));  // a bare name, without its extension
    expectDialogInParameterFolder(true);
    EXPECT_TRUE(svc.boxes.empty());
    EXPECT_EQ(fileOf(pattern, 0x5A), readFile(folder() / "essai.par"));
    EXPECT_TRUE(ParameterBytes::live() == pattern);
    EXPECT_EQ(dialogFolder, f->SaveDialog1->InitialDir);
}

TEST_F(ParameterMenus, SaveReplacesAnExistingFileAndLoadBringsItBack) {
    const std::filesystem::path file = folder() / "jeu.par";
    // A shorter file stands in the way, so the size of 894 found later shows that it was replaced
    // as a whole.
    writeFile(file, std::vector<std::uint8_t>(20, 1));
    const ParameterBytes pattern = patternedParameters(31);
    pattern.install();
    save(file);
    EXPECT_TRUE(svc.boxes.empty());
    EXPECT_EQ(894u, readFile(file).size());

    ParameterBytes zero{};
    // The tables are wiped so that only the load can bring the pattern back.
    zero.install();
    svc.dialogs.clear();
    svc.foldersAtDialog.clear();
    load(file);
    expectDialogInParameterFolder(false);
    EXPECT_TRUE(svc.boxes.empty());
    EXPECT_TRUE(ParameterBytes::live() == pattern);
}

TEST_F(ParameterMenus, LoadTakesEveryTableFromTheChosenFile) {
    const ParameterBytes pattern = patternedParameters(99);
    const std::vector<std::uint8_t> bytes = fileOf(pattern, 0xC3);
    writeFile(folder() / "autre.par", bytes);
    load(std::filesystem::path("autre.par"));
    expectDialogInParameterFolder(false);
    EXPECT_TRUE(svc.boxes.empty());
    EXPECT_TRUE(ParameterBytes::live() == pattern);
    // Covers the reserved 0xC3 bytes too, which the comparison of the live tables does not see.
    EXPECT_EQ(0, std::memcmp(bytes.data(), parameterImage, 894));
}

TEST_F(ParameterMenus, CancelledDialogsChangeNothingAndRestoreTheFolder) {
    const ParameterBytes pattern = patternedParameters(2);
    pattern.install();
    save(std::nullopt);
    expectDialogInParameterFolder(true);
    EXPECT_TRUE(std::filesystem::is_empty(folder()));

    svc.dialogs.clear();
    svc.foldersAtDialog.clear();
    load(std::nullopt);
    expectDialogInParameterFolder(false);
    EXPECT_TRUE(svc.boxes.empty());
    EXPECT_TRUE(ParameterBytes::live() == pattern);
    // The pattern is in the live tables but must not have reached the image: a cancelled save
    // leaves that alone as well.
    EXPECT_EQ(0, std::memcmp(imageBefore, parameterImage, sizeof imageBefore));
}

TEST_F(ParameterMenus, FailedLoadShowsTheErrorBoxAndChangesNothing) {
    writeFile(folder() / "court.par", std::vector<std::uint8_t>(100, 0xEE));
    std::filesystem::create_directories(folder() / "dossier.par");
    // A missing file, one of 100 bytes instead of 894, and a folder carrying a file's name.
    const std::filesystem::path cases[] = {folder() / "absent.par", folder() / "court.par", folder() / "dossier.par"};
    const ParameterBytes pattern = patternedParameters(17);
    for (const auto& file : cases) {
        SCOPED_TRACE(file.filename().string());
        pattern.install();
        std::uint8_t image[894];
        // Copied just before the load, so that a short file read partly into the image would show
        // as a difference.
        std::memcpy(image, parameterImage, sizeof image);
        svc.dialogs.clear();
        svc.foldersAtDialog.clear();
        svc.boxes.clear();
        load(file);
        expectDialogInParameterFolder(false);
        expectErrorBox();
        EXPECT_TRUE(ParameterBytes::live() == pattern);
        EXPECT_EQ(0, std::memcmp(image, parameterImage, sizeof image));
    }
}

TEST_F(ParameterMenus, FailedSaveShowsTheErrorBoxAndLeavesWhatWasThere) {
    // A folder of that name cannot be replaced by the file.
    const std::filesystem::path target = folder() / "garde.par";
    std::filesystem::create_directories(target);
    writeFile(target / "dedans", {1, 2, 3});
    save(target);
    expectDialogInParameterFolder(true);
    expectErrorBox();
    EXPECT_EQ(std::vector<std::uint8_t>({1, 2, 3}), readFile(target / "dedans"));
    // A failed save may leave no temporary file beside the target.
    EXPECT_FALSE(std::filesystem::exists(folder() / "garde.par.tmp"));
}

TEST_F(ParameterMenus, SaveIntoAMissingFolderShowsTheErrorBox) {
    save(dir / "ailleurs" / "x.par");
    expectDialogInParameterFolder(true);
    expectErrorBox();
    // Saving does not create folders on the way to the chosen path.
    EXPECT_FALSE(std::filesystem::exists(dir / "ailleurs"));
}

TEST_F(ParameterMenus, LoadWhileTheEditorIsOpenLeavesItsFieldsAndOkWritesThemBack) {
    const ParameterBytes shown = patternedParameters(40);
    shown.install();
    f->item("Changerlesparamtres1")->userClick();
    const QString before = field("Edit4")->Text();

    const ParameterBytes loaded = patternedParameters(41);
    writeFile(folder() / "nouveau.par", fileOf(loaded, 0));
    load(folder() / "nouveau.par");
    EXPECT_TRUE(ParameterBytes::live() == loaded);
    EXPECT_EQ(before, field("Edit4")->Text());

    Form7->find<TBitBtn>("parametreOK")->userClick();
    // OK writes the fields, which still hold the earlier pattern, over the loaded values. Only
    // entry 0 of the tables keeps what was loaded.
    ParameterBytes expected = shown;
    for (int t = 0; t < manTableCount; ++t) expected.tables[t][0] = loaded.tables[t][0];  // entry 0 has no field
    EXPECT_TRUE(ParameterBytes::live() == expected);
}

TEST_F(ParameterMenus, BareNamesAreTakenInTheParameterFolder) {
    EXPECT_EQ(parameterFolder(savedDir) / "a.par", parameterFilePath("a.par"));
    // A relative path keeps its subfolder below the parameter folder; the path starting at the
    // root, next, is returned as it is.
    EXPECT_EQ(folder() / "sous" / "b.par", parameterFilePath("sous/b.par"));
    EXPECT_EQ(std::filesystem::path("/x/c.par"), parameterFilePath("/x/c.par"));
}
