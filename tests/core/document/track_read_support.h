// Reads a builder-made track file in memory, for the reader's tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/document/track_file_reader.h"
#include "fixtures/track_file_builder.h"

namespace quill::testing_support {

// The track is held through unique_ptr and created with the result, so the reader always has a
// TrackData to fill.
struct ReadResult {
    std::unique_ptr<TrackData> track = std::make_unique<TrackData>();
    Outcome outcome;
};

// A null companion becomes an empty optional. Otherwise the reader gets a span over the caller's
// vector, which has to outlive the call.
inline ReadResult ReadBytes(const std::vector<uint8_t>& bytes,
                            const std::vector<uint8_t>* companion = nullptr) {
    ReadResult r;
    std::optional<std::span<const uint8_t>> comp;
    if (companion) comp = std::span<const uint8_t>(*companion);
    r.outcome = ReadTrackFile(bytes, comp, *r.track);
    return r;
}

inline ReadResult ReadSpec(const fixtures::TrackFileSpec& spec,
                           const std::vector<uint8_t>* companion = nullptr) {
    return ReadBytes(fixtures::BuildTrackBytes(spec), companion);
}

// Returns the value of the first entry with the given key, or "<missing>", so that tests can
// compare the result directly as a string.
inline std::string Info(const TrackData& t, const char* key) {
    for (int i = 0; i < t.m_infoCount; ++i)
        if (std::string(t.m_info[i].key) == key) return t.m_info[i].value;
    return "<missing>";
}

}  // namespace quill::testing_support
