// What the command editors draw in their sketch areas, as plain geometry in
// pixels of the area (y grows downwards): the area is filled white, then the
// lines are drawn in order, one pixel wide and solid, then the labels. The
// dialogs only paint what these lists say, so the geometry is checked
// without a screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quill {

struct SketchColour {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const SketchColour&, const SketchColour&) = default;
};

inline constexpr SketchColour kSketchBlack{0, 0, 0};

struct SketchLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    SketchColour colour;
    friend bool operator==(const SketchLine&, const SketchLine&) = default;
};

// A text whose bottom centre stands at (x, y).
struct SketchLabel {
    int x = 0, y = 0;
    std::string text;
    SketchColour colour;
    friend bool operator==(const SketchLabel&, const SketchLabel&) = default;
};

struct CommandSketch {
    std::vector<SketchLine> lines;
    std::vector<SketchLabel> labels;
};

}  // namespace quill
