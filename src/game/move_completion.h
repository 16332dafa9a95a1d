#pragma once
// The person's move as the game runs it: the two mouse-down handlers only queue the click;
// clic1, run by the main loop, hands queued clicks to the board view's move entry (or, in set-up
// mode, places a piece) and completes the move it reports: the capture shown step by step, the
// record, the listing, the clocks, the turn and the end of the game.
// clic, DamierImage1Click and clic1 are declared with the other handlers.
#include "game/handlers.h"

// The red capture-rule labels of the 3D view: shown by a click while a capture is compulsory,
// hidden again by the main loop once that position is left (a move made, a new game).
void hideCaptureRuleWhenPassed(TForm1* form);

// How long the capture display shows each intermediate landing, and the destination.
inline constexpr int stepDisplayMs = 500;
inline constexpr int lastStepDisplayMs = 1000;
