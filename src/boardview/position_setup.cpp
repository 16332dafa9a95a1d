/*
 * Sets up a position by hand. A picker button stores a piece code, and every later set-up click
 * draws that code and writes it to the working board, so one choice serves until another picker is
 * used.
 */
#include "boardview/position_setup.h"

#include "boardview/board2d.h"
#include "boardview/main_form.h"
#include "engine/evaluation.h"
#include "platform/program_folder.h"
#include "platform/services.h"

std::int16_t setupPieceType = 0;

namespace {
// The code is stored before the picture is loaded, so a missing picture brings up a message but
// the pick still takes effect.
void choosePicker(TForm1* form, int code, const char* picture) {
    setupPieceType = std::int16_t(code);
    const auto path = programFile(std::string("Images1d/") + picture);
    if (!form->find<TImage>("Piontemoin")->LoadPicture(path))
        services().messageBox(QString("Impossible d'ouvrir le fichier %1").arg(picture), "Erreur", MB_OK | MB_ICONERROR);
}
}  // namespace

void showStaticEvaluations(TForm1* form) {
    // The recount comes first because placeSetupPiece writes board directly and leaves pieceCount
    // and pieceSets as they were.
    countPieces();
    // Halved toward zero, as the display has always shown them.
    const int white = staticEvaluation(White) / 2;
    // Integer division drops the fraction: a score of -7 is shown as -3.
    const int black = staticEvaluation(Black) / 2;
    form->find<TEdit>("Blancs")->setText(QString::asprintf("Eval stat blancs:%4d", white));
    form->find<TEdit>("Noirs")->setText(QString::asprintf("Eval stat noirs:%4d", black));
}

void placeSetupPiece(TForm1* form, int s) {
    drawSquare(form, s, setupPieceType);
    board[s] = std::uint8_t(setupPieceType);
}

void SpeedButton10Click(TForm1* form, TObject*) { choosePicker(form, WhiteMan, "b48.Bmp"); }
void SpeedButton11Click(TForm1* form, TObject*) { choosePicker(form, WhiteKing, "bd48.Bmp"); }
void SpeedButton12Click(TForm1* form, TObject*) { choosePicker(form, BlackMan, "n48.Bmp"); }
void SpeedButton13Click(TForm1* form, TObject*) { choosePicker(form, BlackKing, "nd48.Bmp"); }
void SpeedButton14Click(TForm1* form, TObject*) { choosePicker(form, Empty, "v48.Bmp"); }
