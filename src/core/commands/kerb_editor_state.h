// The "Kerb Editor" dialog's values for a "Kerb definition" command (0xCA):
// kerb type, the two distances with their heights and the unknown word, all
// signed 16-bit, plus the vertical zoom of the profile sketch.
#pragma once

#include "core/commands/command_sketch.h"
#include "core/commands/signed_word_command_state.h"

namespace quill {

class KerbEditorState : public SignedWordCommandState<6> {
public:
    // In the order of arguments 2 to 7; argument 1 is neither shown nor changed.
    enum Field { kKerbType, kDistance1, kDistance2, kUnk, kHeight1, kHeight2, kFieldCount };
    static_assert(kFieldCount == SignedWordCommandState::kFieldCount);
    static constexpr int kZoomMin = 5, kZoomMax = 20;

    // Loads the referenced command and sets the zoom from distance 2; false
    // when the command no longer exists.
    bool Load(const CQuillandrixDoc& doc, const CommandRef& ref);

    int Zoom() const { return m_zoom; }
    // The slider's position; kept within 5..20 like the slider keeps it.
    void SetZoom(int zoom);

    // Whether a change of this field redraws the sketch (the kerb type does not).
    static bool Redraws(Field field) { return field != kKerbType; }

    // The OK step: StoreInto on the referenced command, named "Kerb Editor".
    PendingEdit MakeEdit() const;

    // The profile across an area of width x height pixels: one unit of
    // distance or height is 10 / zoom pixels.
    CommandSketch Sketch(int width, int height) const;

private:
    int m_zoom = kZoomMin;
};

inline constexpr SketchColour kKerbMarkRed{200, 0, 0};

}  // namespace quill
