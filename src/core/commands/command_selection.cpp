/*
 * Builds the Select command lines from the removable codes, turns a chosen code into a command
 * edit step, and maps the dialog's selected or marked row back to a code.
 */
#include "core/commands/command_selection.h"

#include "core/commands/command_catalogue.h"
#include "core/commands/command_edit.h"
#include "core/commands/command_removal.h"
#include "core/document/format_text.h"

namespace quill {

std::vector<CommandChoiceLine> CommandChoiceLines(const CommandCatalogue& catalogue) {
    std::vector<CommandChoiceLine> lines;
    for (uint8_t code : RemovableCommandCodes(catalogue))
        lines.push_back(
            {code, FormatText("0x%02x %s", code, catalogue.Name(code).c_str()), catalogue.Icon(code)});
    return lines;
}

PendingEdit MakeCodeChangeEdit(const CommandRef& ref, uint8_t code) {
    // Only the code is written; the argument words keep whatever they held.
    return MakeCommandEdit("Select command", ref, [code](TrackCommand& command) { command.code = code; });
}

CommandSelectionState::CommandSelectionState(const CommandCatalogue& catalogue, uint8_t currentCode)
    : m_lines(CommandChoiceLines(catalogue)) {
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].code == currentCode) m_preselected = static_cast<int>(i);
}

std::optional<uint8_t> CommandSelectionState::ChosenCode(int firstSelectedRow, int markRow) const {
    // A selected row wins over the mark; e.g. selected -1 and mark 3 gives row 3's code, while
    // both -1 or an out-of-range row gives nullopt.
    const int row = firstSelectedRow >= 0 ? firstSelectedRow : markRow;
    if (row < 0 || row >= static_cast<int>(m_lines.size())) return std::nullopt;
    return m_lines[static_cast<size_t>(row)].code;
}

}  // namespace quill
