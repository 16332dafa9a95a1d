#pragma once
// Move ordering keys given to freshly generated lists.

// Called by generateMoves on a capture list of `count` moves at currentPly.
void orderCaptureList(int count);
// Called by generateMoves on a list of `count` plain moves at currentPly.
void orderPlainList(int count);
void resetKillerMoves();
void resetAlphaMoves();
