/*
 * Switches the board between the flat view, the eight 3D themes and blindfold play. A theme needs
 * a set of square pictures, kept in squareImages3d, and a background, loaded into Image5.
 * boardTheme records what is loaded, so a switch can skip work already done, and it must be
 * updated whenever either of the two changes. The menu check marks are state too: blindfold play
 * reads them to find the background to show.
 */
#include "boardview/themes.h"

#include <fstream>
#include <set>

#include "boardview/board2d.h"
#include "boardview/main_form.h"
#include "boardview/view_state.h"
#include "platform/program_folder.h"
#include "platform/services.h"

QImage squareImages3d[5][51];
const char* const themeItems[9] = {nullptr, "Damier3D1", "Damier3D2", "Damier3D3", "Damier3D4",
                                   "Damier3D5", "Damier3D6", "Damier3D7", "Damier3D8"};
int pictureSetLoads = 0;

namespace {
// Shared by square pictures and backgrounds, so a folder with all 250 pictures missing raises one
// message, not 250.
bool missingReported = false;
}  // namespace

void chooseTheme(TForm1* form, int n) {
    form->panel("Panel10")->Show();
    clearBoardStyleChecks(form);
    form->item(themeItems[n])->setChecked(true);
    form->item("Jeuenaveugle1")->setEnabled(true);
    form->item("Ouvertures1")->setEnabled(true);
    // The old theme decides what must be loaded, so boardTheme is overwritten only at the end.
    // Going from 5 to 2 loads set 1 and background 2; going from 1 to 2 loads the background
    // alone.
    const int before = boardTheme;
    switch (n) {
        case 1:
        case 2:
            // Classique and Nuit share set 1 and differ in the background alone.
            if (before > 2) loadPictureSet(form, 1);
            if (before != n) showBoardBackground(form, n);
            break;
        case 3:
            if (before != 3) {
                loadPictureSet(form, 3);
                showBoardBackground(form, 3);
            }
            break;
        default:
            // Themes 4 to 8 load their pictures and background on every call, even when the theme
            // is already the current one.
            loadPictureSet(form, n);
            showBoardBackground(form, n);
            break;
    }
    placer_pions(form, nullptr);
    boardTheme = std::uint8_t(n);
}

void reportMissingPicture(const std::filesystem::path& path) {
    if (missingReported) return;
    // Set before the box opens, so a further report made while it is showing returns at once.
    missingReported = true;
    services().messageBox(QString("Impossible d'ouvrir le fichier %1").arg(QString::fromStdString(path.filename().string())),
                          "Erreur", MB_OK | MB_ICONERROR);
}
void resetMissingPictureReport() { missingReported = false; }

// Replaces the whole picture array, so only one set is in memory at a time. For set 3, code 1 and
// place 7 the file is Images3d/pb3_7.bmp.
void loadPictureSet(TForm1*, int set) {
    static const char* const prefixes[5] = {"pv", "pb", "db", "pn", "dn"};
    ++pictureSetLoads;
    const std::filesystem::path folder = programFile("Images" + std::to_string(set) + "d");
    for (int k = 1; k <= 50; ++k)
        for (int code = 0; code < 5; ++code) {
            const std::string name = prefixes[code] + std::to_string(set) + "_" + std::to_string(k) + ".bmp";
            std::filesystem::path path = folder / name;
            QImage img;
            if (!img.load(QString::fromStdString(path.string()))) {
                // The second try passes the whole relative path through programFile; only when
                // that fails too is the picture reported.
                path = programFile("Images" + std::to_string(set) + "d/" + name);
                if (!img.load(QString::fromStdString(path.string()))) reportMissingPicture(path);
            }
            // A picture that failed to load is stored as a null image, so no square keeps a
            // picture of the previous set.
            squareImages3d[code][k] = img.isNull() ? QImage() : img.convertToFormat(QImage::Format_RGB32);
        }
}

void charge3d(TForm1* f) { loadPictureSet(f, 1); }
void charge3dm(TForm1* f) { loadPictureSet(f, 3); }
void charge3da(TForm1* f) { loadPictureSet(f, 4); }
void charge3dc(TForm1* f) { loadPictureSet(f, 5); }
void charge3df(TForm1* f) { loadPictureSet(f, 6); }
void charge3d7(TForm1* f) { loadPictureSet(f, 7); }
void charge3d8(TForm1* f) { loadPictureSet(f, 8); }

void showBoardBackground(TForm1* form, int n) {
    const auto path = programFile("damier" + std::to_string(n) + "d.bmp");
    if (!form->Image5->LoadPicture(path)) reportMissingPicture(path);
}

void clearBoardStyleChecks(TForm1* form) {
    form->item("Damier2D1")->setChecked(false);
    for (int n = 1; n <= 8; ++n) form->item(themeItems[n])->setChecked(false);
}

// Tests only that the background file can be opened, not its content or the square pictures.
// Themes 1 and 2 are not tested and keep their state.
void testThemeAvailability(TForm1* form) {
    for (int n = 3; n <= 8; ++n) {
        std::ifstream in(programFile("damier" + std::to_string(n) + "d.bmp"), std::ios::binary);
        form->item(themeItems[n])->setEnabled(in.is_open());
    }
}

void Damier3D1Click(TForm1* form, TObject*) { chooseTheme(form, 1); }
void Damier3D2Click(TForm1* form, TObject*) { chooseTheme(form, 2); }
void Damier3D3Click(TForm1* form, TObject*) { chooseTheme(form, 3); }
void Damier3D4Click(TForm1* form, TObject*) { chooseTheme(form, 4); }
void Damier3D5Click(TForm1* form, TObject*) { chooseTheme(form, 5); }
void Damier3D6Click(TForm1* form, TObject*) { chooseTheme(form, 6); }
void Damier3D7Click(TForm1* form, TObject*) { chooseTheme(form, 7); }
void Damier3D8Click(TForm1* form, TObject*) { chooseTheme(form, 8); }

void Damier2D1Click(TForm1* form, TObject* sender) {
    showBoardBackground(form, 2);
    // Leaving theme 5, for example, loads set 1 and background 1 and records theme 1. A later
    // choice of theme 1 or 2 then finds set 1 already loaded.
    if (boardTheme > 2) {
        loadPictureSet(form, 1);
        showBoardBackground(form, 1);
        placer_pions(form, sender);
        boardTheme = 1;
    } else if (boardTheme == 1) {
        // The picture now holds Nuit's background over set 1: that is Nuit, and a later
        // Classique must show its own background again.
        boardTheme = 2;
    }
    form->panel("Panel10")->Hide();
    clearBoardStyleChecks(form);
    form->item("Damier2D1")->setChecked(true);
    form->item("Jeuenaveugle1")->setEnabled(false);
    form->item("Ouvertures1")->setEnabled(true);
    form->item("Numroterlescase1")->setEnabled(true);
}

// Blindfold play is a toggle whose state is the menu item's own check mark. Switching it off draws
// the pieces again and leaves the background and the other menu items alone.
void Jeuenaveugle1Click(TForm1* form, TObject* sender) {
    TMenuItem* blind = form->item("Jeuenaveugle1");
    if (blind->Checked()) {
        placer_pions(form, sender);
        blind->setChecked(false);
        return;
    }
    // Loading the background again replaces the picture that holds the drawn pieces. At most one
    // theme item is checked, because clearBoardStyleChecks runs before each is set, so the first
    // match is enough.
    for (int n = 1; n <= 8; ++n)
        if (form->item(themeItems[n])->Checked()) {
            showBoardBackground(form, n);
            break;
        }
    blind->setChecked(true);
    form->item("Arretrflexionparclicsouris1")->setChecked(false);
}
