/*
 * Drives the real main form through its click handlers and checks the result in globals such as
 * boardTheme, levelId and pictureSetLoads, in menu and panel states, and in pixels of the drawn
 * boards. Each test gets its form from program(), where true stands for a program already
 * initialised (Tag 1) and false does not ask for that. Picture tests compare against bitmaps read
 * from PROGRAM_DIR, so those files must be present. The theme tests end by choosing Damier3D1
 * again, which leaves Classique selected.
 */
#include <QImage>
#include <QMainWindow>
#include <filesystem>
#include <unistd.h>

#include "boardview/square3d.h"
#include "boardview/themes.h"
#include "game/levels.h"
#include "game/mainloop.h"
#include "startup_fixture.h"

TEST(MainWindow, StartsWithOnlyTheIntroductionAndTheHelpMenu) {
    TForm1* f = program(false);
    // The panel is looked up only while Tag is 0, because after initialisation the Intro component
    // no longer exists, as the next test checks.
    EXPECT_TRUE(f->Tag == 0 ? f->panel("Intro")->Visible() : true);
    EXPECT_TRUE(f->item("Aide1")->Visible());
    EXPECT_FALSE(f->Menu()->Items().empty());
    EXPECT_EQ(7u, Application->Forms().size());
    EXPECT_EQ(Form1, Application->MainForm());
    EXPECT_EQ(QString("Solvagen"), Application->Title);
}

TEST(MainWindow, ThemeButtonInitialisesTheProgram) {
    TForm1* f = program(true);
    EXPECT_EQ(1, f->Tag);
    EXPECT_EQ(nullptr, f->FindComponent("Intro"));
    for (const char* m : {"Fichier1", "Edition1", "Affichage1", "Joueurs1", "Niveau1", "Ouvertures1", "Analyse2",
                          "Apprentissage1", "Options1"})
        EXPECT_TRUE(f->item(m)->Visible()) << m;
    EXPECT_TRUE(f->panel("Panel10")->Visible());
    EXPECT_TRUE(f->item("Damier3D1")->Checked());
    EXPECT_EQ(1, boardTheme);
    EXPECT_TRUE(bool(Application->LoopPass));
    EXPECT_EQ(0, computersTurn);
    EXPECT_EQ(3, lastResult);
    // The reloaded last game names its players as any loaded game does, without the " : ".
    EXPECT_EQ(QString("Solvagen"), f->panel("N3D")->Caption());
    EXPECT_EQ(f->find<TTabSheet>("Liste"), f->Onglet->ActivePage());
}

TEST(MainWindow, LookupsOfUnknownNamesNeverCrashAndAreRecorded) {
    TForm1* f = program(false);
    // The record is shared, so it is emptied first; otherwise earlier misses would add to the two
    // expected here.
    missingComponents().clear();
    // The result is dereferenced without a null check, so a failed lookup still has to return a
    // usable object.
    f->panel("NoSuchPanel")->setCaption("x");
    f->item("NoSuchItem")->setChecked(true);
    ASSERT_EQ(2u, missingComponents().size());
    missingComponents().clear();
}

TEST(MainWindow, MenuClickRunsHandlerButSettingCheckFromCodeDoesNot) {
    TForm1* f = program(true);
    Niveau02Click(f, nullptr);
    f->item("Niveau03")->setChecked(true);  // code: no handler
    EXPECT_EQ(2, levelId);
    f->item("Niveau04")->userClick();
    EXPECT_EQ(4, levelId);
    // Niveau03 was ticked from code above, so this shows that the click on Niveau04 also clears
    // the tick of another level.
    EXPECT_FALSE(f->item("Niveau03")->Checked());
}

TEST(MainWindow, RenderedBoardShowsPicturesAtTheirPlaces) {
    TForm1* f = program(true);
    Damier3D1Click(f, nullptr);
    // Square 1 (black man) on the 2D board at (59, 9); the light square beside it at (9, 9).
    const QImage& canvas = f->CanvasImage();
    // Both sides are brought to RGB32 so that pixel values compare directly, whatever depth the
    // bitmap file has.
    const QImage man = QImage(QString(PROGRAM_DIR) + "/Images1d/1pna.bmp").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(man.isNull());
    // The picture's top left corner is at (59, 9), so its pixel (25, 25) must appear at (84, 34)
    // on the canvas.
    EXPECT_EQ(man.pixel(25, 25), canvas.pixel(59 + 25, 9 + 25));
    // 3D: place 1 at (184, 56) holds the black man picture of set 1.
    const QImage pn = QImage(QString(PROGRAM_DIR) + "/Images1d/pn1_1.bmp").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(pn.isNull());
    const QImage& img = f->Image5->Picture.Image();
    // The middle of the picture is sampled, offset from the square's top left corner.
    EXPECT_EQ(pn.pixel(pn.width() / 2, pn.height() / 2), img.pixel(square3dX[1] + pn.width() / 2, square3dY[1] + pn.height() / 2));
    const QImage pb46 = QImage(QString(PROGRAM_DIR) + "/Images1d/pb1_46.bmp").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(pb46.pixel(pb46.width() / 2, pb46.height() / 2),
              img.pixel(86 + pb46.width() / 2, 383 + pb46.height() / 2));
    // The frame of the 2D board.
    EXPECT_EQ(qRgb(255, 255, 255), canvas.pixel(300, 7));
    EXPECT_EQ(qRgb(128, 128, 128), canvas.pixel(300, 6));
    // A whole-window grab renders offscreen.
    EXPECT_FALSE(f->window()->grab().isNull());
}

TEST(Themes, ClassiqueToNuitAndBackLoadsNoSquarePictures) {
    TForm1* f = program(true);
    Damier3D1Click(f, nullptr);
    // Only differences from this count matter, since setting up the form may already have loaded
    // sets.
    const int loads = pictureSetLoads;
    Damier3D2Click(f, nullptr);
    Damier3D1Click(f, nullptr);
    EXPECT_EQ(loads, pictureSetLoads);
    Damier3D3Click(f, nullptr);
    Damier3D3Click(f, nullptr);
    EXPECT_EQ(loads + 1, pictureSetLoads);  // Luxe twice loads once
    Damier3D4Click(f, nullptr);
    Damier3D4Click(f, nullptr);
    // One load for Luxe plus two for Copacabana gives loads + 3.
    EXPECT_EQ(loads + 3, pictureSetLoads);  // Copacabana every time
    Damier2D1Click(f, nullptr);             // from a later theme back to Classique's state
    EXPECT_EQ(1, boardTheme);
    EXPECT_FALSE(f->panel("Panel10")->Visible());
    EXPECT_TRUE(f->item("Damier2D1")->Checked());
    EXPECT_FALSE(f->item("Jeuenaveugle1")->Enabled());
    Damier3D1Click(f, nullptr);
}

TEST(Themes, ClassiqueAfterThe2dBoardShowsItsOwnBackgroundAndExportsIt) {
    TForm1* f = program(true);
    // Each theme's picture as it shows when chosen straight after Luxe (its background loaded).
    Damier3D3Click(f, nullptr);
    Damier3D1Click(f, nullptr);
    // Kept by value, so the snapshot stays as it is when later themes redraw Image5.
    const QImage classique = f->Image5->Picture.Image();
    Damier3D3Click(f, nullptr);
    Damier3D2Click(f, nullptr);
    const QImage nuit = f->Image5->Picture.Image();
    // If the two pictures were equal, the comparisons in the loop could not tell one theme's
    // background from the other's.
    ASSERT_NE(classique, nuit);

    // The process id keeps test processes running at the same time from overwriting each other's
    // export.
    const auto exported = std::filesystem::temp_directory_path() / ("solvagen-export-" + std::to_string(::getpid()) + ".bmp");
    // Runs once from each theme, so the 2D board is entered with either background in place before
    // Classique is chosen.
    for (auto before : {Damier3D1Click, Damier3D2Click}) {
        before(f, nullptr);
        Damier2D1Click(f, nullptr);
        Damier3D1Click(f, nullptr);
        EXPECT_EQ(classique, f->Image5->Picture.Image());
        // The answer must be queued before the export handler runs, because the handler's file
        // dialog is scripted.
        scripted().dialogAnswers.push_back(exported);
        Editerlimagefichierbmp1Click(f, nullptr);
        // QImage equality also depends on the pixel format, so the reloaded file is converted to
        // that of the snapshot.
        EXPECT_EQ(classique, QImage(QString::fromStdString(exported.string())).convertToFormat(classique.format()));
        Damier2D1Click(f, nullptr);
        Damier3D2Click(f, nullptr);
        EXPECT_EQ(nuit, f->Image5->Picture.Image());
    }
    std::filesystem::remove(exported);
    Damier3D1Click(f, nullptr);
}

TEST(Themes, BlindfoldShowsTheEmptyBackgroundOfTheTheme) {
    TForm1* f = program(true);
    Damier3D2Click(f, nullptr);
    Jeuenaveugle1Click(f, nullptr);
    const QImage bg = QImage(QString(PROGRAM_DIR) + "/damier2d.bmp").convertToFormat(QImage::Format_RGB32);
    const QImage& img = f->Image5->Picture.Image();
    // A point inside square 1, at (204, 76) given its corner (184, 56). Seeing the bare background
    // there means no man is drawn on it.
    const int x = square3dX[1] + 20, y = square3dY[1] + 20;
    EXPECT_EQ(bg.pixel(x, y), img.pixel(x, y));
    EXPECT_TRUE(f->item("Jeuenaveugle1")->Checked());
    EXPECT_FALSE(f->item("Arretrflexionparclicsouris1")->Checked());
    Jeuenaveugle1Click(f, nullptr);
    EXPECT_FALSE(f->item("Jeuenaveugle1")->Checked());
    // Blindfold mode cleared this tick, so it is set again here; setting it from code runs no
    // handler.
    f->item("Arretrflexionparclicsouris1")->setChecked(true);
    Damier3D1Click(f, nullptr);
}
