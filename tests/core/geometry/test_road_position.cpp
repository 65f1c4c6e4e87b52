// What the status bar says of a map point: the sector and unit of the road
// under it, the distance along its lane, and the world position.
#include <gtest/gtest.h>

#include "core/geometry/road_position.h"
#include "layout_fixture.h"

namespace quill {
namespace {

using layout_test::LayoutFixture;

// Three straights of 10 along x from (0, 0), half-width 2 (+y is the right);
// a pit lane of 20 units leaves at the start and runs beside the track on
// the right, overlapping its road.
struct RoadFixture : LayoutFixture {
    RoadFixture() {
        doc->m_trackHeader.startWidth = 1260;
        for (int i = 0; i < 3; ++i) AddSector(10);
        AddCommand(doc->m_trackSectors[0], 0x86);
        AddPitSector(20);
        Compute();
    }
    std::optional<RoadPosition> At(double x, double y, bool pitLane = true) const {
        return RoadPositionAt(MapHitTest(*doc, *layout), *layout, {x, y}, 0.3, pitLane);
    }
};

TEST(RoadPosition, SectorUnitAndDistance) {
    RoadFixture f;
    struct Case {
        const char* name;
        double x, y;
        bool pitLane;
        bool pit;
        int sector, unit;
        double unitsAlong;
    };
    const Case cases[] = {
        {"first unit", 0.25, -1, true, false, 0, 0, 0.25},
        {"middle of sector 1", 15.5, -1, true, false, 1, 15, 15.5},
        {"on the left edge of the last unit", 29.75, -2, true, false, 2, 29, 29.75},
        {"on the pit lane, drawn over the track", 5.5, 1.5, true, true, 0, 5, 5.5},
        {"the same point with the pit lane hidden", 5.5, 1.5, false, false, 0, 5, 5.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto road = f.At(c.x, c.y, c.pitLane);
        ASSERT_TRUE(road.has_value());
        EXPECT_EQ(road->pit, c.pit);
        EXPECT_EQ(road->sector, c.sector);
        EXPECT_EQ(road->unit, c.unit);
        EXPECT_NEAR(road->metres, c.unitsAlong * kMetresPerUnit, 0.01);
    }
    EXPECT_FALSE(f.At(100, 100));
    EXPECT_FALSE(f.At(5, -2.5));  // beside the road, past the tolerance
    EXPECT_FALSE(f.At(NAN, 0));

    LayoutFixture empty;
    empty.Compute();
    EXPECT_FALSE(RoadPositionAt(MapHitTest(*empty.doc, *empty.layout), *empty.layout, {0, 0}, 10, true));
}

TEST(RoadPosition, StatusText) {
    RoadFixture f;
    EXPECT_EQ(MapPositionText({15.5, -1}, f.At(15.5, -1)),
              "Track sector 1, unit 15, 75.6 m from the start line; x 15.50 y -1.00");
    EXPECT_EQ(MapPositionText({5.5, 1.5}, f.At(5.5, 1.5)),
              "Pit sector 0, unit 5, 26.8 m along the pit lane; x 5.50 y 1.50");
    EXPECT_EQ(MapPositionText({-100, 250.126}, f.At(-100, 250.126)), "x -100.00 y 250.13");
}

}  // namespace
}  // namespace quill
