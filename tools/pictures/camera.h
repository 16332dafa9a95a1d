#pragma once
// The one perspective view of the 3D board, fitted by least squares to the fixed places: a
// place's x is the left line of its column halfway down its row, its y the far edge of the row
// (the model sits a few pixels lower, see modelDrop). The fit is within
// 1.5 pixels of every place.
//
// World units: one square. X to the right (0 at the board's middle), Y away from the viewer
// (the far edge of the board at +5), Z up (the board's top at 0).

#include <cmath>

namespace pictures {

struct Vec3 {
  double x, y, z;
};
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(double k, Vec3 a) { return {k * a.x, k * a.y, k * a.z}; }
inline double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// How far the model sits below the places, so a piece has room above its square.
inline constexpr double modelDrop = 4.0;

struct Camera {
  double pitch = 0.9378138068302007;  // looks down at about 54 degrees
  double distance = 21.07856246275395;
  double focal = 958.3808889398658;
  double cx = 346.94819296482785;
  double cy = 218.04305614521172 + modelDrop;

  Vec3 eye() const { return {0, -distance * std::cos(pitch), distance * std::sin(pitch)}; }
  Vec3 forward() const { return {0, std::cos(pitch), -std::sin(pitch)}; }
  Vec3 up() const { return {0, std::sin(pitch), std::cos(pitch)}; }

  struct Pixel {
    double x, y, depth;
  };
  Pixel project(Vec3 p) const {
    Vec3 d = p - eye();
    double depth = dot(d, forward());
    return {cx + focal * d.x / depth, cy - focal * dot(d, up()) / depth, depth};
  }
  // Direction of the ray through an image point (not normalised).
  Vec3 ray(double px, double py) const {
    return forward() + Vec3{(px - cx) / focal, 0, 0} + (-(py - cy) / focal) * up();
  }
};

// Board column u (0..10, left to right) and row v (0..10, far to near) as world X and Y.
inline double boardX(double u) { return u - 5.0; }
inline double boardY(double v) { return 5.0 - v; }

}  // namespace pictures
