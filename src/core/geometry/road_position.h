// Where on the road a point of the map lies, for the status bar: the track or
// pit-lane sector and unit under it, how far along its lane that is, and the
// text that says so together with the point's world position.
#pragma once

#include <optional>
#include <string>

#include "core/geometry/hit_test.h"

namespace quill {

struct RoadPosition {
    bool pit = false;
    int sector = -1;
    int unit = -1;        // index in the lane's units
    double metres = 0.0;  // along the lane: from the start line, or from the pit lane's start
};

// The road under `at`, within `tolerance` track units: the sector the hit
// test finds (the pit lane, drawn over the track, first when `pitLane`),
// and in it the unit whose centre-line piece passes nearest. Nothing off the
// road.
std::optional<RoadPosition> RoadPositionAt(const MapHitTest& hits, const TrackLayout& layout, LayoutPoint at,
                                           double tolerance, bool pitLane);

// "Track sector 3, unit 45, 219.5 m from the start line; x 12.34 y -5.60",
// or only the position when the point is off the road.
std::string MapPositionText(LayoutPoint at, const std::optional<RoadPosition>& road);

}  // namespace quill
