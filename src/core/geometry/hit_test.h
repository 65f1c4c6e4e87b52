// What lies under a point of the map: the track sector, pit sector, CC-line
// sector, camera or track scenery record nearest a world point, in the order
// the map draws its layers (what is drawn on top is found first). Only what
// the navigator lists can be picked: its Scenery rows are the track's
// records, so the pit lane's are passed over and what lies beneath them is
// found. Every outline the
// map draws is worked out once per layout, with a box round each item and
// each unit of road, so a look-up measures only the few pieces whose box
// comes within the tolerance of the point.
#pragma once

#include <array>
#include <cmath>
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
    // A camera's number is drawn where it stands, over every camera line: a
    // point within this many track units of that spot picks the camera.
    // 0: only its lines do.
    double cameraNumberReach = 0.0;
};

struct MapHit {
    SelectionKind kind = kCategoryTrackSector;
    int index = -1;         // the navigator row of that category
    double distance = 0.0;  // track units from the point; 0 on a sector's road
};

class MapHitTest {
public:
    // Boxed rules out by their boxes the items that lie too far away;
    // EveryItem measures every piece of every item (slow: the reference the
    // boxed search is checked against).
    enum class Search { Boxed, EveryItem };

    // Reads both once: build it again after the layout is recomputed.
    MapHitTest(const TrackData& track, const TrackLayout& layout, Search search = Search::Boxed);

    // The item within `tolerance` track units of `at`, taken from the top-most
    // layer that has one; within a layer the nearest, and of equally near ones
    // the one drawn later. Nothing when the point is clear of everything.
    std::optional<MapHit> Find(LayoutPoint at, double tolerance, const HitLayers& layers = {}) const;

private:
    // An axis-aligned box round some points; a point that is not finite makes
    // it rule nothing out.
    struct Box {
        double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        bool unbounded = false;
        void Add(LayoutPoint p);
        void Add(const Box& b);
        // Whether every point of the box lies farther than `reach` from `at`.
        bool Misses(LayoutPoint at, double reach) const;
    };
    struct Segment {
        LayoutPoint a, b;
    };
    // A line item (CC sector, camera arm, scenery arms): its box and its
    // straight pieces m_segments[first, first + count).
    struct Outline {
        Box box;
        int first = 0, count = 0;
    };
    using Quad = std::array<LayoutPoint, 4>;
    // The road of one lane: a four-cornered piece per unit, as the map fills
    // it, and the units of each sector.
    struct Lane {
        std::vector<Quad> quads;
        std::vector<Box> quadBoxes;
        std::vector<Box> sectorBoxes;
        std::vector<int> sectorFirst, sectorUnits;
    };

    static Lane BuildLane(const SectorLayout* sectors, int sectorCount, const UnitLayout* units,
                          int unitCount);
    void BuildCcSectors(const TrackData& track, const TrackLayout& layout);
    void BuildCameras(const TrackData& track, const TrackLayout& layout);
    std::vector<Outline> BuildScenery(const SceneryRecord* records, int count);
    Outline StartOutline() const;
    void AddSegment(Outline& outline, LayoutPoint a, LayoutPoint b);

    bool RulesOut(const Box& box, LayoutPoint at, double reach) const;
    std::optional<MapHit> NearestSector(const Lane& lane, SelectionKind kind, LayoutPoint at,
                                        double tolerance) const;
    std::optional<MapHit> NearestLine(const std::vector<Outline>& items, SelectionKind kind, LayoutPoint at,
                                      double tolerance) const;
    std::optional<MapHit> NearestCameraSpot(LayoutPoint at, double reach) const;

    Search m_search;
    Lane m_track, m_pit;
    std::vector<Segment> m_segments;
    std::vector<Outline> m_cc, m_cameras, m_trackScenery;
    std::vector<std::optional<LayoutPoint>> m_cameraSpots;  // by camera; none when not drawn
};

}  // namespace quill
