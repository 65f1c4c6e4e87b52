/*
 * Builds a fixed road sketch that depends only on the frame size, never on the document. Each
 * trapezoid's top edge becomes the next one's base.
 */
#include "core/commands/scenery_sketch.h"

#include <cmath>

namespace quill {

CommandSketch ScenerySketch(int width, int height) {
    CommandSketch sketch;
    const int cx = width / 2;
    double y = height - 50;
    // Coordinates are computed in floating point and cut to whole pixels only
    // where they are drawn.
    auto px = [](double v) { return static_cast<int>(v); };
    for (int i = 0; i < 20; ++i) {
        // The half-widths shrink by 0.95 per step: 50, 47.5, 45.125 and so on; the heights follow
        // the same pattern starting at 20, then 19.
        const double w = 50 * std::pow(0.95, i);
        const double wNext = 50 * std::pow(0.95, i + 1);
        const double yNext = y - 20 * std::pow(0.95, i);
        // The first and last corners are both the base centre, so five lines close each trapezoid.
        const int corners[][2] = {{cx, px(y)},
                                  {px(cx + w), px(y)},
                                  {px(cx + wNext), px(yNext)},
                                  {px(cx - wNext), px(yNext)},
                                  {px(cx - w), px(y)},
                                  {cx, px(y)}};
        for (int k = 0; k < 5; ++k)
            sketch.lines.push_back(
                {corners[k][0], corners[k][1], corners[k + 1][0], corners[k + 1][1], kSketchBlack});
        y = yNext;
    }
    return sketch;
}

}  // namespace quill
