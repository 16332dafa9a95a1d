// The 2D board and the 3D places as drawn: turned board, numbers, counts, outlines.
#include "boardview_fixture.h"

#include "boardview/themes.h"

namespace {
// Checks drawing pixel by pixel: a test sets a position, calls a drawing routine and compares the
// main window's canvas or the 3D picture in Image5 with the loaded piece pictures or with a copy
// taken earlier. The helpers share one coordinate rule: offsets count from the top left corner of
// a square's 50 by 50 picture.
struct Drawing : BoardFixture {
    // Refers to the live canvas, so a test that needs an earlier state takes a copy() before it
    // draws again.
    const QImage& canvas() { return f->CanvasImage(); }
    // Follows the board's direction, because squarePlace2d gives another corner once the board is
    // turned.
    QRgb at(int s, int dx, int dy) { return canvas().pixel(squarePlace2d(s) + QPoint(dx, dy)); }
    static QRgb picture(PieceBitmap2d p, int x = 25, int y = 25) { return pieceBitmaps2d[p].pixel(x, y); }
};
}  // namespace

TEST_F(Drawing, TheTurnedBoardDrawsSquareOneAtTheBottomAndKeepsTheLightSquares) {
    setPosition("W:W50:B1");
    // Squares are 50 pixels apart from an origin at (9, 9). A half turn maps a corner (x, y) to
    // (468 - x, 468 - y), so (59, 9) becomes (409, 459).
    EXPECT_EQ(QPoint(59, 9), squarePlace2d(1));
    EXPECT_EQ(QPoint(409, 459), squarePlace2d(50));
    const QImage light = canvas().copy(9, 9, 50, 50);  // the light square left of square 1
    Inverser(f, nullptr);
    EXPECT_EQ(QPoint(409, 459), squarePlace2d(1));
    EXPECT_EQ(QPoint(59, 9), squarePlace2d(50));
    EXPECT_EQ(picture(BlackManPicture), canvas().pixel(409 + 25, 459 + 25));
    EXPECT_EQ(picture(WhiteManPicture), canvas().pixel(59 + 25, 9 + 25));
    EXPECT_EQ(light, canvas().copy(9, 9, 50, 50));
    // 3D: place 50 shows square 1.
    const QImage pn = QImage(QString(PROGRAM_DIR) + "/Images1d/pn1_50.bmp").convertToFormat(QImage::Format_RGB32);
    // square3dX and square3dY are indexed by place and do not change with the turn, unlike
    // squarePlace2d; square s is found at index 51 - s.
    EXPECT_EQ(pn, f->Image5->Picture.Image().copy(square3dX[50], square3dY[50], pn.width(), pn.height()));
    // TearDown resets boardInverted but not the panels and caption that Inverser changes too, so
    // the test turns the board back itself.
    Inverser(f, nullptr);
}

TEST_F(Drawing, InverserTwiceRestoresCaptionPanelsAndPicture) {
    // The caption's wording depends on the checked language; the literal expected below is the
    // French one.
    f->item("Franais1")->setChecked(true);
    setPosition("W:W31-50:B1-20");
    const QImage before = canvas().copy(0, 0, 520, 520);
    const QString caption = f->panel("Bas_Haut")->Caption();
    Inverser(f, nullptr);
    EXPECT_EQ(QString("Blancs:Haut->Bas"), f->panel("Bas_Haut")->Caption());
    // The tops are exchanged in pairs: 8 with 428 for the 2D panels, 56 with 448 for the 3D
    // clocks.
    EXPECT_EQ(428, f->control("Panel6")->Top());
    EXPECT_EQ(8, f->control("Panel7")->Top());
    EXPECT_EQ(448, f->control("Horlogenoir3d")->Top());
    EXPECT_EQ(56, f->control("Horlogeblanc3d")->Top());
    EXPECT_NE(before, canvas().copy(0, 0, 520, 520));
    Inverser(f, nullptr);
    EXPECT_EQ(caption, f->panel("Bas_Haut")->Caption());
    EXPECT_EQ(8, f->control("Panel6")->Top());
    EXPECT_EQ(428, f->control("Panel7")->Top());
    EXPECT_EQ(56, f->control("Horlogenoir3d")->Top());
    EXPECT_EQ(448, f->control("Horlogeblanc3d")->Top());
    EXPECT_EQ(before, canvas().copy(0, 0, 520, 520));
}

TEST_F(Drawing, NumberedSquaresCarryTheirOwnLabelOnSilverAlsoTurned) {
    setPosition("W:W50:B1");
    const QImage plain = canvas().copy(squarePlace2d(1).x(), squarePlace2d(1).y(), 50, 50);
    numerotation(f, nullptr);
    EXPECT_TRUE(f->item("Numroterlescase1")->Checked());
    const QPoint p = squarePlace2d(1);
    const QImage numbered = canvas().copy(p.x(), p.y(), 50, 50);
    EXPECT_NE(plain, numbered);
    // The label lies in the lowest 13 rows, 37 to 49; the 37 rows above must stay identical.
    EXPECT_EQ(plain.copy(0, 0, 50, 37), numbered.copy(0, 0, 50, 37));  // only the label's band changes
    bool silver = false;
    // Scans 20 pixels of the band's first row, since one fixed pixel could fall on a digit instead
    // of the silver ground.
    for (int x = 0; x < 20; ++x) silver |= numbered.pixel(x, 37) == qRgb(192, 192, 192);
    EXPECT_TRUE(silver);
    // A full redraw keeps the labels; turned, square 1 keeps "01" at its new place.
    placer_pions(f, nullptr);
    EXPECT_EQ(numbered, canvas().copy(p.x(), p.y(), 50, 50));
    Inverser(f, nullptr);
    const QPoint q = squarePlace2d(1);
    const QImage turned = canvas().copy(q.x(), q.y(), 50, 50);
    // A label chosen by place instead of by square would read 50 here.
    EXPECT_EQ(numbered.copy(0, 37, 50, 13), turned.copy(0, 37, 50, 13));
    Inverser(f, nullptr);
    numerotation(f, nullptr);
    EXPECT_FALSE(f->item("Numroterlescase1")->Checked());
    // p is still the right corner, as the board has been turned twice since it was computed.
    EXPECT_EQ(plain, canvas().copy(p.x(), p.y(), 50, 50));
}

TEST_F(Drawing, DrawSquareIgnoresSquareZeroAndCodesWithoutPicture) {
    setPosition("W:W32:B1");
    const QImage before = canvas().copy();
    const QImage before3d = f->Image5->Picture.Image().copy();
    drawSquare(f, 0, WhiteMan);
    // Square 32 is valid here, so only the code 7 can stop the drawing.
    drawSquare(f, 32, 7);
    EXPECT_EQ(before, canvas());
    EXPECT_EQ(before3d, f->Image5->Picture.Image());
}

TEST_F(Drawing, WithoutATheme3dPartsDrawNothing) {
    setPosition("W:W32:B1");
    // As before any theme is loaded: no square pictures.
    static QImage kept[5][51];
    for (int c = 0; c < 5; ++c)
        for (int p = 1; p <= 50; ++p) {
            kept[c][p] = squareImages3d[c][p];
            squareImages3d[c][p] = QImage();
        }
    const std::uint8_t theme = boardTheme;
    boardTheme = 0;
    const QImage before3d = f->Image5->Picture.Image().copy();
    placer_pions(f, nullptr);
    // Covers the 3D mark as well, which is drawn by another routine than the pieces.
    highlightSquare(f, 32, clRed, computersTurn == 0);
    EXPECT_EQ(before3d, f->Image5->Picture.Image());
    EXPECT_EQ(picture(WhiteManPicture), at(32, 25, 25));  // the 2D board is drawn all the same
    // The checks above are EXPECTs, which carry on after a failure, so the pictures are put back
    // even then. Pictures and theme both have to be back before the last redraw, which also wipes
    // the red outline from square 32.
    for (int c = 0; c < 5; ++c)
        for (int p = 1; p <= 50; ++p) squareImages3d[c][p] = kept[c][p];
    boardTheme = theme;
    placer_pions(f, nullptr);
}

TEST_F(Drawing, PieceCountsAreThoseOfTheWorkingBoard) {
    setPosition("W:W31-35:B1-20");
    // The shown board still has five white men, so a count of 4 can only come from board. Black
    // stays at 20: 19 men and the new king.
    board[31] = Empty;  // the working board ahead of the shown one
    board[1] = BlackKing;
    showPieceCounts(f);
    // Captions are padded to three characters, hence two spaces before one digit and one before
    // two.
    EXPECT_EQ(QString("  4"), f->label("Nbpionsblancs")->Caption());
    EXPECT_EQ(QString("  4"), f->label("Nbb3d")->Caption());
    EXPECT_EQ(QString(" 20"), f->label("Nbpionsnoirs")->Caption());
    EXPECT_EQ(QString(" 20"), f->label("Nbn3d")->Caption());
    EXPECT_EQ(4, whitePieceCount);
    EXPECT_EQ(20, blackPieceCount);
}

TEST_F(Drawing, OutlinesAreTwoPixelsInsideThePictureAndVanishWhenRedrawn) {
    setPosition("W:W32:B1");
    // Takes one pixel more on each side, so that an outline spilling over the square's edge would
    // show up below.
    const QImage untouched = canvas().copy(squarePlace2d(32).x() - 1, squarePlace2d(32).y() - 1, 52, 52);
    for (TColor colour : {clRed, clBlue, clFuchsia, clAqua, clSilver}) {
        highlightSquare(f, 32, colour, computersTurn == 0);
        const QRgb c = toQColor(colour).rgb();
        struct Pixel {
            int x, y;
            bool outlined;
        };
        // The outline covers columns 0, 1, 47 and 48 and rows 0, 1, 48 and 49. It is thus 49 wide
        // and 50 high, and column 49 keeps the picture's own pixels.
        const Pixel pixels[] = {{0, 0, true},   {47, 0, true},  {48, 0, true},  {48, 49, true}, {0, 49, true},
                                {1, 1, true},   {46, 1, true},  {47, 47, true}, {1, 48, true},  {0, 20, true},
                                {1, 20, true},  {47, 20, true}, {20, 48, true}, {2, 2, false},  {49, 0, false},
                                {49, 49, false}, {25, 25, false}};
        for (const Pixel& p : pixels)
            if (p.outlined) EXPECT_EQ(c, at(32, p.x, p.y)) << p.x << "," << p.y;
            else EXPECT_NE(c, at(32, p.x, p.y)) << p.x << "," << p.y;
        // The 3D mark: a 5 by 5 square, black outline on white, whatever the colour.
        const int x = square3dX[32] + 25, y = square3dY[32] + 25;
        const QImage& img = f->Image5->Picture.Image();
        EXPECT_EQ(qRgb(0, 0, 0), img.pixel(x, y));
        EXPECT_EQ(qRgb(0, 0, 0), img.pixel(x + 4, y + 4));
        EXPECT_EQ(qRgb(255, 255, 255), img.pixel(x + 2, y + 2));
        // Redrawing the man also gives the next colour a square without an outline to start from.
        drawSquare(f, 32, WhiteMan);
        EXPECT_EQ(untouched, canvas().copy(squarePlace2d(32).x() - 1, squarePlace2d(32).y() - 1, 52, 52));
    }
}

TEST_F(Drawing, TheFrameAndTheLightSquaresOfTheFullRedraw) {
    setPosition("W:W32:B1");
    // Sets a pen and brush that differ from the black and silver expected at the end, so those
    // checks cannot pass on leftover values.
    f->Canvas().Pen.Color = clRed;
    f->Canvas().Brush.Color = clWhite;
    placer_pions(f, nullptr);
    const QImage& c = canvas();
    // The grey frame is drawn last, so it crosses the white one at (508, 7).
    EXPECT_EQ(qRgb(128, 128, 128), c.pixel(508, 7));
    // Stops at 507 because column 508 of row 7 belongs to the grey frame.
    for (int i : {7, 100, 507}) {
        EXPECT_EQ(qRgb(255, 255, 255), c.pixel(i, 7)) << i;
        EXPECT_EQ(qRgb(255, 255, 255), c.pixel(509, i)) << i;
        EXPECT_EQ(qRgb(128, 128, 128), c.pixel(i, 6)) << i;
        EXPECT_EQ(qRgb(128, 128, 128), c.pixel(6, i)) << i;
    }
    // Light squares beside square 1 (left, even row) and square 6 (right, odd row).
    EXPECT_EQ(picture(LightPicture), c.pixel(9 + 25, 9 + 25));
    EXPECT_EQ(picture(LightPicture), c.pixel(59 + 25, 59 + 25));
    EXPECT_EQ(clBlack, f->Canvas().Pen.Color);
    EXPECT_EQ(clSilver, f->Canvas().Brush.Color);
}

TEST_F(Drawing, SearchInformationLinesAreAppended) {
    f->ListBox2->Clear();
    addSearchInfoLine(f, "a");
    addSearchInfoLine(f, "b");
    // An ASSERT, so that a wrong count ends the test before item 1 is read.
    ASSERT_EQ(2, f->ListBox2->Count());
    EXPECT_EQ(QString("b"), f->ListBox2->Item(1));
}
