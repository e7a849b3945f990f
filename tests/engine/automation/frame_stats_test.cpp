// Frame statistics: one entry per scene visit, nearest-rank percentiles, the longest frame.
#include <gtest/gtest.h>

#include "engine/automation/frame_stats.h"

namespace eng {
namespace {

TEST(FrameStatsTest, EachSceneLoadStartsAVisitWithItsOwnSpreadAndPeak) {
    double memory = 50;
    FrameStats stats([&memory] { return memory += 10; });
    // Scene 0: logic 1..100 ms, drawn every other frame; the slowest frame is logic 100 + draw 5.
    for (int i = 1; i <= 100; ++i) {
        stats.addFrame(0, i / 60.0, i, i % 2 == 0 ? 5 : -1);
    }
    stats.addFrame(1, 2.0, 3, -1);
    stats.addDrawToLastFrame(200);  // a capture after the frame
    for (int i = 0; i < 3; ++i) {  // a window's frames, two held back for ambient motion's turn
        stats.addFrame(1, 2.1 + i / 60.0, 1, -1);
        stats.addDrawToLastFrame(0.1, i < 2);
    }
    stats.addFrame(0, 3.0, 1, -1);  // back to the logo: a new visit
    nlohmann::json out = stats.json();
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0]["scene"], 0);
    EXPECT_EQ(out[0]["frames"], 100);
    EXPECT_EQ(out[0]["logicMs"], (nlohmann::json{{"p50", 50.0}, {"p99", 99.0}, {"max", 100.0}}));
    EXPECT_EQ(out[0]["drawnFrames"], 50);
    EXPECT_EQ(out[0]["drawMs"]["p50"], 5.0);
    EXPECT_EQ(out[0]["longestFrameMs"], 105.0);
    EXPECT_NEAR(out[0]["longestAt"].get<double>(), 100 / 60.0, 0.001);
    EXPECT_EQ(out[0]["peakRssMb"], 60.0) << "read when the visit ended";
    EXPECT_EQ(out[1]["scene"], 1);
    EXPECT_EQ(out[1]["longestFrameMs"], 203.0);
    EXPECT_EQ(out[1]["drawMs"]["max"], 200.0);
    EXPECT_EQ(out[0]["heldFrames"], 0);
    EXPECT_EQ(out[1]["heldFrames"], 2);
    EXPECT_EQ(out[2]["scene"], 0);
    EXPECT_EQ(out[2]["frames"], 1);
    EXPECT_EQ(out[2]["drawMs"]["p50"], 0.0) << "no drawn frame";
}

}  // namespace
}  // namespace eng
