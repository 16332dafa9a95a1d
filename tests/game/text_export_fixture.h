#pragma once
// Games played into the record and the listing, and the files the text commands write and read.
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "computer_turn_fixture.h"
#include "game/game_generation.h"

// 1.32-28 19-24 2.31-26 18-23 3.28x30 (two pieces) 14-19 4.33-29 20-24 5.29x20 15x24
// 6.39-33 10-14 7.38-32 17-22
inline const std::initializer_list<std::pair<int, int>> gameA = {
    {32, 28}, {19, 24}, {31, 26}, {18, 23}, {28, 30}, {14, 19}, {33, 29},
    {20, 24}, {29, 20}, {15, 24}, {39, 33}, {10, 14}, {38, 32}, {17, 22}};

// The game as the export writes it for Alpha and Beta after a White win.
inline const std::string gameAText =
    "Alpha-Beta  2-0\r\n"
    "Solvagen144\r\n"
    " 1.32-28 19-24   2.31-26 18-23   3.28x30 14-19   4.33-29 20-24  \r\n"
    " 5.29x20 15x24   6.39-33 10-14   7.38-32 17-22  \r\n";

// 1.32-27 19-23 2.34-30 17-21 3.30-24 21x32 4.37x19 (two pieces)
inline const std::initializer_list<std::pair<int, int>> gameB = {{32, 27}, {19, 23}, {34, 30}, {17, 21},
                                                                 {30, 24}, {21, 32}, {37, 19}};
inline const std::string gameBText =
    "Gamma-Delta \r\n"
    "Solvagen144\r\n"
    " 1.32-27 19-23   2.34-30 17-21   3.30-24 21x32   4.37x19  \r\n";

struct TextFileFixture : FlowFixture {
    // Plays the moves from the start position into board, record and listing, then shows ply
    // `shown` (the last one when negative).
    void playGame(std::initializer_list<std::pair<int, int>> moves, int shown = -1) {
        startPosition();
        for (auto [from, to] : moves) {
            const int n = generateLegalMoves(sideToMove);
            const Move* m = nullptr;
            for (int i = 0; i < n && !m; ++i)
                if (moveLists[1][i].from == from && moveLists[1][i].to == to) m = &moveLists[1][i];
            ASSERT_NE(nullptr, m) << from << "-" << to << " is not legal";
            const Move move = *m;
            int piece = board[move.from];
            board[move.from] = Empty;
            for (int c = 0; c < move.captureCount; ++c) board[move.captured[c]] = Empty;
            board[move.to] = std::uint8_t(piece);
            sideToMove = sideToMove == White ? Black : White;
            moveNumber = maxPly = moveNumber + 1;
            lastMove[0] = move.from;
            lastMove[1] = move.to;
            maxCaptureCount = move.captureCount;
            storeGameRecordEntry();
            listMove(*f->ListBox1, move.to);
        }
        sideAfterLastMove = sideToMove;
        if (shown >= 0) {
            moveNumber = shown;
            sideToMove = shown % 2 ? Black : White;
            restoreGameRecordEntry();
        }
        std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
    }
    void showNames(const QString& white, const QString& black) {
        f->label("Nom_blanc")->setCaption(white);
        f->label("Nom_noir")->setCaption(black);
    }
    static std::string fileText(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void writeText(const std::filesystem::path& p, const std::string& bytes) {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }
};
