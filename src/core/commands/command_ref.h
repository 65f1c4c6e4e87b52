// Which command an editor works on: a track or pit-lane sector and the
// command's place in that sector's list. Records are addressed by index, so a
// reference can outlive its command (the sector shrank, the file was closed);
// every editor looks the command up again through FindCommand when it opens
// and when it stores.
#pragma once

#include "core/document/editing_sectors.h"
#include "core/document/records.h"

namespace quill {

class CQuillandrixDoc;
struct TrackData;

struct CommandRef {
    SectorList list = SectorList::Track;
    int sector = 0;
    int command = 0;
};

// How a command editor ended; the numbers are the dialog results.
enum class CommandEditorResult { Ok = 1, Cancel = 2, ChangeCommand = 3 };

// The referenced command, or nullptr when its sector or its place in the
// sector's list no longer exists (counts are trusted only up to their
// capacities).
const TrackCommand* FindCommand(const TrackData& track, const CommandRef& ref);
TrackCommand* FindCommand(TrackData& track, const CommandRef& ref);

// What an editor says when its command is gone.
inline constexpr const char* kCommandGoneMessage = "The command no longer exists.";

}  // namespace quill
