/*
 * Holds the Remove Commands dialog's lines, per-code counts, row selection and the two list boxes,
 * and turns them into one edit step. From fills the counts from the document when the dialog
 * opens. MakeEdit copies the whole state into the step, which recounts the lists when it runs,
 * applies the removal and attaches a per-code report.
 */
#include "core/commands/command_removal_state.h"

#include "core/document/quillandrix_doc.h"
#include "core/document/windows1252.h"

namespace quill {

CommandRemovalState::CommandRemovalState(const CommandCatalogue& catalogue)
    : m_lines(CommandChoiceLines(catalogue)), m_selected(m_lines.size(), false) {}

CommandRemovalState CommandRemovalState::From(const CQuillandrixDoc& doc) {
    CommandRemovalState state(doc.Commands());
    state.m_trackCounts = CountCommandCodes(doc, SectorList::Track);
    state.m_pitCounts = CountCommandCodes(doc, SectorList::Pit);
    return state;
}

int CommandRemovalState::TrackCount(int row) const {
    // The counts are those taken by From; a state built by the constructor alone reports 0 for
    // every row.
    return row >= 0 && row < int(m_lines.size()) ? m_trackCounts[m_lines[size_t(row)].code] : 0;
}

int CommandRemovalState::PitCount(int row) const {
    return row >= 0 && row < int(m_lines.size()) ? m_pitCounts[m_lines[size_t(row)].code] : 0;
}

void CommandRemovalState::SetSelectedRows(std::span<const int> rows) {
    // Each call replaces the selection rather than adding to it.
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

std::string CommandRemovalState::Problem() const {
    if (m_fromTrack || m_fromPit) return {};
    return "Tick \"From Track\", \"From Pitlane\" or both: they say where the commands are removed from.";
}

int CommandRemovalState::Apply(TrackData& track) const {
    return RemoveCommandsFromLists(track, ChosenCodes(), m_fromTrack, m_fromPit);
}

std::string CommandRemovalState::Report(const CommandCodeCounts& removed) const {
    const std::vector<uint8_t> codes = ChosenCodes();
    // An empty selection is reported before the lists are looked at.
    if (codes.empty()) return "No command was removed: no command was selected in the list.";
    int total = 0;
    std::string lines;
    for (const CommandChoiceLine& line : m_lines) {
        const int n = removed[line.code];
        if (n == 0) continue;
        total += n;
        lines += "\n" + Utf8FromWindows1252(line.text) + ": " + std::to_string(n);
    }
    const char* where = m_fromTrack && m_fromPit ? "the track and the pit lane"
                        : m_fromTrack            ? "the track"
                                                 : "the pit lane";
    // total sums only the lines with removals; e.g. two chosen codes with 3 and 0 removed from the
    // track give "Removed 3 commands from the track:" followed by one line for the first code.
    if (total == 0)
        return std::string("No command was removed: ") + where + " holds no command of the " +
               (codes.size() == 1 ? "selected code." : "selected codes.");
    return "Removed " + std::to_string(total) + (total == 1 ? " command" : " commands") + " from " + where +
           ":" + lines;
}

PendingEdit CommandRemovalState::MakeEdit() const {
    // values is a full copy of the state, so the step does not depend on the dialog still existing
    // when it runs.
    return {"Remove Commands", {}, [values = *this](TrackData& doc) {
                // Every command of a chosen code in a chosen list goes: what
                // goes is what the lists hold now.
                const CommandCodeCounts track = CountCommandCodes(doc, SectorList::Track);
                const CommandCodeCounts pit = CountCommandCodes(doc, SectorList::Pit);
                // Only chosen codes get a count; e.g. code 0xA0 with 4 commands in the track and 2
                // in the pit lane, both boxes ticked, gives 6.
                CommandCodeCounts removed{};
                for (uint8_t code : values.ChosenCodes())
                    removed[code] =
                        (values.m_fromTrack ? track[code] : 0) + (values.m_fromPit ? pit[code] : 0);
                // The counts above are taken before Apply because afterwards the lists no longer
                // hold the removed commands.
                values.Apply(doc);
                Outcome outcome;
                outcome.Add(values.Report(removed));
                return outcome;
            }};
}

}  // namespace quill
