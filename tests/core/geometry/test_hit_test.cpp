// Picking on the map: which item lies under a world point, the top-most layer
// first, the nearest within a layer.
#include <gtest/gtest.h>

#include "core/geometry/hit_test.h"
#include "core/geometry/layout_math.h"
#include "fixtures/sample_circuit.h"
#include "layout_fixture.h"

namespace quill {
namespace {

using layout_test::LayoutFixture;

// Three straights of 10 along x from (0, 0), half-width 2 (+y is the right).
// The pit lane (20 units) leaves at sector 0 and runs beside the track on the right,
// overlapping its road; a camera stands at unit 15, 5 units to the right; one
// CC-line straight of 30 starts 3 units to the left; one ribbon structure at
// unit 22 has arms square to the road, its L1 ribbon 8 units out. The pit
// lane has two ribbon structures of its own, their left arms reaching across
// the track from pit units 13 and 17 to 8 units out.
struct PickFixture : LayoutFixture {
    PickFixture() {
        doc->m_trackHeader.startWidth = 1260;
        for (int i = 0; i < 3; ++i) AddSector(10);
        AddCommand(doc->m_trackSectors[0], 0x86);
        AddPitSector(20);
        Camera& camera = doc->m_cameras[doc->m_cameraCount++];
        camera.words[0] = 15;
        camera.words[1] = uint16_t(5 * 128);
        camera.words[5] = 25;
        doc->m_ccLineHeader.startY = int16_t(-3 * TrackLayout::m_widthDivisor);
        CcLineSector& cc = doc->m_ccSectors[doc->m_ccSectorCount++];
        cc.length = 30;
        cc.radius1 = 0;
        TrackSector& s = doc->m_trackSectors[2];
        AddCommand(s, 0xAF, {2, 16384, 16384});  // arms at unit 2 of the sector
        AddCommand(s, 0xEE, {0, 8 * 128});
        for (uint16_t unit : {13, 17}) {
            AddCommand(doc->m_pitSectors[0], 0xAF, {unit, 16384, 16384});
            AddCommand(doc->m_pitSectors[0], 0xEE, {0, 8 * 128});
        }
        Compute();
    }
};

std::optional<MapHit> Pick(const PickFixture& f, double x, double y, double tolerance = 0.3,
                           const HitLayers& layers = {}) {
    return MapHitTest(*f.doc, *f.layout).Find({x, y}, tolerance, layers);
}

::testing::AssertionResult Hits(const std::optional<MapHit>& hit, SelectionKind kind, int index) {
    if (!hit) return ::testing::AssertionFailure() << "nothing found";
    if (hit->kind != kind || hit->index != index)
        return ::testing::AssertionFailure() << "found kind " << hit->kind << " row " << hit->index;
    return ::testing::AssertionSuccess();
}

TEST(MapHitTest, TheFixtureLiesWhereTheCasesExpectIt) {
    PickFixture f;
    ASSERT_EQ(f.layout->m_trackUnitCount, 30);
    ASSERT_EQ(f.layout->m_pitUnitCount, 20);
    EXPECT_NEAR(f.layout->m_pitUnits[5].start.y, 2.0003 - TrackLayout::kPitHalfWidth, 0.01);
    EXPECT_NEAR(f.layout->m_ccLayout[0].start.y, -3, 0.01);
    ASSERT_EQ(f.layout->m_trackSceneryCount, 1);
    const SceneryRecord& r = f.layout->m_trackScenery[0];
    EXPECT_NEAR(r.anchor.x, 22, 1e-6);
    EXPECT_NEAR(layout::RibbonPoint(r, 0).y, -8, 1e-6);
    ASSERT_EQ(f.layout->m_pitSceneryCount, 2);
    for (int k = 0; k < 2; ++k) {
        const SceneryRecord& pit = f.layout->m_pitScenery[k];
        EXPECT_NEAR(pit.anchor.x, 13 + 4 * k, 1e-6);
        EXPECT_NEAR(layout::RibbonPoint(pit, 0).x, 13 + 4 * k, 1e-6);
        EXPECT_LT(layout::RibbonPoint(pit, 0).y, -6);
    }
}

TEST(MapHitTest, SectorsOfTheTrack) {
    PickFixture f;
    struct Case {
        const char* name;
        double x, y;
        int sector;
    };
    const Case cases[] = {
        {"on the road of sector 1", 14, -1, 1},
        {"on its edge", 14, -2, 1},
        {"just before the joint of 0 and 1", 9.9, -1.5, 0},
        {"just after it", 10.1, -1.5, 1},
        {"on the joint: the sector drawn later", 10, -1.5, 1},
        {"off the left edge, within the tolerance", 28, -2.25, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto hit = Pick(f, c.x, c.y);
        EXPECT_TRUE(Hits(hit, kCategoryTrackSector, c.sector));
        EXPECT_NEAR(hit ? hit->distance : -1, std::max(0.0, -2 - c.y), 1e-3);  // half-width 2.00025
    }
}

TEST(MapHitTest, ThePitLaneDrawnOverTheTrackWins) {
    PickFixture f;
    EXPECT_TRUE(Hits(Pick(f, 5, 1.5), kCategoryPitSector, 0));
    // Without the pit layer the track sector under it is found.
    HitLayers noPit;
    noPit.pitSectors = false;
    EXPECT_TRUE(Hits(Pick(f, 5, 1.5, 0.3, noPit), kCategoryTrackSector, 0));
}

TEST(MapHitTest, LinesDrawnOverTheRoad) {
    PickFixture f;
    // The camera's arm runs from the centre line out to where it stands.
    EXPECT_TRUE(Hits(Pick(f, 15, 4.9), kCategoryCamera, 0));
    EXPECT_TRUE(Hits(Pick(f, 15.1, 1), kCategoryCamera, 0));  // over the road and the pit lane
    EXPECT_TRUE(Hits(Pick(f, 16, 1.5), kCategoryPitSector, 0));
    // Its range line, from the start of unit 25 to where it stands (the only
    // camera's range begins where its own ends), over the road and beside it.
    EXPECT_TRUE(Hits(Pick(f, 23, 1), kCategoryCamera, 0));
    EXPECT_TRUE(Hits(Pick(f, 19, 3), kCategoryCamera, 0));
    EXPECT_TRUE(Hits(Pick(f, 23, -1), kCategoryTrackSector, 2));
    // The CC line, also where it crosses no road.
    EXPECT_TRUE(Hits(Pick(f, 7, -3.1), kCategoryCcSector, 0));
    // The left arm of the ribbon structure, over the road and beyond it.
    EXPECT_TRUE(Hits(Pick(f, 22.1, -1), kCategoryScenery, 0));
    EXPECT_TRUE(Hits(Pick(f, 22, -7), kCategoryScenery, 0));
    // A hidden layer is not picked: the road under the arm is.
    HitLayers noScenery;
    noScenery.trackScenery = false;
    EXPECT_TRUE(Hits(Pick(f, 22.1, -1, 0.3, noScenery), kCategoryTrackSector, 2));
}

// The camera's number is drawn over where it stands (5 units right of unit
// 15, at the end of its arm): with a reach for it, a point beside the number
// but clear of every camera line picks the camera.
TEST(MapHitTest, ACameraNumberPicksItsCamera) {
    PickFixture f;
    HitLayers numbers;
    numbers.cameraNumberReach = 1.5;
    EXPECT_TRUE(Hits(Pick(f, 15, 6.2, 0.3, numbers), kCategoryCamera, 0));
    EXPECT_TRUE(Hits(Pick(f, 13.9, 5.5, 0.3, numbers), kCategoryCamera, 0));
    EXPECT_FALSE(Pick(f, 15, 6.8, 0.3, numbers));  // beyond the reach
    // Without the reach only the lines pick it; a hidden camera layer has no
    // numbers either.
    EXPECT_FALSE(Pick(f, 15, 6.2));
    numbers.cameras = false;
    EXPECT_FALSE(Pick(f, 15, 6.2, 0.3, numbers));
}

// The navigator's Scenery rows are the track's records only: a pit-lane
// record (whether or not a row has its index) is passed over, and what lies
// beneath its arm is found instead.
TEST(MapHitTest, PitLaneSceneryIsPassedOver) {
    PickFixture f;
    for (double x : {13.0, 17.0}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(Hits(Pick(f, x, -1), kCategoryTrackSector, 1));  // the track's road under the arm
        EXPECT_TRUE(Hits(Pick(f, x, 1.5), kCategoryPitSector, 0));
        EXPECT_FALSE(Pick(f, x, -5));  // only the arm lies here
    }
    // The track's own record is still picked.
    EXPECT_TRUE(Hits(Pick(f, 22, -7), kCategoryScenery, 0));
}

TEST(MapHitTest, OutsideEverythingFindsNothing) {
    PickFixture f;
    EXPECT_FALSE(Pick(f, 100, 100));
    EXPECT_FALSE(Pick(f, 5, -2.5));                                  // beside the road, past the tolerance
    EXPECT_FALSE(Pick(f, 40, 0));                                    // beyond the last sector
    EXPECT_FALSE(Pick(f, 5, 1.5, -1));                               // no tolerance at all
    EXPECT_TRUE(Hits(Pick(f, 5, -2.5, 0.6), kCategoryCcSector, 0));  // a larger tolerance reaches the CC line
    EXPECT_FALSE(Pick(f, NAN, 0, 1000));                             // a point from a broken transform

    LayoutFixture empty;
    empty.Compute();
    EXPECT_FALSE(MapHitTest(*empty.doc, *empty.layout).Find({0, 0}, 10));
}

// The boxes only rule out what lies beyond the tolerance: on the sample
// circuit (curves both ways, a pit lane beside the track, a CC line of one-
// and two-curve sectors, cameras and scenery) the boxed search finds exactly
// what measuring every piece of every item finds, at points on, beside and
// between the items and for each single layer.
TEST(MapHitTest, BoxesFindWhatMeasuringEverythingFinds) {
    LayoutFixture f;
    fixtures::BuildSampleCircuit(*f.doc);
    const TrackLayout& layout = f.Compute();
    ASSERT_GT(layout.m_trackUnitCount, 100);
    ASSERT_GT(layout.m_pitUnitCount, 0);
    ASSERT_GT(f.doc->m_ccSectorCount, 0);
    ASSERT_GT(f.doc->m_cameraCount, 0);
    ASSERT_GT(layout.m_trackSceneryCount, 0);

    std::vector<LayoutPoint> points;
    double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    for (int i = 0; i < layout.m_trackUnitCount; i += 17) {
        const LayoutPoint p = layout.m_trackUnits[i].start;
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        for (double side : {0.0, 1.5, -2.5, 6.0, -9.0})
            points.push_back(layout::Offset(p, side, layout.m_trackUnits[i].headingStart + 90));
    }
    for (int i = 0; i < layout.m_pitUnitCount; i += 9) points.push_back(layout.m_pitUnits[i].end);
    for (int i = 0; i < f.doc->m_ccSectorCount; ++i) points.push_back(layout.m_ccLayout[i].end);
    for (int i = 0; i < f.doc->m_cameraCount; ++i) {
        const int unit = f.doc->m_cameras[i].words[0] & 0x3FFF;
        if (unit < layout.m_trackUnitCount)
            points.push_back(layout::CameraSpot(layout.m_trackUnits[unit], f.doc->m_cameras[i].words[1]));
    }
    for (int i = 0; i < layout.m_trackSceneryCount; ++i)
        points.push_back(layout::RibbonPoint(layout.m_trackScenery[i], 2));
    for (int gx = 0; gx <= 16; ++gx)  // a grid over the whole circuit and round it
        for (int gy = 0; gy <= 16; ++gy)
            points.push_back(
                {minX - 20 + (maxX - minX + 40) * gx / 16, minY - 20 + (maxY - minY + 40) * gy / 16});

    const MapHitTest boxed(*f.doc, layout);
    const MapHitTest everything(*f.doc, layout, MapHitTest::Search::EveryItem);
    std::vector<HitLayers> layerSets(6);
    for (int only = 0; only < 5; ++only) {
        bool* layers[] = {&layerSets[only].trackSectors, &layerSets[only].pitSectors,
                          &layerSets[only].ccSectors, &layerSets[only].cameras,
                          &layerSets[only].trackScenery};
        for (int k = 0; k < 5; ++k) *layers[k] = k == only;
    }
    int found = 0, kinds[kCategoryCount] = {};
    for (const HitLayers& layers : layerSets)
        for (double tolerance : {0.0, 0.4, 25.0})
            for (const LayoutPoint& p : points) {
                const std::optional<MapHit> a = boxed.Find(p, tolerance, layers);
                const std::optional<MapHit> b = everything.Find(p, tolerance, layers);
                ASSERT_EQ(a.has_value(), b.has_value()) << p.x << ", " << p.y << " within " << tolerance;
                if (!a) continue;
                ASSERT_EQ(a->kind, b->kind) << p.x << ", " << p.y << " within " << tolerance;
                ASSERT_EQ(a->index, b->index) << p.x << ", " << p.y << " within " << tolerance;
                ASSERT_EQ(a->distance, b->distance) << p.x << ", " << p.y << " within " << tolerance;
                ++found;
                ++kinds[a->kind];
            }
    // The table reaches every layer and also misses now and then.
    for (SelectionKind kind :
         {kCategoryTrackSector, kCategoryPitSector, kCategoryCcSector, kCategoryCamera, kCategoryScenery})
        EXPECT_GT(kinds[kind], 0) << "kind " << kind;
    EXPECT_LT(found, static_cast<int>(layerSets.size() * 3 * points.size()));
}

}  // namespace
}  // namespace quill
