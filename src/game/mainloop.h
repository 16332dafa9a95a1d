#pragma once
// The program's one loop: each pass brings menus in line with the kind of game, handles the
// pending events, plays the computer's move or thinks on the opponent's time, and replays a
// queued board click.
#include <functional>

#include "engine/board.h"
#include "engine/think.h"

class TForm1;

// The level, clocks and modes as the engine's think takes them.
ThinkInputs currentThinkInputs();

// Makes the running loop carry on in the state the caller left: the loop's entry steps run
// (no search result to discard, no queued click, no think on the opponent's time yet). Never
// runs a nested loop.
void enterMainLoop(TForm1* form);
bool mainLoopRunning();
// One pass of the loop (what the application runs again and again once it is entered).
void mainLoopPass(TForm1* form);
// The think on the opponent's time; tests replace it. Returns the think's index.
extern std::function<int(Side)> opponentTimeThink;
// True once the engine has thought on the opponent's time since the last computer move.
extern bool ponderedThisTurn;
// Ends the program the loop's way: engine tables freed, opening lists emptied, status 0.
[[noreturn]] void endProgram(TForm1* form);
