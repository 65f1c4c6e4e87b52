#include "core/commands/command_removal_state.h"

#include "core/commands/command_removal.h"

namespace quill {

CommandRemovalState::CommandRemovalState(const CommandCatalogue& catalogue)
    : m_lines(CommandChoiceLines(catalogue)), m_selected(m_lines.size(), false) {}

void CommandRemovalState::SetSelectedRows(std::span<const int> rows) {
    m_selected.assign(m_lines.size(), false);
    for (int row : rows)
        if (row >= 0 && row < static_cast<int>(m_lines.size())) m_selected[static_cast<size_t>(row)] = true;
}

std::vector<uint8_t> CommandRemovalState::ChosenCodes() const {
    std::vector<uint8_t> codes;
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (m_selected[i]) codes.push_back(m_lines[i].code);
    return codes;
}

int CommandRemovalState::Apply(CQuillandrixDoc& doc) const {
    return RemoveCommandsFromLists(doc, ChosenCodes(), m_fromTrack, m_fromPit);
}

PendingEdit CommandRemovalState::MakeEdit() const {
    return {"Remove Commands", {}, [values = *this](CQuillandrixDoc& doc) {
                values.Apply(doc);
                return Outcome{};
            }};
}

}  // namespace quill
