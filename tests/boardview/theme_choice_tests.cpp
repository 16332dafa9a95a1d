// The intro panel's theme pictures, the about picture, and a theme whose background is missing.
#include "boardview_fixture.h"

#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>
#include <unistd.h>

#include "boardview/themes.h"
#include "game/gamefile.h"
#include "game/mainloop.h"

namespace {
namespace fs = std::filesystem;

// A second main window, as at start-up, in place of the test program's one while it lives.
struct FreshWindow {
    // Read before `form` is built, because members are initialised in declaration order. Moving
    // this below `form` would save whatever the new window's constructor leaves in Form1.
    TForm1* before = Form1;
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
    ~FreshWindow() {
        QCoreApplication::processEvents();  // releases queued by the intro button run now
        // The window goes while Form1 is still unrestored. Only then do Form1 and the main loop
        // return to the earlier window.
        form.reset();
        Form1 = before;
        enterMainLoop(before);
    }
};

// The program folder with one file left out, as links to the real one.
struct FolderWithout {
    fs::path dir;
    // The process id in the name keeps test processes running side by side apart, and leftovers
    // under the same name are cleared first. Tests declare this ahead of FreshWindow, so savedDir
    // already names the folder when the window is constructed, and the window is destroyed before
    // the folder.
    explicit FolderWithout(const char* missing) {
        dir = fs::temp_directory_path() / ("solvagen-themes-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const auto& e : fs::directory_iterator(PROGRAM_DIR))
            if (e.path().filename() != missing) fs::create_symlink(e.path(), dir / e.path().filename());
        savedDir = dir;
    }
    ~FolderWithout() {
        // With an error code a failed removal does not throw out of the destructor. Links are
        // removed as links, so their targets in PROGRAM_DIR stay.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// QImage equality also compares formats, hence the conversion to one. A file that cannot be loaded
// gives a null image of size 0 x 0, which the size assertions catch ahead of the comparison.
QImage fileImage(const char* name) {
    return QImage(QString(PROGRAM_DIR) + "/" + name).convertToFormat(QImage::Format_RGB32);
}
}  // namespace

TEST(IntroPanel, EachThemeButtonShowsItsWholePicture) {
    program(false);
    FreshWindow w;
    const struct {
        const char* button;
        const char* picture;
    } buttons[] = {{"SpeedButton6", "mini2dd.bmp"},    {"SpeedButton7", "miniclassicd.bmp"},
                   {"SpeedButton8", "mininuitd.bmp"},  {"SpeedButton9", "minimarbred.bmp"},
                   {"SpeedButton15", "minicopad.bmp"}, {"SpeedButton16", "miniverred.bmp"},
                   {"SpeedButton17", "minifeud.bmp"},  {"SpeedButton18", "miniluxed.bmp"},
                   {"SpeedButton19", "minigaletsd.bmp"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button);
        auto* button = w.form->find<TSpeedButton>(b.button);
        const QImage picture = fileImage(b.picture);
        ASSERT_EQ(QSize(160, 106), picture.size());
        EXPECT_EQ(picture, button->Glyph.Image());
        // The button leaves room for the whole picture, and buttons do not overlap their names.
        EXPECT_GE(button->Width(), 160 + 4);
        // The margin is 4 pixels in each direction, so a button is at least 164 by 110. At that
        // least width its left edge may be no further than 404 to end by 568.
        EXPECT_GE(button->Height(), 106 + 4);
        EXPECT_LE(button->Left() + button->Width(), 568);  // left of the language buttons
    }
    auto* intro = w.form->panel("Intro");
    for (const char* label : {"Label73", "Damier2d"}) {
        TControl* l = w.form->control(label);
        EXPECT_LE(l->Top() + l->Height(), intro->Height()) << label;
    }
}

TEST(AboutPanel, Image10ShowsTheAboutPicture) {
    TForm1* f = program(false);
    const QImage picture = fileImage("apropos.bmp");
    ASSERT_EQ(QSize(120, 120), picture.size());
    EXPECT_EQ(picture, f->find<TImage>("Image10")->Picture.Image());
}

TEST(MissingBackground, IpanemaIsDisabledAndItsIntroButtonOpensClassique) {
    program(true);
    FolderWithout folder("damier5d.bmp");
    FreshWindow w;
    TForm1* f = w.form.get();
    // The clicked button belongs to the theme whose background was left out, so the expectations
    // below describe the fallback: theme 1 is chosen and checked, and just the menu item Damier3D5
    // is disabled among those looked at.
    f->find<TSpeedButton>("SpeedButton16")->userClick();
    EXPECT_FALSE(f->item("Damier3D5")->Enabled());
    for (const char* n : {"Damier3D3", "Damier3D4", "Damier3D6", "Damier3D7", "Damier3D8"})
        EXPECT_TRUE(f->item(n)->Enabled()) << n;
    EXPECT_EQ(1, boardTheme);
    EXPECT_TRUE(f->item("Damier3D1")->Checked());
    EXPECT_FALSE(f->item("Damier3D5")->Checked());
    EXPECT_TRUE(f->panel("Panel10")->Visible());
    EXPECT_EQ(fileImage("damier1d.bmp").pixel(5, 5), f->Image5->Picture.Image().pixel(5, 5));
    // Testing for empty first keeps back() off an empty list. Only the latest message box is
    // examined, and a negative index means the file name does not occur in it.
    EXPECT_TRUE(scripted().boxes.empty() || scripted().boxes.back().text.indexOf("damier5d") < 0);
}

TEST(LastGame, IntroButtonShowsThePlayersOfTheRestoredGame) {
    program(true);
    // Leaving last50.dam out matters for the write below: through a link it would change the real
    // file.
    FolderWithout folder("last50.dam");
    // The shipped last game with other players in the entry that is shown.
    std::ifstream in(fs::path(PROGRAM_DIR) / "last50.dam", std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Stops here if the file was missing or cut short, before its bytes are used as offsets.
    ASSERT_EQ(gameFileSize, bytes.size());
    // The byte is taken as unsigned, so 200 stays 200 rather than becoming a negative index. A
    // value of 3 selects the entry starting three record sizes into the file.
    char* entry = bytes.data() + std::uint8_t(bytes[moveNumberOffset]) * sizeof(GameRecordEntry);
    std::memset(entry + offsetof(GameRecordEntry, whiteName), 0, 40);
    std::strcpy(entry + offsetof(GameRecordEntry, whiteName), "Mister X");
    std::strcpy(entry + offsetof(GameRecordEntry, blackName), "Solvagen");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the window is built.
    std::ofstream(folder.dir / "last50.dam", std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));

    FreshWindow w;
    TForm1* f = w.form.get();
    f->find<TSpeedButton>("SpeedButton6")->userClick();
    EXPECT_EQ("Mister X", whiteName);
    EXPECT_EQ(QString("Mister X"), f->label("Nom_blanc")->Caption());
    EXPECT_EQ(QString("Mister X"), f->panel("B3D")->Caption());
    EXPECT_EQ(QString("Solvagen"), f->label("Nom_noir")->Caption());
    EXPECT_EQ(QString("Solvagen"), f->panel("N3D")->Caption());
}
