#pragma once
// The look of each 3D theme: board squares, frame, surroundings and pieces.

#include <algorithm>
#include <cmath>

namespace pictures {

struct Rgb {
  double r = 0, g = 0, b = 0;
};
inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator*(double k, Rgb a) { return {k * a.r, k * a.g, k * a.b}; }
inline Rgb mix(Rgb a, Rgb b, double t) { return (1 - t) * a + t * b; }
inline double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }
inline double smooth(double e0, double e1, double x) {
  double t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

enum class PieceShape { Disc, Pebble };

struct PieceLook {
  Rgb body;       // main colour of the piece
  Rgb rim;        // colour of the engraved rings and the edge of the top
  double shine;   // strength of the highlight on the top, 0..1
};

struct Theme {
  int number;
  const char* name;
  // Colour of a board square at board point (u, v); dark squares are the playing squares.
  Rgb (*square)(bool dark, int squareIndex, double u, double v);
  // The frame around the squares (u or v outside 0..10), and the slab's front face (z 0 at top).
  Rgb (*frame)(double u, double v);
  Rgb (*front)(double u, double z);
  // The ground around the board at world (X, Y), and screen point (px, py) for screen effects.
  Rgb (*surround)(double X, double Y, double px, double py);
  double gloss;  // mirror sheen of the board's top
  PieceLook white, black;
  Rgb crown;     // colour of the kings' crowns
  PieceShape shape;
};

// Themes 1 to 8; themes 1 and 2 share board and pieces.
const Theme& theme(int number);

}  // namespace pictures
