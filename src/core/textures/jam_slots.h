// The jam file slots of the document: the relative path a track names (bytes
// 0..199), the hardware path derived from it (200..399) and what loading the
// file found (400..427). Slot k holds the track's file k; slots 150..154 the
// five fixed files, whose file indices are -5..-1.
#pragma once

#include <cstdint>
#include <string>

#include "core/document/quillandrix_doc.h"

namespace quill {

inline constexpr int kJamHardwarePathOffset = kJamNameTextSize;  // 200
inline constexpr int kJamResultOffset = 400;
inline constexpr int kFirstFixedJamIndex = -kFixedJamFiles;  // -5

// What loading a jam file found, kept in the slot's last 28 bytes.
struct JamSlotResult {
    uint32_t textureCount = 0;
    uint32_t atlasHeight = 0;
    uint32_t atlasOffset = 0;   // byte offset of the atlas in the software file
    uint32_t headerLength = 0;  // bytes of header and entries
    uint32_t remapTotal = 0;    // sum of n over the file's textures
    uint32_t hasHardware = 0;   // 1 when a hardware form was read
};

// The slot of a file index, or -1 when there is none.
int JamSlotOfFileIndex(int fileIndex);

// A text field of a slot, up to its NUL (at most 199 characters).
std::string JamRelativePath(const TrackData& track, int fileIndex);
std::string JamHardwarePath(const TrackData& track, int fileIndex);

// The hardware form's path: the first seven characters, then "H", then the
// rest ("gp3jams\a.jam" becomes "gp3jamsH\a.jam").
std::string DeriveHardwarePath(const std::string& relativePath);
// Only files below "gp3jams\" (exactly so written) have a hardware form.
bool HasHardwareFolder(const std::string& relativePath);

JamSlotResult ReadJamSlotResult(const TrackData& track, int slot);
void WriteJamSlotResult(TrackData& track, int slot, const JamSlotResult& result);
// Stores a hardware path (truncated to 199 characters) in the slot.
void WriteJamHardwarePath(TrackData& track, int slot, const std::string& path);
// Empties bytes 200..427 of a slot before loading visits it again.
void ClearJamSlotResults(TrackData& track, int slot);

}  // namespace quill
