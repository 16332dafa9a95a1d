#pragma once
// The 3D themes: per-square picture sets, backgrounds, the theme menu, blindfold play.
#include <QImage>
#include <filesystem>
#include <string>

class TForm1;
class TObject;

// Picture of piece code 0..4 (empty, white man, white king, black man, black king) at place 1..50.
extern QImage squareImages3d[5][51];
// The menu item of theme n (1..8); index 0 is unused.
extern const char* const themeItems[9];
// Picture-set loads done so far (tests see which switches load nothing).
extern int pictureSetLoads;

void charge3d(TForm1* form);   // set 1: Classique and Nuit
void charge3dm(TForm1* form);  // set 3: Luxe
void charge3da(TForm1* form);  // set 4
void charge3dc(TForm1* form);  // set 5
void charge3df(TForm1* form);  // set 6
void charge3d7(TForm1* form);  // set 7
void charge3d8(TForm1* form);  // set 8
void loadPictureSet(TForm1* form, int set);
// Theme n (1..8) checked in the menu, its pictures and background shown, the board drawn again.
void chooseTheme(TForm1* form, int n);
// Makes "damier<n>d.bmp" the picture of Image5; a missing file keeps the old picture.
void showBoardBackground(TForm1* form, int n);
void clearBoardStyleChecks(TForm1* form);
// Disables the menu items of the themes 3..8 whose background is missing.
void testThemeAvailability(TForm1* form);

// The theme menu: the flat board, the eight 3D themes, blindfold play.
void Damier2D1Click(TForm1* form, TObject* sender);
void Damier3D1Click(TForm1* form, TObject* sender);
void Damier3D2Click(TForm1* form, TObject* sender);
void Damier3D3Click(TForm1* form, TObject* sender);
void Damier3D4Click(TForm1* form, TObject* sender);
void Damier3D5Click(TForm1* form, TObject* sender);
void Damier3D6Click(TForm1* form, TObject* sender);
void Damier3D7Click(TForm1* form, TObject* sender);
void Damier3D8Click(TForm1* form, TObject* sender);
void Jeuenaveugle1Click(TForm1* form, TObject* sender);

// A missing picture is reported once per run; later ones are drawn empty without a word.
void reportMissingPicture(const std::filesystem::path& path);
void resetMissingPictureReport();
