// The largest file each input of the editor can be. A larger file cannot be
// what it claims to be; it is refused before a byte of it is read, so that a
// huge or sparse file never makes the program allocate its size.
#pragma once

#include <cstdint>

#include "core/document/records.h"

namespace quill {

namespace input_limits {

// A track file with every array at its capacity and every record at its
// largest: this is about 4.3 MB.
inline constexpr uintmax_t kLargestItem = 2 * uintmax_t(kMaxCommandArgs);  // a command of 21 words
inline constexpr uintmax_t ItemListBytes(int sectors) {
    return uintmax_t(sectors) * (10 + kMaxCommandsPerSector * kLargestItem) + 2;
}
inline constexpr uintmax_t kFullTrackContent =
    32 + 4 * uintmax_t(kMaxObjectShapes) + 4 + uintmax_t(kMaxObjectShapes) * kMaxShapeBytes  // header, shapes
    + 16 * uintmax_t(kMaxObjectSetups)                                                       // setups
    + 36 + ItemListBytes(kMaxTrackSectors)                                 // track header with 8 kerb colours
    + 12 + 12 * uintmax_t(kMaxCcSectors) + 2                               // CC line
    + 4 + 10 + 2 * 33 + 4 * 4 + 2 * 44 + 4 * uintmax_t(kMaxBumps) + 2      // magic data and bumps
    + ItemListBytes(kMaxPitSectors) + 2 * 19 * uintmax_t(kMaxCameras) + 2  // pit lane, cameras
    + 16 + 2 + uintmax_t(kMaxJamFiles) * kJamNameSize                      // jam names
    + 8 + uintmax_t(kMaxInfoEntries) * 2 * kInfoTextSize + 3               // information text
    + 4 + 2 + uintmax_t(kMaxHistoryStrings) * kInfoTextSize                // edit history
    + 12;                                                                  // checksum fields

}  // namespace input_limits

// Room above the full content for what the layout leaves free: zero padding
// after the CC line, gaps between sections, the texts of the edit history.
inline constexpr uintmax_t kMaxTrackFileBytes = input_limits::kFullTrackContent + (uintmax_t(1) << 20);
// A GP2 track file: its 4 KB offset area, then sections of the same sizes.
inline constexpr uintmax_t kMaxGp2FileBytes = 4128 + kMaxTrackFileBytes;
// The companion ".inf" file: 30 entries of 200-byte texts take about 12 KB;
// the rest is room for the free text in front of the first '|'.
inline constexpr uintmax_t kMaxCompanionFileBytes = 64 * 1024;
// A magic-data text: 91 values and 255 bumps, a line each, take under 20 KB.
inline constexpr uintmax_t kMaxMagicTextBytes = 1024 * 1024;
// The JSON form of a track that `quill dump` prints and `quill build` reads:
// the largest track's form takes about 16 MB as dumped; the rest is room for
// wider indentation. Parsing is bounded too (text/json_bounded_parse.h).
inline constexpr uintmax_t kMaxTrackJsonBytes = uintmax_t(64) << 20;
// A jam file at the largest its two forms can describe: 65535 entries of 32
// bytes, a 256-entry remap table of 4 bytes per entry for each, and an atlas
// of 65535 rows of 256 bytes (the software form; the hardware form, 32 bytes
// an entry and 512 a row, run-length coded, stays below it).
inline constexpr uintmax_t kMaxJamFileBytes = 4 + 65535ull * (32 + 4 * 256) + 65535ull * 256;

}  // namespace quill
