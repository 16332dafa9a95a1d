#include "engine/piecemoves.h"

std::uint8_t landingPath[maxCaptures + 2];
std::uint8_t capturePathJumped[maxCaptureRows][maxCaptures + 1];
std::uint8_t capturePathLanding[maxCaptureRows + 1][maxCaptures + 1];
int capturePathCount;
int pieceMoveCount;

int generatePieceMoves(int, Side) { return 0; }
int resolveCapturePath(int, int, const std::uint8_t*, int) { return 0; }
void addPieceMove(int, int) {}
void findKingPieceCaptures(int, int, int) {}
void findManPieceCaptures(int, int) {}
void findKingCapturePaths(int, int, int) {}
void findManCapturePaths(int, int) {}
