#pragma once
// The engine made ready by a program without a window (self-play, table and test-set makers):
// keys and tables allocated, move lists, the endgame tables of the given program folder.
void startEngineForTools(const char* programDir);
