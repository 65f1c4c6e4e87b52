// Writing a track file in the game's format. The whole file is built in
// memory: section offsets are recomputed, shapes are laid out in their
// original table order, the information text and the edit history are
// brought up to date, and both checksum fields are computed over the buffer.
// CQuillandrixDoc::OnSaveDocument (defined in track_file_writer.cpp) then
// writes it to disk in one go through a temporary file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/document/edit_history.h"

namespace quill {

class CQuillandrixDoc;
struct TrackData;
struct TrackSector;

// Where the parts without a header offset landed in a built file.
struct TrackFileLayout {
    size_t infoOffset = 0;     // the '#' of the information text
    size_t historyOffset = 0;  // the first key byte of the history block
};

// Builds the file. Like a save, it updates the document: the edit history,
// m_lastAuthor, the "Created" value, m_sectionOffsets and the shapes'
// fileOffset. Counts beyond a capacity are written at the capacity.
std::vector<uint8_t> BuildTrackFile(CQuillandrixDoc& doc, const HistoryKey& key,
                                    TrackFileLayout* layout = nullptr);
// The file a save would write now, with the document left exactly as it was
// (defined beside OnSaveDocument): a recovery copy is not a save.
std::vector<uint8_t> BuildTrackFileCopy(CQuillandrixDoc& doc, const HistoryKey& key);

// The reader takes a word after the first four kerb colours for one more
// colour when its low byte is non-zero and its high byte zero, up to eight.
// So kerb colours 5 to 8 must be 1 to 255 to read back, and with fewer than
// 8 colours a first track sector without commands (a word of that form)
// would be read as a colour. The save's warning that explains which, or ""
// when the track reads back as it is.
std::string KerbColourWarning(const TrackData& data);
// Its second half alone: whether a track whose list starts with `first` (null
// for an empty track) reads back with `colours` kerb colours.
std::string FirstSectorKerbWarning(int colours, const TrackSector* first);

}  // namespace quill
