// The "Switch Ribbons" dialog's values for the four ribbon switch commands
// (0xEA to 0xED): an offset byte and a mask of sixteen switches. The mask's
// bit order is not the screen order: L5 to L2 are bits 0 to 3, R2 to R5 bits
// 4 to 7, L1 and R1 bits 8 and 9, the six unused switches bits 10 to 15.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/commands/command_fields.h"
#include "core/commands/command_ref.h"
#include "core/document/edit_path.h"

namespace quill {

// One check box: the bit it sets, its text and where it stands (column 0
// "L5" to "L1" top to bottom, column 1 "R1" to "R5", column 2 the unused).
struct RibbonSwitch {
    int bit;
    const char* text;
    int column;
    int row;
};

// All sixteen, in bit order.
extern const std::array<RibbonSwitch, 16> kRibbonSwitches;

class RibbonSwitchState {
public:
    // Loads the referenced command; false when it no longer exists.
    bool Load(const CQuillandrixDoc& doc, const CommandRef& ref);

    const CommandRef& Ref() const { return m_ref; }
    uint8_t Offset() const { return static_cast<uint8_t>(m_offset); }
    std::string OffsetText() const { return FieldText(m_offset); }
    // The sum of the values of the switched-on bits.
    uint16_t BitValue() const;
    bool IsOn(int bit) const { return m_on[bit & 15]; }
    void Toggle(int bit) { m_on[bit & 15] = !m_on[bit & 15]; }

    std::optional<FieldRefusal> ReadOffset(const std::string& text);
    // A typed offset; one outside 0..255 is refused (false).
    bool SetOffset(int64_t offset) {
        if (offset < 0 || offset > 255) return false;
        m_offset = static_cast<int>(offset);
        return true;
    }
    // One spin click: +1 up, -1 down, keeping 8 bits.
    void StepOffset(int step) { m_offset = StepField(FieldKind::Byte, m_offset, step); }

    // Writes the offset into argument 1 and the bit value into argument 2.
    void StoreInto(TrackCommand& command) const;
    // The OK step: StoreInto on the referenced command, named "Switch Ribbons".
    PendingEdit MakeEdit() const;

private:
    CommandRef m_ref;
    int m_offset = 0;
    std::array<bool, 16> m_on{};
};

}  // namespace quill
