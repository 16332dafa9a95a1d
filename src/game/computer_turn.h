#pragma once
// The computer's turn, run by the main loop when the computer is to move.
class TForm1;
void playComputerMove(TForm1* form);
