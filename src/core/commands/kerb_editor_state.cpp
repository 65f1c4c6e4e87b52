#include "core/commands/kerb_editor_state.h"

#include <algorithm>

#include "core/commands/command_edit.h"

namespace quill {

bool KerbEditorState::Load(const CQuillandrixDoc& doc, const CommandRef& ref) {
    const TrackCommand* command = FindCommand(doc, ref);
    if (!command) return false;
    m_ref = ref;
    for (int f = 0; f < kFieldCount; ++f) m_values[f] = static_cast<int16_t>(command->args[1 + f]);
    SetZoom(Value(kDistance2) / 38 + 1);
    return true;
}

void KerbEditorState::SetZoom(int zoom) {
    m_zoom = std::clamp(zoom, kZoomMin, kZoomMax);
}

std::optional<FieldRefusal> KerbEditorState::ReadFields(const std::array<std::string, kFieldCount>& texts) {
    std::array<int, kFieldCount> read = m_values;
    for (int f = 0; f < kFieldCount; ++f)
        if (auto message = ReadField(FieldKind::SignedWord, texts[f], read[f]))
            return FieldRefusal{f, *message};
    m_values = read;
    return std::nullopt;
}

void KerbEditorState::Step(Field field, int step) {
    m_values[field] = StepField(FieldKind::SignedWord, m_values[field], step);
}

void KerbEditorState::StoreInto(TrackCommand& command) const {
    for (int f = 0; f < kFieldCount; ++f) command.args[1 + f] = static_cast<uint16_t>(m_values[f]);
}

PendingEdit KerbEditorState::MakeEdit() const {
    return MakeCommandEdit("Kerb Editor", m_ref,
                           [values = *this](TrackCommand& command) { values.StoreInto(command); });
}

CommandSketch KerbEditorState::Sketch(int width, int height) const {
    (void)width;  // the profile starts at the left edge whatever the width
    // The zoom is never below 5, so the scale never divides by zero.
    const int z = std::clamp(m_zoom, kZoomMin, kZoomMax);
    auto point = [&](Field distance, Field rise) {
        return std::array<int, 2>{m_values[distance] * 10 / z, height - m_values[rise] * 10 / z - 2};
    };
    const auto p1 = point(kDistance1, kHeight1);
    const auto p2 = point(kDistance2, kHeight2);
    CommandSketch sketch;
    sketch.lines.push_back({0, height - 1, p1[0], p1[1], kSketchBlack});
    sketch.lines.push_back({p1[0], p1[1], p2[0], p2[1], kSketchBlack});
    for (const auto& [p, text] : {std::pair{p1, "1"}, std::pair{p2, "2"}}) {
        sketch.lines.push_back({p[0], p[1] - 1, p[0], p[1] - 11, kKerbMarkRed});
        sketch.labels.push_back({p[0], p[1] - 11, text, kKerbMarkRed});
    }
    return sketch;
}

}  // namespace quill
