#pragma once
// The flow fixture with the analysis state put back afterwards, the learning table kept aside
// (the tests learn into a scratch dam.dat), and a short game in which Black drops a man.
#include <QCoreApplication>
#include <algorithm>
#include <cstring>

#include "computer_turn_fixture.h"
#include "engine/enginefiles.h"
#include "engine/learning.h"
#include "engine/moves_on_squares.h"
#include "game/analysis.h"
#include "game/learning_session.h"

struct AnalysisFixture : FlowFixture {
    std::function<ThinkResult(Side, const ThinkInputs&)> engineAnalysisThink = analysisThink;
    std::filesystem::path engineDir = engineFolder;
    static inline LearnEntry learntBefore[learnEntryCount];

    void SetUp() override {
        FlowFixture::SetUp();
        engineFolder = dir;
        std::memcpy(learntBefore, learnTable, sizeof learnTable);
        std::memset(scoreAtPly, 0, sizeof scoreAtPly);
        resetAnalysisComponents();
    }
    void TearDown() override {
        gameAnalysisMode = 0;
        analysisThink = engineAnalysisThink;
        engineFolder = engineDir;
        std::memcpy(learnTable, learntBefore, sizeof learnTable);
        resetAnalysisComponents();
        f->item("Lancerunesession1")->setEnabled(true);
        f->item("Arrterlasession1")->setEnabled(false);
        FlowFixture::TearDown();
    }
    void resetAnalysisComponents() {
        Form4->Hide();
        report()->Clear();
        shortReport()->Clear();
        f->panel("Learn")->Hide();
        f->item("Dbuteruneanalyse1")->setEnabled(true);
        f->item("Arrtercettephase1")->setEnabled(false);
        f->item("Terminerlanalyse1")->setEnabled(false);
    }

    TListBox* report() const { return Form4->find<TListBox>("ListBox1"); }
    TListBox* shortReport() const { return f->find<TListBox>("ListBox6"); }
    QStringList reportLines() const { return report()->ItemsList(); }

    // Plays the legal move from-to for the side to move and records it, as a finished move does.
    void play(int from, int to) {
        const int n = generateLegalMoves(sideToMove);
        const Move* move = nullptr;
        for (int k = 0; k < n; ++k)
            if (moveLists[1][k].from == from && moveLists[1][k].to == to) move = &moveLists[1][k];
        ASSERT_NE(move, nullptr) << from << "-" << to << " is not legal";
        playOnSquares(board, *move);
        sideToMove = sideToMove == White ? Black : White;
        sideAfterLastMove = sideToMove;
        ++moveNumber;
        maxPly = moveNumber;
        lastMove[0] = std::uint8_t(from);
        lastMove[1] = std::uint8_t(to);
        maxCaptureCount = move->captureCount;
        storeGameRecordEntry();
        std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
    }

    // Twelve men. White 33-29; Black 19-24 drops a man; White's 29x20 is forced; Black 12-17.
    // The game stands at ply 4 with White to move.
    void blunderGame() {
        setPosition({{32, WhiteMan}, {33, WhiteMan}, {38, WhiteMan}, {43, WhiteMan}, {44, WhiteMan}, {47, WhiteMan},
                     {3, BlackMan}, {8, BlackMan}, {9, BlackMan}, {12, BlackMan}, {13, BlackMan}, {19, BlackMan}},
                    White, 0);
        play(33, 29);
        play(19, 24);
        play(29, 20);
        play(12, 17);
    }

    // The game shown at an earlier ply, as a step back leaves it.
    void showPly(int ply, Side side) {
        moveNumber = ply;
        restoreGameRecordEntry();
        std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
        sideToMove = side;
    }

    // The report line of the move played from ply k after a walk down to ply 0.
    QString lineOfPly(int k) const { return report()->Item(k); }
};
