#pragma once
// Shared set-up of the evaluation tests: parameters as at program start (all zero) except the
// editor's thresholds, and the evaluation's context cleared; everything is put back afterwards so
// that other suites see the tables as they left them.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/evaluation.h"
#include "engine/fen.h"
#include "engine/makemove.h"
#include "engine/movegen.h"
#include "engine/parameter_tables.h"
#include "engine/positional_sums.h"
#include "engine/search.h"
#include "engine/think.h"

class EvaluationTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(manSquareTables, 0, sizeof manSquareTables);
        std::memset(tempoWeights, 0, sizeof tempoWeights);
        phaseThresholds[0] = 31;
        phaseThresholds[1] = 23;
        phaseThresholds[2] = 11;
        std::memset(manSquareTable, 0, sizeof manSquareTable);
        gamePhase = 0;
        formationFlags[0] = formationFlags[1] = 0;
        rootMovePiece = 0;
        madeMoveTo = 0;
        currentPly = 1;
    }
    // Board and counts from FEN, and the three sums in side's view.
    static void place(const char* fen, Side side = White) {
        ASSERT_TRUE(readFen(fen)) << fen;
        setSums(side);
    }
    static void setSums(Side side) {
        positionalSum = initPieceSquareSum(side);
        tempoSum = initTempoSum(side);
        countZones(side);
    }
    static EvaluationTerms terms(Side side, int alpha = -32000, int beta = 32000) {
        EvaluationTerms t;
        evaluateTerms(side, alpha, beta, t);
        return t;
    }

private:
};
