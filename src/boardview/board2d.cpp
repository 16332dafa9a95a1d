/*
 * Paints the 50 numbered squares in two views at once: drawSquare puts a picture on the form's
 * canvas and, where one is loaded, its counterpart on Image5. Whole-board drawing takes its pieces
 * from boardSnapshot, while other callers of drawSquare pass the piece code themselves. Turning
 * the board changes no square number: boardInverted only makes square s appear at place 51 - s.
 * The flag and squareNumbers are read at drawing time, so a handler changes them first and redraws
 * afterwards.
 */
#include "boardview/board2d.h"

#include "boardview/main_form.h"
#include "boardview/square3d.h"
#include "boardview/themes.h"
#include "boardview/view_state.h"
#include "engine/think.h"
#include "platform/program_folder.h"

QImage pieceBitmaps2d[6];

namespace {
// Cells are 50 pixels wide from a margin of 9, and the dark column shifts by one on alternate
// rows. Place 1 is row 0, column 1, at (59, 9); place 6 is row 1, column 0, at (9, 59).
QPoint placeOf(int s) {
    const int r = (s - 1) / 5;
    const int c = r % 2 == 0 ? 2 * ((s - 1) % 5) + 1 : 2 * ((s - 1) % 5);
    return {50 * c + 9, 50 * r + 9};
}

// Piece codes run man, king for each colour, but the pictures are ordered with both men first, so
// the code cannot serve as the index. Any other code gives null and no 2D picture is drawn.
const QImage* picture2d(int code) {
    switch (code) {
        case 1: return &pieceBitmaps2d[WhiteManPicture];
        case 2: return &pieceBitmaps2d[WhiteKingPicture];
        case 3: return &pieceBitmaps2d[BlackManPicture];
        case 4: return &pieceBitmaps2d[BlackKingPicture];
        case 0: return &pieceBitmaps2d[EmptyDarkPicture];
        default: return nullptr;
    }
}
}  // namespace

QPoint squarePlace2d(int s) { return placeOf(boardInverted ? 51 - s : s); }

// Uses the opposite column shift to placeOf: 1 gives (9, 9) and 6 gives (59, 59). A half turn maps
// light cells onto light cells, so boardInverted does not matter here.
QPoint lightSquarePlace2d(int s) {
    const int r = (s - 1) / 5;
    const int c = r % 2 == 1 ? 2 * ((s - 1) % 5) + 1 : 2 * ((s - 1) % 5);
    return {50 * c + 9, 50 * r + 9};
}

void loadPieceBitmaps2d() {
    // The order must match PieceBitmap2d, because position i is the index into pieceBitmaps2d.
    const char* names[6] = {"1pba.BMP", "1pna.bmp", "1dba.bmp", "1dna.bmp", "1pva.bmp", "1cache.BMP"};
    for (int i = 0; i < 6; ++i) {
        const auto path = programFile(std::string("Images1d/") + names[i]);
        QImage img;
        if (img.load(QString::fromStdString(path.string()))) pieceBitmaps2d[i] = img.convertToFormat(QImage::Format_RGB32);
        else {
            // A failed load also drops a picture left from an earlier call.
            pieceBitmaps2d[i] = QImage();
            reportMissingPicture(path);
        }
    }
}

void drawSquare(TForm1* form, int s, int code) {
    if (s < 1 || s > 50) return;
    TCanvas& canvas = form->Canvas();
    const QPoint p = squarePlace2d(s);
    if (const QImage* pic = picture2d(code)) canvas.Draw(p.x(), p.y(), *pic);
    if (squareNumbers == 1) canvas.TextOut(p.x(), p.y() + 37, squareNames[s]);
    const int place = boardInverted ? 51 - s : s;
    // The code's range is tested before it is used as an index. The 3D pictures and coordinates go
    // by place, while the label keeps the square's own number.
    if (code >= 0 && code <= 4 && !squareImages3d[code][place].isNull()) {
        TCanvas& c3 = form->Image5->Canvas();
        c3.Draw(square3dX[place], square3dY[place], squareImages3d[code][place]);
        if (squareNumbers == 1) c3.TextOut(square3dX[place], square3dY[place], squareNames[s]);
    }
}

void highlightSquare(TForm1* form, int s, TColor colour, bool personsMove) {
    if (s < 1 || s > 50) return;
    TCanvas& canvas = form->Canvas();
    canvas.Pen.Color = colour;
    const QPoint p = squarePlace2d(s);
    const int x = p.x(), y = p.y();
    canvas.MoveTo(x, y);
    // The eight strokes spiral inwards, giving an outline two pixels thick that stays inside the
    // 50-pixel cell, so drawing the square again covers it.
    const int path[8][2] = {{48, 0}, {48, 49}, {0, 49}, {0, 1}, {47, 1}, {47, 48}, {1, 48}, {1, 0}};
    for (const auto& step : path) canvas.LineTo(x + step[0], y + step[1]);
    if (form->item("Indicationdesmouvements1")->Checked() || personsMove) {
        const int place = boardInverted ? 51 - s : s;
        if (boardTheme != 0 || !squareImages3d[0][place].isNull()) {
            TCanvas& c3 = form->Image5->Canvas();
            c3.Rectangle(square3dX[place] + 25, square3dY[place] + 25, square3dX[place] + 30, square3dY[place] + 30);
        }
    }
}

void showPieceCounts(TForm1* form) {
    // Inside a think (a handler run by its message pumping) the working board holds a search
    // position, not the game's: count the shown one then.
    const std::uint8_t* counted = searchRunning() ? boardSnapshot : board;
    whitePieceCount = blackPieceCount = 0;
    for (int s = 1; s <= 50; ++s) {
        if (counted[s] == WhiteMan || counted[s] == WhiteKing) ++whitePieceCount;
        if (counted[s] == BlackMan || counted[s] == BlackKing) ++blackPieceCount;
    }
    // The field width of 2 pads with a space, so 5 and 12 give captions of equal length.
    const QString black = QString(" %1").arg(blackPieceCount, 2);
    const QString white = QString(" %1").arg(whitePieceCount, 2);
    form->label("Nbpionsnoirs")->setCaption(black);
    form->label("Nbn3d")->setCaption(black);
    form->label("Nbpionsblancs")->setCaption(white);
    form->label("Nbb3d")->setCaption(white);
}

void addSearchInfoLine(TForm1* form, const QString& text) { form->ListBox2->Add(text); }

void drawAllSquaresNumbered(TForm1* form) {
    form->Canvas().Brush.Color = clSilver;
    for (int s = 1; s <= 50; ++s) drawSquare(form, s, boardSnapshot[s]);
}

void placer_pions(TForm1* form, TObject*) {
    TCanvas& canvas = form->Canvas();
    if (form->item("Fichier1")->Visible()) {
        canvas.Pen.Width = 1;
        canvas.Pen.Color = clWhite;
        canvas.MoveTo(7, 7);
        canvas.LineTo(509, 7);
        canvas.LineTo(509, 509);
        canvas.LineTo(7, 509);
        canvas.LineTo(7, 7);
        canvas.Pen.Color = clGray;
        canvas.MoveTo(6, 6);
        canvas.LineTo(508, 6);
        canvas.LineTo(508, 508);
        canvas.LineTo(6, 508);
        canvas.LineTo(6, 6);
    }
    // Each pass draws one light and one dark cell, so 50 passes cover all 100.
    for (int s = 1; s <= 50; ++s) {
        const QPoint light = lightSquarePlace2d(s);
        canvas.Draw(light.x(), light.y(), pieceBitmaps2d[LightPicture]);
        drawSquare(form, s, boardSnapshot[s]);
    }
    if (squareNumbers == 1) drawAllSquaresNumbered(form);
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clSilver;
}

void numerotation(TForm1* form, TObject*) {
    // squareNumbers is changed before the redraw because drawSquare reads it. When switching off,
    // the fresh pictures cover the old labels.
    if (squareNumbers == 1) {
        squareNumbers = 0;
        form->item("Numroterlescase1")->setChecked(false);
        for (int s = 1; s <= 50; ++s) drawSquare(form, s, boardSnapshot[s]);
    } else {
        squareNumbers = 1;
        form->item("Numroterlescase1")->setChecked(true);
        drawAllSquaresNumbered(form);
    }
}

int checkedLanguage(TForm1* form) {
    // The position here is the language number and also the index into the table in
    // showDirectionText, so both lists must keep the same order.
    static const char* const items[6] = {"Franais1", "English1", "Nederlands1", "Portugues1", "Espanol1", "Italiano1"};
    for (int i = 0; i < 6; ++i)
        if (form->item(items[i])->Checked()) return i;
    return -1;
}

void showDirectionText(TForm1* form, bool turned) {
    struct Direction {
        const char* turned;
        const char* normal;
    };
    static const Direction directions[6] = {
        {"Blancs:Haut->Bas", "Blancs:Bas->Haut"},
        {"White:Up->Down", "White:Down->Up"},
        {"Wit:Boven->Beneden", "Wit:Beneden->Boven"},
        {"Br.:Acima->Embaixo", "Br.:Embaixo->Acima"},
        {"Bl.:Arriba->Abajo", "Bl.:Abajo->Arriba"},
        {"Bl.:Bianco:Su->Giù", "Bl.:Bianco:Giù->Su"},
    };
    const int language = checkedLanguage(form);
    if (language < 0) return;
    const Direction& d = directions[language];
    form->panel("Bas_Haut")->setCaption(QString::fromUtf8(turned ? d.turned : d.normal));
}

void Inverser(TForm1* form, TObject* sender) {
    // Flips between 0 and 1, and comes first because the drawing below places squares by it.
    boardInverted = std::uint8_t(1 - boardInverted);
    showDirectionText(form, boardInverted == 1);
    placer_pions(form, sender);
    if (squareNumbers == 1) drawAllSquaresNumbered(form);
    swapSidePanels(form);
    showPieceCounts(form);
}

void swapSidePanels(TForm1* form) {
    for (const char* n : {"Panel6", "Panel7"}) {
        TControl* p = form->control(n);
        // This is a toggle that does not look at boardInverted, so it must run exactly once per
        // turn; a second call undoes the first. A panel at any height other than 428 goes to 428.
        p->setTop(p->Top() == 428 ? 8 : 428);
    }
    for (const char* n : {"Horlogenoir3d", "Horlogeblanc3d"}) {
        TControl* p = form->control(n);
        p->setTop(p->Top() == 448 ? 56 : 448);
    }
}
