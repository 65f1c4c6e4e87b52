// The "Track command editor" values: the code and arguments 1 to 14 of any
// command, with the code's name, its hexadecimal form and the descriptions
// of the rows its argument count shows.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/commands/command_fields.h"
#include "core/commands/command_ref.h"
#include "core/document/edit_path.h"

namespace quill {

class CommandCatalogue;

class GenericCommandEditorState {
public:
    static constexpr int kRows = 14;
    // A code the file can hold: 0x80..0xEE have names, 0xEF..0xFE are kept
    // unnamed. 0xFF would end the sector's item list on reading, losing
    // every item after it, so the field does not take it.
    static constexpr int kMinCode = 0x80;
    static constexpr int kMaxCode = 0xFE;
    // Field numbers in refusals: the code, then argument n as n.
    static constexpr int kCodeField = 0;

    // Loads the referenced command; false when it no longer exists. The
    // catalogue gives names and row counts (0xC5 has 7 or 8 arguments, as
    // the open file says).
    bool Load(const CQuillandrixDoc& doc, const CommandRef& ref);

    const CommandRef& Ref() const { return m_ref; }
    uint8_t Code() const { return m_code; }
    // n counts from 1 to 14.
    uint16_t Argument(int n) const { return m_args[static_cast<size_t>(n - 1)]; }

    std::string CodeText() const { return FieldText(m_code); }
    std::string HexText() const;  // lower case, no prefix
    const std::string& Name() const;
    std::string ArgumentText(int n) const { return FieldText(Argument(n)); }
    const std::string& Description(int n) const;
    // How many argument rows show: the code's count, at most 14.
    int VisibleRows() const;

    // The code spin: one up or down; below 0x80 it wraps to 0xEE, above 0xEE
    // to 0x80, so it cycles through the named codes.
    void SpinCode(int delta);
    // Argument spins: argument 1 keeps the low 8 bits, the others 16.
    void SpinArgument(int n, int delta);

    // The largest value argument n takes: the file holds argument 1 as one
    // byte, the others as words; a larger one is refused, never cut.
    static int64_t ArgumentMax(int n) { return n == 1 ? 255 : 65535; }
    // A typed code or argument; one outside its range is refused (false).
    bool SetCode(int64_t code);
    bool SetArgument(int n, int64_t value);

    // Takes a code typed into its field; on refusal returns the message and
    // keeps the code.
    std::optional<std::string> ReadCode(const std::string& text);
    // Reads every argument field at once; on the first refused one nothing
    // is taken over and the refusal names it.
    std::optional<FieldRefusal> ReadArguments(const std::array<std::string, kRows>& texts);

    // Stores the code and arguments 1 to 14; words 15 to 21 stay. Arguments
    // past the code's count go back as they were loaded.
    void StoreInto(TrackCommand& command) const;
    // OK and "Change command": StoreInto the command as one step.
    PendingEdit MakeEdit() const;

private:
    const CommandCatalogue* m_catalogue = nullptr;
    CommandRef m_ref;
    uint8_t m_code = kMinCode;
    std::array<uint16_t, kRows> m_args{};
};

}  // namespace quill
