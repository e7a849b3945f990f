/*
 * Runs one frame of 0.016 s on an empty world and checks that the clock has counted exactly that
 * frame.
 */
#include <gtest/gtest.h>
#include "engine/scene/world.h"
TEST(WorldSmoke, Builds) { eng::World w; w.frame(0.016f); EXPECT_EQ(w.clock().frameCount(), 1); }
