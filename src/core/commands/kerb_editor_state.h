// The "Kerb Editor" dialog's values for a "Kerb definition" command (0xCA):
// kerb type, the two distances with their heights and the unknown word, all
// signed 16-bit, plus the vertical zoom of the profile sketch.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/commands/command_fields.h"
#include "core/commands/command_ref.h"
#include "core/commands/command_sketch.h"
#include "core/document/edit_path.h"

namespace quill {

class KerbEditorState {
public:
    // In the order of arguments 2 to 7; argument 1 is neither shown nor changed.
    enum Field { kKerbType, kDistance1, kDistance2, kUnk, kHeight1, kHeight2, kFieldCount };
    static constexpr int kZoomMin = 5, kZoomMax = 20;

    // Loads the referenced command and sets the zoom from distance 2; false
    // when the command no longer exists.
    bool Load(const CQuillandrixDoc& doc, const CommandRef& ref);

    const CommandRef& Ref() const { return m_ref; }
    int16_t Value(Field field) const { return static_cast<int16_t>(m_values[field]); }
    std::string Text(Field field) const { return FieldText(m_values[field]); }
    int Zoom() const { return m_zoom; }
    // The slider's position; kept within 5..20 like the slider keeps it.
    void SetZoom(int zoom);

    std::optional<FieldRefusal> ReadFields(const std::array<std::string, kFieldCount>& texts);
    // One spin click: +step up, -step down, wrapping within 16 signed bits.
    void Step(Field field, int step);
    // Whether a change of this field redraws the sketch (the kerb type does not).
    static bool Redraws(Field field) { return field != kKerbType; }

    // Writes the six values into arguments 2 to 7.
    void StoreInto(TrackCommand& command) const;
    // The OK step: StoreInto on the referenced command, named "Kerb Editor".
    PendingEdit MakeEdit() const;

    // The profile across an area of width x height pixels: one unit of
    // distance or height is 10 / zoom pixels.
    CommandSketch Sketch(int width, int height) const;

private:
    CommandRef m_ref;
    std::array<int, kFieldCount> m_values{};
    int m_zoom = kZoomMin;
};

inline constexpr SketchColour kKerbMarkRed{200, 0, 0};

}  // namespace quill
