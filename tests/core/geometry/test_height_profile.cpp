// The height profile follows the layout: a point per unit boundary, each
// sector's start exactly its layout values, and the vertical arc between.
#include <gtest/gtest.h>

#include "core/geometry/height_profile.h"
#include "core/geometry/vertical_arc.h"
#include "fixtures/sample_circuit.h"
#include "layout_fixture.h"

namespace quill {
namespace {

using layout_test::LayoutFixture;

TEST(HeightProfile, OnePointPerBoundaryMeetingTheLayoutAtEverySectorEnd) {
    LayoutFixture f;
    f.AddSector(10);
    f.AddSector(8, 0, 300);   // a crest's rise
    f.AddSector(0, 0, 900);   // no units: leaves no point and no bend
    f.AddSector(6, 0, -500);  // and over the top
    f.doc->m_trackHeader.startZ = 2048;
    const TrackLayout& l = f.Compute();
    const HeightProfile p = SampleHeights(*f.doc, l);
    ASSERT_EQ(p.track.size(), 25u);
    for (int u = 0; u <= 24; ++u) EXPECT_EQ(p.track[u].unit, u);
    for (int i : {0, 1, 3}) {
        const SectorLayout& s = l.m_trackSectorLayout[i];
        EXPECT_EQ(p.track[s.firstUnit].height, s.heightStart) << i;
        EXPECT_EQ(p.track[s.firstUnit].gradient, s.gradientStart) << i;
        EXPECT_EQ(p.track[s.firstUnit].sector, i);
    }
    EXPECT_NEAR(p.track[24].height, l.m_trackSectorLayout[3].heightEnd, 1e-12);
    EXPECT_NEAR(p.track[18].height, l.m_trackSectorLayout[1].heightEnd, 1e-12);
    EXPECT_EQ(p.track[0].height, 2.0);
    // Within the rising sector the road climbs unit by unit, steeper each time.
    for (int u = 11; u <= 17; ++u) {
        EXPECT_GT(p.track[u + 1].height - p.track[u].height, p.track[u].height - p.track[u - 1].height) << u;
        EXPECT_NEAR(p.track[u].gradient, (u - 10) * 300 * 360.0 / 65536, 1e-12);
    }
    EXPECT_TRUE(p.pit.empty());
}

TEST(HeightProfile, PitLaneStartsAlongTheTrackAtItsEntrySector) {
    LayoutFixture f;
    fixtures::BuildSampleCircuit(*f.doc);
    const TrackLayout& l = f.Compute();
    const HeightProfile p = SampleHeights(*f.doc, l);
    ASSERT_EQ(p.pit.size(), size_t(l.m_pitUnitCount) + 1);
    const SectorLayout& entry = l.m_trackSectorLayout[l.m_pitEntrySector];
    EXPECT_EQ(p.pit[0].distance, entry.firstUnit);
    EXPECT_EQ(p.pit[0].height, l.m_pitSectorLayout[0].heightStart);
    EXPECT_EQ(p.pit.back().distance, entry.firstUnit + l.m_pitUnitCount);
    // The sample has a hill: the profile is not flat.
    double low = 1e9, high = -1e9;
    for (const ProfilePoint& q : p.track) low = std::min(low, q.height), high = std::max(high, q.height);
    EXPECT_GT(high - low, 1.0);
}

TEST(HeightProfile, SectorUnderADistance) {
    LayoutFixture f;
    f.AddSector(10);
    f.AddSector(0);
    f.AddSector(5);
    const TrackLayout& l = f.Compute();
    const struct {
        double distance;
        int sector;
    } cases[] = {{-0.5, -1}, {0, 0}, {9.99, 0}, {10, 2}, {14.5, 2}, {15, 2}, {15.01, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(TrackSectorAtDistance(*f.doc, l, c.distance), c.sector) << c.distance;
}

TEST(VerticalArc, ZeroDistanceIsTheStartAndAStraightSlopeKeepsItsGradient) {
    const layout::Elevation start{3.0, 2.5};
    const layout::Elevation same = layout::ClimbAlong(start, 700, 0);
    EXPECT_EQ(same.height, 3.0);
    EXPECT_EQ(same.gradient, 2.5);
    const layout::Elevation slope = layout::ClimbAlong(start, 0, 10);
    EXPECT_NEAR(slope.height, 3.0 + 10 * std::sin(2.5 * 3.1415926535 / 180), 1e-12);
    EXPECT_EQ(slope.gradient, 2.5);
}

}  // namespace
}  // namespace quill
