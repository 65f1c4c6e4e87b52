#include "core/commands/ribbon_editor_state.h"

#include <algorithm>

namespace quill {

std::string RibbonEditorState::FieldLabel(int field) {
    // Example: field 3 is odd, so it gives "z" + (3 / 2 + 1), which is "z2". Field 0 gives "x1".
    return (field % 2 ? "z" : "x") + std::to_string(field / 2 + 1);
}

bool RibbonEditorState::Load(const CQuillandrixDoc& doc, const CommandRef& ref) {
    if (!LoadFields(doc, ref)) return false;
    // The zoom is not carried over from a previously loaded command.
    m_zoom = kZoomStart;
    return true;
}

void RibbonEditorState::SetZoom(int zoom) {
    m_zoom = std::clamp(zoom, kZoomMin, kZoomMax);
}

PendingEdit RibbonEditorState::MakeEdit() const {
    return MakeFieldsEdit("Ribbon Editor");
}

CommandSketch RibbonEditorState::Sketch(int width, int height) const {
    const int s = std::clamp(m_zoom, kZoomMin, kZoomMax);  // never 0
    const int m = width / 2;
    const int g = height - 50;
    // The track edges sit 200 units either side of the centre with posts 100 units high. At zoom
    // 10 that is 20 and 10 pixels.
    const int edge = 200 / s;
    const int rise = 100 / s;
    // Integer division truncates towards zero: x = -150 at zoom 10 lands at m - 15.
    auto x = [&](int point) { return m + Value(XField(point)) / s; };
    auto z = [&](int point) { return g - Value(ZField(point)) / s; };

    CommandSketch sketch;
    auto& lines = sketch.lines;
    lines.push_back({m, g, m + edge, g, kSketchBlack});
    lines.push_back({m + edge, g, m + edge, g - rise, kSketchBlack});
    lines.push_back({m, g, m - edge, g, kSketchBlack});
    lines.push_back({m - edge, g, m - edge, g - rise, kSketchBlack});

    // Left chain: point 1 to point 5, then to the left edge, darker as it goes.
    const uint8_t leftGreens[] = {200, 170, 140, 110};
    for (int p = 1; p <= 4; ++p) lines.push_back({x(p), z(p), x(p + 1), z(p + 1), {0, leftGreens[p - 1], 0}});
    // Point 5 closes the left chain at the foot of the left edge post.
    lines.push_back({x(5), z(5), m - edge, g, {0, 80, 0}});

    // Right chain: from the right edge through points 6 to 10, brighter as it goes.
    const uint8_t rightReds[] = {80, 110, 140, 170, 200};
    // Each right segment starts where the previous one ended, beginning at the foot of the right
    // edge post.
    int fromX = m + edge, fromZ = g;
    for (int p = 6; p <= 10; ++p) {
        lines.push_back({fromX, fromZ, x(p), z(p), {rightReds[p - 6], 0, 0}});
        fromX = x(p);
        fromZ = z(p);
    }
    return sketch;
}

}  // namespace quill
