#pragma once
// The evaluation: material, the incremental positional sums, centre and wing balance, the pattern
// terms, the last-move test and the scaling of drawish endings.
#include <cstdint>

#include "engine/board.h"

// Value of a king for the evaluation in progress (written by every evaluate).
extern std::int32_t kingValue;

// Score of the position for `side`, in 1/200 of a man. positionalSum, tempoSum and zoneCounts must
// be in side's view (as think and makeMove keep them for rootSide), pieceCount and pieceSets must
// agree with board (countPieces brings both in line). alpha and beta serve only the early return on material far outside the window.
std::int16_t evaluate(Side side, int alpha, int beta);

// Sets currentPly to 2 and the three sums from the board for side, then evaluates with the full
// window. Phase, active man table, formation flags and rootMovePiece stay as the last think left them.
std::int16_t staticEvaluation(Side side);

// What think does before a search to set the evaluation's context from the position on board
// (pieceCount must agree with it): gamePhase by the men on the board, the active man table chosen
// with the formation flags still standing from the previous think, and then, in phases 0 and 1,
// the flags decided anew for this position.
void choosePhaseAndManTable();

// Every term of one evaluation, for the developer tool: the values each step added, before the
// clamps that follow it.
struct EvaluationTerms {
    int material = 0;
    int positional = 0;   // 2 x positionalSum
    int tempo = 0;        // tempo weight x tempoSum
    int tempoWeight = 0;
    int zones = 0;        // centre balance and wing majorities
    int breakthrough = 0;
    int outposts = 0;
    int shots = 0;
    int formations = 0;
    int manStructure = 0;
    int lastMove = 0;
    int kingsEnding = 0;  // 25 x tempoSum with one man each and two kings against one
    int rootMove = 0;     // the final phase's bonus for a root move made with a man
    int endingDivisor = 1;
    bool earlyReturn = false;
    int score = 0;
};
std::int16_t evaluateTerms(Side side, int alpha, int beta, EvaluationTerms& terms);
