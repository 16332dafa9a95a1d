#include "platform/graphics.h"

#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <cstdlib>

#include "platform/fonts.h"

namespace {
void preparePainter(QPainter& p) { p.setRenderHint(QPainter::Antialiasing, false); }
}  // namespace

void TCanvas::LineTo(int x, int y) {
    if (image && !image->isNull()) {
        if (Pen.Width <= 1) {
            // Bresenham, leaving the end point out as the class library does.
            const QRgb c = toQColor(Pen.Color).rgb();
            int x0 = penX, y0 = penY;
            const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
            const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
            int err = dx + dy;
            while (x0 != x || y0 != y) {
                if (image->rect().contains(x0, y0)) image->setPixel(x0, y0, c);
                const int e2 = 2 * err;
                if (e2 >= dy) {
                    err += dy;
                    x0 += sx;
                }
                if (e2 <= dx) {
                    err += dx;
                    y0 += sy;
                }
            }
        } else {
            QPainter p(image);
            preparePainter(p);
            p.setPen(QPen(toQColor(Pen.Color), Pen.Width));
            p.drawLine(penX, penY, x, y);
        }
    }
    penX = x;
    penY = y;
    changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (image && !image->isNull() && x2 > x1 && y2 > y1) {
        QPainter p(image);
        preparePainter(p);
        p.fillRect(x1, y1, x2 - x1, y2 - y1, toQColor(Brush.Color));
        p.setPen(QPen(toQColor(Pen.Color), 0));
        p.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    }
    changed();
}

void TCanvas::FillRect(int x1, int y1, int x2, int y2) {
    if (image && !image->isNull() && x2 > x1 && y2 > y1) {
        QPainter p(image);
        p.fillRect(x1, y1, x2 - x1, y2 - y1, toQColor(Brush.Color));
    }
    changed();
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    if (image && !image->isNull()) {
        QPainter p(image);
        QFont f = libraryFont(Font.Name, Font.Size);
        f.setBold(Font.Bold);
        p.setFont(f);
        const QFontMetrics m(f);
        const QRect box(x, y, m.horizontalAdvance(text), m.height());
        p.fillRect(box, toQColor(Brush.Color));
        p.setPen(toQColor(Font.Color));
        p.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
    }
    changed();
}

void TCanvas::Draw(int x, int y, const QImage& picture) {
    if (image && !image->isNull() && !picture.isNull()) {
        QPainter p(image);
        p.drawImage(x, y, picture);
    }
    changed();
}

bool TBitmap::LoadFromFile(const std::filesystem::path& path) {
    QImage loaded;
    if (!loaded.load(QString::fromStdString(path.string()))) return false;
    image = loaded.convertToFormat(QImage::Format_RGB32);
    if (OnChange) OnChange();
    return true;
}

bool TBitmap::SaveToFile(const std::filesystem::path& path) const {
    // Written beside the target and renamed over it only when complete.
    QSaveFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!image.save(&file, "BMP")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void TBitmap::Assign(const QImage& picture) {
    image = picture.convertToFormat(QImage::Format_RGB32);
    if (OnChange) OnChange();
}

void TBitmap::SetSize(int width, int height, TColor fill) {
    image = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    image.fill(toQColor(fill));
    if (OnChange) OnChange();
}
