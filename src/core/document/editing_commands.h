// Inserting, deleting, copying, cutting and pasting the track commands of one
// track or pit-lane sector. The rules are those of the sector arrays
// (editing_sectors.h) inside one sector's command array, capacity 100.
//
// None of them updates the views: callers run them inside an edit
// (edit_path.h). A sector index that names no sector of the list makes every
// operation do nothing.
#pragma once

#include <span>

#include "core/document/editing_sectors.h"
#include "core/document/outcome.h"

namespace quill {

class CQuillandrixDoc;
struct TrackData;

// New commands get code 0x80 and args[0] 0; args[1..20] keep the slot's words.
Outcome InsertCommands(TrackData& track, SectorList list, int sector, int marked, int count, int after);
// The shared entry for removing commands: indices in the order given, each
// against the command array after the removals before it; out-of-range
// indices are ignored.
void DeleteCommands(TrackData& track, SectorList list, int sector, std::span<const int> indices);
// Swaps commands `from` and `to` of the sector (the navigator's "U" and
// "D"); does nothing unless both exist.
void SwapCommands(TrackData& track, SectorList list, int sector, int from, int to);
bool CopyCommand(const CQuillandrixDoc& doc, SectorList list, int sector, int index);
bool CutCommand(TrackData& track, const CQuillandrixDoc& doc, SectorList list, int sector, int index);
// Inserts count copies of the clipboard command when the clipboard holds a
// command.
Outcome PasteCommands(TrackData& track, const CQuillandrixDoc& doc, SectorList list, int sector, int marked,
                      int count, int after);

}  // namespace quill
