// Writes every picture of the program into the program folder:
//   pictures <program folder>
//   pictures --contact-sheet <program folder> <out.png>   (one look at all themes)

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "layout.h"
#include "render.h"

using namespace pictures;

namespace {

std::mutex errorMutex;
// Filled by the theme threads through fail, which takes the lock. Readers take none, so generate
// may look at it only after joining the workers.
std::vector<std::string> errors;
void fail(const std::string& what) {
  std::lock_guard<std::mutex> lock(errorMutex);
  errors.push_back(what);
}

// Uncompressed 24-bit bitmap, rows bottom-up padded to four bytes.
void writeBmp(const QImage& image, const std::string& path) {
  QImage img = image.convertToFormat(QImage::Format_RGB32);
  // Rounds a row up to a multiple of four bytes: 42 pixels need 126 bytes and take 128. The
  // padding keeps the zeros the buffer was filled with.
  const int w = img.width(), h = img.height(), stride = (w * 3 + 3) & ~3;
  const uint32_t dataSize = uint32_t(stride) * h, fileSize = 54 + dataSize;
  std::vector<unsigned char> buf(fileSize, 0);
  auto put16 = [&](size_t at, uint32_t v) { buf[at] = v & 0xFF, buf[at + 1] = (v >> 8) & 0xFF; };
  auto put32 = [&](size_t at, uint32_t v) { put16(at, v & 0xFFFF), put16(at + 2, v >> 16); };
  buf[0] = 'B', buf[1] = 'M';
  put32(2, fileSize);
  // Pixels start at byte 54, behind the 14-byte file header and the 40-byte info header whose size
  // is written next.
  put32(10, 54);
  put32(14, 40);
  put32(18, uint32_t(w));
  // A positive height tells readers that the bottom row comes first, so the loop below fetches
  // scan line h - 1 - y for row y.
  put32(22, uint32_t(h));
  put16(26, 1);
  put16(28, 24);
  put32(34, dataSize);
  put32(38, 2835), put32(42, 2835);
  for (int y = 0; y < h; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(h - 1 - y));
    unsigned char* out = buf.data() + 54 + size_t(y) * stride;
    for (int x = 0; x < w; ++x) {
      out[3 * x] = qBlue(line[x]), out[3 * x + 1] = qGreen(line[x]), out[3 * x + 2] = qRed(line[x]);
    }
  }
  // Written under a temporary name and renamed at the end, so a write that breaks off leaves an
  // earlier picture at path as it was. Closing before the test lets errors from the last flush
  // show in f, and a failed stream skips the rename.
  std::string tmp = path + ".tmp";
  std::ofstream f(tmp, std::ios::binary);
  f.write(reinterpret_cast<const char*>(buf.data()), std::streamsize(buf.size()));
  f.close();
  if (!f || std::rename(tmp.c_str(), path.c_str()) != 0) fail("cannot write " + path);
}

// The start position drawn the way the program draws it: background, then the square pictures.
QImage compose(const QImage& background, const QImage scenes[pieceCodes], const int codes[51]) {
  QImage img = background.copy();
  QPainter p(&img);
  for (int place = 1; place <= 50; ++place) {
    QRect r = placeRect(place);
    // A scene has its piece on every place, so cutting this box out of the scene for the place's
    // code gives the right square in the right perspective. Code 0 cuts from the empty board.
    p.drawImage(r.topLeft(), scenes[codes[place]], r);
  }
  return img;
}

// Black men on 1 to 20, white men on 31 to 50, the two rows between them empty. codes[0] stays
// unset, so readers must start at 1.
void startPosition(int codes[51]) {
  for (int s = 1; s <= 50; ++s) codes[s] = s <= 20 ? 3 : (s > 30 ? 1 : 0);
}

QImage scaled(const QImage& img, int w, int h) {
  return img.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Runs on one thread per theme. Every file it writes is named or foldered by its own number, or
// belongs to theme 1 alone, so the threads do not write over one another. The folders must exist
// already.
void generateTheme(int number, const std::string& dir) {
  const Theme& t = theme(number);
  Camera cam;
  QImage scenes[pieceCodes];
  scenes[0] = renderBackground(t, cam);
  writeBmp(scenes[0], dir + "/" + backgroundFile(number));
  for (int code = 1; code < pieceCodes; ++code) {
    scenes[code] = renderScene(scenes[0], t, cam, code);
    // The check compares with the very background the scene was painted on, so any difference
    // comes from a piece. A fault is recorded and makes the run fail, but the pictures are still
    // written.
    std::string fault = checkScene(scenes[0], scenes[code]);
    if (!fault.empty()) fail(std::string(t.name) + " code " + std::to_string(code) + ": " + fault);
  }
  // Theme 2 still gets a background and a button. It has no folder either, as setDigits leaves out
  // 2.
  if (number != 2) {  // Nuit shows set 1
    std::string folder = dir + "/" + setFolder(number);
    for (int code = 0; code < pieceCodes; ++code)
      for (int place = 1; place <= 50; ++place)
        writeBmp(scenes[code].copy(placeRect(place)), folder + "/" + squareFile(number, code, place));
  }
  int codes[51];
  startPosition(codes);
  QImage start = compose(scenes[0], scenes, codes);
  writeBmp(scaled(start, miniWidth, miniHeight), dir + "/" + miniFiles[number - 1]);
  if (number == 1) {
    // The about panel: a close view of the board with a king of each side.
    codes[23] = 4, codes[28] = 2, codes[19] = 0, codes[32] = 0;
    // The cut is square like the panel picture, so scaling it from 255 to 120 pixels does not
    // distort it.
    QImage view = compose(scenes[0], scenes, codes).copy(QRect(222, 120, 255, 255));
    writeBmp(scaled(view, aboutWidth, aboutHeight), dir + "/" + aboutFile);
  }
}

// The 2D board as the main window draws it, for the 2D theme button.
QImage flatBoard() {
  // Ten squares of 50 pixels and a margin of 9 on each side make 518.
  QImage board(518, 518, QImage::Format_RGB32);
  board.fill(QColor(192, 192, 192));
  QPainter p(&board);
  int codes[51];
  startPosition(codes);
  for (int s = 1; s <= 50; ++s) {
    // c is the column of the dark square s and lc that of the light square paired with it: square
    // 1 has c 1 and lc 0, square 6 in the next row has c 0 and lc 1. Fifty passes thus paint all
    // hundred squares.
    int r = (s - 1) / 5, c = r % 2 == 0 ? 2 * ((s - 1) % 5) + 1 : 2 * ((s - 1) % 5);
    int lc = r % 2 == 1 ? 2 * ((s - 1) % 5) + 1 : 2 * ((s - 1) % 5);
    p.drawImage(50 * lc + 9, 50 * r + 9, renderFlat(5, flatSize));
    p.drawImage(50 * c + 9, 50 * r + 9, renderFlat(codes[s], flatSize));
  }
  return board;
}

int generate(const std::string& dir) {
  auto t0 = std::chrono::steady_clock::now();
  // Folders are made before any thread starts, because writeBmp does not create them.
  QDir().mkpath(QString::fromStdString(dir + "/Images1d"));
  for (int t : setDigits) QDir().mkpath(QString::fromStdString(dir + "/" + setFolder(t)));

  std::vector<std::thread> workers;
  for (int number = 1; number <= 8; ++number) workers.emplace_back(generateTheme, number, dir);

  // Flat pictures: the six of the 2D board, then the pickers in the order of their names.
  const auto& flat = images1dFlatFiles();
  // Matched by index with images1dFlatFiles, so a file added or moved there needs the same change
  // here. Entry 5, for example, gives 1cache.BMP the light square.
  const int flatCodes[] = {1, 3, 2, 4, 0, 5, 1, 2, 3, 4, 0};
  for (size_t i = 0; i < flat.size(); ++i)
    writeBmp(renderFlat(flatCodes[i], flat[i].width), dir + "/Images1d/" + flat[i].name);
  QImage mini(miniWidth, miniHeight, QImage::Format_RGB32);
  mini.fill(QColor(192, 192, 192));
  {
    QPainter p(&mini);
    // The board is shrunk to a 106 pixel square and centred, leaving 27 grey pixels on each side.
    // The block ends the painter before the picture is written.
    p.drawImage(QRect((miniWidth - miniHeight) / 2, 0, miniHeight, miniHeight),
                scaled(flatBoard(), miniHeight, miniHeight));
  }
  writeBmp(mini, dir + "/" + miniFiles[8]);

  // Joining comes before both the elapsed time and the unlocked reading of errors.
  for (auto& w : workers) w.join();
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  for (const auto& e : errors) std::fprintf(stderr, "pictures: %s\n", e.c_str());
  std::printf("pictures: %s in %.2f s\n", errors.empty() ? "all written" : "FAILED", secs);
  return errors.empty() ? 0 : 1;
}

QImage load(const std::string& path) {
  QImage img(QString::fromStdString(path));
  // The null image is still returned, so the sheet carries on and one run lists every unreadable
  // file; contactSheet checks errors before saving.
  if (img.isNull()) fail("cannot read " + path);
  return img;
}

// Every theme with a few pieces, composed from the files exactly as the program draws them.
int contactSheet(const std::string& dir, const std::string& out) {
  const int codes[51] = {0, 0, 3, 3, 0, 3, 3, 3, 0, 3, 0, 0, 3, 4, 0, 0, 0, 0, 3, 0, 0,
                         0, 0, 1, 0, 0, 0, 0, 0, 3, 0, 0, 1, 0, 2, 0, 1, 0, 1, 0, 0,
                         0, 1, 1, 0, 1, 0, 0, 1, 1, 0};
  const int cols = 2, pad = 28;
  const int cellW = image5Width, cellH = image5Height + pad;
  QImage sheet(cols * cellW, 4 * cellH + 250, QImage::Format_RGB32);
  sheet.fill(QColor(60, 60, 64));
  QPainter p(&sheet);
  QFont font = p.font();
  font.setPixelSize(18);
  p.setFont(font);
  for (int n = 1; n <= 8; ++n) {
    // Theme 2 takes its squares from set 1 but keeps its own background.
    int set = themeSet(n);
    QImage img = load(dir + "/" + backgroundFile(n));
    QPainter q(&img);
    for (int place = 1; place <= 50; ++place) {
      QImage sq = load(dir + "/" + setFolder(set) + "/" + squareFile(set, codes[place], place));
      q.drawImage(square3dX[place], square3dY[place], sq);
    }
    q.end();
    int x = ((n - 1) % cols) * cellW, y = ((n - 1) / cols) * cellH;
    p.setPen(Qt::white);
    p.drawText(x + 8, y + 20, QString::number(n) + "  " + theme(n).name);
    p.drawImage(x, y + pad, img);
  }
  int y = 4 * cellH + 10, x = 8;
  // Below the themes: the 2D pictures, the pickers and the about picture; then the buttons.
  for (const auto& f : images1dFlatFiles()) {
    p.drawImage(x, y, load(dir + "/Images1d/" + f.name));
    x += f.width + 8;
  }
  p.drawImage(x + 20, y, load(dir + "/" + aboutFile));
  x = 8;
  // Leaves room for the tallest picture of the strip above, the 120 pixel about picture.
  y += 130;
  for (const char* m : miniFiles) {
    p.drawImage(x, y, load(dir + "/" + m));
    x += miniWidth + 8;
  }
  // Painting has to be finished before the sheet is saved.
  p.end();
  if (!errors.empty()) {
    for (const auto& e : errors) std::fprintf(stderr, "pictures: %s\n", e.c_str());
    return 1;
  }
  if (!sheet.save(QString::fromStdString(out), "PNG")) {
    std::fprintf(stderr, "pictures: cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("pictures: contact sheet %s\n", out.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) return generate(argv[1]);
  if (argc == 4 && std::string(argv[1]) == "--contact-sheet") {
    // Must be set before the application object is built, which picks its platform then; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // text needs the font system
    return contactSheet(argv[2], argv[3]);
  }
  std::fprintf(stderr, "usage: pictures <program folder>\n       pictures --contact-sheet <program folder> <out.png>\n");
  return 2;
}
