// What differs between two tracks, by meaning: their dump forms compared
// value by value, lists of records (sectors, commands, CC sectors, cameras,
// setups, shapes, bumps, jam names) aligned so that a record inserted in the
// middle is one insertion, not a change of every record after it. Left out:
// what every save changes (offsets, checksum, the shapes' file positions,
// the edit history) and the reader's messages.
#pragma once

#include <string>
#include <vector>

#include "text/json_support.h"

namespace quill::cli {

struct TrackDifference {
    enum class Kind { Changed, Inserted, Removed };
    Kind kind = Kind::Changed;
    std::string path;   // A's path; for an insertion B's
    std::string pathB;  // a change: B's path, when the record moved
    Json a;             // the value in A (null when inserted)
    Json b;             // the value in B (null when removed)
};

// Both forms as `quill dump` prints them.
std::vector<TrackDifference> DiffTrackForms(const Json& a, const Json& b);

// One line: "trackSectors[3].curvature: 300 -> 400",
// "trackSectors[12]: inserted {...}", "cameras[40]: removed [...]"; a moved
// record's change names B's path too ("... (B: trackSectors[14].curvature)").
std::string DifferenceLine(const TrackDifference& difference);

// {"equal": bool, "differences": [{"kind", "path", "pathB"?, "a"?, "b"?}]}.
Json DifferencesJson(const std::vector<TrackDifference>& differences);

}  // namespace quill::cli
