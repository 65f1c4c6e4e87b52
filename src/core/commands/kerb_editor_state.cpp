/*
 * Keeps a kerb command's six signed fields through the shared base and adds the profile zoom and
 * sketch. Load reads the fields and then derives the zoom from distance 2, so the sketch depends
 * on Load having run.
 */
#include "core/commands/kerb_editor_state.h"

#include <algorithm>

namespace quill {

bool KerbEditorState::Load(const CQuillandrixDoc& doc, const CommandRef& ref) {
    if (!LoadFields(doc, ref)) return false;
    // Example: distance 2 of 380 gives 380 / 38 + 1 = 11. A value of 0 gives 1 and one of 1000
    // gives 27, which SetZoom clamps to 5 and 20.
    SetZoom(Value(kDistance2) / 38 + 1);
    return true;
}

void KerbEditorState::SetZoom(int zoom) {
    m_zoom = std::clamp(zoom, kZoomMin, kZoomMax);
}

PendingEdit KerbEditorState::MakeEdit() const {
    return MakeFieldsEdit("Kerb Editor");
}

CommandSketch KerbEditorState::Sketch(int width, int height) const {
    (void)width;  // the profile starts at the left edge whatever the width
    // The zoom is never below 5, so the scale never divides by zero.
    const int z = std::clamp(m_zoom, kZoomMin, kZoomMax);
    auto point = [&](Field distance, Field rise) {
        // At zoom 10, distance 100 and height 20 map to (100, height - 22); heights rise upwards
        // from the bottom.
        return std::array<int, 2>{Value(distance) * 10 / z, height - Value(rise) * 10 / z - 2};
    };
    const auto p1 = point(kDistance1, kHeight1);
    const auto p2 = point(kDistance2, kHeight2);
    CommandSketch sketch;
    // The profile starts at the bottom-left pixel and runs through point 1 to point 2.
    sketch.lines.push_back({0, height - 1, p1[0], p1[1], kSketchBlack});
    sketch.lines.push_back({p1[0], p1[1], p2[0], p2[1], kSketchBlack});
    for (const auto& [p, text] : {std::pair{p1, "1"}, std::pair{p2, "2"}}) {
        // Each point gets a red mark 10 pixels tall above it, with its label at the top.
        sketch.lines.push_back({p[0], p[1] - 1, p[0], p[1] - 11, kKerbMarkRed});
        sketch.labels.push_back({p[0], p[1] - 11, text, kKerbMarkRed});
    }
    return sketch;
}

}  // namespace quill
