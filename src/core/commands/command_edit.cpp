/*
 * Builds edit-path steps that change a single command; the command is looked up again by reference
 * when the step runs, so a stale reference fails instead of writing elsewhere.
 */
#include "core/commands/command_edit.h"

#include "core/document/quillandrix_doc.h"
#include "core/document/selection_kind.h"

namespace quill {

EditFocus CommandFocus(const CommandRef& ref) {
    return {ref.list == SectorList::Pit ? kCategoryPitSector : kCategoryTrackSector, ref.sector, ref.command};
}

PendingEdit MakeCommandEdit(std::string name, const CommandRef& ref,
                            std::function<void(TrackCommand&)> change) {
    // ref and change are captured by value, so the step can run after the caller's objects are
    // gone; change runs only when the command is found.
    return {std::move(name), CommandFocus(ref), [ref, change = std::move(change)](TrackData& track) {
                Outcome outcome;
                TrackCommand* command = FindCommand(track, ref);
                if (!command) return outcome.Fail(kCommandGoneMessage);
                change(*command);
                return outcome;
            }};
}

}  // namespace quill
