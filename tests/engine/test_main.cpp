// Entry point of the engine tests: the state guard puts the engine's globals back after every test.
#include <gtest/gtest.h>

#include "../engine_state_guard.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    installStateGuard(keepEngineState);
    return RUN_ALL_TESTS();
}
