// Taking the driving surface of a GP2 track file over into the open
// document: the track header (kerb colours excepted), the track and pit-lane
// sectors with their commands, the computer-car line and the cameras. The
// commands are converted to their GP3 form and those GP3 lacks are removed;
// everything else of the document (shapes, setups, magic data, bumps, jam
// files, information, history) stays as it was.
//
// The file is read into a copy of the document's track data first; the
// document changes only when the whole file could be read.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/document/outcome.h"

namespace quill {

class DocumentEditor;
struct TrackData;

// Where a GP2 file keeps its section positions (each stored minus 4128).
inline constexpr size_t kGp2OffsetTable = 4104;
inline constexpr uint32_t kGp2OffsetBase = 4128;

// Reads a GP2 file's header, item lists, CC line and cameras into track,
// with the GP2 argument counts (Gp2CommandCatalogue for the header flags). Commands are read as GP2 stores
// them; nothing is converted. Fails, with a message, when the file ends early or a section lies outside it;
// what was read so far is then in track.
Outcome ReadGp2Track(std::span<const uint8_t> bytes, TrackData& track);

// The whole import from bytes, as one step "Import from GP2file" of the edit
// path: read into a copy, take it over on success, convert and remove
// commands. A file that cannot be read changes nothing.
Outcome ImportGp2Bytes(DocumentEditor& editor, std::span<const uint8_t> bytes);
// The same from a file; "Failed to open a file" when it cannot be read.
Outcome ImportGp2File(DocumentEditor& editor, const std::string& path);

}  // namespace quill
