// The "Ribbon Editor" dialog's values for a "Ribbon structure" command
// (0xEE): ten cross-section points (x from the track centre, z height), five
// on the left and five on the right, held in arguments 2 to 21 as x1, z1,
// ..., x10, z10; argument 1 is neither shown nor changed. Also the profile
// sketch and its vertical zoom.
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

class RibbonEditorState {
public:
    static constexpr int kPoints = 10;
    static constexpr int kFieldCount = 2 * kPoints;  // field 2p is x of point p+1, 2p+1 its z
    static constexpr int kZoomMin = 5, kZoomMax = 50, kZoomStart = 10;

    static constexpr int XField(int point) { return 2 * (point - 1); }  // point counts from 1
    static constexpr int ZField(int point) { return 2 * (point - 1) + 1; }
    // "x1" .. "x10", "z1" .. "z10"
    static std::string FieldLabel(int field);

    bool Load(const CQuillandrixDoc& doc, const CommandRef& ref);

    const CommandRef& Ref() const { return m_ref; }
    int16_t Value(int field) const { return static_cast<int16_t>(m_values[field]); }
    std::string Text(int field) const { return FieldText(m_values[field]); }
    int Zoom() const { return m_zoom; }
    void SetZoom(int zoom);

    // All twenty fields at once; a refused field leaves every value as it was.
    std::optional<FieldRefusal> ReadFields(const std::array<std::string, kFieldCount>& texts);
    // One spin step (the spin's accelerated step), wrapping within 16 signed bits.
    void Step(int field, int step);

    void StoreInto(TrackCommand& command) const;
    // The OK step: StoreInto on the referenced command, named "Ribbon Editor".
    PendingEdit MakeEdit() const;

    // The profile across width x height pixels at 1 / zoom pixel per unit:
    // the black track edges, the left chain in greens, the right in reds.
    CommandSketch Sketch(int width, int height) const;

private:
    CommandRef m_ref;
    std::array<int, kFieldCount> m_values{};
    int m_zoom = kZoomStart;
};

}  // namespace quill
