#include "game/printing.h"
#include "pdf_printing.h"
#include "text_export_fixture.h"

namespace {
struct Printing : TextFileFixture {};

// The dialog is confirmed but the printer cannot be opened.
struct BrokenPrinter : TickingServices {
    bool printDialog() override { return true; }
    bool printText(const QStringList& lines) override {
        printed.push_back(lines);
        return false;
    }
};
}  // namespace

// Seven moves give rows of three, three and one, below a line with the names.
TEST_F(Printing, MoveListGoesToThePrinterThreeMovesALine) {
    playGame(gameA);
    showNames("Alpha", "Beta");
    Imprimer1Click(f, nullptr);
    ASSERT_EQ(1u, svc.printed.size());
    const QStringList expected{"AlphaxBeta ", " 1.32-28 19-24  2.31-26 18-23  3.28x30 14-19 ",
                               " 4.33-29 20-24  5.29x20 15x24  6.39-33 10-14 ", " 7.38-32 17-22 "};
    EXPECT_EQ(expected, svc.printed[0]);
    EXPECT_TRUE(svc.boxes.empty());
}

// Ply 7 is half of move 4, so 7 / 2 = 3 moves are printed.
TEST_F(Printing, CompleteMovesUpToTheShownPlyOnly) {
    playGame(gameA, 7);  // White's move of ply 7 shown: three moves
    showNames("Alpha", "Beta");
    Imprimer1Click(f, nullptr);
    ASSERT_EQ(1u, svc.printed.size());
    EXPECT_EQ((QStringList{"AlphaxBeta ", " 1.32-28 19-24  2.31-26 18-23  3.28x30 14-19 "}), svc.printed[0]);

    const std::vector<std::string> listing{"a", "b", "c", "d"};
    // One ply completes no move, which leaves the names alone. Ply 30 would mean 15 moves, but the
    // count stops at the four listed.
    EXPECT_EQ((QStringList{"WxB "}), printedMoveList("W", "B", listing, 1));
    EXPECT_EQ((QStringList{"WxB ", "a b c ", "d "}), printedMoveList("W", "B", listing, 8));
    EXPECT_EQ((QStringList{"WxB ", "a b c ", "d "}), printedMoveList("W", "B", listing, 30));
}

TEST_F(Printing, CancelledDialogPrintsNothing) {
    playGame(gameA);
    svc.printAnswer = false;
    Imprimer1Click(f, nullptr);
    EXPECT_TRUE(svc.printed.empty());
    EXPECT_TRUE(svc.boxes.empty());
}

TEST_F(Printing, PrinterThatCannotBeOpenedIsReported) {
    playGame(gameA);
    BrokenPrinter broken;
    setServices(&broken);
    Imprimer1Click(f, nullptr);
    // Must come before the ASSERT lines: a failed ASSERT leaves the test at once, and broken is
    // destroyed with it.
    setServices(&svc);
    ASSERT_EQ(1u, broken.printed.size());
    ASSERT_EQ(1u, broken.boxes.size());
    EXPECT_EQ(QString(printFailedText), broken.boxes[0].text);
    EXPECT_EQ(QString("Erreur"), broken.boxes[0].caption);
}

TEST_F(Printing, PrintToFileWritesTheMoveListIntoThePdfChosenInTheDialog) {
    playGame(gameA);
    showNames("Alpha", "Beta");
    const auto pdf = dir / "partie.pdf";
    PdfPrintingServices real(pdf);
    setServices(&real);
    Imprimer1Click(f, nullptr);
    setServices(&svc);
    EXPECT_EQ(1, real.dialogsShown);
    // The streamed text is evaluated only when the check fails, so boxes[0] is not read while the
    // list is empty.
    EXPECT_TRUE(real.boxes.empty()) << real.boxes[0].text.toStdString();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // The printed lines in order, as the text of the file reads (blanks as the layout gives them).
    const QString text = QString::fromStdString(pdfText(pdf)).simplified();
    qsizetype at = 0;
    for (const char* line : {"AlphaxBeta", "1.32-28 19-24 2.31-26 18-23 3.28x30 14-19",
                             "4.33-29 20-24 5.29x20 15x24 6.39-33 10-14", "7.38-32 17-22"}) {
        // Searching on from the previous hit makes the order count: a line printed too early gives
        // -1.
        at = text.indexOf(line, at);
        EXPECT_GE(at, 0) << line << " not in: " << text.toStdString();
    }
}

// The folder is absent, so the PDF cannot be opened even though the dialog was confirmed. Printing
// must not create the folder.
TEST_F(Printing, AFileThatCannotBeWrittenIsReported) {
    playGame(gameA);
    PdfPrintingServices real(dir / "missing" / "partie.pdf");
    setServices(&real);
    Imprimer1Click(f, nullptr);
    setServices(&svc);
    ASSERT_EQ(1u, real.boxes.size());
    EXPECT_EQ(QString(printFailedText), real.boxes[0].text);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}
