// The text form of the track information table, as the writer stores it:
// '#', a tag, then '|' key '|' value for each entry, then '|' and '#'.
#pragma once

#include <string>
#include <string_view>

#include "core/document/records.h"

namespace quill {

inline constexpr std::string_view kTrackInfoTag = "GP3INFO";

// Keys and values are cut at kInfoTextSize - 1 characters; '|' and '#' would
// split a text on reading and are left out. At most kMaxInfoEntries entries.
// The track file adds a NUL byte after the text.
std::string FormatInfoText(const InfoEntry* entries, int count, std::string_view tag = kTrackInfoTag);

}  // namespace quill
