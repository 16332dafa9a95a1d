// What the window shows after a text import: the counts of the replayed position and the
// clocks of a game that starts afresh.
#include "boardview/board2d.h"
#include "game/clocks.h"
#include "game/text_import.h"
#include "text_export_fixture.h"

namespace {
struct ImportedGameDisplay : TextFileFixture {};
}  // namespace

TEST_F(ImportedGameDisplay, CountsAndClocksAreTheImportedGames) {
    // The game in play before: fewer pieces, clocks of 3:16 and 0:18, its turn started long ago.
    playGame({{32, 28}, {19, 23}, {28, 19}, {14, 23}});
    whiteClock = 196;
    blackClock = 18;
    showPieceCounts(f);
    showClock(f, false, whiteClock, true);
    showClock(f, true, blackClock, true);
    svc.nowMs = 50'000'000;
    whiteTurnStart = blackTurnStart = nowSeconds() - 300;

    const auto file = dir / "partie.txt";
    writeText(file, gameBText);  // 1.32-27 19-23 2.34-30 17-21 3.30-24 21x32 4.37x19: 19 against 18
    svc.dialogAnswers.push_back(file);
    Ouvrirunfichiertexte1Click(f, nullptr);
    ASSERT_EQ(7, moveNumber);
    EXPECT_EQ(QString(" 19"), f->label("Nbpionsblancs")->Caption());
    EXPECT_EQ(QString(" 19"), f->label("Nbb3d")->Caption());
    EXPECT_EQ(QString(" 18"), f->label("Nbpionsnoirs")->Caption());
    EXPECT_EQ(QString(" 18"), f->label("Nbn3d")->Caption());
    for (const char* l : {"minblanc", "secblanc", "minnoir", "secnoir", "minblanc3d", "secnoir3d"})
        EXPECT_EQ(QString("0"), f->label(l)->Caption()) << l;
    svc.nowMs += 4000;
    ajouter_temps(f, nullptr);  // Black to move: counted from the import
    EXPECT_EQ(QString("04"), f->label("secnoir")->Caption());
    EXPECT_EQ(QString("0"), f->label("minnoir")->Caption());
}
