/*
 * Reads and writes the fixed fields inside each slot's byte array in m_jamFiles. Text fields are
 * read through SlotText, bounded to 199 characters, and the load results are stored as six
 * little-endian 32-bit words at offset 400. File indices reach slots through JamSlotOfFileIndex:
 * track files map to themselves and the fixed files to the slots after them. The hardware path is
 * derived by inserting "H" after the seventh character.
 */
#include "core/textures/jam_slots.h"

#include <cstring>

namespace quill {

namespace {

std::string SlotText(const TrackData& track, int fileIndex, int offset) {
    int slot = JamSlotOfFileIndex(fileIndex);
    if (slot < 0) return {};
    const char* text = track.m_jamFiles[slot] + offset;
    // strnlen bounds the read, so a field without a NUL still yields at most 199 characters.
    return std::string(text, strnlen(text, kJamNameTextSize - 1));
}

// The byte order is written explicitly, so the stored results do not depend on the host.
void PutU32(char* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = char(uint8_t(v >> (8 * i)));
}

uint32_t GetU32(const char* at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(at[i])) << (8 * i);
    return v;
}

}  // namespace

int JamSlotOfFileIndex(int fileIndex) {
    if (fileIndex >= 0 && fileIndex < kMaxJamFiles) return fileIndex;
    // -5 maps to slot kMaxJamFiles and -1 to kMaxJamFiles + 4.
    if (fileIndex >= kFirstFixedJamIndex && fileIndex < 0) return kMaxJamFiles + kFixedJamFiles + fileIndex;
    return -1;
}

std::string JamRelativePath(const TrackData& track, int fileIndex) {
    return SlotText(track, fileIndex, 0);
}

std::string JamHardwarePath(const TrackData& track, int fileIndex) {
    return SlotText(track, fileIndex, kJamHardwarePathOffset);
}

std::string DeriveHardwarePath(const std::string& relativePath) {
    // A path shorter than seven characters just gets "H" appended: "ab" becomes "abH".
    if (relativePath.size() < 7) return relativePath + "H";
    return relativePath.substr(0, 7) + "H" + relativePath.substr(7);
}

bool HasHardwareFolder(const std::string& relativePath) {
    // The check is case-sensitive and needs the backslash.
    return relativePath.starts_with("gp3jams\\");
}

JamSlotResult ReadJamSlotResult(const TrackData& track, int slot) {
    const char* at = track.m_jamFiles[slot] + kJamResultOffset;
    return JamSlotResult{GetU32(at),      GetU32(at + 4),  GetU32(at + 8),
                         GetU32(at + 12), GetU32(at + 16), GetU32(at + 20)};
}

void WriteJamSlotResult(TrackData& track, int slot, const JamSlotResult& result) {
    char* at = track.m_jamFiles[slot] + kJamResultOffset;
    PutU32(at, result.textureCount);
    PutU32(at + 4, result.atlasHeight);
    PutU32(at + 8, result.atlasOffset);
    PutU32(at + 12, result.headerLength);
    PutU32(at + 16, result.remapTotal);
    PutU32(at + 20, result.hasHardware);
}

void WriteJamHardwarePath(TrackData& track, int slot, const std::string& path) {
    char* at = track.m_jamFiles[slot] + kJamHardwarePathOffset;
    // Clears the whole 200-byte hardware field first, so a shorter path leaves no old tail.
    std::memset(at, 0, kJamResultOffset - kJamHardwarePathOffset);
    std::memcpy(at, path.data(), path.size() < size_t(kJamNameTextSize) ? path.size() : kJamNameTextSize - 1);
}

void ClearJamSlotResults(TrackData& track, int slot) {
    // Clears from byte 200 to the end of the slot: the hardware path and all the results.
    std::memset(track.m_jamFiles[slot] + kJamHardwarePathOffset, 0, kJamNameSize - kJamHardwarePathOffset);
}

}  // namespace quill
