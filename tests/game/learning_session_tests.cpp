// Learning from an analysed game into dam.dat, and learning sessions: the computer plays itself,
// each game's end analyses and learns, and the next game starts in the same loop.
#include <algorithm>

#include "analysis_fixture.h"
#include "engine/hashtable.h"

namespace {
// Adds to the analysis fixture a made-up game whose plies can be told apart by position and by
// score, and a lookup that shows what was learnt for each ply.
struct LearningTest : AnalysisFixture {
    // Plies 1..plies of a record whose positions are all different and balanced (ten men a
    // side), the move to each ply made by White on odd plies and by Black on even ones.
    void distinctGame(int plies) {
        setPosition({}, White, 0);
        for (int k = 0; k <= plies; ++k) {
            clearBoard();
            for (int s = 32; s <= 40; ++s) board[s] = WhiteMan;
            for (int s = 11; s <= 19; ++s) board[s] = BlackMan;
            // Nine men a side stand still and a tenth moves with k: ply 24 has them on 25 and 3.
            // The pairs stay distinct up to ply 99; at 100 the black one would land on 11, which
            // is already taken.
            const int whiteExtra = 21 + k % 10, blackExtra = 1 + k / 10;
            board[whiteExtra] = WhiteMan;
            board[blackExtra] = BlackMan;
            moveNumber = k;
            lastMove[0] = 0;
            // The destination always holds a man of the side that moved. Learning works out the
            // side to move from that square, so a wrong one would file the position under the
            // other side.
            lastMove[1] = std::uint8_t(k == 0 ? 0 : k % 2 == 1 ? whiteExtra : blackExtra);
            storeGameRecordEntry();
            scoreAtPly[k] = std::int16_t(10 * k);
        }
        maxPly = plies;
        // The ply goes back to 0 before the restore, which brings back the entry for moveNumber.
        // maxPly keeps the full length, so the later plies remain part of the game.
        moveNumber = 0;
        restoreGameRecordEntry();
        std::memcpy(boardSnapshot, board, sizeof boardSnapshot);
    }
    // The learnt entry of record entry k's position, probed as the search probes it.
    const LearnEntry* learntAt(int k) {
        // Overwrites the working board, so a test that cares about the board must check it before
        // calling this. The keys have to be computed from the new squares before the probe.
        std::memcpy(board + 1, gameRecordArea[k].squares, 50);
        computeHashKeys();
        // White makes the odd plies, so after one of them Black is to move. The result is null
        // when nothing is found for the position.
        return probeLearning(k % 2 == 1 ? Black : White);
    }
    std::filesystem::path damDat() const { return dir / "dam.dat"; }
};

TEST(LearningMaterial, ManWeighsThreeAndKingOne) {
    // With three a man and one a king, the cases put the limit between 2 and 3 points: 31 against
    // 33 is learnt, 30 against 33 is not, and 2 against 4 is.
    struct Case {
        int whiteMen, whiteKings, blackMen, blackKings;
        bool learnt;
    } cases[] = {
        {10, 1, 11, 0, true},   // 31 against 33
        {10, 0, 11, 0, false},  // 30 against 33
        {11, 0, 10, 1, true},
        {11, 0, 10, 0, false},
        {0, 2, 0, 4, true},
        {20, 0, 20, 0, true},
    };
    for (const Case& c : cases) {
        // Only slot 0 is named here; the other fifty start as zero. The loops then fill squares
        // from 1 upwards, 40 pieces at most.
        std::uint8_t squares[51] = {OffBoard};
        int s = 1;
        for (int i = 0; i < c.whiteMen; ++i) squares[s++] = WhiteMan;
        for (int i = 0; i < c.whiteKings; ++i) squares[s++] = WhiteKing;
        for (int i = 0; i < c.blackMen; ++i) squares[s++] = BlackMan;
        for (int i = 0; i < c.blackKings; ++i) squares[s++] = BlackKing;
        EXPECT_EQ(learnableMaterial(squares), c.learnt) << c.whiteMen << "+" << c.whiteKings << " v " << c.blackMen << "+"
                                                        << c.blackKings;
    }
}

TEST(LearningMaterial, TheSideToMoveIsTheOneThatDidNotMakeTheMove) {
    std::uint8_t squares[51] = {OffBoard};
    squares[7] = BlackMan;
    squares[8] = BlackKing;
    squares[40] = WhiteMan;
    squares[41] = WhiteKing;
    EXPECT_EQ(sideToMoveAfter(squares, 7), White);
    EXPECT_EQ(sideToMoveAfter(squares, 8), White);
    EXPECT_EQ(sideToMoveAfter(squares, 40), Black);
    EXPECT_EQ(sideToMoveAfter(squares, 41), Black);
    // Square 0 names no piece, and 200 lies far outside the 51 slots, so it must be ruled out
    // before the array is read. Both answer Black.
    EXPECT_EQ(sideToMoveAfter(squares, 0), Black);
    EXPECT_EQ(sideToMoveAfter(squares, 200), Black);
}

TEST_F(LearningTest, LearnsTheBalancedPliesAfterTheTwentiethAndWalksToTheEnd) {
    distinctGame(24);
    f->panel("Learn")->Show();
    f->find<TButton>("Learn_yes")->userClick();
    EXPECT_FALSE(f->panel("Learn")->Visible());
    EXPECT_EQ(moveNumber, 24);
    // Compared before the loop below, whose lookups replace the working board.
    EXPECT_EQ(0, std::memcmp(boardSnapshot + 1, gameRecordArea[24].squares, 50));
    for (int k = 1; k <= 24; ++k) {
        const LearnEntry* e = learntAt(k);
        if (k <= 20) {
            // An early ply may still find some entry in the table; what must not be there is this
            // game's own score.
            EXPECT_TRUE(e == nullptr || e->score != 10 * k) << "ply " << k;
        } else {
            ASSERT_NE(e, nullptr) << "ply " << k;
            EXPECT_EQ(e->score, 10 * k);
        }
    }
    ASSERT_TRUE(std::filesystem::exists(damDat()));
    EXPECT_EQ(std::filesystem::file_size(damDat()), std::uintmax_t(learnFileBytes));
    // The file holds what the table holds: read back, ply 24 is still there.
    ASSERT_TRUE(loadLearning());
    ASSERT_NE(learntAt(24), nullptr);
    // 10 x 24, fetched from the table just reloaded from disk.
    EXPECT_EQ(learntAt(24)->score, 240);
}

TEST_F(LearningTest, AGameOfTwentyPliesLearnsNothing) {
    distinctGame(20);
    Apprendreposition1Click(f, nullptr);
    // With nothing to learn, the walk still goes to the last ply, and no file is created.
    EXPECT_EQ(moveNumber, 20);
    EXPECT_FALSE(std::filesystem::exists(damDat()));
}

TEST_F(LearningTest, OnlyThePliesTheLastAnalysisScoredAreLearnt) {
    distinctGame(30);  // scoreAtPly holds 10 × k, as an analysis of another game left it
    // Ply 25 is White's move, so Black is to play. The analysis starts from here and works back to
    // ply 0.
    showPly(25, Black);
    // Stands in for the search: every position gets 77, a score that distinctGame never stores, so
    // fresh scores cannot be confused with stale ones.
    analysisThink = [](Side, const ThinkInputs&) {
        lastScore = 77;
        ThinkResult r;
        r.outcome = ThinkOutcome::Chosen;
        return r;
    };
    Analyser(f, nullptr);
    ASSERT_EQ(moveNumber, 0);
    Apprendreposition1Click(f, nullptr);
    EXPECT_EQ(moveNumber, 30);
    for (int k = 21; k <= 30; ++k) {
        const LearnEntry* e = learntAt(k);
        // Plies 21 to 25 carry the new 77. Plies 26 to 30 still hold 260 to 300 in scoreAtPly, and
        // those leftovers must not reach the table.
        if (k <= 25) {
            ASSERT_NE(e, nullptr) << "ply " << k;
            EXPECT_EQ(e->score, 77) << "ply " << k;
        } else {
            EXPECT_EQ(e, nullptr) << "ply " << k << " lies beyond the start of the analysis";
        }
    }
}

TEST_F(LearningTest, AnUnbalancedPositionIsNotLearnt) {
    distinctGame(22);
    // Ply 21 loses two white men: 24 against 30.
    gameRecordArea[21].squares[32 - 1] = Empty;
    gameRecordArea[21].squares[33 - 1] = Empty;
    Apprendreposition1Click(f, nullptr);
    EXPECT_EQ(learntAt(21), nullptr);
    // Ply 22 is still level at 30 each, so one refused ply does not stop the rest from being
    // learnt.
    ASSERT_NE(learntAt(22), nullptr);
}

TEST_F(LearningTest, TheSamePiecesWithTheOtherSideToMoveTakeTheNextSlot) {
    distinctGame(22);
    // Ply 22 repeats ply 21's squares; a black man stands on its move's destination.
    std::memcpy(gameRecordArea[22].squares, gameRecordArea[21].squares, 50);
    // Square 11 holds a black man, so Black made this move and White is to play. Ply 21 ended on
    // White's man on 22 and leaves Black to play.
    gameRecordArea[22].to = 11;
    scoreAtPly[21] = -150;
    scoreAtPly[22] = 150;
    Apprendreposition1Click(f, nullptr);
    std::memcpy(board + 1, gameRecordArea[21].squares, 50);
    computeHashKeys();
    // Both positions share one index key because their pieces are the same. Black to move uses the
    // slot itself, White to move the next one, and the modulo wraps the last slot round to the
    // first.
    const LearnEntry& blackToMove = learnTable[learnIndexKey % learnEntryCount];
    const LearnEntry& whiteToMove = learnTable[(learnIndexKey + 1) % learnEntryCount];
    EXPECT_EQ(blackToMove.score, -150);
    EXPECT_EQ(whiteToMove.score, 150);
    // The locks are equal too, so the slot alone tells the two sides apart.
    EXPECT_EQ(blackToMove.lock, hashKeys[1]);
    EXPECT_EQ(whiteToMove.lock, hashKeys[1]);
}

TEST_F(LearningTest, AnUnwritableLearningFileIsReportedOnce) {
    distinctGame(24);
    engineFolder = dir / "missing";
    Apprendreposition1Click(f, nullptr);
    // Plies 21 to 24 are all learnt in this run, yet the user sees one box, and the walk still
    // reaches the end.
    EXPECT_EQ(svc.boxes.size(), 1u);
    EXPECT_EQ(moveNumber, 24);
}

TEST_F(LearningTest, StartingAndStoppingASession) {
    levelTime = 160;
    f->item("Humaincontrehumain1")->setChecked(true);
    f->item("Lancerunesession1")->userClick();
    EXPECT_EQ(sessionRunning, 1);
    EXPECT_EQ(levelTime, 500);
    EXPECT_TRUE(f->item("Ordinateurcontreordinateur1")->Checked());
    EXPECT_FALSE(f->item("Humaincontrehumain1")->Checked());
    EXPECT_FALSE(f->item("Lancerunesession1")->Enabled());
    EXPECT_TRUE(f->item("Arrterlasession1")->Enabled());

    f->item("Arrterlasession1")->userClick();
    EXPECT_EQ(sessionRunning, 0);
    // Stopping does not bring back the 160 that was set before the session.
    EXPECT_EQ(levelTime, 500);
    EXPECT_FALSE(f->item("Ordinateurcontreordinateur1")->Checked());
    EXPECT_TRUE(f->item("Lancerunesession1")->Enabled());
    EXPECT_FALSE(f->item("Arrterlasession1")->Enabled());

    levelTime = 800;  // a longer level is kept
    Lancerunesession1Click(f, nullptr);
    EXPECT_EQ(levelTime, 800);
    // The session flag is a global, so it is cleared here and does not run on into the next test.
    Arrterlasession1Click(f, nullptr);
}

TEST_F(LearningTest, TwoSessionGamesRunInTheOneLoopAndLearnIntoDamDat) {
    startPosition();
    Lancerunesession1Click(f, nullptr);
    const auto firstMove = thinkPlayingFirst();
    std::vector<int> movesInPass;
    const void* firstMoveFrame[3] = {};
    int analyses = 0;
    bool playing = true;
    computerThink = [&](Side side) {
        // The address of this local marks how deep the stack is when a move is thought out. It is
        // only compared, never read through.
        const int here = 0;
        playing = true;
        // Kept once per game, at its first move. The count of analyses finished or begun so far
        // picks the slot: 0 for the first game, 1 for the second.
        if (moveNumber == 0 && !firstMoveFrame[analyses]) firstMoveFrame[analyses] = &here;
        ++movesInPass.back();
        return firstMove(side);
    };
    int levelSeen = 0;
    analysisThink = [&](Side side, const ThinkInputs& in) {
        // An analysis searches many positions, so only the first call after a computer move counts
        // as a new one. The level is read then, while the session's setting is in force.
        if (playing) {
            playing = false;
            ++analyses;
            levelSeen = levelTime;
        }
        ThinkInputs quick = in;
        // Depth 1 keeps the analyses quick; the scores still come from the real search.
        quick.fixedDepth = 1;
        return think(side, quick);
    };
    // The cap turns a session that never gets through two games into a failed check instead of an
    // endless loop.
    for (int pass = 0; pass < 4000 && analyses < 2; ++pass) {
        // The counter for this pass must exist before the loop runs, because computerThink adds to
        // the last element.
        movesInPass.push_back(0);
        mainLoopPass(f);
    }
    ASSERT_EQ(analyses, 2);
    EXPECT_EQ(levelSeen, 500);
    // Each pass of the loop plays one move at most: no game runs inside another's pass.
    EXPECT_LE(*std::max_element(movesInPass.begin(), movesInPass.end()), 1);
    // The second game's first move is made at the same depth of the stack as the first's.
    ASSERT_NE(firstMoveFrame[1], nullptr);
    // Had the second game been started from inside the end of the first, its frames would lie
    // deeper and the addresses would differ.
    EXPECT_EQ(firstMoveFrame[1], firstMoveFrame[0]);

    // The third game is set up: the start position, the computer on both sides, the window hidden.
    EXPECT_EQ(moveNumber, 0);
    EXPECT_EQ(maxPly, 0);
    EXPECT_EQ(piecesOn(boardSnapshot), 40);
    EXPECT_TRUE(f->item("Ordinateurcontreordinateur1")->Checked());
    EXPECT_FALSE(Form4->Visible());
    EXPECT_EQ(gameAnalysisMode, 0);
    EXPECT_EQ(levelTime, 500);
    EXPECT_TRUE(f->item("Dbuteruneanalyse1")->Enabled());

    ASSERT_TRUE(std::filesystem::exists(damDat()));
    EXPECT_EQ(std::filesystem::file_size(damDat()), std::uintmax_t(learnFileBytes));
    ASSERT_TRUE(loadLearning());
    // The table has just been read back from the file, so a score other than zero shows that
    // learning reached the disk.
    EXPECT_TRUE(std::any_of(std::begin(learnTable), std::end(learnTable), [](const LearnEntry& e) { return e.score != 0; }));

    Arrterlasession1Click(f, nullptr);
    EXPECT_FALSE(f->item("Ordinateurcontreordinateur1")->Checked());
}

TEST_F(LearningTest, EndingASessionsAnalysisByHandStartsTheNextGameWithoutLearning) {
    blunderGame();
    Lancerunesession1Click(f, nullptr);
    std::vector<int> searchedPlies;
    analysisThink = [&](Side side, const ThinkInputs& in) {
        searchedPlies.push_back(moveNumber);
        // Ends the analysis from inside one of its own searches, so Analyser has to notice the
        // stop when this call returns. The ply is recorded first, which is why 2 closes the list
        // and plies 1 and 0 never appear.
        if (moveNumber == 2 && searchedPlies.size() > 2) fin_analyse(f, nullptr);
        ThinkInputs quick = in;
        quick.fixedDepth = 2;
        return think(side, quick);
    };
    Analyser(f, nullptr);
    EXPECT_EQ(searchedPlies, (std::vector<int>{4, 4, 3, 2}));
    EXPECT_EQ(moveNumber, 0);
    EXPECT_EQ(maxPly, 0);
    EXPECT_EQ(piecesOn(board), 40);
    EXPECT_EQ(piecesOn(boardSnapshot), 40);
    EXPECT_TRUE(f->item("Ordinateurcontreordinateur1")->Checked());
    EXPECT_FALSE(Form4->Visible());
    EXPECT_FALSE(f->panel("Learn")->Visible());
    EXPECT_FALSE(std::filesystem::exists(damDat()));
    EXPECT_EQ(gameAnalysisMode, 0);
    Arrterlasession1Click(f, nullptr);
}
}  // namespace
