#pragma once
// Bitmaps and canvases: every canvas draws into a backing image; windows only show it.
#include <QImage>
#include <QString>
#include <filesystem>
#include <functional>

#include "platform/colors.h"

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};
struct TBrush {
    TColor Color = clWhite;
};
struct TFontSpec {
    QString Name = "MS Sans Serif";
    int Size = 8;
    TColor Color = clBlack;
    bool Bold = false;
};

class TCanvas {
public:
    TPen Pen;
    TBrush Brush;
    TFontSpec Font;

    // `target` is the image drawn into; `changed` is told after every drawing call.
    TCanvas(QImage* target, std::function<void()> changed) : image(target), notify(std::move(changed)) {}
    void MoveTo(int x, int y) {
        penX = x;
        penY = y;
    }
    // A 1-pixel line from the pen position up to, not including, (x, y).
    void LineTo(int x, int y);
    // Outline in Pen, filled with Brush, right and bottom edges excluded.
    void Rectangle(int x1, int y1, int x2, int y2);
    void FillRect(int x1, int y1, int x2, int y2);
    // Text on a Brush-coloured background, its top-left corner at (x, y).
    void TextOut(int x, int y, const QString& text);
    void Draw(int x, int y, const QImage& picture);
    QImage* target() const { return image; }

private:
    QImage* image;
    std::function<void()> notify;
    int penX = 0, penY = 0;
    void changed() {
        if (notify) notify();
    }
};

class TBitmap {
public:
    TBitmap() : Canvas(&image, [this] { if (OnChange) OnChange(); }) {}
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;
    // False, with the picture unchanged, when the file cannot be read.
    bool LoadFromFile(const std::filesystem::path& path);
    bool SaveToFile(const std::filesystem::path& path) const;
    void Assign(const QImage& picture);
    void SetSize(int width, int height, TColor fill = clWhite);
    int Width() const { return image.width(); }
    int Height() const { return image.height(); }
    bool Empty() const { return image.isNull(); }
    QImage& Image() { return image; }
    const QImage& Image() const { return image; }
    TCanvas Canvas;
    std::function<void()> OnChange;

private:
    QImage image;
};
