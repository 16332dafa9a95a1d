// The 3D scene: the board slab and its surroundings are traced per pixel through the camera;
// the pieces are projected cylinders drawn with gradients on top.

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "layout.h"
#include "render.h"

namespace pictures {
namespace {

constexpr double frameWidth = 0.6;   // squares
constexpr double slabHeight = 0.45;  // from the board's top to the ground
constexpr double pieceRadius = 0.38;
constexpr double pieceHeight = 0.15;
constexpr double pi = 3.14159265358979;

// Lighting may push a channel above 1, so it is clamped before it becomes a byte value.
QColor toColor(Rgb c) {
  return QColor(int(std::lround(255 * clamp01(c.r))), int(std::lround(255 * clamp01(c.g))),
                int(std::lround(255 * clamp01(c.b))));
}
QColor shade(Rgb c, double k) { return toColor(k * c); }

// Light from the far left, above.
const Vec3 lightDir = [] {
  Vec3 l{-0.45, 0.55, 0.7};
  double n = std::sqrt(dot(l, l));
  return (1 / n) * l;
}();

// Colours the point where the ray through an image point meets the scene. A hit on the plane z = 0
// within the frame is board; a ray that misses it can go on to the ground plane at z = -0.45.
// Division by d.z needs rays that point downward, which holds over the whole picture: even at py
// 0, d.z is about -0.67.
Rgb tracePixel(const Theme& t, const Camera& cam, double px, double py) {
  Vec3 e = cam.eye(), d = cam.ray(px, py);
  // The board's top: squares and frame.
  double tTop = -e.z / d.z;
  Vec3 p = e + tTop * d;
  // Board coordinates in squares, the inverse of boardX and boardY: v is 0 at the far edge and
  // grows toward the viewer.
  double u = p.x + 5.0, v = 5.0 - p.y;
  if (u >= -frameWidth && u <= 10 + frameWidth && v >= -frameWidth && v <= 10 + frameWidth) {
    Rgb c;
    if (u >= 0 && u < 10 && v >= 0 && v < 10) {
      int col = int(u), row = int(v);
      // The flag is true where row and column add up to an odd number, which are the squares of
      // the places: place 1 is at row 0, column 1.
      c = t.square((row + col) % 2 == 1, row * 10 + col, u, v);
    } else {
      c = t.frame(u, v);
    }
    // Soft overall light and a broad sheen from the reflection of the light.
    Vec3 dn = (1 / std::sqrt(dot(d, d))) * d;
    // The top is level, so mirroring the ray only flips z. The sheen is strongest where the
    // mirrored ray points at the light.
    Vec3 refl{dn.x, dn.y, -dn.z};
    double spec = std::pow(std::max(0.0, dot(refl, lightDir)), 30.0);
    // Brightest, at 1.02, above and left of the middle, falling to 0.9 nine squares away.
    double fall = 0.9 + 0.12 * (1 - std::hypot(p.x + 1.5, p.y - 1.5) / 9.0);
    return fall * c + (t.gloss * spec) * Rgb{1, 1, 1};
  }
  // The slab's front face.
  double frontY = -(5.0 + frameWidth);
  if (d.y > 0) {
    double tf = (frontY - e.y) / d.y;
    Vec3 f = e + tf * d;
    if (std::abs(f.x) <= 5.0 + frameWidth && f.z <= 0 && f.z >= -slabHeight && tf < tTop)
      return t.front(f.x + 5.0, f.z);
  }
  // The ground, with the board's shadow and contact darkening around the slab.
  double tg = (-slabHeight - e.z) / d.z;
  Vec3 g = e + tg * d;
  Rgb c = t.surround(g.x, g.y, px, py);
  double half = 5.0 + frameWidth;
  double sx = g.x - 0.35, sy = g.y + 0.25;  // shadow falls right and toward the viewer
  // Distance outside the shifted outline of the board, zero within it.
  double dx = std::max(0.0, std::abs(sx) - half), dy = std::max(0.0, std::abs(sy) - half);
  double dist = std::hypot(dx, dy);
  // Full shadow halves the ground colour and then fades out: 0.35 squares beyond the edge the
  // factor is 0.37, leaving about 0.82 of the brightness.
  double inShadow = (dx == 0 && dy == 0) ? 1.0 : std::exp(-dist / 0.35);
  return (1.0 - 0.5 * inShadow) * c;
}

struct PieceOutline {
  QPolygonF base, top, hull;
  QPointF topCentre;
  double a, b;  // half width and half height of the top face, pixels
};

// Sorts the points by x, then y, and builds the hull in two passes, one along each side. A point
// that makes no strict turn is dropped, which also removes duplicates and points on a straight
// edge.
QPolygonF convexHull(std::vector<QPointF> pts) {
  std::sort(pts.begin(), pts.end(), [](QPointF p, QPointF q) { return p.x() < q.x() || (p.x() == q.x() && p.y() < q.y()); });
  auto cross = [](QPointF o, QPointF a, QPointF b) {
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
  };
  std::vector<QPointF> h(2 * pts.size());
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
    h[k++] = pts[i];
  }
  // The way back starts at the last point but one, as the last is already in h. The limit lo keeps
  // this pass from removing points of the first chain.
  for (size_t i = pts.size() - 1, lo = k + 1; i-- > 0;) {
    while (k >= lo && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
    h[k++] = pts[i];
  }
  // The second pass ends on the starting point again, so that repeat is cut off.
  h.resize(k - 1);
  return QPolygonF(QList<QPointF>(h.begin(), h.end()));
}

// Projects 64 points of a level circle, so perspective shapes the outline instead of an assumed
// ellipse.
QPolygonF circle(const Camera& cam, double X, double Y, double z, double r) {
  QPolygonF poly;
  for (int i = 0; i < 64; ++i) {
    double th = 2 * pi * i / 64;
    auto q = cam.project({X + r * std::cos(th), Y + r * std::sin(th), z});
    poly << QPointF(q.x, q.y);
  }
  return poly;
}

// The hull around the base and top circles is the silhouette of the whole cylinder. topCentre is
// the projected centre, which perspective moves away from the middle of the top's bounding box.
PieceOutline outline(const Camera& cam, double X, double Y, double height) {
  PieceOutline o;
  o.base = circle(cam, X, Y, 0, pieceRadius);
  o.top = circle(cam, X, Y, height, pieceRadius);
  std::vector<QPointF> all(o.base.begin(), o.base.end());
  all.insert(all.end(), o.top.begin(), o.top.end());
  o.hull = convexHull(all);
  auto c = cam.project({X, Y, height});
  o.topCentre = QPointF(c.x, c.y);
  QRectF r = o.top.boundingRect();
  o.a = r.width() / 2;
  o.b = r.height() / 2;
  return o;
}

void drawShadow(QPainter& p, const Camera& cam, double X, double Y) {
  // Slightly larger than the piece and moved right and toward the viewer, away from the light, so
  // a rim of it shows past the base.
  QRectF r = circle(cam, X + 0.05, Y - 0.05, 0, pieceRadius * 1.04).boundingRect();
  p.save();
  p.translate(r.center());
  // Squeezes y so that the round gradient and circle below come out as an ellipse of the shadow's
  // proportions.
  p.scale(1.0, r.height() / r.width());
  QRadialGradient g(QPointF(0, 0), r.width() / 2);
  g.setColorAt(0.0, QColor(0, 0, 0, 150));
  g.setColorAt(0.8, QColor(0, 0, 0, 90));
  g.setColorAt(1.0, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(QPointF(0, 0), r.width() / 2, r.width() / 2);
  p.restore();
}

// The crown stands upright in the picture and is not projected. As in the flat one, x runs from -1
// to 1 and y goes from 0 at the base to about -1 at the tips. Its size follows a, so crowns shrink
// with the pieces toward the far side; only the base line uses b.
void drawCrown(QPainter& p, QPointF centre, double a, double b, Rgb gold) {
  double w = 1.45 * a, h = 0.8 * a;
  double baseY = centre.y() + 0.42 * b;
  auto pt = [&](double x, double y) { return QPointF(centre.x() + x * w / 2, baseY + y * h); };
  QPainterPath path;
  path.moveTo(pt(-0.78, 0));
  path.quadTo(pt(0, 0.2), pt(0.78, 0));
  const double zig[][2] = {{1.0, -0.8},  {0.62, -0.42}, {0.5, -0.95},  {0.24, -0.46}, {0.0, -1.02},
                           {-0.24, -0.46}, {-0.5, -0.95}, {-0.62, -0.42}, {-1.0, -0.8}};
  for (auto& z : zig) path.lineTo(pt(z[0], z[1]));
  path.closeSubpath();
  QLinearGradient g(pt(0, -1), pt(0, 0.1));
  g.setColorAt(0.0, shade(gold, 1.35));
  g.setColorAt(0.5, shade(gold, 1.0));
  g.setColorAt(1.0, shade(gold, 0.62));
  p.setBrush(g);
  // The lower limit keeps the outline visible on small, distant pieces.
  p.setPen(QPen(shade(gold, 0.32), std::max(0.8, a / 16)));
  p.drawPath(path);
  // The band and its jewels.
  QPainterPath band;
  band.moveTo(pt(-0.8, -0.08));
  band.quadTo(pt(0, 0.1), pt(0.8, -0.08));
  p.setPen(QPen(shade(gold, 0.45), std::max(0.7, a / 22)));
  p.setBrush(Qt::NoBrush);
  p.drawPath(band);
  double jr = std::max(1.0, a * 0.075);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 20, 40));
  p.drawEllipse(pt(0, -0.22), jr * 1.2, jr);
  p.setBrush(QColor(255, 250, 235));
  for (double x : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
    // Puts a pearl on each tip, so these heights must stay equal to those of the five tips in zig.
    double y = (x == 0) ? -1.02 : (std::abs(x) == 1.0 ? -0.8 : -0.95);
    p.drawEllipse(pt(x, y), jr * 0.9, jr * 0.9);
  }
}

// Paints from back to front: shadow, side, top face, crown. Expects a code from 1 to 4; any other
// would come out as a black man.
void drawPiece(QPainter& p, const Camera& cam, const Theme& t, int code, double X, double Y) {
  bool white = code == 1 || code == 2, king = code == 2 || code == 4;
  const PieceLook& look = white ? t.white : t.black;
  double height = t.shape == PieceShape::Pebble ? pieceHeight * 1.15 : pieceHeight;
  PieceOutline o = outline(cam, X, Y, height);
  drawShadow(p, cam, X, Y);

  // Side: a cylinder lit from the left.
  QRectF hb = o.hull.boundingRect();
  QLinearGradient side(hb.left(), 0, hb.right(), 0);
  side.setColorAt(0.0, shade(look.body, 0.55));
  side.setColorAt(0.22, shade(look.body, 1.0));
  side.setColorAt(0.55, shade(look.body, 0.78));
  side.setColorAt(1.0, shade(look.body, 0.42));
  p.setPen(QPen(shade(look.body, white ? 0.45 : 0.3), 0.7));
  // Fills the whole silhouette; the top face then covers its upper part, and what remains visible
  // is the side.
  p.setBrush(side);
  p.drawPolygon(o.hull);

  // Top face.
  QRectF tb = o.top.boundingRect();
  p.save();
  p.translate(tb.center());
  // From here to the restore the top face is drawn as a circle around the origin and flattened by
  // this scale, pens included, so rings and gradients share its perspective.
  p.scale(1.0, tb.height() / tb.width());
  double rad = tb.width() / 2;
  QRadialGradient top(QPointF(-0.35 * rad, -0.45 * rad), rad * 1.5);
  double k = t.shape == PieceShape::Pebble ? 1.25 : 1.12;
  top.setColorAt(0.0, shade(look.body + (0.25 * look.shine) * Rgb{1, 1, 1}, k));
  top.setColorAt(0.6, shade(look.body, 0.96));
  top.setColorAt(1.0, shade(look.body, t.shape == PieceShape::Pebble ? 0.7 : 0.86));
  p.setPen(Qt::NoPen);
  p.setBrush(top);
  p.drawEllipse(QPointF(0, 0), rad, rad);
  if (t.shape == PieceShape::Disc) {
    // Engraved rings: a dark cut with a lit lower lip.
    for (double f : {0.74, 0.46}) {
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(toColor(mix(look.body, look.rim, 0.8)), std::max(0.8, rad / 18)));
      p.drawEllipse(QPointF(0, 0), rad * f, rad * f);
      p.setPen(QPen(shade(look.body + (0.3 * look.shine) * Rgb{1, 1, 1}, 1.05), std::max(0.5, rad / 30)));
      p.drawEllipse(QPointF(0, rad * 0.05), rad * f, rad * f);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(toColor(mix(look.body, look.rim, 0.6)), std::max(0.7, rad / 22)));
    p.drawEllipse(QPointF(0, 0), rad - 0.4, rad - 0.4);
  }
  // A small gleam on the far-left of the top.
  QRadialGradient gleam(QPointF(-0.4 * rad, -0.4 * rad), rad * 0.45);
  gleam.setColorAt(0.0, QColor(255, 255, 255, int(150 * look.shine)));
  gleam.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(gleam);
  p.drawEllipse(QPointF(0, 0), rad, rad);
  // Has to precede the crown, whose centre is given in image pixels.
  p.restore();

  if (king) drawCrown(p, o.topCentre, o.a, o.b, t.crown);
}

}  // namespace

// Only valid for 1 to 50, since the place indexes the fixed position tables and its row the size
// tables.
QRect placeRect(int place) {
  int r = placeRow(place);
  return QRect(square3dX[place], square3dY[place], cellWidth[r], cellHeight[r]);
}

QImage renderBackground(const Theme& t, const Camera& cam) {
  QImage img(image5Width, image5Height, QImage::Format_RGB32);
  // Four samples a pixel smooth the square edges.
  const double offs[4][2] = {{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}};
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      Rgb sum;
      for (auto& o : offs) {
        Rgb c = tracePixel(t, cam, x + o[0], y + o[1]);
        // Clamped for each sample before averaging, so one overbright sample cannot outweigh the
        // other three at an edge.
        sum = sum + Rgb{clamp01(c.r), clamp01(c.g), clamp01(c.b)};
      }
      line[x] = toColor(0.25 * sum).rgb();
    }
  }
  return img;
}

QImage renderScene(const QImage& background, const Theme& t, const Camera& cam, int code, int onlyPlace) {
  QImage img = background.copy();
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  for (int place = 1; place <= 50; ++place) {
    if (onlyPlace != 0 && place != onlyPlace) continue;
    // The places were set by hand: follow each one's small offset from the model, so every
    // piece keeps the same margins in its box.
    int r = placeRow(place), c = placeColumn(place);
    // Measures the model at the same spots that define a fixed place: the column's left line
    // halfway down the row for x, the row's far edge for y.
    auto line = cam.project({boardX(c), boardY(r + 0.5), 0});
    auto next = cam.project({boardX(c + 1), boardY(r + 0.5), 0});
    auto far = cam.project({boardX(c), boardY(r), 0});
    auto near = cam.project({boardX(c), boardY(r + 1), 0});
    // Offset as a fraction of a column: a place one pixel right of a line, where columns are 50
    // pixels wide, gives 0.02 and moves the piece's centre from c + 0.5 to c + 0.52.
    double du = (square3dX[place] - line.x) / (next.x - line.x);
    // The camera's cy includes modelDrop while the fixed places do not, so it is taken off before
    // comparing.
    double dv = (square3dY[place] - (far.y - modelDrop)) / (near.y - far.y);
    drawPiece(p, cam, t, code, boardX(c + 0.5 + du), boardY(r + 0.5 + dv));
  }
  return img;
}

// Treats every pixel that differs from the background as part of a piece, shadows and smoothed
// edges included. Both images must have the same size. Stops at the first fault, going row by row
// from the top.
std::string checkScene(const QImage& background, const QImage& scene) {
  std::vector<QRect> rects;
  for (int place = 1; place <= 50; ++place) rects.push_back(placeRect(place));
  for (int y = 0; y < scene.height(); ++y)
    for (int x = 0; x < scene.width(); ++x) {
      if (scene.pixel(x, y) == background.pixel(x, y)) continue;
      int inside = 0;
      QRect own;
      // Counts through all fifty boxes without stopping early, so a pixel outside every box and
      // one shared by two boxes are both reported.
      for (const QRect& r : rects)
        if (r.contains(x, y)) ++inside, own = r;
      std::string at = std::to_string(x) + "," + std::to_string(y);
      if (inside != 1) return "piece pixel at " + at + " lies in " + std::to_string(inside) + " boxes";
      // The outermost pixels count as a fault too, which keeps a margin of one pixel around each
      // piece. QRect's right and bottom are the last pixels inside: a box 42 wide at x 100 has
      // right 141.
      if (x == own.left() || x == own.right() || y == own.top() || y == own.bottom())
        return "piece pixel at " + at + " touches the edge of its box";
    }
  return {};
}

}  // namespace pictures
