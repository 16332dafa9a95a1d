// The program: one QApplication, the windows, and the loop that runs the game.
#include <QApplication>

#include "game/startup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return WinMain();
}
