// Verifying a track file without changing it, before it is shipped: the
// stored checksum against the bytes before it, the section offsets, what the
// reader reports, and whether the sections read back as they are stored
// (what the editor would write from them is what the file holds).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quill {

class CQuillandrixDoc;

struct ChecksumCheck {
    bool present = false;  // the field lies inside the file
    uint32_t offset = 0;   // checksumOffset
    uint32_t stored = 0;
    uint32_t computed = 0;
    bool Matches() const { return present && stored == computed; }
};

struct TrackFileCheck {
    size_t fileSize = 0;
    ChecksumCheck checksum;
    bool read = false;                        // the reader opened the file
    std::vector<std::string> readerMessages;  // exact texts, in order
    std::vector<std::string> problems;        // the check's own findings
    bool Sound() const { return read && readerMessages.empty() && problems.empty(); }
};

TrackFileCheck CheckTrackFile(std::span<const uint8_t> file);

// What saving the file over itself would lose or change of what it holds:
// the check's problems but a wrong checksum (a save writes the right one),
// and the reader's reports but those of sectors of length 0 (a save writes
// them back). Empty when the file reads back as stored.
std::vector<std::string> WhatASaveWouldLose(const TrackFileCheck& check);
// The same, reading into `scratch` (any document; its track is overwritten)
// instead of a new one: for callers that check many files.
TrackFileCheck CheckTrackFile(std::span<const uint8_t> file, CQuillandrixDoc& scratch);

}  // namespace quill
