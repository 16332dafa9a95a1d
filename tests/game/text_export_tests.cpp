/*
 * Runs the menu handlers that write the game as text, the 3D board as a bitmap and the best-move
 * list, then compares the files with the expected bytes. A game is first played into the record
 * and listing, the names go into the captions, and the dialog's answer is queued before the
 * handler runs. Afterwards svc.dialogs tells what the dialog was asked for and svc.boxes which
 * messages came up. The header and the layout of the moves are also checked directly through
 * textGameHeader and textGameFile, which take their values as arguments.
 */
#include <QImage>

#include "game/text_export.h"
#include "text_export_fixture.h"

namespace {
struct TextExport : TextFileFixture {
    std::filesystem::path target() const { return dir / "partie.txt"; }
    // The answer has to be queued before the click, because the handler asks for the file name
    // while it runs; without an answer the dialog counts as cancelled.
    void exportTo(const std::filesystem::path& p) {
        svc.dialogAnswers.push_back(p);
        Crerunfichiertexte1Click(f, nullptr);
    }
};

// Numbered lines in place of real moves, so that the text shows which listing lines were taken and
// where the line breaks fall.
std::vector<std::string> listingOf(int lines) {
    std::vector<std::string> out;
    for (int i = 0; i < lines; ++i) out.push_back("L" + std::to_string(i));
    return out;
}
}  // namespace

TEST_F(TextExport, KnownGameWrittenByteByByte) {
    playGame(gameA);
    showNames("Alpha", "Beta");
    lastResult = whiteWon;
    exportTo(target());
    ASSERT_EQ(1u, svc.dialogs.size());
    EXPECT_TRUE(svc.dialogs[0].save);
    EXPECT_EQ(QString(textFileFilter), svc.dialogs[0].filter);
    EXPECT_EQ(QString("txt"), svc.dialogs[0].defaultExt);
    EXPECT_EQ(QString("*.txt"), svc.dialogs[0].fileName);
    EXPECT_EQ(gameAText, fileText(target()));
    EXPECT_TRUE(svc.boxes.empty());
}

// A value that is none of the known results, such as 7, gives the same header as no result: the
// names and one blank.
TEST_F(TextExport, HeaderCarriesTheResult) {
    const struct {
        int result;
        const char* header;
    } cases[] = {{noResult, "Alpha-Beta "}, {whiteWon, "Alpha-Beta  2-0"}, {drawResult, "Alpha-Beta  1-1"},
                 {blackWon, "Alpha-Beta  0-2"}, {7, "Alpha-Beta "}};
    for (const auto& c : cases) EXPECT_EQ(c.header, textGameHeader("Alpha", "Beta", c.result)) << c.result;
}

// The number of moves written is the smaller of ply / 2 and the listing's length, four to a line.
// Ply 10 with five listed gives five moves, so L4 starts a second line; ply 40 with three listed
// gives three.
TEST_F(TextExport, OnlyCompleteMovesUpToTheShownPly) {
    const std::string head = "A-B \r\nSolvagen144\r\n";
    const struct {
        int ply, listed;
        std::string moves;
    } cases[] = {
        {0, 0, ""},
        {1, 1, ""},
        {7, 4, "L0  L1  L2  \r\n"},  // a lone White move stays out
        {9, 5, "L0  L1  L2  L3  \r\n"},
        {10, 5, "L0  L1  L2  L3  \r\nL4  \r\n"},
        {6, 10, "L0  L1  L2  \r\n"},  // moves after the position shown stay out
        {16, 8, "L0  L1  L2  L3  \r\nL4  L5  L6  L7  \r\n"},
        {40, 3, "L0  L1  L2  \r\n"},  // never past the listing
    };
    for (const auto& c : cases)
        EXPECT_EQ(head + c.moves, textGameFile("A", "B", noResult, listingOf(c.listed), c.ply)) << c.ply;
}

TEST_F(TextExport, NamesComeFromTheCaptionsAndTheShownPly) {
    // The record keeps its 14 plies but the game is shown at ply 6, so three full moves are
    // expected.
    playGame(gameA, 6);
    showNames("Renamed", "Other");  // a name change shows here before it reaches the record
    lastResult = noResult;
    exportTo(target());
    EXPECT_EQ("Renamed-Other \r\nSolvagen144\r\n 1.32-28 19-24   2.31-26 18-23   3.28x30 14-19  \r\n",
              fileText(target()));
}

TEST_F(TextExport, CancelWritesNothingAndAFailedWriteKeepsTheOldFile) {
    playGame(gameA);
    Crerunfichiertexte1Click(f, nullptr);  // no answer: cancelled
    EXPECT_TRUE(std::filesystem::is_empty(dir / "Sauve"));
    EXPECT_FALSE(std::filesystem::exists(target()));

    writeText(target(), "old");
    // On POSIX a read-only folder still lets a file already in it be opened for writing. The
    // failure expected here therefore comes from needing a new entry in the folder, and the old
    // file keeps its bytes.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    exportTo(target());
    // The rights come back before the assertions, since a failed ASSERT leaves the test at once
    // and the folder would stay read-only.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
    if (::geteuid() != 0) {  // root writes anyway
        ASSERT_EQ(1u, svc.boxes.size());
        EXPECT_EQ(QString(cannotOpenFileText), svc.boxes[0].text);
        EXPECT_EQ(QString("Erreur"), svc.boxes[0].caption);
        EXPECT_EQ("old", fileText(target()));
    }
    exportTo(dir / "missing" / "partie.txt");
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    EXPECT_EQ(QString(cannotOpenFileText), svc.boxes.back().text);
}

TEST_F(TextExport, PictureOfTheThreeDBoardSavedAsBitmap) {
    TCanvas& canvas = f->Image5->Canvas();
    canvas.Brush.Color = clRed;
    canvas.FillRect(10, 20, 60, 70);
    // Both pictures are brought to the same pixel format before they are compared, so the format
    // the bitmap is stored in makes no difference.
    const QImage shown = f->Image5->Picture.Image().convertToFormat(QImage::Format_RGB32);
    svc.dialogAnswers.push_back(dir / "damier.bmp");
    Editerlimagefichierbmp1Click(f, nullptr);
    ASSERT_EQ(1u, svc.dialogs.size());
    EXPECT_EQ(QString(pictureFileFilter), svc.dialogs[0].filter);
    EXPECT_EQ(QString("bmp"), svc.dialogs[0].defaultExt);
    EXPECT_EQ(QString("*.bmp"), svc.dialogs[0].fileName);
    const std::string bytes = fileText(dir / "damier.bmp");
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ("BM", bytes.substr(0, 2));
    QImage written(QString::fromStdString((dir / "damier.bmp").string()), "BMP");
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(shown, written.convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(svc.boxes.empty());

    // A cancelled dialog writes nothing.
    std::filesystem::remove(dir / "damier.bmp");
    Editerlimagefichierbmp1Click(f, nullptr);
    EXPECT_FALSE(std::filesystem::exists(dir / "damier.bmp"));
    EXPECT_TRUE(svc.boxes.empty());
}

TEST_F(TextExport, BestMoveListWrittenLineByLine) {
    const QStringList before = f->ListBox2->ItemsList();
    f->ListBox2->SetItems({"Profondeur 8", "  1.32-28 19-23 ", "Noeuds 12345"});
    writeText(dir / "bestmove.txt", "an earlier list\r\n");  // one file whatever its case
    Best1Click(f, nullptr);
    EXPECT_EQ("Profondeur 8\r\n  1.32-28 19-23 \r\nNoeuds 12345\r\n", fileText(dir / "bestmove.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Bestmove.txt"));
    // Puts back the lines the list held before the test.
    f->ListBox2->SetItems(before);
}
