// What lies under a point of the map: the track sector, pit sector, CC-line
// sector, camera or scenery record nearest a world point, in the order the map
// draws its layers (what is drawn on top is found first). The sectors' boxes
// are worked out once per layout, so a test only walks the units of the
// sectors whose box holds the point.
#pragma once

#include <optional>
#include <vector>

#include "core/document/selection_kind.h"
#include "core/geometry/track_layout.h"

namespace quill {

// The layers that can be picked: those the map shows.
struct HitLayers {
    bool trackSectors = true;
    bool pitSectors = true;
    bool ccSectors = true;
    bool cameras = true;
    bool trackScenery = true;  // the scenery records of the track
    bool pitScenery = true;    // and of the pit lane; both select the scenery row of their index
};

struct MapHit {
    SelectionKind kind = kCategoryTrackSector;
    int index = -1;         // the navigator row of that category
    double distance = 0.0;  // track units from the point; 0 on a sector's road
};

class MapHitTest {
public:
    // Keeps both by reference: build it again after the layout is recomputed.
    MapHitTest(const TrackData& track, const TrackLayout& layout);

    // The item within `tolerance` track units of `at`, taken from the top-most
    // layer that has one; within a layer the nearest, and of equally near ones
    // the one drawn later. Nothing when the point is clear of everything.
    std::optional<MapHit> Find(LayoutPoint at, double tolerance, const HitLayers& layers = {}) const;

private:
    struct Box {
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
        bool empty = true;
    };

    static std::vector<Box> SectorBoxes(const SectorLayout* sectors, int sectorCount, const UnitLayout* units,
                                        int unitCount);
    std::optional<MapHit> NearestSector(LayoutPoint at, double tolerance, bool track) const;
    std::optional<MapHit> NearestCcSector(LayoutPoint at, double tolerance) const;
    std::optional<MapHit> NearestCamera(LayoutPoint at, double tolerance) const;
    std::optional<MapHit> NearestScenery(LayoutPoint at, double tolerance, bool track) const;

    const TrackData& m_track;
    const TrackLayout& m_layout;
    std::vector<Box> m_trackBoxes, m_pitBoxes;
};

}  // namespace quill
