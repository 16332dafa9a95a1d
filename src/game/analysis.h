#pragma once
// The game analysis: the walk from the position shown back to the start of the game, one search
// per ply, the report in the analysis window (Form4) and in the main window's short list, and
// the report saved as text or printed. Analyser and Button4Click are declared with the main
// window's handlers.
#include <cstdint>
#include <functional>

#include "engine/board.h"
#include "engine/think.h"
#include "game/handlers.h"

// The score the walk found for the position at each ply, from the view of the side to move
// there (internal units); the learning from a game reads it.
extern std::int16_t scoreAtPly[256];
// The mark of a ply the last walk did not score (no search gives this value): a score left
// from an earlier analysis belongs to another position and must not be learnt.
inline constexpr std::int16_t notAnalysed = INT16_MIN;
// The ply the walk started at: it bounds the lines saved and printed.
extern std::int32_t analysisPlyEnd;
// The same start ply, for the engine and for navigation from the report.
extern std::int32_t basePly;
// The side to move at basePly.
extern Side initialSide;
// The ply being analysed: line 0 of the report then belongs to it.
extern std::int32_t listingPlyBase;
// The pondering option's check mark before the analysis.
extern std::uint8_t savedPonderSetting;

// The search of one position of the walk; tests replace it (the default is the engine's think).
extern std::function<ThinkResult(Side, const ThinkInputs&)> analysisThink;

// True while the walk runs (its searches let other handlers run).
bool analysisWalkRunning();

// Ends the analysis: the walk stops after the ply being searched, the menus and the pondering
// option are put back, the window hidden; in a learning session the next game starts.
void fin_analyse(TForm1* form, TObject* sender);
// Saves the report as text, through the save dialog.
void Button3Click(TForm1* form, TObject* sender);
// Prints the report.
void Button3aClick(TForm1* form, TObject* sender);

// The header, with the legend above it, in the analysis window's list.
void addAnalysisHeader(TForm1* form);

// The analysis window's content: the report list and its four buttons. The main window's
// analysis panel and learning question carry the same commands and are bound here too.
void buildAnalysisWindow(TForm4* window);
