// The language buttons, the language menu, and the language applied at each activation.
#include <QCoreApplication>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "game/gamefile.h"
#include "language_fixture.h"

namespace {
// The index is the language code: 0 French, 1 English, 2 Dutch, 3 Portuguese, 4 Spanish, 5
// Italian. The button numbers follow no such order (code 3 is Button2Click, code 5 is
// Button1AClick), so a reordered entry would make the tests click one language and expect another.
void (*const buttonHandlers[6])(TForm1*, TObject*) = {Button5Click, Button6Click, Button7Click,
                                                      Button2Click, Button8Click, Button1AClick};
// Same index as buttonHandlers, languageMenuItems and the text columns of captionTable(), because
// the tests use one number for them together.
void (*const menuHandlers[6])(TForm1*, TObject*) = {Franais1Click,   English1Click, Nederlands1Click,
                                                    Portugues1Click, Espanol1Click, Italiano1Click};
// ownFolder copies these by name from the fixture's folder, and copy_file throws if one is absent
// there, so a picture renamed in the program folder must be renamed here too.
const char* const themePictures[9] = {"miniclassicd.bmp", "mininuitd.bmp",  "minimarbred.bmp",
                                      "minicopad.bmp",    "miniverred.bmp", "minifeud.bmp",
                                      "miniluxed.bmp",    "minigaletsd.bmp", "mini2dd.bmp"};
// Labels of the introduction panel that the language buttons write.
const char* const introLabels[] = {"Label3",  "Label4",  "Label67", "Label68", "Label71", "Label73",
                                   "Damier2d", "Label74", "Label10", "Label11", "Label36", "Label37",
                                   "Label38", "Label72", "Label8",  "Label25", "Label21", "Label22",
                                   "Label23", "Label24"};

struct LanguageSwitch : LanguageFixture {
    // Empty until ownFolder runs; TearDown takes that as the sign that there is no folder to
    // delete.
    std::filesystem::path dir;

    void TearDown() override {
        // The base part clicks the French button with Tag 0, which reads the theme pictures from
        // the program folder, so that folder may only go afterwards.
        LanguageFixture::TearDown();
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    // A program folder of its own: the nine theme pictures and a copy of the first last game,
    // with the given language byte.
    void ownFolder(int storedLanguage) {
        // The process id keeps apart two test programs running at once. Within one process the
        // name repeats from call to call, hence the clearing before the folder is filled:
        // copy_file without options fails on a file that exists.
        dir = std::filesystem::temp_directory_path() /
              ("solvagen_languages_" + std::to_string(QCoreApplication::applicationPid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const char* p : themePictures) std::filesystem::copy_file(folder / p, dir / p);
        std::ifstream in(folder / "last50.dam", std::ios::binary);
        std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The size is checked before a byte is patched at languageCodeOffset. A failed ASSERT
        // leaves only this helper, before savedDir is changed, and the calling test goes on.
        ASSERT_EQ(gameFileSize, bytes.size());
        bytes[languageCodeOffset] = char(storedLanguage);
        std::ofstream out(dir / "last50.dam", std::ios::binary);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        // Closing flushes the stream, so good() also covers a write that fails late.
        out.close();
        ASSERT_TRUE(out.good());
        // The program looks in savedDir from here on, while folder, initialised when the fixture
        // was built, still names the earlier place and serves as the source for copies.
        savedDir = dir;
    }
    // Checked() adds 0 or 1. A count of 1, together with the expected item being checked, proves
    // that the other five are not.
    int checkedCount() const {
        int n = 0;
        for (const char* item : languageMenuItems) n += f->item(item)->Checked();
        return n;
    }
    // Narrower than snapshotCaptions: the title and the menus still change after the introduction,
    // so comparing those would fail where these labels must hold still.
    CaptionSnapshot introCaptions() const {
        CaptionSnapshot out;
        for (const char* n : introLabels) out[n] = f->control(n)->Caption();
        return out;
    }
};
}  // namespace

TEST_F(LanguageSwitch, MenuHandlerChecksItsItemRunsItsSetterAndSetsTheCode) {
    const char* const file[6] = {"Fichier", "File", "Bestand", "Arquivo", "Archivo", "File"};
    // In this order Italian (5) comes right before English (1) and both expect "File", so there
    // the code and the check mark show that the second handler did its work, not the caption.
    for (int language : {3, 0, 5, 1, 4, 2}) {
        // Put back to 0 so that, for the codes 1 to 5, only the handler itself can satisfy the
        // check that follows.
        languageCode = 0;
        menuHandlers[language](f, nullptr);
        EXPECT_EQ(language, languageCode);
        EXPECT_EQ(1, checkedCount());
        EXPECT_TRUE(f->item(languageMenuItems[language])->Checked());
        EXPECT_EQ(QString::fromUtf8(file[language]), menu("Fichier1"));
    }
}

TEST_F(LanguageSwitch, LanguageButtonsWriteTitleThemeNamesAndTheIntroduction) {
    struct Case {
        // A null olive means that the handler leaves the olive name alone; a null line11 means
        // that the text is only required not to be empty.
        const char *title, *garonne, *olive, *board2d, *classic, *deluxe2, *firstHint, *line11;
    };
    // The table keeps the pointer from dashes.c_str(), so this string must outlive cases and stay
    // unmodified.
    const std::string dashes(58, '-');
    const Case cases[6] = {
        {"Solvagen 3D, le jeu", "Garonne", nullptr, "Damier 2D", "Classique", "Grand luxe",
         "Si l'image déborde de l'écran, votre écran n'est pas réglé en Super VGA (800x600)", dashes.c_str()},
        {"Solvagen 3D, the game", "Garonne river", "Olive tree", "2D board", "Classic", "DeLuxe++",
         "If picture is larger than screen, you are not in Super VGA (800x600)", dashes.c_str()},
        {"Solvagen 3D, the game", "Garonne river", "Olive tree", "2D bord", "Classic", "DeLuxe++",
         "If picture is larger than screen, you are not in Super VGA (800x600)", nullptr},
        {"Solvagen 3D, o jogo", "Garonne", "Olivier", "Tabuleiro 2D", "Clássico", "Luxo++",
         "Se a imagem for maior que a tela, sua tela não está configurada para Super VGA (800x600)", nullptr},
        {"Solvagen 3D, el juego", "Garona", nullptr, "Tablero 2D", "Clásico", "Gran lujo",
         "Si la imagen desborda la pantalla, su configuración no es para Super VGA (800x600)", nullptr},
        {"Solvagen 3D, il gioco", "Garona", nullptr, "2D bord", "Classico", "DeLuxe++",
         "Se le immagini sono più larghe dello schermo, questo vuol dire che non sei in modalità Super VGA "
         "(800x600)",
         nullptr},
    };
    for (int language = 0; language < 6; ++language) {
        const Case& c = cases[language];
        // Marker for a name the handler does not write. For Spanish (4) olive is null, so
        // "Copacabana" must still stand in the menu and in Label67; without the reset, the
        // "Olivier" of the Portuguese round before would be found there.
        f->item("Damier3D4")->setCaption("Copacabana");
        f->label("Label67")->setCaption("Copacabana");
        // A glyph one pixel wide cannot pass the later test for a width above 1, so passing it
        // proves that this very click loaded a picture.
        f->find<TSpeedButton>("SpeedButton17")->Glyph.SetSize(1, 1);
        buttonHandlers[language](f, nullptr);
        SCOPED_TRACE(language);
        EXPECT_EQ(language, languageCode);
        EXPECT_TRUE(f->item(languageMenuItems[language])->Checked());
        EXPECT_EQ(1, checkedCount());
        EXPECT_EQ(QString::fromUtf8(c.title), f->Caption());
        EXPECT_EQ(QString::fromUtf8(c.garonne), menu("Damier3D8"));
        EXPECT_EQ(QString::fromUtf8(c.garonne), caption("Label73"));
        const QString olive = c.olive ? QString::fromUtf8(c.olive) : QString("Copacabana");
        EXPECT_EQ(olive, menu("Damier3D4"));
        EXPECT_EQ(olive, caption("Label67"));
        EXPECT_EQ(QString("Marbela"), menu("Damier3D5"));
        EXPECT_EQ(QString("Inferno"), menu("Damier3D6"));
        EXPECT_EQ(QString("Marbela"), caption("Label68"));
        EXPECT_EQ(QString("SOLVAGEN 3D"), caption("Label5"));
        EXPECT_EQ(QString("SOLVAGEN 3D"), caption("Label3"));
        EXPECT_EQ(QString::fromUtf8(c.board2d), caption("Damier2d"));
        EXPECT_EQ(QString::fromUtf8(c.classic), caption("Label36"));
        EXPECT_EQ(QString::fromUtf8(c.deluxe2), caption("Label72"));
        EXPECT_EQ(QString::fromUtf8(c.firstHint), caption("Label8"));
        if (c.line11) EXPECT_EQ(QString::fromUtf8(c.line11), caption("Label11"));
        else EXPECT_FALSE(caption("Label11").isEmpty());
        EXPECT_FALSE(caption("Label4").isEmpty());
        // The glyphs are read again from the pictures.
        EXPECT_GT(f->find<TSpeedButton>("SpeedButton17")->Glyph.Width(), 1);
        // And the caption table was applied through the menu handler.
        EXPECT_EQ(QString::fromUtf8(captionTable()[0].text[language]), menu("Fichier1"));
    }
    EXPECT_TRUE(scripted().boxes.empty());
}

// The French handler writes "Garonne" but not the olive name, so the menu text depends on the
// languages chosen before, not only on the one in force. Giving French an olive name of its own
// would break this test.
TEST_F(LanguageSwitch, EnglishThenFrenchKeepsTheOliveTree) {
    Button6Click(f, nullptr);
    Button5Click(f, nullptr);
    EXPECT_EQ(QString("Olive tree"), menu("Damier3D4"));
    EXPECT_EQ(QString("Garonne"), menu("Damier3D8"));
    EXPECT_EQ(QString("Olive tree"), caption("Label67"));
}

TEST_F(LanguageSwitch, ChoosingTheLanguageInForceChangesNothing) {
    for (int language = 0; language < 6; ++language) {
        buttonHandlers[language](f, nullptr);
        // Taken after the first click, which may change captions because it comes from the
        // previous language; only the second click has to be without effect.
        const CaptionSnapshot before = snapshotCaptions();
        buttonHandlers[language](f, nullptr);
        EXPECT_EQ(before, snapshotCaptions()) << "language " << language;
        EXPECT_EQ(language, languageCode);
    }
}

// With Tag set by hand the introduction's labels still exist and can be compared, whereas running
// Introduction would release them. The French click comes first, at Tag 0 and with the pictures
// present, since it gives the labels the texts that the Italian click must leave.
TEST_F(LanguageSwitch, AfterTheIntroductionNoneOfItsLabelsChange) {
    Button5Click(f, nullptr);
    const CaptionSnapshot intro = introCaptions();
    // No picture is read either: a folder without them gives no error.
    ownFolder(0);
    for (const char* p : themePictures) std::filesystem::remove(dir / p);
    f->Tag = 1;
    Button1AClick(f, nullptr);
    EXPECT_EQ(intro, introCaptions());
    EXPECT_TRUE(scripted().boxes.empty());
    EXPECT_EQ(QString("Solvagen 3D, il gioco"), f->Caption());
    EXPECT_EQ(QString("Garona"), menu("Damier3D8"));
    EXPECT_TRUE(f->item("Italiano1")->Checked());
    EXPECT_EQ(5, languageCode);
}

// English and Dutch share a title, so for the stored codes 1 and 2 it is the code, the check mark
// and the Fichier1 caption ("File" or "Bestand") that tell them apart.
TEST_F(LanguageSwitch, EveryActivationAppliesTheLanguageOfTheLastGame) {
    const char* const title[6] = {"Solvagen 3D, le jeu", "Solvagen 3D, the game", "Solvagen 3D, the game",
                                  "Solvagen 3D, o jogo", "Solvagen 3D, el juego", "Solvagen 3D, il gioco"};
    for (int stored = 0; stored < 6; ++stored) {
        ownFolder(stored);
        SCOPED_TRACE(stored);
        // The second round shows that the stored language is applied again, not only at the first
        // activation. For stored 5 the button in between is (5 + 1) % 6 = 0, French.
        for (int activation = 0; activation < 2; ++activation) {
            // Another language chosen in between: the stored one comes back at the activation.
            buttonHandlers[(stored + 1) % 6](f, nullptr);
            f->activated();
            EXPECT_EQ(stored, languageCode);
            EXPECT_EQ(1, checkedCount());
            EXPECT_TRUE(f->item(languageMenuItems[stored])->Checked());
            EXPECT_EQ(QString::fromUtf8(title[stored]), f->Caption());
            EXPECT_EQ(QString::fromUtf8(captionTable()[0].text[stored]), menu("Fichier1"));
        }
        // dir keeps its path, so TearDown removes it once more; remove_all on a missing folder
        // returns 0 without an error.
        std::filesystem::remove_all(dir);
    }
    EXPECT_TRUE(scripted().boxes.empty());
}

TEST_F(LanguageSwitch, ALanguageCodeOutsideTheSixGivesFrench) {
    // A stored byte of 6 or more, at start (the code still 0).
    ownFolder(6);
    languageCode = 0;
    f->activated();
    QCoreApplication::processEvents();  // the refused last game is reported after the activation
    EXPECT_EQ(0, languageCode);
    EXPECT_TRUE(f->item("Franais1")->Checked());
    EXPECT_EQ(1, checkedCount());
    EXPECT_EQ(QString("Solvagen 3D, le jeu"), f->Caption());
    // A code outside 0..5 in force when the window is activated after the introduction.
    Button7Click(f, nullptr);
    // The Dutch click has left "Bestand" in the menu, so the "Fichier" expected below can only
    // come from the activation.
    f->Tag = 1;
    languageCode = 9;
    f->activated();
    EXPECT_EQ(0, languageCode);
    EXPECT_TRUE(f->item("Franais1")->Checked());
    EXPECT_EQ(1, checkedCount());
    EXPECT_EQ(QString("Fichier"), menu("Fichier1"));
}

TEST_F(LanguageSwitch, AnUnreadableThemePictureStopsTheLanguageButton) {
    ownFolder(0);
    // A complete French click, while the nine pictures are there, gives the known state with which
    // the stopped click is compared.
    Button5Click(f, nullptr);
    std::filesystem::remove(dir / "minifeud.bmp");
    Button6Click(f, nullptr);
    // An ASSERT, since boxes[0] is read next. The text is expected in French although languageCode
    // is already 1.
    ASSERT_EQ(1u, scripted().boxes.size());
    EXPECT_EQ(QString("Impossible d'ouvrir le fichier minifeud.bmp."), scripted().boxes[0].text);
    // The code was set first; nothing after the pictures was written.
    EXPECT_EQ(1, languageCode);
    EXPECT_EQ(QString("Solvagen 3D, le jeu"), f->Caption());
    EXPECT_TRUE(f->item("Franais1")->Checked());
    EXPECT_EQ(QString("Fichier"), menu("Fichier1"));
    EXPECT_EQ(QString("Garonne"), menu("Damier3D8"));
    // Closing the box activates the window again: the same picture is not reported again.
    f->activated();
    EXPECT_EQ(1u, scripted().boxes.size());
    // Once the picture is back, the language applies and a later failure is reported again.
    std::filesystem::copy_file(folder / "minifeud.bmp", dir / "minifeud.bmp");
    Button6Click(f, nullptr);
    EXPECT_EQ(QString("Solvagen 3D, the game"), f->Caption());
    EXPECT_TRUE(f->item("English1")->Checked());
    std::filesystem::remove(dir / "minifeud.bmp");
    Button5Click(f, nullptr);
    // The boxes are not cleared during this test: one from the first English click, none from the
    // activation or the successful click, and one from this French click make 2.
    EXPECT_EQ(2u, scripted().boxes.size());
}

TEST_F(LanguageSwitch, TheProgramsStartKeepsTheVersionTextInTheLanguageChosen) {
    // On a window of its own: the initialisation releases the introduction's components.
    TForm1* kept = Form1;
    // Form1 points to this window for as long as it is used, so code going through the global
    // meets the same window as code using the argument.
    auto window = std::make_unique<TForm1>();
    Form1 = window.get();
    Button8Click(window.get(), nullptr);  // Spanish, on the introduction
    const std::string chosen = window->label("Label6")->Caption().toStdString();
    Introduction(window.get(), nullptr);
    QCoreApplication::processEvents();  // the released components go while the window exists
    const std::string started = window->label("Label6")->Caption().toStdString();
    // Put back before the window is destroyed at the end of the scope. No ASSERT may stand between
    // the two assignments: its early return would leave Form1 pointing to a destroyed window.
    Form1 = kept;
    EXPECT_EQ("Versión 1.0", chosen);
    EXPECT_EQ("Versión 1.0", started);
}
