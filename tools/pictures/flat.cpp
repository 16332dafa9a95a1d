// The flat pictures of the 2D board ("Damier 2D jaune") and the set-up pickers: pieces seen
// from above on a golden square.

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "render.h"

namespace pictures {
namespace {

// Points are given in the crown's own units: x runs from -1 to 1 across the width w, y is 0 at the
// base and about -1 at the tips, because image y grows downward. With w 26 the height is 16.12, so
// the base lies 8.06 below c.
void drawFlatCrown(QPainter& p, QPointF c, double w, bool onWhite) {
  double h = w * 0.62;
  auto pt = [&](double x, double y) { return QPointF(c.x() + x * w / 2, c.y() + h / 2 + y * h); };
  QPainterPath path;
  path.moveTo(pt(-0.8, 0));
  path.lineTo(pt(0.8, 0));
  // Listed from right to left, since the path stands at the right end of the base; closing it
  // draws the left side.
  const double zig[][2] = {{1.0, -0.85}, {0.55, -0.42}, {0.45, -1.0}, {0.2, -0.45}, {0.0, -1.05},
                           {-0.2, -0.45}, {-0.45, -1.0}, {-0.55, -0.42}, {-1.0, -0.85}};
  for (auto& z : zig) path.lineTo(pt(z[0], z[1]));
  path.closeSubpath();
  QLinearGradient g(pt(0, -1), pt(0, 0));
  g.setColorAt(0, QColor(255, 226, 110));
  g.setColorAt(1, QColor(196, 130, 20));
  p.setBrush(g);
  p.setPen(QPen(onWhite ? QColor(90, 60, 10) : QColor(60, 40, 0), 1.1));
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 20, 40));
  p.drawEllipse(pt(0, -0.25), w * 0.06, w * 0.05);
}

}  // namespace

QImage renderFlat(int code, int size) {
  QImage img(size, size, QImage::Format_RGB32);
  const QColor light(250, 234, 160), dark(178, 122, 52);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Square with a faint grain so the board is not flat paint.
  QLinearGradient sq(0, 0, size, size);
  QColor base = code == 5 ? light : dark;
  sq.setColorAt(0, base.lighter(106));
  sq.setColorAt(1, base.darker(106));
  p.fillRect(img.rect(), sq);
  // Codes 0 and 5 end here as bare squares, as does a code out of range, which gets the dark one.
  if (code < 1 || code > 4) return img;

  bool white = code <= 2, king = code == 2 || code == 4;
  // Sizes are in fiftieths of the picture, so a 48 pixel picker has s 0.96 and a radius of 20.16.
  double s = size / 50.0;
  QPointF c(size / 2.0, size / 2.0);
  double r = 21.0 * s;
  // Shadow, edge and face.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawEllipse(c + QPointF(1.6 * s, 1.8 * s), r, r);
  QColor body = white ? QColor(242, 234, 214) : QColor(44, 36, 34);
  QRadialGradient face(c - QPointF(r * 0.4, r * 0.45), r * 1.6);
  face.setColorAt(0, white ? QColor(255, 255, 250) : QColor(110, 100, 96));
  face.setColorAt(0.55, body);
  face.setColorAt(1, white ? QColor(176, 160, 130) : QColor(18, 14, 14));
  p.setBrush(face);
  p.setPen(QPen(white ? QColor(120, 100, 70) : QColor(8, 6, 6), 1.0));
  p.drawEllipse(c, r, r);
  // Each dark ring is followed by a light one shifted right and down, which makes it look like a
  // groove lit from the upper left.
  for (double f : {0.74, 0.46}) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(white ? QColor(190, 172, 140) : QColor(16, 12, 12), 1.2 * s));
    p.drawEllipse(c, r * f, r * f);
    p.setPen(QPen(white ? QColor(255, 255, 255, 160) : QColor(120, 110, 104, 160), 0.8 * s));
    p.drawEllipse(c + QPointF(0.5 * s, 0.7 * s), r * f, r * f);
  }
  if (king) drawFlatCrown(p, c, 26 * s, white);
  return img;
}

}  // namespace pictures
