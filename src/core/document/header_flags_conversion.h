// Two bits of the track header decide how much of the file a reader takes:
// 0x0040 gives every camera 19 words instead of 16, 0x0200 gives command
// 0xC5 eight arguments instead of seven. When either bit changes, the
// cameras and the 0xC5 commands are converted to the new form, so that a
// saved file reads back with the same data.
#pragma once

#include "core/document/outcome.h"

namespace quill {

class CommandCatalogue;
struct TrackData;

inline constexpr int kCameraWordsShort = 16;
inline constexpr int kFarViewArgsShort = 7;
inline constexpr int kFarViewArgsLong = 8;

// Brings m_cameraWordCount and 0xC5's argument count in line with the header
// flags. The words or arguments a form loses are cleared, the ones it gains
// start at 0; the outcome says what was converted (nothing when the counts
// already matched).
Outcome ConvertToHeaderFlags(TrackData& track, const CommandCatalogue& catalogue);

}  // namespace quill
