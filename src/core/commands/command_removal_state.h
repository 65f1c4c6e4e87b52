// What the "Remove Commands" dialog holds: the offered codes (the lines of
// "Select command") with how many commands of each the track and the pit
// lane hold, the rows the user selected and the two check boxes "From Track"
// and "From Pitlane", both off at first.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/commands/command_removal.h"
#include "core/commands/command_selection.h"
#include "core/document/edit_path.h"

namespace quill {

class CQuillandrixDoc;
struct TrackData;
class CommandCatalogue;

class CommandRemovalState {
public:
    explicit CommandRemovalState(const CommandCatalogue& catalogue);
    // The lines with how many commands of each code the track and the pit
    // lane hold.
    static CommandRemovalState From(const CQuillandrixDoc& doc);

    const std::vector<CommandChoiceLine>& Lines() const { return m_lines; }
    // How many commands of a line's code the track / the pit lane held when
    // the dialog opened (0 for rows outside the list).
    int TrackCount(int row) const;
    int PitCount(int row) const;

    // Rows outside the list are ignored.
    void SetSelectedRows(std::span<const int> rows);
    void SetFromTrack(bool on) { m_fromTrack = on; }
    void SetFromPit(bool on) { m_fromPit = on; }
    bool FromTrack() const { return m_fromTrack; }
    bool FromPit() const { return m_fromPit; }

    // The codes of the selected rows, ascending.
    std::vector<uint8_t> ChosenCodes() const;
    // Why OK cannot go ahead: neither box is ticked, so nothing could go.
    // Empty when it can.
    std::string Problem() const;
    // "OK": removes every command of the chosen codes from the chosen lists;
    // returns how many went. Does not update the views.
    int Apply(TrackData& track) const;
    // What OK did, for the user: how many commands went, per code, or that
    // none did and why. `removed` holds, by code, how many went.
    std::string Report(const CommandCodeCounts& removed) const;
    // "OK" as one step, "Remove Commands", whose outcome carries the report;
    // removing nothing makes no step.
    PendingEdit MakeEdit() const;

private:
    std::vector<CommandChoiceLine> m_lines;
    CommandCodeCounts m_trackCounts{};
    CommandCodeCounts m_pitCounts{};
    std::vector<bool> m_selected;
    bool m_fromTrack = false;
    bool m_fromPit = false;
};

}  // namespace quill
