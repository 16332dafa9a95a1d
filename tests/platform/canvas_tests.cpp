// Canvases draw into backing images at any moment; windows only show them.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "platform/components.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/graphics.h"
#include "platform/services.h"

TEST(Canvas, LinesLeaveTheirEndPointAndRectanglesTheirRightAndBottomEdges) {
    TBitmap b;
    b.SetSize(20, 20, clWhite);
    int changes = 0;
    // Counts the bitmap's change notifications; the last check of this test relies on it.
    b.OnChange = [&] { ++changes; };
    TCanvas& c = b.Canvas;
    c.Pen.Color = clRed;
    c.MoveTo(2, 3);
    // The line runs from x = 2 up to but not including x = 10, so pixel 9 is red and pixel 10
    // keeps the white of SetSize.
    c.LineTo(10, 3);
    EXPECT_EQ(qRgb(255, 0, 0), b.Image().pixel(2, 3));
    EXPECT_EQ(qRgb(255, 0, 0), b.Image().pixel(9, 3));
    EXPECT_EQ(qRgb(255, 255, 255), b.Image().pixel(10, 3));
    c.LineTo(10, 8);  // continues from the last point
    EXPECT_EQ(qRgb(255, 0, 0), b.Image().pixel(10, 7));
    EXPECT_EQ(qRgb(255, 255, 255), b.Image().pixel(10, 8));
    c.Pen.Color = clBlack;
    c.Brush.Color = clLime;
    // The right and bottom bounds are exclusive: 12 to 17 covers pixels 12 to 16. The black pen
    // draws the border on 12 and 16, the lime brush fills what lies between, and 17 stays white.
    c.Rectangle(12, 12, 17, 17);
    EXPECT_EQ(qRgb(0, 0, 0), b.Image().pixel(12, 12));
    EXPECT_EQ(qRgb(0, 0, 0), b.Image().pixel(16, 16));
    EXPECT_EQ(qRgb(0, 255, 0), b.Image().pixel(14, 14));
    EXPECT_EQ(qRgb(255, 255, 255), b.Image().pixel(17, 17));
    // Lines off the picture are clipped, never written outside.
    c.MoveTo(-5, -5);
    c.LineTo(40, 40);
    // Three LineTo calls and one Rectangle make four drawing operations. The check is a lower
    // bound, so extra notifications do not fail it.
    EXPECT_GE(changes, 4);
}

TEST(Canvas, AHiddenWindowsCanvasIsDrawnAndShownLater) {
    TForm form(nullptr, "Hidden");
    // The form must still be hidden here, or the drawing below would prove nothing about hidden
    // windows.
    ASSERT_FALSE(form.widget()->isVisible());
    form.Canvas().Brush.Color = clNavy;
    form.Canvas().FillRect(0, 0, 30, 30);
    EXPECT_EQ(qRgb(0, 0, 128), form.CanvasImage().pixel(10, 10));
    // What the window shows is the backing image.
    const QImage shown = form.clientWidget()->grab(QRect(0, 0, 30, 30)).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(qRgb(0, 0, 128), shown.pixel(10, 10));
}

TEST(Canvas, APicturesCanvasAndFileRoundTrip) {
    TForm form(nullptr, "Pictures");
    auto* img = form.adopt(std::make_unique<TImage>(&form, "Image1", &form));
    img->setBounds(0, 0, 40, 40);
    img->Picture.SetSize(40, 40, clYellow);
    img->Canvas().Pen.Color = clBlue;
    img->Canvas().MoveTo(0, 0);
    // The end point is exclusive, so x = 40, one past the last column, is what paints the whole
    // top row from 0 to 39.
    img->Canvas().LineTo(40, 0);
    // A grab may come in another pixel format. In RGB32 each pixel reads as opaque, which is what
    // qRgb builds, so the values can be compared directly.
    const QImage shown = img->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(qRgb(0, 0, 255), shown.pixel(5, 0));
    EXPECT_EQ(qRgb(255, 255, 0), shown.pixel(5, 5));

    QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath("p.bmp").toStdString();
    ASSERT_TRUE(img->Picture.SaveToFile(file));
    TBitmap back;
    ASSERT_TRUE(back.LoadFromFile(file));
    EXPECT_EQ(img->Picture.Image(), back.Image());
    // A file that cannot be read leaves the picture as it was.
    EXPECT_FALSE(img->LoadPicture(dir.filePath("none.bmp").toStdString()));
    // The width would change if the failed load had cleared the picture first.
    EXPECT_EQ(40, img->Picture.Width());
    EXPECT_FALSE(back.SaveToFile(dir.filePath("no/such/folder/p.bmp").toStdString()));
}

TEST(Canvas, TextIsWrittenOnTheBrushColour) {
    TBitmap b;
    b.SetSize(80, 30, clWhite);
    b.Canvas.Brush.Color = clSilver;
    b.Canvas.TextOut(2, 2, "01");
    // The text's origin is checked because it shows the background behind the glyphs; the far
    // corner shows that the brush colour stays within the text's own box.
    EXPECT_EQ(qRgb(192, 192, 192), b.Image().pixel(2, 2));
    EXPECT_EQ(qRgb(255, 255, 255), b.Image().pixel(79, 29));
}

TEST(Fonts, TheLibrarysNamesMapToTheSystemsFamilies) {
    EXPECT_EQ(QString("Sans Serif"), systemFontFamily("MS Sans Serif"));
    EXPECT_EQ(QString("Serif"), systemFontFamily("MS Serif"));
    EXPECT_EQ(QString("Monospace"), systemFontFamily("Courier New"));
    EXPECT_EQ(QString("Monospace"), systemFontFamily(" courier new "));
    EXPECT_EQ(QString("DejaVu Sans"), systemFontFamily("DejaVu Sans"));
    // The style hint lets Qt choose another fixed-width font where the mapped family is not
    // installed.
    EXPECT_EQ(QFont::Monospace, libraryFont("Courier New", 10).styleHint());
    EXPECT_EQ(10, libraryFont("Courier New", 10).pointSize());
}
