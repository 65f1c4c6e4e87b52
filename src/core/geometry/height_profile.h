// The circuit's heights along its length, for the elevation profile and
// `quill profile`: a point at every unit boundary of the track and of the pit
// lane, taken from the document's layout (each sector's start) and the
// sector's vertical arc (vertical_arc.h) within it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/geometry/track_layout.h"

namespace quill {

struct ProfilePoint {
    int unit = 0;           // boundary index in its lane: 0 .. the lane's unit count
    double distance = 0.0;  // from the start line along the track, track units
    double height = 0.0;    // track units
    double gradient = 0.0;  // degrees
    int sector = 0;         // the sector the boundary starts (the last one at the lane's end)
};

struct HeightProfile {
    std::vector<ProfilePoint> track;
    // The pit lane, its distance counted from the start line to the start of
    // the track sector it leaves from, then along its own units.
    std::vector<ProfilePoint> pit;
};

HeightProfile SampleHeights(const TrackData& track, const TrackLayout& layout);

// The track's profile as it would be with sector `sector`'s height word set
// to `word`: the sectors before it as laid out, it and those after climbing
// from where the one before ends, as the layout pass chains them.
std::vector<ProfilePoint> TrackHeightsWith(const TrackData& track, const TrackLayout& layout, int sector,
                                           int16_t word);

// The track sector whose units cover `distance` (track units from the start
// line); the last sector at the lap's end, -1 off the lap or without units.
int TrackSectorAtDistance(const TrackData& track, const TrackLayout& layout, double distance);

}  // namespace quill
