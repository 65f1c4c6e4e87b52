// The "Ribbon Editor" dialog's values for a "Ribbon structure" command
// (0xEE): ten cross-section points (x from the track centre, z height), five
// on the left and five on the right, held in arguments 2 to 21 as x1, z1,
// ..., x10, z10; argument 1 is neither shown nor changed. Also the profile
// sketch and its vertical zoom.
#pragma once

#include <string>

#include "core/commands/command_sketch.h"
#include "core/commands/signed_word_command_state.h"

namespace quill {

// Field 2p is x of point p+1, field 2p+1 its z.
class RibbonEditorState : public SignedWordCommandState<20> {
public:
    static constexpr int kPoints = kFieldCount / 2;
    static constexpr int kZoomMin = 5, kZoomMax = 50, kZoomStart = 10;

    static constexpr int XField(int point) { return 2 * (point - 1); }  // point counts from 1
    static constexpr int ZField(int point) { return 2 * (point - 1) + 1; }
    // "x1" .. "x10", "z1" .. "z10"
    static std::string FieldLabel(int field);

    bool Load(const CQuillandrixDoc& doc, const CommandRef& ref);

    int Zoom() const { return m_zoom; }
    void SetZoom(int zoom);

    // The OK step: StoreInto on the referenced command, named "Ribbon Editor".
    PendingEdit MakeEdit() const;

    // The profile across width x height pixels at 1 / zoom pixel per unit:
    // the black track edges, the left chain in greens, the right in reds.
    CommandSketch Sketch(int width, int height) const;

private:
    int m_zoom = kZoomStart;
};

}  // namespace quill
