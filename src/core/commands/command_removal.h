// Removing every command of chosen codes from the track, the pit lane or
// both, in one step. Each removal goes through DeleteCommands; the command
// that moves into a removed one's place is examined next, so runs of
// removable commands all go.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/document/editing_sectors.h"

namespace quill {

class CQuillandrixDoc;
struct TrackData;
class CommandCatalogue;

// The codes that can be chosen for removal: 0x80..0xEE with a non-zero
// argument count, ascending (the codes the command selection list offers).
std::vector<uint8_t> RemovableCommandCodes(const CommandCatalogue& catalogue);

// How many commands of each code (the index) one list holds.
using CommandCodeCounts = std::array<int, 256>;
CommandCodeCounts CountCommandCodes(const TrackData& track, SectorList list);

// Removes the commands whose code is in codes from every sector of one list;
// returns how many went. Does not update the views: the caller does, once.
int RemoveCommandsFromList(TrackData& track, SectorList list, std::span<const uint8_t> codes);

// The "Remove Commands" change: the track first, then the pit lane, as
// chosen; returns how many commands went. Like every change it runs inside an
// edit (edit_path.h), which updates the views.
int RemoveCommandsFromLists(TrackData& track, std::span<const uint8_t> codes, bool fromTrack, bool fromPit);

}  // namespace quill
