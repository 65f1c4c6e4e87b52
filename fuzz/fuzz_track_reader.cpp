// The track file reader on arbitrary bytes; the same bytes also go through
// the companion information file parser. Besides the sanitizers, every count
// must stay within its array whatever the file says.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/document/info_text.h"
#include "core/document/track_file_reader.h"

namespace {

void CheckInvariants(const quill::TrackData& t) {
    using namespace quill;
    bool ok = t.m_trackSectorCount <= kMaxTrackSectors && t.m_pitSectorCount <= kMaxPitSectors &&
              t.m_ccSectorCount <= kMaxCcSectors && t.m_cameraCount <= kMaxCameras &&
              t.m_objectShapeCount <= kMaxObjectShapes && t.m_objectSetupCount <= kMaxObjectSetups &&
              t.m_infoCount <= kMaxInfoEntries && t.m_jamCount <= kMaxJamFiles &&
              t.m_historyCount <= kMaxHistoryStrings;
    for (int i = 0; ok && i < t.m_trackSectorCount; ++i)
        ok = t.m_trackSectors[i].commandCount <= kMaxCommandsPerSector;
    for (int i = 0; ok && i < t.m_objectShapeCount; ++i)
        ok = t.m_objectShapes[i].byteLength <= kMaxShapeBytes;
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One track record reused across inputs (it is several MB); the reader
    // sets every count it reads, whatever the record held before.
    static auto track = std::make_unique<quill::TrackData>();
    std::span<const uint8_t> bytes(data, size);
    quill::Outcome outcome = quill::ReadTrackFile(bytes, bytes, *track);
    if (outcome.ok) CheckInvariants(*track);
    return 0;
}
