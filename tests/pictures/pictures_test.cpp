// The written pictures: exact names and sizes, 24-bit bitmaps, and square pictures that are
// exactly their box of the theme's background apart from the piece.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "layout.h"

using namespace pictures;

namespace {

struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB, top row first
  uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// Reads an uncompressed 24-bit bitmap; anything else fails the test.
Bitmap readBmp(const std::string& path) {
  Bitmap bmp;
  std::ifstream f(path, std::ios::binary);
  std::vector<unsigned char> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  auto u16 = [&](size_t at) { return uint32_t(d[at]) | uint32_t(d[at + 1]) << 8; };
  auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
  if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') {
    ADD_FAILURE() << path << ": not a bitmap";
    return bmp;
  }
  int w = int(u32(18)), h = int(u32(22)), bpp = int(u16(28)), offset = int(u32(10));
  if (bpp != 24 || u32(30) != 0 || w <= 0 || h <= 0) {
    ADD_FAILURE() << path << ": not an uncompressed 24-bit bitmap";
    return bmp;
  }
  size_t stride = (size_t(w) * 3 + 3) & ~size_t(3);
  if (d.size() < size_t(offset) + stride * h) {
    ADD_FAILURE() << path << ": truncated";
    return bmp;
  }
  bmp.width = w, bmp.height = h;
  bmp.pixels.resize(size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    const unsigned char* row = d.data() + offset + stride * (h - 1 - y);
    for (int x = 0; x < w; ++x)
      bmp.pixels[size_t(y) * w + x] = uint32_t(row[3 * x + 2]) << 16 | uint32_t(row[3 * x + 1]) << 8 | row[3 * x];
  }
  return bmp;
}

const std::string dir = PROGRAM_DIR;

struct Expected {
  std::string path;
  int width, height;
};

std::vector<Expected> everyFile() {
  std::vector<Expected> files;
  for (const auto& f : images1dFlatFiles()) files.push_back({"Images1d/" + std::string(f.name), f.width, f.height});
  for (int n = 1; n <= 8; ++n) files.push_back({backgroundFile(n), image5Width, image5Height});
  for (const char* m : miniFiles) files.push_back({m, miniWidth, miniHeight});
  files.push_back({aboutFile, aboutWidth, aboutHeight});
  for (int t : setDigits)
    for (int code = 0; code < pieceCodes; ++code)
      for (int place = 1; place <= 50; ++place)
        files.push_back({setFolder(t) + "/" + squareFile(t, code, place), cellWidth[placeRow(place)],
                         cellHeight[placeRow(place)]});
  return files;
}

bool inOtherBox(int x, int y, int place) {
  for (int q = 1; q <= 50; ++q) {
    if (q == place) continue;
    int left = square3dX[q], top = square3dY[q];
    if (x >= left && x < left + cellWidth[placeRow(q)] && y >= top && y < top + cellHeight[placeRow(q)]) return true;
  }
  return false;
}

}  // namespace

TEST(Pictures, EveryFileHasItsExactNameAndSize) {
  auto files = everyFile();
  EXPECT_EQ(files.size(), 11u + 8u + 9u + 1u + 7u * 250u);
  for (const auto& f : files) {
    // The file system is case-sensitive here, so this checks the spelling too.
    ASSERT_TRUE(std::filesystem::exists(dir + "/" + f.path)) << f.path;
    Bitmap b = readBmp(dir + "/" + f.path);
    EXPECT_EQ(b.width, f.width) << f.path;
    EXPECT_EQ(b.height, f.height) << f.path;
  }
}

TEST(Pictures, BoxesOfOneRowNeverMeetAndStayOnThePicture) {
  for (int place = 1; place <= 50; ++place) {
    int r = placeRow(place);
    EXPECT_LE(square3dX[place] + cellWidth[r], image5Width);
    EXPECT_LE(square3dY[place] + cellHeight[r], image5Height);
    if (place % 5 != 0) {
      EXPECT_LE(square3dX[place] + cellWidth[r], square3dX[place + 1]) << place;
    }
  }
}

// Every theme, Nuit included: its background must agree with set 1 inside every box.
TEST(Pictures, SquarePicturesMatchTheBackgroundOutsideThePiece) {
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE("theme " + std::to_string(n));
    Bitmap bg = readBmp(dir + "/" + backgroundFile(n));
    ASSERT_EQ(bg.width, image5Width);
    int set = themeSet(n);
    for (int place = 1; place <= 50; ++place) {
      int x0 = square3dX[place], y0 = square3dY[place];
      Bitmap pic[pieceCodes];
      for (int code = 0; code < pieceCodes; ++code) {
        std::string name = setFolder(set) + "/" + squareFile(set, code, place);
        pic[code] = readBmp(dir + "/" + name);
        ASSERT_EQ(pic[code].width, cellWidth[placeRow(place)]) << name;
        int differ = 0, edge = 0, intruding = 0;
        for (int y = 0; y < pic[code].height; ++y)
          for (int x = 0; x < pic[code].width; ++x) {
            if (pic[code].at(x, y) == bg.at(x0 + x, y0 + y)) continue;
            ++differ;
            if (x == 0 || y == 0 || x == pic[code].width - 1 || y == pic[code].height - 1) ++edge;
            if (inOtherBox(x0 + x, y0 + y, place)) ++intruding;
          }
        if (code == 0) {
          EXPECT_EQ(differ, 0) << name << ": the empty square is not the background";
        } else {
          EXPECT_GT(differ, pic[code].width * pic[code].height / 4) << name << ": no piece";
          EXPECT_EQ(edge, 0) << name << ": the piece is cut by the edge of its picture";
          EXPECT_EQ(intruding, 0) << name << ": the piece reaches into a neighbour's box";
        }
      }
      // A king must not look like a man: the crown changes a good part of the picture.
      for (int man : {1, 3}) {
        int changed = 0;
        for (size_t i = 0; i < pic[man].pixels.size(); ++i) changed += pic[man].pixels[i] != pic[man + 1].pixels[i];
        EXPECT_GT(changed, int(pic[man].pixels.size()) / 10) << "place " << place << " code " << man + 1;
      }
    }
  }
}

TEST(Pictures, FlatPiecesStandOnTheEmptyDarkSquare) {
  Bitmap empty = readBmp(dir + "/Images1d/1pva.bmp"), light = readBmp(dir + "/Images1d/1cache.BMP");
  ASSERT_EQ(empty.width, flatSize);
  EXPECT_NE(empty.at(25, 25), light.at(25, 25));
  for (const char* piece : {"1pba.BMP", "1pna.bmp", "1dba.bmp", "1dna.bmp"}) {
    Bitmap b = readBmp(dir + "/Images1d/" + piece);
    ASSERT_EQ(b.width, flatSize);
    EXPECT_EQ(b.at(0, 0), empty.at(0, 0)) << piece;    // corners are the square
    EXPECT_NE(b.at(25, 25), empty.at(25, 25)) << piece;  // the middle is the piece
  }
  // Men of the two colours differ, and so do a man and its king.
  EXPECT_NE(readBmp(dir + "/Images1d/1pba.BMP").pixels, readBmp(dir + "/Images1d/1pna.bmp").pixels);
  EXPECT_NE(readBmp(dir + "/Images1d/1pba.BMP").pixels, readBmp(dir + "/Images1d/1dba.bmp").pixels);
}

// Catches a theme drawn with another's look: every pair of backgrounds differs over a large
// part of the picture (Classique and Nuit share the board, not the surroundings).
TEST(Pictures, ThemesAreDrawnEachInItsOwnLook) {
  std::vector<Bitmap> bg;
  for (int n = 1; n <= 8; ++n) bg.push_back(readBmp(dir + "/" + backgroundFile(n)));
  for (int a = 0; a < 8; ++a)
    for (int b = a + 1; b < 8; ++b) {
      ASSERT_EQ(bg[a].pixels.size(), bg[b].pixels.size());
      size_t differ = 0;
      for (size_t i = 0; i < bg[a].pixels.size(); ++i) differ += bg[a].pixels[i] != bg[b].pixels[i];
      EXPECT_GT(differ, bg[a].pixels.size() / 4) << "themes " << a + 1 << " and " << b + 1;
    }
}
