#include "core/geometry/height_profile.h"

#include <algorithm>

#include "core/geometry/layout_math.h"
#include "core/geometry/vertical_arc.h"

namespace quill {

namespace {

// Every unit boundary of a lane whose first `sectorCount` sectors were laid
// out into `unitCount` units, shifted by `offset` along the track. With a
// sector's word replaced (`changed` >= 0), that sector and the later ones
// climb from where the one before ends, as the layout pass chains them.
std::vector<ProfilePoint> SampleLane(const TrackSector* sectors, const SectorLayout* laid, int sectorCount,
                                     int unitCount, double offset, int changed = -1, int16_t word = 0) {
    std::vector<ProfilePoint> points;
    if (unitCount <= 0) return points;
    points.reserve(size_t(unitCount) + 1);
    layout::Elevation chained;
    for (int i = 0; i < sectorCount; ++i) {
        const SectorLayout& s = laid[i];
        const int16_t bend = i == changed ? word : sectors[i].height;
        const layout::Elevation start =
            changed >= 0 && i > changed ? chained : layout::Elevation{s.heightStart, s.gradientStart};
        chained = layout::ClimbAlong(start, bend, sectors[i].length);
        // A sector cut short by the unit capacity still shows the units it has.
        const int units = std::clamp(unitCount - s.firstUnit, 0, std::min(s.unitCount, 255));
        const bool last = s.firstUnit + units >= unitCount;
        for (int k = 0; k < units + (last ? 1 : 0); ++k) {
            const layout::Elevation e = layout::ClimbAlong(start, bend, k);
            points.push_back({s.firstUnit + k, offset + s.firstUnit + k, e.height, e.gradient, i});
        }
        if (last) break;
    }
    return points;
}

}  // namespace

HeightProfile SampleHeights(const TrackData& track, const TrackLayout& layout) {
    HeightProfile profile;
    const int trackSectors = std::min<int>(track.m_trackSectorCount, kMaxTrackSectors);
    const int pitSectors = std::min<int>(track.m_pitSectorCount, kMaxPitSectors);
    profile.track = SampleLane(track.m_trackSectors, layout.m_trackSectorLayout, trackSectors,
                               layout.m_trackUnitCount, 0.0);
    const int entry = layout.m_pitEntrySector;
    const double entryDistance =
        entry >= 0 && entry < trackSectors ? layout.m_trackSectorLayout[entry].firstUnit : 0.0;
    profile.pit = SampleLane(track.m_pitSectors, layout.m_pitSectorLayout, pitSectors, layout.m_pitUnitCount,
                             entryDistance);
    return profile;
}

int TrackSectorAtDistance(const TrackData& track, const TrackLayout& layout, double distance) {
    const int count = std::min<int>(track.m_trackSectorCount, kMaxTrackSectors);
    if (distance < 0 || distance > layout.m_trackUnitCount) return -1;
    int found = -1;
    for (int i = 0; i < count; ++i) {
        const SectorLayout& s = layout.m_trackSectorLayout[i];
        if (s.unitCount <= 0 || s.firstUnit >= layout.m_trackUnitCount) continue;
        if (s.firstUnit > distance) break;
        found = i;
    }
    return found;
}

std::vector<ProfilePoint> TrackHeightsWith(const TrackData& track, const TrackLayout& layout, int sector,
                                           int16_t word) {
    return SampleLane(track.m_trackSectors, layout.m_trackSectorLayout,
                      std::min<int>(track.m_trackSectorCount, kMaxTrackSectors), layout.m_trackUnitCount, 0.0,
                      sector, word);
}

}  // namespace quill
