// What the "Remove Commands" dialog holds: the offered codes (the lines of
// "Select command"), the rows the user selected and the two check boxes
// "From Track" and "From Pitlane", both off at first.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/commands/command_selection.h"
#include "core/document/edit_path.h"

namespace quill {

class CQuillandrixDoc;
class CommandCatalogue;

class CommandRemovalState {
public:
    explicit CommandRemovalState(const CommandCatalogue& catalogue);

    const std::vector<CommandChoiceLine>& Lines() const { return m_lines; }

    // Rows outside the list are ignored.
    void SetSelectedRows(std::span<const int> rows);
    void SetFromTrack(bool on) { m_fromTrack = on; }
    void SetFromPit(bool on) { m_fromPit = on; }
    bool FromTrack() const { return m_fromTrack; }
    bool FromPit() const { return m_fromPit; }

    // The codes of the selected rows, ascending.
    std::vector<uint8_t> ChosenCodes() const;
    // "OK": removes every command of the chosen codes from the chosen lists;
    // returns how many went. Does not update the views.
    int Apply(CQuillandrixDoc& doc) const;
    // "OK" as one step, "Remove Commands"; removing nothing makes no step.
    PendingEdit MakeEdit() const;

private:
    std::vector<CommandChoiceLine> m_lines;
    std::vector<bool> m_selected;
    bool m_fromTrack = false;
    bool m_fromPit = false;
};

}  // namespace quill
