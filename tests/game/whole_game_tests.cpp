// A person plays a whole game against the computer with the mouse, through the window's own
// handlers: start, set-up, captures chosen on the board, the end of the game, quitting and the
// restart that brings the last game back.
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "boardview/board2d.h"
#include "boardview/move_entry.h"
#include "game/game_generation.h"
#include "game/move_completion.h"
#include "boardview/position_setup.h"
#include "game/setup_tab.h"
#include "boardview/square3d.h"
#include "boardview/themes.h"
#include "computer_turn_fixture.h"
#include "game/new_game.h"

namespace {
constexpr QRgb blueOutline = qRgb(0, 0, 255), fuchsiaOutline = qRgb(255, 0, 255);

struct WholeGame : FlowFixture {
    void SetUp() override {
        FlowFixture::SetUp();
        // A program folder of its own: the real one's files, without a last game.
        for (const auto& e : std::filesystem::directory_iterator(programDir)) {
            const auto name = e.path().filename();
            if (name != "last50.dam" && name != "Sauve") std::filesystem::create_symlink(e.path(), dir / name);
        }
    }
    // The 2D theme button, as at a start. The program of the test binary has started already, so
    // the introduction's components it names were released then: only those are not found.
    void startWith2dTheme() {
        SpeedButton6Click(f, nullptr);
        EXPECT_EQ(missingComponents(), (std::vector<std::string>{"Label4", "Intro"}));
        missingComponents().clear();
    }
    // A click on a square of the 2D board, queued by the mouse-down handler and replayed by the loop.
    void click(int s) {
        const QPoint p = squarePlace2d(s) + QPoint(25, 25);
        clic(f, f, TMouseButton::mbLeft, p.x(), p.y());
        mainLoopPass(f);
    }
    // The same on the 3D picture.
    void click3d(int s) {
        DamierImage1Click(f, f->Image5, TMouseButton::mbLeft, square3dX[s] + 30, square3dY[s] + 30);
        mainLoopPass(f);
    }
    QRgb outlineAt(int s) {
        const QPoint p = squarePlace2d(s);
        return f->CanvasImage().pixel(p.x() + 20, p.y());
    }
    void place(void (*picker)(TForm1*, TObject*), std::initializer_list<int> squares) {
        picker(f, nullptr);
        for (int s : squares) click(s);
    }
    void expectMove(int ply, int from, int to) {
        EXPECT_EQ(from, gameRecordArea[ply].from) << "ply " << ply;
        EXPECT_EQ(to, gameRecordArea[ply].to) << "ply " << ply;
    }
    static std::vector<int> squaresOf(std::uint8_t code) {
        std::vector<int> v;
        for (int s = 1; s <= 50; ++s)
            if (boardSnapshot[s] == code) v.push_back(s);
        return v;
    }
};
}  // namespace

TEST_F(WholeGame, APersonBeatsTheComputerWithTheMouseAndFindsTheGameAgainAfterQuitting) {
    // 1. The program starts on the 2D board; the computer gets a quick level.
    svc.step = 1000;  // every wait of the move displays is over at its first look at the clock
    startWith2dTheme();
    ASSERT_TRUE(f->item("Damier2D1")->Checked());
    svc.boxes.clear();  // no last game yet in this folder
    Niveau01Click(f, nullptr);
    f->Onglet->setActivePage(f->find<TTabSheet>("Liste"));
    Changerlesnoms1Click(f, nullptr);
    f->find<TEdit>("Edit2")->setText("Lecteur");
    OKjoueurClick(f, nullptr);

    // 2. The position, set up piece by piece; White (the person) to move.
    Installeruneposition1Click(f, nullptr);
    ASSERT_EQ(1, positionSetupMode);
    vider(f, nullptr);
    place(SpeedButton10Click, {19, 29, 32, 48, 49});
    place(SpeedButton12Click, {13, 17, 18, 24, 27, 28, 31, 42, 43});
    Entrerpositionclick(f, nullptr);
    ASSERT_EQ(0, positionSetupMode);
    f->Onglet->setActivePage(f->find<TTabSheet>("Liste"));
    EXPECT_EQ((std::vector<int>{19, 29, 32, 48, 49}), squaresOf(WhiteMan));
    EXPECT_EQ((std::vector<int>{13, 17, 18, 24, 27, 28, 31, 42, 43}), squaresOf(BlackMan));
    ASSERT_EQ(White, sideToMove);
    ASSERT_EQ(0, moveNumber);

    // 3. The man on 32 takes four round the circle either way: only the blue landings 21 and 23
    // are offered; 23 plays the whole path back to 32.
    click(32);
    EXPECT_EQ(markLanding, squareMark[21]);
    EXPECT_EQ(markLanding, squareMark[23]);
    EXPECT_EQ(blueOutline, outlineAt(21));
    EXPECT_EQ(blueOutline, outlineAt(23));
    EXPECT_EQ(0, int(std::count(squareMark + 1, squareMark + 51, markDestination)));
    EXPECT_EQ(0, moveNumber);
    click(23);
    ASSERT_EQ(1, moveNumber);
    expectMove(1, 32, 32);
    for (int s : {17, 18, 27, 28}) EXPECT_EQ(Empty, boardSnapshot[s]) << s;
    // The computer's only move: 24 takes 29.
    mainLoopPass(f);
    ASSERT_EQ(2, moveNumber);
    expectMove(2, 24, 33);
    EXPECT_EQ(Empty, boardSnapshot[29]);

    // 4. The man on 48 takes two, by 37 to 26 or by 39 to 28: the destinations are offered in
    // fuchsia beside the blue landings; 26 is clicked.
    click(48);
    EXPECT_EQ(blueOutline, outlineAt(37));
    EXPECT_EQ(blueOutline, outlineAt(39));
    EXPECT_EQ(fuchsiaOutline, outlineAt(26));
    EXPECT_EQ(fuchsiaOutline, outlineAt(28));
    click(26);
    ASSERT_EQ(3, moveNumber);
    expectMove(3, 48, 26);
    for (int s : {42, 31}) EXPECT_EQ(Empty, boardSnapshot[s]) << s;
    EXPECT_EQ(BlackMan, boardSnapshot[43]);
    // The computer must take 19.
    mainLoopPass(f);
    ASSERT_EQ(4, moveNumber);
    expectMove(4, 13, 24);

    // 5. On the 3D board, one click: 49 takes the last three black men and the game is over.
    Damier3D1Click(f, nullptr);
    click3d(49);
    ASSERT_EQ(5, moveNumber);
    expectMove(5, 49, 20);
    mainLoopPass(f);  // the computer is left without a piece
    EXPECT_EQ(5, moveNumber);
    EXPECT_TRUE(squaresOf(BlackMan).empty());
    EXPECT_EQ((std::vector<int>{20, 26, 32}), squaresOf(WhiteMan));
    ASSERT_TRUE(f->panel("fin_de_parties")->Visible());
    EXPECT_EQ(QString::fromUtf8("Bravo, vous avez gagné"), f->label("qui_gagne")->Caption());
    EXPECT_EQ(whiteWon, lastResult);
    const QStringList listing = f->ListBox1->ItemsList();
    ASSERT_EQ(3, listing.size());
    EXPECT_EQ(QString(" 1.32x32 24x33"), listing[0]);
    EXPECT_EQ(QString(" 2.48x26 13x24"), listing[1]);
    EXPECT_EQ(QString("3.49x20"), listing[2].trimmed());
    std::uint8_t finalPosition[51];
    std::memcpy(finalPosition, boardSnapshot, sizeof finalPosition);

    // 6. Quitter writes the last game and ends the program.
    const QStringList white = Form2->Liste_Ouvertures->ItemsList(), black = Form3->Liste_Ouvertures->ItemsList();
    EXPECT_THROW(quitter(f, nullptr), ProcessExit);
    ASSERT_EQ(std::vector<int>{0}, svc.exits);
    ASSERT_TRUE(std::filesystem::is_regular_file(dir / "last50.dam"));
    allocEngineTables();
    Form2->Liste_Ouvertures->SetItems(white);
    Form3->Liste_Ouvertures->SetItems(black);
    quitRequested = 0;

    // 7. The restart: a fresh game state, then the theme button reloads the last game.
    f->panel("fin_de_parties")->Hide();
    f->ListBox1->Clear();
    remplir(f, nullptr);
    startWith2dTheme();
    EXPECT_TRUE(svc.boxes.empty());
    EXPECT_EQ(0, std::memcmp(finalPosition, boardSnapshot, sizeof finalPosition));
    EXPECT_EQ(0, std::memcmp(board, boardSnapshot, sizeof finalPosition));
    EXPECT_EQ(5, moveNumber);
    EXPECT_EQ(5, maxPly);
    EXPECT_EQ(Black, sideToMove);
    // The listing is rebuilt from the record (the last line without the blank kept for Black's move).
    const QStringList reloaded = f->ListBox1->ItemsList();
    ASSERT_EQ(listing.size(), reloaded.size());
    for (int i = 0; i < listing.size(); ++i) EXPECT_EQ(listing[i].trimmed(), reloaded[i].trimmed()) << i;
    for (int ply = 1; ply <= 5; ++ply) EXPECT_NE(0, gameRecordArea[ply].from) << ply;
    expectMove(3, 48, 26);
    EXPECT_EQ(QString("Lecteur"), f->label("Nom_blanc")->Caption());
    EXPECT_EQ(QString("Solvagen"), f->label("Nom_noir")->Caption());
    EXPECT_EQ("Lecteur", whiteName);
    Damier3D1Click(f, nullptr);
}
