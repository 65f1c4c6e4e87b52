/*
 * Lays out the sixteen switch check boxes and holds one switch command's offset byte and on/off
 * mask. Load splits argument 1's low byte and argument 2's bits into the state. Toggle and the
 * offset setters change them, and StoreInto packs them back, which MakeEdit runs as one step.
 */
#include "core/commands/ribbon_switch_state.h"

#include "core/commands/command_edit.h"
#include "core/document/quillandrix_doc.h"

namespace quill {

// Each entry's position equals its bit; the row counts within its column.
const std::array<RibbonSwitch, 16> kRibbonSwitches = {{
    {0, "L5", 0, 0},
    {1, "L4", 0, 1},
    {2, "L3", 0, 2},
    {3, "L2", 0, 3},
    {4, "R2", 1, 1},
    {5, "R3", 1, 2},
    {6, "R4", 1, 3},
    {7, "R5", 1, 4},
    {8, "L1", 0, 4},
    {9, "R1", 1, 0},
    {10, "Unused1", 2, 0},
    {11, "Unused2", 2, 1},
    {12, "Unused3", 2, 2},
    {13, "Unused4", 2, 3},
    {14, "Unused5", 2, 4},
    {15, "Unused6", 2, 5},
}};

bool RibbonSwitchState::Load(const CQuillandrixDoc& doc, const CommandRef& ref) {
    const TrackCommand* command = FindCommand(doc, ref);
    if (!command) return false;
    m_ref = ref;
    // Only the low byte of argument 1 is kept, so StoreInto writes the high byte back as zero.
    m_offset = command->args[0] & 0xFF;
    // Bit n of argument 2 becomes switch n.
    for (int bit = 0; bit < 16; ++bit) m_on[bit] = (command->args[1] >> bit) & 1;
    return true;
}

uint16_t RibbonSwitchState::BitValue() const {
    unsigned value = 0;
    for (int bit = 0; bit < 16; ++bit)
        if (m_on[bit]) value += 1u << bit;
    return static_cast<uint16_t>(value);
}

std::optional<FieldRefusal> RibbonSwitchState::ReadOffset(const std::string& text) {
    // The refusal names field 0, the offset.
    if (auto message = ReadField(FieldKind::Byte, text, m_offset)) return FieldRefusal{0, *message};
    return std::nullopt;
}

void RibbonSwitchState::StoreInto(TrackCommand& command) const {
    command.args[0] = Offset();
    command.args[1] = BitValue();
}

PendingEdit RibbonSwitchState::MakeEdit() const {
    return MakeCommandEdit("Switch Ribbons", m_ref,
                           [values = *this](TrackCommand& command) { values.StoreInto(command); });
}

}  // namespace quill
