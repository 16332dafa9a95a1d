#pragma once
// Record navigation: one ply back or forward, to the start, to the end, to the move of a line of
// the listing (declared with the other handlers in game/handlers.h), and to the ply of a line of
// the analysis report.
#include "game/handlers.h"

// Confirms the names shown on the side panels through the players' panel, which makes them the
// names in force and writes them into entry moveNumber: the restore of that entry then gives
// them back, so the names stay the same while the user steps through the game.
void keepShownNames(TForm1* form);
// The clock labels of both sides from whiteClock and blackClock, without a leading zero.
void showRestoredClocks(TForm1* form);

// A click on a line of the short analysis report (ListBox6): ends the analysis and shows the
// position of that line's ply.
void ListBox4Click(TForm1* form, TObject* sender);
