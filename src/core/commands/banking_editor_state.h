// The "Banking" dialog's values for a "Track Banking" command (0xAD): the
// unused first byte, the transition length and the banking height, and the
// sketch of the banked road seen from behind.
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

class BankingEditorState {
public:
    enum Field { kA1, kA2, kA3, kFieldCount };

    // Loads the referenced command; false when it no longer exists.
    bool Load(const CQuillandrixDoc& doc, const CommandRef& ref);

    const CommandRef& Ref() const { return m_ref; }
    uint8_t A1() const { return static_cast<uint8_t>(m_values[kA1]); }
    uint16_t A2() const { return static_cast<uint16_t>(m_values[kA2]); }
    int16_t A3() const { return static_cast<int16_t>(m_values[kA3]); }
    std::string Text(Field field) const { return FieldText(m_values[field]); }

    // Reads all three fields at once. On the first refused field nothing is
    // taken over and the refusal says which field and why.
    std::optional<FieldRefusal> ReadFields(const std::array<std::string, kFieldCount>& texts);

    // Writes a1 into argument 1, a2 into argument 2 and a3 into argument 3;
    // the other words stay.
    void StoreInto(TrackCommand& command) const;
    // The OK step: StoreInto on the referenced command, named "Banking".
    PendingEdit MakeEdit() const;

    // The level line in grey and the banked line in black, across an area of
    // width x height pixels; a positive height raises the right end.
    CommandSketch Sketch(int width, int height) const;

private:
    CommandRef m_ref;
    std::array<int, kFieldCount> m_values{};
};

inline constexpr SketchColour kBankingLevelGrey{160, 160, 160};

}  // namespace quill
