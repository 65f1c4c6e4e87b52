// Two bits of the track header decide how much of the file a reader takes:
// 0x0040 gives every camera 19 words instead of 16, 0x0200 gives command
// 0xC5 eight arguments instead of seven. When either bit changes, the
// cameras and the 0xC5 commands are converted to the new form, so that a
// saved file reads back with the same data.
#pragma once

#include <cstdint>

#include "core/document/header_flags.h"
#include "core/document/outcome.h"

namespace quill {

struct TrackData;

// Brings m_cameraWordCount and the arguments of the 0xC5 commands in line with
// the header flags, which were flagsBefore until now. The words or arguments
// a form loses are cleared, the ones it gains start at 0; the outcome says
// what was converted (nothing when the counts already matched).
Outcome ConvertToHeaderFlags(TrackData& track, uint16_t flagsBefore);

}  // namespace quill
