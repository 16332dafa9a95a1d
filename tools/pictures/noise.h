/*
 * Builds smooth random-looking patterns from a lattice of hashed values: valueNoise blends the
 * four lattice points around a position, and fbm adds such layers at about double the frequency
 * and half the strength each time. No state is kept, so a value depends on position and seed
 * alone, not on the order of calls.
 */
#pragma once
// Small value noise for wood, marble, sand and stone textures; deterministic.

#include <cmath>
#include <cstdint>

namespace pictures {

inline uint32_t hash2(int x, int y, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B9u ^ (uint32_t(x) * 0x85EBCA6Bu) ^ (uint32_t(y) * 0xC2B2AE35u);
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}
inline double hashUnit(int x, int y, uint32_t seed) { return hash2(x, y, seed) / 4294967296.0; }

inline double valueNoise(double x, double y, uint32_t seed) {
  // Rounding down, unlike a cast, keeps cells even across zero: -0.3 falls in cell -1 with tx 0.7.
  double fx = std::floor(x), fy = std::floor(y);
  int ix = int(fx), iy = int(fy);
  double tx = x - fx, ty = y - fy;
  // Flattens the blend at both cell edges, so no creases show along the lattice.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  double a = hashUnit(ix, iy, seed), b = hashUnit(ix + 1, iy, seed);
  double c = hashUnit(ix, iy + 1, seed), d = hashUnit(ix + 1, iy + 1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Sum of octaves, in 0..1.
inline double fbm(double x, double y, uint32_t seed, int octaves = 4) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * valueNoise(x, y, seed + uint32_t(i) * 101u);
    norm += amp;
    x = x * 2.03 + 17.1;
    y = y * 2.03 - 9.7;
    amp *= 0.5;
  }
  // Four octaves weigh 0.9375 together, hence the division. At least one octave is needed, or this
  // is 0 / 0.
  return sum / norm;
}

}  // namespace pictures
