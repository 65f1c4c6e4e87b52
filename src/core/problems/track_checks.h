// The checks behind FindTrackProblems, one family each; every one appends
// its findings in list order.
#pragma once

#include <vector>

#include "core/problems/track_findings.h"

namespace quill::checks {

// "lapClosure" (always) and "ccLineClosure" (when there is a CC line), and
// "noTrackSectors".
void Closures(const CQuillandrixDoc& doc, const TrackLayout& layout, std::vector<Finding>& out);
// Cameras and bumps past the track's length, scenery records past its units.
void Positions(const CQuillandrixDoc& doc, const TrackLayout& layout, std::vector<Finding>& out);
// Lists at 95 % of their capacity or past it, the commands of each sector and
// the units the layout holds included.
void Capacities(const CQuillandrixDoc& doc, const TrackLayout& layout, std::vector<Finding>& out);
// Kerb colours that would not read back as saved.
void KerbColours(const CQuillandrixDoc& doc, std::vector<Finding>& out);
// With the textures loaded for the jam names the track has now: jam files
// missing from the game directory, texture ids no loaded file holds.
void Textures(const CQuillandrixDoc& doc, std::vector<Finding>& out);

}  // namespace quill::checks
