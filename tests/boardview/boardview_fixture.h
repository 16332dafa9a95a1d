#pragma once
// The started program with a position of the test's choosing, and clicks on its boards.
#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <string>

#include "boardview/board2d.h"
#include "boardview/move_entry.h"
#include "game/game_generation.h"
#include "game/move_completion.h"
#include "boardview/position_setup.h"
#include "game/setup_tab.h"
#include "boardview/square3d.h"
#include "engine/fen.h"
#include "game/record.h"
#include "game/startup_fixture.h"

struct BoardFixture : ::testing::Test {
    TForm1* f = program(true);

    void SetUp() override {
        scripted().input.clear();
        scripted().boxes.clear();
        computersTurn = 0;
        computerMoveRequest = 0;
        againstComputer = 1;
        ratedMatch = 0;
        positionSetupMode = 0;
        pendingClick = 0;
        selectedPiece = 0;
        entryStep = 0;
        std::memset(squareMark, 0, sizeof squareMark);
        boardInverted = 0;
        squareNumbers = 0;
        f->item("Numroterlescase1")->setChecked(false);
        f->item("Humaincontrehumain1")->setChecked(false);
        f->item("Dcomposerlesprises1")->setChecked(false);
        f->item("Jeuenaveugle1")->setChecked(false);
        f->item("Arretrflexionparclicsouris1")->setChecked(true);
        f->item("Indicationdesmouvements1")->setChecked(true);
        f->Onglet->setActivePage(f->find<TTabSheet>("Liste"));
        for (const char* n : {"Label29", "Label30", "Label31"}) f->control(n)->Hide();
    }
    void TearDown() override {
        scripted().input.clear();
        boardInverted = 0;
        squareNumbers = 0;
        f->item("Numroterlescase1")->setChecked(false);
        positionSetupMode = 0;
        computersTurn = 0;
    }

    // Puts a position on both boards as a new game from it, and draws it.
    void setPosition(const std::string& fen) {
        const auto side = readFen(fen);
        ASSERT_TRUE(side.has_value()) << fen;
        sideToMove = *side;
        std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
        moveNumber = 0;
        maxPly = 0;
        lastMove[0] = lastMove[1] = 0;
        storeGameRecordEntry();
        f->ListBox1->Clear();
        placer_pions(f, nullptr);
    }
    // The shown board holds exactly the pieces of the FEN (its side letter is not compared).
    static void expectShown(const std::string& fen) {
        std::uint8_t squares[51] = {};
        ASSERT_TRUE(parseFen(fen, squares).has_value()) << fen;
        for (int s = 1; s <= 50; ++s) EXPECT_EQ(int(squares[s]), int(boardSnapshot[s])) << "square " << s << " of " << fen;
    }

    // The middle of a square's picture on the 2D board, as the person clicks it.
    static QPoint middleOf(int s) { return squarePlace2d(s) + QPoint(25, 25); }
    void click(int s) {
        const QPoint p = middleOf(s);
        clic1(f, p.x(), p.y());
    }
    // Outline colour at the top edge of a square's picture on the main window's canvas.
    QRgb outlineAt(int s) {
        const QPoint p = squarePlace2d(s);
        return f->CanvasImage().pixel(p.x() + 20, p.y());
    }
};

inline constexpr QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), fuchsia = qRgb(255, 0, 255);
