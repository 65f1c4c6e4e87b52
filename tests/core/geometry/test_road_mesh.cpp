// The 3-D road against the layout: its centre line is the layout's, its
// heights meet the sectors' ends, a closed lap joins up, banking tilts the
// road to the side it names, and a ray finds the sector under it.
#include <gtest/gtest.h>

#include "core/document/selection_kind.h"
#include "core/geometry/road_mesh.h"
#include "fixtures/sample_circuit.h"
#include "layout_fixture.h"

namespace quill {
namespace {

using layout_test::LayoutFixture;

constexpr double kFloat = 1e-4;  // the mesh keeps floats

const MeshVertex& Centre(const RoadMesh& m, int boundary) {
    return m.vertices[m.trackCentre[size_t(boundary)]];
}

TEST(RoadMesh, CentreLineAndHeightsAreTheLayouts) {
    LayoutFixture f;
    fixtures::BuildSampleCircuit(*f.doc);
    const TrackLayout& l = f.Compute();
    RoadMesh m;
    BuildRoadMesh(*f.doc, l, m);
    ASSERT_EQ(m.trackCentre.size(), size_t(l.m_trackUnitCount) + 1);
    ASSERT_EQ(m.pitCentre.size(), size_t(l.m_pitUnitCount) + 1);
    for (int u = 0; u < l.m_trackUnitCount; ++u) {
        EXPECT_NEAR(Centre(m, u).x, l.m_trackUnits[u].start.x, kFloat) << u;
        EXPECT_NEAR(Centre(m, u).y, l.m_trackUnits[u].start.y, kFloat) << u;
        EXPECT_EQ(Centre(m, u).side, 0);
    }
    for (int i = 0; i < f.doc->m_trackSectorCount; ++i) {
        const SectorLayout& s = l.m_trackSectorLayout[i];
        EXPECT_NEAR(Centre(m, s.firstUnit).z, s.heightStart, kFloat) << i;
        EXPECT_NEAR(Centre(m, s.firstUnit + s.unitCount).z, s.heightEnd, kFloat) << i;
        // The surface of a sector: four strips a unit, two triangles each.
        EXPECT_EQ(m.trackSectors[size_t(i)].count, uint32_t(s.unitCount * 8 * 3)) << i;
    }
    // The lap closes (its banking too goes on over the line): its last
    // cross-section is its first.
    EXPECT_EQ(m.trackCentre.back(), m.trackCentre.front());
    // The pit lane does not close on itself.
    EXPECT_NE(m.pitCentre.back(), m.pitCentre.front());
    EXPECT_FALSE(m.lines.empty());  // the CC line and the cameras
}

TEST(RoadMesh, AnOpenTrackKeepsItsEndsApartAndUnitsShareTheirJoins) {
    LayoutFixture f;
    f.AddSector(4);
    f.AddSector(3, 500);
    const TrackLayout& l = f.Compute();
    RoadMesh m;
    BuildRoadMesh(*f.doc, l, m);
    ASSERT_EQ(m.trackCentre.size(), 8u);
    EXPECT_NE(m.trackCentre.back(), m.trackCentre.front());
    // The surface of unit k: 24 indices from its sector's first; a boundary
    // between two units is one cross-section both use.
    auto unitUses = [&](int unit, uint32_t vertex) {
        const IndexRange r = m.trackSectors[unit < 4 ? 0 : 1];
        const uint32_t first = r.first + uint32_t(unit < 4 ? unit : unit - 4) * 24;
        return std::count(m.triangles.begin() + first, m.triangles.begin() + first + 24, vertex) > 0;
    };
    for (int b = 1; b < 7; ++b) {
        EXPECT_TRUE(unitUses(b - 1, m.trackCentre[size_t(b)])) << b;
        EXPECT_TRUE(unitUses(b, m.trackCentre[size_t(b)])) << b;
    }
}

// The height of the road's left and right edges at a boundary.
std::pair<double, double> Edges(const RoadMesh& m, int boundary) {
    const uint32_t c = m.trackCentre[size_t(boundary)];
    return {m.vertices[c - 1].z, m.vertices[c + 1].z};
}

TEST(RoadMesh, BankingTiltsTheRoadToTheSideItNames) {
    LayoutFixture f;
    f.AddSector(20);
    LayoutFixture::AddCommand(f.AddSector(10), 0xAD, {0, 4, 1820});  // 10 degrees, over 4 units
    LayoutFixture::AddCommand(f.AddSector(10), 0xAD, {0, 0, uint16_t(-1820)});
    const TrackLayout& l = f.Compute();
    RoadMesh m;
    BuildRoadMesh(*f.doc, l, m);
    const double halfWidth = l.m_trackUnits[0].rightWidthStart;
    auto [left0, right0] = Edges(m, 5);
    EXPECT_NEAR(left0, right0, kFloat);  // level before the first command: a straight is no lap
    auto [left1, right1] = Edges(m, 22);
    auto [left2, right2] = Edges(m, 26);
    EXPECT_NEAR(right2 - left2, 2 * halfWidth * std::tan(1820 * 360.0 / 65536 * 3.1415926535 / 180), kFloat);
    EXPECT_NEAR(right1 - left1, 0.5 * (right2 - left2), 0.01 * (right2 - left2));  // halfway up
    auto [left3, right3] = Edges(m, 35);
    EXPECT_NEAR(left3 - right3, right2 - left2, kFloat);  // the other way at once
    // The centre line keeps its height whatever the banking.
    EXPECT_NEAR(Centre(m, 26).z, l.m_trackSectorLayout[1].heightStart, kFloat);
}

TEST(RoadMesh, ARayDownFindsTheSectorUnderItAndNothingOffTheRoad) {
    LayoutFixture f;
    fixtures::BuildSampleCircuit(*f.doc);
    const TrackLayout& l = f.Compute();
    RoadMesh m;
    BuildRoadMesh(*f.doc, l, m);
    const double down[3] = {0, 0, -1};
    auto pickAt = [&](LayoutPoint p) {
        const double origin[3] = {p.x, p.y, 1000};
        return PickRoad(m, origin, down);
    };
    for (int sector : {0, 3, 11, f.doc->m_trackSectorCount - 1}) {
        const SectorLayout& s = l.m_trackSectorLayout[sector];
        const UnitLayout& u = l.m_trackUnits[s.firstUnit + s.unitCount / 2];
        const RoadPick pick = pickAt(u.start);
        EXPECT_EQ(pick.kind, int(kCategoryTrackSector)) << sector;
        EXPECT_EQ(pick.sector, sector);
        EXPECT_NEAR(1000 - pick.distance, Centre(m, s.firstUnit + s.unitCount / 2).z, 1e-3);
    }
    const UnitLayout& pitUnit = l.m_pitUnits[l.m_pitSectorLayout[1].firstUnit + 1];
    const RoadPick pit =
        pickAt({(pitUnit.start.x + pitUnit.end.x) / 2, (pitUnit.start.y + pitUnit.end.y) / 2});
    EXPECT_EQ(pit.kind, int(kCategoryPitSector));
    EXPECT_EQ(pit.sector, 1);
    EXPECT_EQ(pickAt({0, 0}).kind, -1);  // the infield
    EXPECT_EQ(pickAt({250, 250}).kind, -1);
    const double up[3] = {0, 0, 1};
    const double below[3] = {l.m_trackUnits[5].start.x, l.m_trackUnits[5].start.y, 1000};
    EXPECT_EQ(PickRoad(m, below, up).kind, -1);  // the road lies behind the ray
}

}  // namespace
}  // namespace quill
