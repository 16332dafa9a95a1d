#include "engine/movegen.h"

#include <cstdio>
#include <cstdlib>

Move* moveLists[maxPly + 1];
int moveCounts[maxPly + 1];
int currentPly = 1;
int maxCaptureCount = 0;
std::uint8_t capturePath[maxCaptures + 2];
std::uint8_t captureFrom;
std::uint8_t opponentMan;
std::uint8_t opponentKing;

void fatalError(const char* message) {
    std::fputs(message, stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
    std::exit(1);
}

void allocMoveLists() {}
void addMove(int, int, int) {}
void findManCaptures(int, int) {}
void findKingCaptures(int, int, int) {}
int collectMoves(Side) { return 0; }
int generateMoves(Side) { return 0; }
int generateLegalMoves(Side) { return 0; }
