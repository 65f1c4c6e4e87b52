/*
 * Holds the Banking dialog's three values as ints. Load reads argument words 1 to 3 of the
 * referenced command, ReadFields replaces the values from text after checking each one against its
 * field kind, StoreInto writes them back, and MakeEdit wraps StoreInto in a named edit. Sketch
 * draws from the height value alone.
 */
#include "core/commands/banking_editor_state.h"

#include "core/commands/command_edit.h"
#include "core/document/quillandrix_doc.h"

namespace quill {

namespace {
// Indexed by Field, so the order must match kA1, kA2, kA3.
constexpr FieldKind kKinds[] = {FieldKind::Byte, FieldKind::UnsignedWord, FieldKind::SignedWord};
}

bool BankingEditorState::Load(const CQuillandrixDoc& doc, const CommandRef& ref) {
    const TrackCommand* command = FindCommand(doc, ref);
    if (!command) return false;
    m_ref = ref;
    m_values[kA1] = command->args[0] & 0xFF;
    m_values[kA2] = command->args[1];
    // Read as signed, so a stored 0xFFFF loads as -1.
    m_values[kA3] = static_cast<int16_t>(command->args[2]);
    return true;
}

std::optional<FieldRefusal> BankingEditorState::ReadFields(
    const std::array<std::string, kFieldCount>& texts) {
    // Reading into a copy leaves m_values unchanged when a later field is refused.
    std::array<int, kFieldCount> read = m_values;
    for (int f = 0; f < kFieldCount; ++f)
        if (auto message = ReadField(kKinds[f], texts[f], read[f])) return FieldRefusal{f, *message};
    m_values = read;
    return std::nullopt;
}

void BankingEditorState::StoreInto(TrackCommand& command) const {
    command.args[0] = A1();
    command.args[1] = A2();
    // The cast back keeps the bit pattern: -1 stores as 0xFFFF.
    command.args[2] = static_cast<uint16_t>(A3());
}

PendingEdit BankingEditorState::MakeEdit() const {
    // The lambda holds a copy of this state, so later changes to the dialog do not alter the
    // pending edit.
    return MakeCommandEdit("Banking", m_ref,
                           [values = *this](TrackCommand& command) { values.StoreInto(command); });
}

CommandSketch BankingEditorState::Sketch(int width, int height) const {
    const int middle = height / 2;
    const int rise = A3() / 100;  // truncates toward zero: -99..99 draws level
    CommandSketch sketch;
    sketch.lines.push_back({0, middle, width, middle, kBankingLevelGrey});
    // Example: height 100 and A3 250 give middle 50 and rise 2, so the line runs from (0, 52) to
    // (width, 48).
    sketch.lines.push_back({0, middle + rise, width, middle - rise, kSketchBlack});
    return sketch;
}

}  // namespace quill
