// "Select command": one line per code that has a name, from which the user
// picks the command's new code. The command removal offers the same lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/commands/command_ref.h"
#include "core/document/edit_path.h"

namespace quill {

class CommandCatalogue;

struct CommandChoiceLine {
    uint8_t code = 0;
    std::string text;  // "0x%02x %s": code and name, Windows-1252 bytes
    int icon = 0;      // index into the command icon strip
};

// The codes 0x80..0xEE with a non-zero argument count, ascending. Codes 0xEF
// and above have no name and are never offered.
std::vector<CommandChoiceLine> CommandChoiceLines(const CommandCatalogue& catalogue);

// A confirmed "Select command" as one step: the new code only; the argument
// words stay whatever the new code's count.
PendingEdit MakeCodeChangeEdit(const CommandRef& ref, uint8_t code);

class CommandSelectionState {
public:
    CommandSelectionState(const CommandCatalogue& catalogue, uint8_t currentCode);

    const std::vector<CommandChoiceLine>& Lines() const { return m_lines; }
    // The line of the current code, -1 when it has none (codes 0xEF and above).
    int PreselectedRow() const { return m_preselected; }

    // "OK": the code of the first selected line, else of the line last
    // clicked (the mark); -1 for none. With neither, OK counts as Cancel: no
    // code outside the lines (0x7F, 0) is ever handed back.
    std::optional<uint8_t> ChosenCode(int firstSelectedRow, int markRow) const;

private:
    std::vector<CommandChoiceLine> m_lines;
    int m_preselected = -1;
};

}  // namespace quill
