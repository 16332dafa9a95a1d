#include <gtest/gtest.h>
TEST(Pictures, Placeholder) {}
