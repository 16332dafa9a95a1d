// Procedural materials of the eight 3D themes. Every texture is a function of the board or
// ground position, so the background and each square picture see the same pixels.

#include <cmath>

#include "noise.h"
#include "theme.h"

namespace pictures {
namespace {

// Colours every point of the eight boards and their surroundings by arithmetic on seeded noise,
// with no state kept between calls. General materials such as wood, marble and water take a
// position, a seed and two or more colours; the functions of each theme choose among them and
// multiply the result by shading factors for joints, bevels or lamp light. Square functions add
// the square's index to the seed, so two squares of one material differ. The table at the end ties
// these functions to the theme records as plain function pointers, and theme() hands the records
// out by number.
constexpr double pi = 3.14159265358979;

// Brings 0..255 components to the 0..1 scale of Rgb. Shading factors above 1, such as the lit
// bevel's 1.18, can push a light colour past 1, and nothing here clamps it.
Rgb rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

// Wood: growth rings around an axis along the grain, bent by noise.
Rgb wood(double along, double across, uint32_t seed, Rgb early, Rgb late, double rings) {
  double warp = fbm(along * 0.6, across * 2.0, seed, 3);
  // Distance from the ring axis. The 7.3 puts the axis near across = -2.4, beyond the frame's edge
  // at -0.6, so the rings show as long arcs and no centre appears on the board.
  double d = std::hypot(across * 3.0 + 7.3 + (hashUnit(1, 2, seed) - 0.5) * 3, 2.0 + warp * 1.5);
  double ring = d * rings + warp * 4.0;
  // The cube narrows the late wood: halfway up the sine, 0.5 becomes 0.125, so most of each ring
  // stays close to the early colour.
  double t = std::pow(0.5 + 0.5 * std::sin(ring * 2 * pi), 3.0);
  // Noise 45 times finer across the grain than along it, which draws it out into fibres.
  double fibre = valueNoise(along * 2.0, across * 90.0, seed + 7) * 0.12;
  return (1.0 - fibre) * mix(early, late, t * 0.8);
}

// Marble: veins where a turbulent sine crosses zero.
Rgb marble(double x, double y, uint32_t seed, Rgb base, Rgb vein, double scale, double sharp) {
  double turb = fbm(x * scale, y * scale, seed, 5);
  double s = std::sin((x * 0.7 + y * 0.45) * scale * 2.2 + turb * 9.0);
  // 1 - |s| stays within 0..1, so the power is defined, and a higher sharp gives thinner veins: at
  // s = 0.1, sharp 10 leaves about 0.35 and sharp 14 about 0.23.
  double v = std::pow(1.0 - std::abs(s), sharp);
  double cloud = fbm(x * scale * 0.7 + 3, y * scale * 0.7, seed + 3, 3);
  return mix((0.92 + 0.16 * cloud) * base, vein, v * 0.85);
}

// Thin dark joint between squares.
double joint(double u, double v, double width = 0.018) {
  double fu = u - std::floor(u), fv = v - std::floor(v);
  // Distance to the nearest grid line, at most 0.5 in the middle of a square. With the default
  // width, a point 0.009 from a line is halfway through the ramp and gets the factor 0.86; on the
  // line it is 0.72.
  double e = std::min(std::min(fu, 1 - fu), std::min(fv, 1 - fv));
  return 0.72 + 0.28 * smooth(0.0, width, e);
}

// Frame seen from above: a bevel at the squares and a rounded outer edge.
double frameShade(double u, double v) {
  // The largest overshoot past the four sides: at u = -0.2, v = 5 it is 0.2, which leaves 0.4 to
  // the outer edge of the 0.6 wide frame.
  double inner = std::max(std::max(-u, u - 10), std::max(-v, v - 10));  // 0 at the squares
  double outer = 0.6 - inner;                                            // 0 at the outside
  double shade = 1.0;
  if (inner < 0.05) shade *= (u < 0 || v > 10) ? 1.18 : 0.78;  // bevel lit from the far left
  shade *= 0.8 + 0.2 * smooth(0.0, 0.12, outer);
  return shade;
}

// Pebbles: rounded cells of a jittered grid, each its own colour.
Rgb pebbles(double X, double Y, uint32_t seed, Rgb gap) {
  double x = X * 2.2, y = Y * 2.2;
  // floor, not a plain cast, because a cast rounds towards zero and would merge the cells on both
  // sides of 0.
  int ix = int(std::floor(x)), iy = int(std::floor(y));
  double f1 = 9, f2 = 9;
  int best = 0;
  // The nearest stone can lie in a neighbouring cell, so all nine cells around the point are
  // searched. The starting distance of 9 is larger than any that can occur among them.
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      int cx = ix + i, cy = iy + j;
      // Stone centres keep 0.2 away from their cell's sides, so two centres never fall together.
      // The hashes depend only on cell and seed, so every point sees the same stones.
      double px = cx + 0.2 + 0.6 * hashUnit(cx, cy, seed), py = cy + 0.2 + 0.6 * hashUnit(cx, cy, seed + 1);
      double d = std::hypot((x - px) * (1.0 + 0.3 * hashUnit(cx, cy, seed + 5)), y - py);
      if (d < f1) {
        // The former nearest stone becomes the second nearest; without this step the gap computed
        // from f2 - f1 would be wrong.
        f2 = f1;
        f1 = d;
        // The mask keeps the value non-negative, as the index into the stone colours needs.
        best = int(hash2(cx, cy, seed + 2) & 0xFFFF);
      } else if (d < f2) {
        f2 = d;
      }
    }
  // Zero where two stones are equally near, growing towards a stone's middle. Below 0.03 the gap
  // colour shows alone, from 0.12 on the stone alone.
  double edge = f2 - f1;
  static const Rgb stones[] = {rgb(176, 168, 152), rgb(120, 116, 110), rgb(196, 180, 150), rgb(150, 130, 110),
                               rgb(90, 92, 96),    rgb(210, 204, 192), rgb(160, 120, 90),  rgb(130, 140, 135)};
  Rgb c = stones[best % 8];
  double dome = 1.05 - 0.45 * f1 * f1;
  double grain = 0.9 + 0.2 * valueNoise(X * 40, Y * 40, seed + 9);
  return mix(gap, dome * grain * c, smooth(0.03, 0.12, edge));
}

Rgb water(double X, double Y, uint32_t seed, Rgb deep, Rgb light) {
  double w = fbm(X * 1.5 + 0.5 * std::sin(Y * 2), Y * 4.0, seed, 4);
  // Crests sit where the sine crosses zero; the eighth power keeps them thin, as 0.9 already drops
  // to 0.43.
  double crest = std::pow(clamp01(1 - std::abs(std::sin(Y * 6 + w * 8))), 8);
  return mix(mix(deep, light, w), rgb(240, 250, 250), crest * 0.5);
}

// The playing area is lit from the far left; the surroundings fall off into shadow.
double spot(double X, double Y, double radius) {
  // Scaling X by 0.8 makes the pool of light wider than it is deep. At d = radius the factor is
  // about 0.72, and far out it settles at 0.55.
  double d = std::hypot(X * 0.8, Y - 0.5);
  return 0.55 + 0.45 * std::exp(-(d * d) / (radius * radius));
}

// ---- 1 and 2: light maple and walnut, mahogany frame ----
Rgb classicSquare(bool dark, int k, double u, double v) {
  // The parity of the index turns the grain by a quarter, by swapping which coordinate runs along
  // it.
  bool alongU = (k % 2) == 0;
  double a = alongU ? u : v, b = alongU ? v : u;
  // The dark and light seed ranges start 100 apart, so they do not meet while k stays below 100.
  Rgb c = dark ? wood(a, b, 40u + k, rgb(122, 72, 38), rgb(78, 42, 20), 2.6)
               : wood(a, b, 140u + k, rgb(236, 204, 150), rgb(208, 164, 104), 3.2);
  return joint(u, v) * c;
}
Rgb classicFrame(double u, double v) {
  bool side = u < 0 || u > 10;
  // The grain follows each rail's length. The corners count as part of the side rails, because u
  // is tested alone.
  Rgb c = wood(side ? v : u, side ? u : v, 7, rgb(128, 50, 26), rgb(84, 28, 14), 1.8);
  return frameShade(u, v) * c;
}
// The brightness factor falls from 0.755 at z = 0 to 0.62 at z = -0.45.
Rgb classicFront(double u, double z) { return (0.62 + 0.3 * (z + 0.45)) * wood(u, z * 3, 9, rgb(118, 46, 24), rgb(76, 26, 12), 1.8); }
Rgb classicSurround(double X, double Y, double, double) {
  double weave = 0.92 + 0.08 * valueNoise(X * 60, Y * 60, 3) + 0.05 * std::sin((X + Y) * 140);
  return spot(X, Y, 9) * weave * mix(rgb(22, 84, 48), rgb(30, 104, 60), fbm(X * 0.4, Y * 0.4, 4));
}
Rgb nightSurround(double X, double Y, double px, double py) {
  // Deep night; the lamp over the board lights a pool around it.
  double d = std::hypot(X * 0.75, Y);
  // The sky follows the screen row, while the lamp's pool below follows the ground position, so
  // the pool stays with the board and the gradient with the picture.
  Rgb sky = mix(rgb(4, 8, 26), rgb(18, 26, 62), clamp01(1.2 - py / 521.0) * 0.6);
  Rgb c = mix(sky, rgb(58, 52, 70), 0.6 * std::exp(-(d * d) / 40.0));
  // Stars on a coarse grid of the picture, fewer inside the lamp's pool.
  int gx = int(px / 9), gy = int(py / 9);
  double h = hashUnit(gx, gy, 77);
  // The share of cells with a star is 0 at the board's centre and nears 16 % far away; at d * d =
  // 60 it is about 10 %.
  if (h < 0.16 * (1 - std::exp(-(d * d) / 60.0))) {
    double sx = gx * 9 + 9 * hashUnit(gx, gy, 78), sy = gy * 9 + 9 * hashUnit(gx, gy, 79);
    double r = std::hypot(px - sx, py - sy);
    double bright = 0.4 + 0.6 * hashUnit(gx, gy, 80);
    // The glow drops to a third one pixel from the star's centre and to about 1 % at two, so a
    // star is a dot.
    c = c + (bright * std::exp(-r * r / 0.9)) * rgb(255, 250, 225);
  }
  // A crescent moon in the upper right.
  double mx = px - 712, my = py - 62;
  double m1 = std::hypot(mx, my), m2 = std::hypot(mx - 11, my - 6);
  // A disc of radius 26 with a second disc of radius 24, shifted by (11, 6), cut out of it. The
  // first smooth has its edges reversed: it is 0 at 26 and rises to 1 at 24.5, softening the rim.
  if (m1 < 26 && m2 > 24) c = mix(c, rgb(250, 240, 200), smooth(26, 24.5, m1) * smooth(24, 25.5, m2));
  c = c + (0.25 * std::exp(-(m1 * m1) / 1800.0)) * rgb(120, 130, 170);
  return c;
}

// ---- 3: white and green marble, black marble frame with a gold fillet, velvet ----
Rgb luxeSquare(bool dark, int k, double u, double v) {
  Rgb c = dark ? marble(u, v, 300u + k, rgb(24, 72, 54), rgb(150, 200, 170), 1.3, 10)
               : marble(u, v, 400u + k, rgb(238, 236, 230), rgb(120, 122, 130), 1.1, 14);
  return joint(u, v, 0.012) * c;
}
Rgb luxeFrame(double u, double v) {
  double inner = std::max(std::max(-u, u - 10), std::max(-v, v - 10));
  // Returned before frameShade and the marble, so the fillet keeps one even colour all round.
  if (inner > 0.07 && inner < 0.13) return 1.1 * rgb(214, 170, 70);  // gold fillet
  return frameShade(u, v) * marble(u, v, 31, rgb(30, 28, 30), rgb(150, 146, 140), 1.5, 16);
}
Rgb luxeFront(double u, double z) { return (0.6 + 0.4 * (z + 0.45)) * marble(u, z, 32, rgb(30, 28, 30), rgb(140, 136, 130), 1.5, 16); }
Rgb velvetSurround(double X, double Y, double, double) {
  double fold = 0.75 + 0.25 * std::sin(X * 1.7 + fbm(X * 0.5, Y * 0.5, 5) * 6);
  return spot(X, Y, 8) * fold * rgb(112, 14, 30);
}

// ---- 4: olive wood by the beach: promenade waves, sand, sea ----
Rgb oliveWood(double a, double b, uint32_t seed, Rgb base) {
  double swirl = fbm(a * 0.9, b * 1.4, seed, 5);
  double streak = std::pow(0.5 + 0.5 * std::sin((b * 4 + swirl * 7) * pi), 10.0);
  double fibre = valueNoise(a * 2.0, b * 70.0, seed + 7) * 0.1;
  // The streak colour is derived from base, so the same function serves the light squares, the
  // dark ones and the frame.
  return (1 - fibre) * mix((0.9 + 0.2 * swirl) * base, 0.45 * base + 0.1 * rgb(120, 70, 20), streak * 0.6);
}
Rgb oliveSquare(bool dark, int k, double u, double v) {
  bool alongU = (k % 2) == 1;
  double a = alongU ? u : v, b = alongU ? v : u;
  Rgb c = dark ? oliveWood(a, b, 500u + k, rgb(128, 90, 46)) : oliveWood(a, b, 600u + k, rgb(228, 206, 150));
  return joint(u, v) * c;
}
Rgb oliveFrame(double u, double v) {
  bool side = u < 0 || u > 10;
  return frameShade(u, v) * oliveWood(side ? v : u, side ? u : v, 41, rgb(178, 140, 80));
}
Rgb oliveFront(double u, double z) { return (0.6 + 0.4 * (z + 0.45)) * oliveWood(u, z * 3, 42, rgb(170, 130, 74)); }
Rgb beachSurround(double X, double Y, double, double) {
  // The second noise coordinate is fixed at 0, so the shoreline depends on X alone and each X has
  // one shore, between 6.3 and 6.65.
  double wet = 0.5 + 0.5 * std::sin(X * 0.7 + fbm(X * 0.3, 0, 6) * 3);
  double shore = 6.3 + 0.35 * wet;
  Rgb sand = (0.9 + 0.1 * valueNoise(X * 30, Y * 30, 7)) * rgb(232, 208, 160);
  if (Y > shore) {
    Rgb sea = water(X, Y, 8, rgb(20, 110, 150), rgb(60, 190, 200));
    // Starts at foam white on the shoreline and reaches the open sea colour half a unit further
    // out.
    return mix(rgb(250, 250, 245), sea, smooth(shore, shore + 0.5, Y));
  }
  if (Y < -5.95) {
    // Black and white wave mosaic of the promenade.
    double w = std::sin((Y + 0.45 * std::sin(X * 1.25)) * 4.2);
    Rgb stone = w > 0 ? rgb(236, 232, 222) : rgb(40, 38, 38);
    double tile = 0.88 + 0.12 * hashUnit(int(std::floor(X * 14)), int(std::floor(Y * 14)), 9);
    // The edges run downwards, so the mosaic fades in from the sand at Y = -5.95 and is complete
    // at -6.2.
    return mix(sand, tile * stone, smooth(-5.95, -6.2, Y));
  }
  return sand;
}

// ---- 5: marble by the sea ----
Rgb seaMarbleSquare(bool dark, int k, double u, double v) {
  Rgb c = dark ? marble(u, v, 700u + k, rgb(64, 98, 128), rgb(220, 230, 236), 1.2, 12)
               : marble(u, v, 800u + k, rgb(244, 230, 220), rgb(196, 150, 140), 1.0, 12);
  return joint(u, v, 0.012) * c;
}
Rgb seaMarbleFrame(double u, double v) { return frameShade(u, v) * marble(u, v, 51, rgb(236, 236, 232), rgb(150, 160, 170), 1.3, 14); }
Rgb seaMarbleFront(double u, double z) { return (0.7 + 0.3 * (z + 0.45)) * marble(u, z, 52, rgb(230, 230, 226), rgb(150, 160, 170), 1.3, 14); }
Rgb seaSurround(double X, double Y, double, double) {
  Rgb c = water(X * 0.8, Y * 0.8, 10, rgb(10, 92, 132), rgb(40, 180, 190));
  // Sunlit ripples near the board.
  double caustic = std::pow(clamp01(1 - std::abs(fbm(X * 2, Y * 2, 11) * 2 - 1) * 3), 3);
  return c + (0.25 * caustic) * rgb(255, 255, 255);
}

// ---- 6: Inferno: lava and obsidian ----
Rgb infernoSquare(bool dark, int k, double u, double v) {
  if (dark) {
    // The factor 7 confines cracks to noise within 1/14 of 0.5, about 0.43 to 0.57. The clamp must
    // come before the square, which would otherwise turn negative values into bright ones.
    double crack = std::pow(clamp01(1 - std::abs(fbm(u * 2, v * 2, 900u + k, 4) * 2 - 1) * 7), 2);
    Rgb c = (0.8 + 0.3 * fbm(u * 6, v * 6, 950u + k, 3)) * rgb(74, 60, 56);
    return joint(u, v) * mix(c, rgb(220, 70, 20), crack * 0.7);
  }
  double heat = fbm(u * 1.6, v * 1.6, 1000u + k, 4);
  Rgb c = mix(rgb(230, 80, 16), rgb(255, 214, 90), smooth(0.35, 0.75, heat));
  return joint(u, v) * c;
}
Rgb infernoFrame(double u, double v) {
  double rust = fbm(u * 3, v * 3, 61, 4);
  return frameShade(u, v) * mix(rgb(56, 30, 24), rgb(120, 50, 24), rust);
}
Rgb infernoFront(double u, double z) { return (0.55 + 0.4 * (z + 0.45)) * mix(rgb(50, 26, 20), rgb(110, 44, 20), fbm(u * 3, z * 6, 62, 3)); }
Rgb lavaSurround(double X, double Y, double, double) {
  double n = fbm(X * 0.9, Y * 0.9, 12, 5);
  double crack = std::pow(clamp01(1 - std::abs(n * 2 - 1) * 5), 1.5);
  Rgb crust = (0.6 + 0.6 * fbm(X * 4, Y * 4, 13, 3)) * rgb(34, 24, 24);
  // crack sets both the glow's colour and its share, so a crack is yellow in the middle and passes
  // through red into the crust. At n = 0.55 it is 0.5 to the power 1.5, about 0.35.
  Rgb glow = mix(rgb(200, 40, 10), rgb(255, 200, 60), crack);
  return mix(crust, glow, crack);
}

// ---- 7: Grand luxe: mother-of-pearl and burl, gilt frame, blue velvet with damask ----
Rgb grandSquare(bool dark, int k, double u, double v) {
  double fu = u - std::floor(u), fv = v - std::floor(v);
  double e = std::min(std::min(fu, 1 - fu), std::min(fv, 1 - fv));
  // Takes the place of joint() here: each square gives 0.025 on its side, so the inlay between two
  // squares is 0.05 wide.
  if (e < 0.025) return rgb(212, 170, 72);  // gold inlay between the squares
  if (dark) {
    double burl = fbm(u * 3.5, v * 3.5, 1100u + k, 5);
    double eyes = std::pow(clamp01(1 - std::abs(std::sin(burl * 30))), 4);
    return mix(rgb(104, 50, 22), rgb(46, 20, 8), eyes * 0.8 + 0.2 * burl);
  }
  double sheen = fbm(u * 2.5, v * 2.5, 1200u + k, 4);
  Rgb pearl = mix(rgb(240, 234, 222), rgb(214, 226, 236), 0.5 + 0.5 * std::sin(sheen * 12));
  return mix(pearl, rgb(238, 220, 226), 0.3 * std::sin(sheen * 7 + u));
}
Rgb grandFrame(double u, double v) {
  double inner = std::max(std::max(-u, u - 10), std::max(-v, v - 10));
  // Two full waves across the 0.6 wide frame: brightest at inner 0, 0.3 and 0.6, half as bright at
  // 0.15 and 0.45.
  double ridge = 0.75 + 0.25 * std::cos(inner * 2 * pi / 0.3);
  double leaf = 0.9 + 0.2 * fbm(u * 8, v * 8, 71, 2);
  return frameShade(u, v) * ridge * leaf * rgb(222, 176, 74);
}
Rgb grandFront(double u, double z) { return (0.65 + 0.35 * std::cos((z + 0.22) * 14)) * rgb(200, 156, 62) + (0.05 * std::sin(u * 40)) * rgb(255, 255, 255); }
Rgb damaskSurround(double X, double Y, double, double) {
  double cx = X * 1.2, cy = Y * 1.2;
  double fx = cx - std::floor(cx) - 0.5, fy = cy - std::floor(cy) - 0.5;
  double r = std::hypot(fx, fy), a = std::atan2(fy, fx);
  // Negative inside a four-petalled outline whose radius runs from 0.12 on the diagonals to 0.32
  // on the axes. That stays below the cell's half width of 0.5, so cell borders never cut the
  // motif.
  double petal = r - (0.22 + 0.1 * std::cos(a * 4));
  // Reversed edges again give 1 inside the outline; the test on r leaves a round hole in the
  // middle.
  double motif = smooth(0.02, -0.02, petal) * (r > 0.07 ? 1.0 : 0.0);
  Rgb base = (0.85 + 0.15 * valueNoise(X * 50, Y * 50, 14)) * rgb(18, 30, 96);
  return spot(X, Y, 9) * mix(base, rgb(150, 120, 52), motif * 0.7);
}

// ---- 8: a river landscape: sandstone and slate on pebbles, water beyond ----
Rgb stoneSquare(bool dark, int k, double u, double v) {
  double speck = valueNoise(u * 60, v * 60, 1300u + k);
  double cloud = fbm(u * 1.5, v * 1.5, 1400u + k, 4);
  Rgb c = dark ? mix(rgb(62, 72, 80), rgb(96, 104, 110), cloud) : mix(rgb(226, 204, 160), rgb(200, 172, 128), cloud);
  return joint(u, v, 0.025) * ((0.92 + 0.12 * speck) * c);
}
Rgb driftwoodFrame(double u, double v) {
  bool side = u < 0 || u > 10;
  return frameShade(u, v) * wood(side ? v : u, side ? u : v, 81, rgb(170, 150, 120), rgb(120, 104, 84), 1.5);
}
Rgb driftwoodFront(double u, double z) { return (0.6 + 0.4 * (z + 0.45)) * wood(u, z * 3, 82, rgb(160, 140, 112), rgb(112, 96, 78), 1.5); }
Rgb riverSurround(double X, double Y, double, double) {
  double bank = 6.0 + 0.5 * std::sin(X * 0.5 + 1);
  if (Y > bank) {
    // Adding X * 0.2 to the second coordinate slants the ripples, so the river seems to run at an
    // angle to the board.
    Rgb river = water(X * 0.6, Y * 0.6 + X * 0.2, 15, rgb(40, 86, 80), rgb(90, 140, 120));
    return mix(rgb(120, 130, 110), river, smooth(bank, bank + 0.4, Y));
  }
  if (Y < -6.6) {
    double grass = fbm(X * 3, Y * 3, 16, 4);
    return mix(pebbles(X, Y, 17, rgb(60, 56, 50)), (0.7 + 0.5 * grass) * rgb(70, 120, 50), smooth(-6.6, -7.0, Y));
  }
  return pebbles(X, Y, 17, rgb(60, 56, 50));
}

// The rows must stay in order of their numbers, since theme() finds them by position and does not
// look at the number field. Rows 1 and 2 differ only in number, name and surroundings.
const Theme themes[8] = {
    {1, "Classique", classicSquare, classicFrame, classicFront, classicSurround, 0.25,
     {rgb(238, 226, 196), rgb(176, 150, 110), 0.7}, {rgb(40, 30, 28), rgb(110, 90, 80), 0.6},
     rgb(236, 186, 50), PieceShape::Disc},
    {2, "Nuit", classicSquare, classicFrame, classicFront, nightSurround, 0.25,
     {rgb(238, 226, 196), rgb(176, 150, 110), 0.7}, {rgb(40, 30, 28), rgb(110, 90, 80), 0.6},
     rgb(236, 186, 50), PieceShape::Disc},
    {3, "Luxe", luxeSquare, luxeFrame, luxeFront, velvetSurround, 0.45,
     {rgb(246, 244, 238), rgb(212, 170, 70), 0.9}, {rgb(22, 22, 26), rgb(212, 170, 70), 0.9},
     rgb(240, 192, 60), PieceShape::Disc},
    {4, "Copacabana", oliveSquare, oliveFrame, oliveFront, beachSurround, 0.2,
     {rgb(240, 222, 178), rgb(170, 130, 80), 0.5}, {rgb(70, 40, 22), rgb(150, 100, 60), 0.5},
     rgb(236, 186, 50), PieceShape::Disc},
    {5, "Ipanema", seaMarbleSquare, seaMarbleFrame, seaMarbleFront, seaSurround, 0.45,
     {rgb(248, 246, 240), rgb(170, 200, 210), 1.0}, {rgb(16, 40, 78), rgb(120, 170, 210), 1.0},
     rgb(236, 120, 96), PieceShape::Disc},
    {6, "Inferno", infernoSquare, infernoFrame, infernoFront, lavaSurround, 0.15,
     {rgb(230, 222, 206), rgb(150, 140, 130), 0.6}, {rgb(22, 14, 14), rgb(255, 110, 30), 0.6},
     rgb(255, 140, 30), PieceShape::Disc},
    {7, "Grand luxe", grandSquare, grandFrame, grandFront, damaskSurround, 0.5,
     {rgb(244, 236, 216), rgb(214, 172, 72), 1.0}, {rgb(20, 16, 18), rgb(214, 172, 72), 1.0},
     rgb(246, 196, 64), PieceShape::Disc},
    {8, "Salvador da Bahia", stoneSquare, driftwoodFrame, driftwoodFront, riverSurround, 0.1,
     {rgb(234, 232, 224), rgb(200, 196, 186), 0.6}, {rgb(46, 48, 54), rgb(96, 98, 104), 0.6},
     rgb(200, 120, 60), PieceShape::Pebble},
};

}  // namespace

// number must be 1 to 8, as it indexes the table directly. The reference is to a constant with
// static storage, so callers may keep it.
const Theme& theme(int number) { return themes[number - 1]; }

}  // namespace pictures
