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

// With fewer than 8 kerb colours, the reader takes a first track-list word
// of the form (non-zero low byte, zero high byte) for one more kerb colour;
// a first sector without commands is such a word. The text of the save
// warning that explains it, or "" when the track is not affected.
std::string KerbColourAmbiguityWarning(const TrackData& data);

}  // namespace quill
