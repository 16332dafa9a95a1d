// The colour mirror: a position and its mirror (square s to 51-s, colours swapped) evaluate to the
// same score for the mirrored side, over many random positions with the default parameters.
#include <cstdio>
#include <random>

#include "engine/eval_terms.h"
#include "engine/formations.h"
#include "evaluation_fixture.h"

namespace {

constexpr std::uint8_t swapColour(std::uint8_t c) {
    return c == WhiteMan ? BlackMan : c == BlackMan ? WhiteMan : c == WhiteKing ? BlackKing : c == BlackKing ? WhiteKing : c;
}

class EvaluationMirror : public EvaluationTest {
protected:
    void SetUp() override {
        EvaluationTest::SetUp();
        ASSERT_EQ(loadParameters(parameterFolder(PROGRAM_DIR) / "defaut_dam.par"), ParameterFileResult::Ok);
    }

    // A random position: men never on their promotion row, kings in one position of three.
    static void randomPosition(std::mt19937& rng, std::uint8_t (&squares)[51]) {
        squares[0] = OffBoard;
        const int fill = 8 + int(rng() % 36);
        const bool kings = rng() % 3 == 0;
        for (int s = 1; s <= 50; ++s) {
            std::uint8_t c = Empty;
            if (int(rng() % 50) < fill) {
                const int r = int(rng() % 20);
                c = r < 10 ? WhiteMan : BlackMan;
                if (kings && r == 0) c = WhiteKing;
                if (kings && r == 10) c = BlackKing;
                if ((c == WhiteMan && s <= 5) || (c == BlackMan && s >= 46)) c = Empty;
            }
            squares[s] = c;
        }
    }

    // Sets board, counts, sums and context for `side`, and evaluates every term.
    static EvaluationTerms evaluateOn(const std::uint8_t (&squares)[51], Side side, int ply, int moved,
                                      int rootPiece, const std::uint8_t (&flags)[2]) {
        std::memcpy(board, squares, sizeof board);
        countPieces();
        formationFlags[0] = flags[0];
        formationFlags[1] = flags[1];
        choosePhaseAndManTable();
        setSums(side);
        currentPly = ply;
        madeMoveTo = std::uint8_t(moved);
        rootMovePiece = std::int8_t(rootPiece);
        EvaluationTerms t;
        evaluateTerms(side, -32000, 32000, t);
        return t;
    }
};

TEST_F(EvaluationMirror, RandomPositionsScoreAlikeForTheMirroredSide) {
    std::mt19937 rng(2024);
    int compared = 0, withExceptions = 0;
    int differing[4] = {};  // breakthrough, outposts, shots, formations
    for (int n = 0; n < 4000; ++n) {
        std::uint8_t squares[51], mirrored[51];
        randomPosition(rng, squares);
        mirrored[0] = OffBoard;
        for (int s = 1; s <= 50; ++s) mirrored[s] = swapColour(squares[51 - s]);
        const Side side = Side(rng() % 2);
        const int ply = 1 + int(rng() % 6);
        int moved = 1 + int(rng() % 50);
        if (squares[moved] == Empty) moved = 0;
        const int rootPiece = 1 + int(rng() % 4);
        const std::uint8_t flags[2] = {std::uint8_t(rng() % 2), std::uint8_t(rng() % 2)};

        const EvaluationTerms a = evaluateOn(squares, side, ply, moved, rootPiece, flags);
        const std::uint8_t phase = gamePhase, f0 = formationFlags[0], f1 = formationFlags[1];
        const EvaluationTerms b =
            evaluateOn(mirrored, Side(1 - side), ply, moved ? 51 - moved : 0, swapColour(std::uint8_t(rootPiece)), flags);
        ASSERT_EQ(gamePhase, phase);
        // The default variant lists are each other's mirrors, so the flags agree too.
        ASSERT_EQ(formationFlags[0], f0);
        ASSERT_EQ(formationFlags[1], f1);

        // The king square table of four kings against one is laid out by plain square numbers
        // (1, 6, 12, 17), not mirrored: leave those endings out.
        const int wm = pieceCount[WhiteMan], bm = pieceCount[BlackMan];
        const int wk = pieceCount[WhiteKing], bk = pieceCount[BlackKing];
        if (wm == 0 && bm == 0 && ((wk == 4 && bk == 1) || (wk == 1 && bk == 4))) continue;

        ++compared;
        // Terms with no exception to the mirror.
        EXPECT_EQ(a.material, b.material);
        EXPECT_EQ(a.positional, b.positional);
        EXPECT_EQ(a.tempo, b.tempo);
        EXPECT_EQ(a.zones, b.zones);
        // The last-move test counts codes that differ by 2, so a white king beside an empty pair
        // counts and a black king does not: allowed where a king made the last move.
        const bool kingMoved = moved != 0 && isKing(squares[moved]);
        if (!kingMoved) {
            EXPECT_EQ(a.lastMove, b.lastMove);
        }
        EXPECT_EQ(a.kingsEnding, b.kingsEnding);
        EXPECT_EQ(a.rootMove, b.rootMove);
        EXPECT_EQ(a.endingDivisor, b.endingDivisor);
        EXPECT_EQ(a.earlyReturn, b.earlyReturn);
        if (a.shots == b.shots && a.breakthrough == b.breakthrough) {
            EXPECT_EQ(a.manStructure, b.manStructure);  // skipped or not by the same tests
        }

        // Other allowed exceptions: Black's halves of the breakthrough term (king squares in rules 6 to
        // 11 and 17, rules 9 and 12), of the outpost term (attackers, the switch square and the
        // back pair), the shot tables' own Black rows, and formation items 15, 27 and 28.
        const int diffs[4] = {a.breakthrough != b.breakthrough, a.outposts != b.outposts, a.shots != b.shots,
                              a.formations != b.formations};
        bool any = a.lastMove != b.lastMove;
        for (int i = 0; i < 4; ++i) {
            differing[i] += diffs[i];
            any = any || diffs[i];
        }
        if (any) {
            ++withExceptions;
        } else {
            EXPECT_EQ(a.score, b.score) << "position " << n;
        }
    }
    // The exceptions are a few patterns; a sign or square slip in a term breaks most positions.
    for (int i = 0; i < 4; ++i) EXPECT_LT(differing[i] * 10, compared) << "term " << i;
    std::printf("mirror: %d positions compared, %d with an allowed exception (%d %d %d %d)\n", compared,
                withExceptions, differing[0], differing[1], differing[2], differing[3]);
}

// On the same board the man-structure term for Black is the negation of the one for White; the
// other terms agree between White at an odd ply and Black at an even ply (White to move in both).
TEST_F(EvaluationMirror, SideAndPlyDecideTogether) {
    std::mt19937 rng(99);
    for (int n = 0; n < 500; ++n) {
        std::uint8_t squares[51];
        randomPosition(rng, squares);
        std::memcpy(board, squares, sizeof board);
        countPieces();
        gamePhase = std::uint8_t(rng() % 3);
        EXPECT_EQ(evalManStructure(Black), -evalManStructure(White));
        currentPly = 1;
        const int breakthrough = evalBreakthrough(White), outposts = evalOutposts(White),
                  formations = evalFormations(White);
        currentPly = 2;
        EXPECT_EQ(evalBreakthrough(Black), -breakthrough);
        EXPECT_EQ(evalOutposts(Black), -outposts);
        EXPECT_EQ(evalFormations(Black), -formations);
        EXPECT_EQ(formations % 2, 0);
        EXPECT_LE(std::abs(formations), 80);
        EXPECT_LE(std::abs(breakthrough), 180);
        EXPECT_LE(std::abs(outposts), 90);
        EXPECT_LE(std::abs(evalManStructure(White)), 70);
    }
}

}  // namespace
