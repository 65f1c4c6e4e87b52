// Taking over a track that was read into a separate record: opening reads
// into scratch space so that a failed read leaves the open document as it
// was, then copies what was read.
#pragma once

#include "core/document/quillandrix_doc.h"

namespace quill {

// Copies every field of `from` over `to`, arrays only as far as their counts
// reach (sector commands as far as each sector's count, shape bytes as far as
// each byteLength, camera words as far as m_cameraWordCount). Slots past a
// count keep what `to` held, as they would had the file been read in place;
// the document treats them as unused. Copying megabytes of unused slots on
// every open would cost more than the read itself.
void TakeOverTrack(TrackData& to, const TrackData& from);

}  // namespace quill
