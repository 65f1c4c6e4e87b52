#include "core/geometry/road_position.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quill {

namespace {

struct Along {
    double t = 0.0;  // 0 at the piece's start, 1 at its end
    double distance = INFINITY;
};

// Where the point falls on the chord of a unit: a unit is one track unit
// long, so its chord and its arc part by a hair.
Along OnChord(LayoutPoint p, const UnitLayout& u) {
    const double dx = u.end.x - u.start.x, dy = u.end.y - u.start.y;
    const double squared = dx * dx + dy * dy;
    Along a;
    a.t =
        squared > 0 ? std::clamp(((p.x - u.start.x) * dx + (p.y - u.start.y) * dy) / squared, 0.0, 1.0) : 0.0;
    a.distance = std::hypot(p.x - u.start.x - a.t * dx, p.y - u.start.y - a.t * dy);
    return a;
}

}  // namespace

std::optional<RoadPosition> RoadPositionAt(const MapHitTest& hits, const TrackLayout& layout, LayoutPoint at,
                                           double tolerance, bool pitLane) {
    HitLayers road;
    road.pitSectors = pitLane;
    road.ccSectors = road.cameras = road.trackScenery = false;
    const std::optional<MapHit> hit = hits.Find(at, tolerance, road);
    if (!hit) return std::nullopt;

    const bool pit = hit->kind == kCategoryPitSector;
    const SectorLayout& s =
        pit ? layout.m_pitSectorLayout[hit->index] : layout.m_trackSectorLayout[hit->index];
    const UnitLayout* units = pit ? layout.m_pitUnits : layout.m_trackUnits;
    const int unitCount = std::clamp(pit ? layout.m_pitUnitCount : layout.m_trackUnitCount, 0,
                                     pit ? kMaxPitUnits : kMaxTrackUnits);
    // The hit test found the sector on its units, so they lie in the array;
    // stay inside it all the same.
    const int first = std::clamp(s.firstUnit, 0, unitCount);
    const int last = std::min(first + std::max(s.unitCount, 0), unitCount);
    if (first >= last) return std::nullopt;

    RoadPosition position{pit, hit->index, first, 0.0};
    Along best;
    for (int k = first; k < last; ++k) {
        const Along a = OnChord(at, units[k]);
        if (a.distance < best.distance) {
            best = a;
            position.unit = k;
        }
    }
    position.metres = (position.unit + best.t) * kMetresPerUnit;
    return position;
}

std::string MapPositionText(LayoutPoint at, const std::optional<RoadPosition>& road) {
    char where[64];
    std::snprintf(where, sizeof where, "x %.2f y %.2f", at.x, at.y);
    if (!road) return where;
    char text[192];
    std::snprintf(text, sizeof text, "%s sector %d, unit %d, %.1f m %s; %s", road->pit ? "Pit" : "Track",
                  road->sector, road->unit, road->metres,
                  road->pit ? "along the pit lane" : "from the start line", where);
    return text;
}

}  // namespace quill
