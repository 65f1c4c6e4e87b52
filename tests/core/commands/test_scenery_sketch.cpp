#include <gtest/gtest.h>

#include "core/commands/scenery_sketch.h"

namespace quill {
namespace {

TEST(ScenerySketch, TwentyTrapezoidsStackedFromFiftyPixelsAboveTheBottom) {
    const CommandSketch sketch = ScenerySketch(400, 400);
    ASSERT_EQ(sketch.lines.size(), 100u);
    EXPECT_TRUE(sketch.labels.empty());
    for (size_t i = 0; i < sketch.lines.size(); ++i) {
        const SketchLine& line = sketch.lines[i];
        EXPECT_EQ(line.colour, kSketchBlack);
        // Each trapezoid is one closed run from the centre of its base.
        const SketchLine& next = sketch.lines[i % 5 == 4 ? i - 4 : i + 1];
        EXPECT_EQ(line.x2, next.x1);
        EXPECT_EQ(line.y2, next.y1);
    }
    // The lowest: 100 pixels wide at its base (50.0 each side), 95 at its top, 20 high.
    const std::vector<SketchLine> lowest = {
        {200, 350, 250, 350, kSketchBlack}, {250, 350, 247, 330, kSketchBlack},
        {247, 330, 152, 330, kSketchBlack}, {152, 330, 150, 350, kSketchBlack},
        {150, 350, 200, 350, kSketchBlack},
    };
    EXPECT_EQ(std::vector<SketchLine>(sketch.lines.begin(), sketch.lines.begin() + 5), lowest);
    // Each stands on the one below.
    for (size_t t = 1; t < 20; ++t) {
        EXPECT_EQ(sketch.lines[5 * t].y1, sketch.lines[5 * t - 3].y1);
        EXPECT_LT(sketch.lines[5 * t].x2, sketch.lines[5 * t - 5].x2);
    }
    // The twentieth: 50 * 0.95^19 = 18.87 pixels each side of 200, about 38 wide;
    // its top at 350 - 20 * (1 - 0.95^20) / 0.05 = 93.39.
    const SketchLine& base = sketch.lines[95];
    const SketchLine& top = sketch.lines[97];
    EXPECT_EQ(base.x2, 218);
    EXPECT_EQ(sketch.lines[99].x1, 181);
    EXPECT_EQ(top.y1, 93);
}

TEST(ScenerySketch, FollowsTheFrameAndTruncatesTowardZero) {
    // An odd width centres on the integer half; a frame lower than the sketch
    // runs into negative coordinates, cut toward zero.
    const CommandSketch sketch = ScenerySketch(101, 60);
    EXPECT_EQ(sketch.lines[0], (SketchLine{50, 10, 100, 10, kSketchBlack}));
    EXPECT_EQ(sketch.lines[2], (SketchLine{97, -10, 2, -10, kSketchBlack}));
    EXPECT_EQ(sketch.lines[12].y1, -47);  // the third's top: -47.05, not -48
}

}  // namespace
}  // namespace quill
