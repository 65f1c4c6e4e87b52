// The track part of the layout pass: sector shapes, heights, widths, kerbs
// and the numbers written back into the document.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "layout_fixture.h"

namespace quill {
namespace {

using layout_test::Distance;
using layout_test::LayoutFixture;

constexpr double kTight = 1e-9;

struct ShapeCase {
    const char* name;
    int length;
    int curvature;
    LayoutPoint end;
    LayoutPoint centre;
    double radius;
    double headingEnd;
};

// From (0, 0) at heading 0; y points down the screen, so a right turn ends at +y.
TEST(LayoutTrack, SectorShapesEndWhereTheirArcsSay) {
    // r = L·180/(π·θ): 90 degrees over 16 units gives 16·180/(π·90) ≈ 10.19. Curvature is the
    // heading change a unit in 65536ths of a turn, so 1024 over 16 units is 16384, a quarter turn,
    // and 4096 over 16 units is a full one.
    const double quarter = 16 * 180 / (kPi * 90);  // radius of 90 degrees over 16 units
    const double full = 16 * 180 / (kPi * 360);
    // A left turn has a negative radius and its centre at -y; the full circle ends back at its
    // start with heading 360, not wrapped to 0.
    const ShapeCase cases[] = {
        {"straight", 10, 0, {10, 0}, {0, 0}, 0, 0},
        {"quarter right", 16, 1024, {quarter, quarter}, {0, quarter}, quarter, 90},
        {"quarter left", 16, -1024, {quarter, -quarter}, {0, -quarter}, -quarter, -90},
        {"full circle", 16, 4096, {0, 0}, {0, full}, full, 360},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutFixture f;
        f.AddSector(c.length, c.curvature);
        const TrackLayout& l = f.Compute();
        const SectorLayout& s = l.m_trackSectorLayout[0];
        EXPECT_NEAR(s.end.x, c.end.x, kTight);
        EXPECT_NEAR(s.end.y, c.end.y, kTight);
        EXPECT_NEAR(s.centre.x, c.centre.x, kTight);
        EXPECT_NEAR(s.centre.y, c.centre.y, kTight);
        EXPECT_NEAR(s.radius, c.radius, kTight);
        EXPECT_NEAR(s.headingEnd, c.headingEnd, kTight);
        // One unit for each step of length.
        ASSERT_EQ(l.m_trackUnitCount, c.length);
        // The units chain from the sector's start to its end, each on the arc.
        EXPECT_NEAR(Distance(l.m_trackUnits[0].start, {0, 0}), 0, kTight);
        for (int k = 0; k + 1 < c.length; ++k)
            EXPECT_NEAR(Distance(l.m_trackUnits[k].end, l.m_trackUnits[k + 1].start), 0, kTight);
        EXPECT_NEAR(Distance(l.m_trackUnits[c.length - 1].end, s.end), 0, kTight);
        EXPECT_NEAR(l.m_trackUnits[c.length - 1].headingEnd, c.headingEnd, kTight);
        // Straights carry radius 0, so only arcs are checked against their centre.
        if (c.curvature != 0) {
            for (int k = 0; k < c.length; ++k)
                EXPECT_NEAR(Distance(l.m_trackUnits[k].end, s.centre), std::abs(c.radius), kTight);
        }
    }
}

TEST(LayoutTrack, StraightUnitsStepOneTrackUnitAndSectorsChain) {
    LayoutFixture f;
    // At 128 file units to a layout unit, 640 gives x 5 and -256 gives y -2.
    f.doc->m_trackHeader.startX = 128 * 5;  // (5, -2)
    f.doc->m_trackHeader.startY = -256;
    f.AddSector(10);
    f.AddSector(8, 2048);
    f.AddSector(0, 500);
    f.AddSector(6);
    const TrackLayout& l = f.Compute();
    for (int k = 0; k < 10; ++k) {
        EXPECT_NEAR(l.m_trackUnits[k].start.x, 5 + k, kTight);
        EXPECT_NEAR(l.m_trackUnits[k].start.y, -2, kTight);
    }
    EXPECT_EQ(l.m_trackUnitCount, 24);
    EXPECT_EQ(f.doc->m_layoutUnitCount, 24);
    // 10 + 8 + 0 + 6 = 24 units; the zero-length sector owns no units, so it shares first unit 18
    // with the sector after it.
    const int firstUnits[] = {0, 10, 18, 18};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(l.m_trackSectorLayout[i].firstUnit, firstUnits[i]);
        if (i > 0) {
            // Each sector starts at the position and heading where the previous one ended.
            EXPECT_NEAR(Distance(l.m_trackSectorLayout[i].start, l.m_trackSectorLayout[i - 1].end), 0,
                        kTight);
            EXPECT_NEAR(l.m_trackSectorLayout[i].headingStart, l.m_trackSectorLayout[i - 1].headingEnd,
                        kTight);
        }
    }
    // A curved sector of length 0 is a point, not an arc of infinite radius.
    const SectorLayout& point = l.m_trackSectorLayout[2];
    EXPECT_EQ(point.radius, 0.0);
    EXPECT_NEAR(Distance(point.start, point.end), 0, kTight);
    EXPECT_EQ(point.unitCount, 0);
}

TEST(LayoutTrack, HeightsFollowTheVerticalArcs) {
    LayoutFixture f;
    // At 1024 file units to a unit of height, startZ gives 3.0; gradients use 65536 to a turn, so
    // 910 gives 910·360/65536 ≈ 5.0 degrees.
    f.doc->m_trackHeader.startZ = 3 * 1024;
    f.doc->m_trackHeader.startGradient = 910;  // about 5 degrees
    f.AddSector(20);                           // straight up the gradient
    // The third argument bends vertically as curvature does horizontally: 1024 over 16 units is 90
    // degrees.
    f.AddSector(16, 0, 1024);                  // bends up by 90 degrees over 16 units
    f.AddSector(0, 0, 700);                    // no length: nothing to bend
    const TrackLayout& l = f.Compute();
    const double g0 = 910 * 360.0 / 65536;
    const double rad = kPi / 180;
    const SectorLayout& climb = l.m_trackSectorLayout[0];
    EXPECT_NEAR(climb.heightStart, 3.0, kTight);
    // A straight rises by L·sin(g), here 20·sin(5°) ≈ 1.74.
    EXPECT_NEAR(climb.heightEnd, 3.0 + 20 * std::sin(g0 * rad), kTight);
    EXPECT_NEAR(climb.gradientEnd, g0, kTight);
    // Along a vertical arc of radius rho the height rises by rho (cos g0 - cos g1).
    const SectorLayout& bend = l.m_trackSectorLayout[1];
    const double rho = 16 * 180 / (kPi * 90);
    EXPECT_NEAR(bend.gradientEnd, g0 + 90, kTight);
    EXPECT_NEAR(bend.heightEnd - bend.heightStart, rho * (std::cos(g0 * rad) - std::cos((g0 + 90) * rad)),
                kTight);
    // A sector of length 0 keeps the height and gradient it starts with.
    const SectorLayout& empty = l.m_trackSectorLayout[2];
    EXPECT_EQ(empty.heightEnd, bend.heightEnd);
    EXPECT_EQ(empty.gradientEnd, bend.gradientEnd);
}

TEST(LayoutTrack, FlatTrackKeepsTheStartHeightEverywhere) {
    LayoutFixture f;
    // -1536/1024 = -1.5; with no gradient and no height argument, the horizontal curvature leaves
    // the height exactly unchanged, hence EXPECT_EQ.
    f.doc->m_trackHeader.startZ = -1536;
    f.AddSector(30, 300);
    f.AddSector(12);
    f.AddSector(40, -900);
    const TrackLayout& l = f.Compute();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(l.m_trackSectorLayout[i].heightStart, -1.5);
        EXPECT_EQ(l.m_trackSectorLayout[i].heightEnd, -1.5);
        EXPECT_EQ(l.m_trackSectorLayout[i].gradientEnd, 0.0);
    }
}

struct WidthCase {
    uint8_t code;
    int transition;
    int unit;         // unit of the track; 10 is the first unit of the next sector
    double fraction;  // of the change reached at the unit's start
};

// The fractions trace a ramp from the sector's start, unit/T of the change at each unit's start:
// with T=4, units 1 and 3 give 0.25 and 0.75 and unit 4 reaches 1.0, while T=0 gives the full
// width at once. With T=20, unit 9 is at 9/20 = 0.45, yet unit 10, the next sector's first, has
// the full width: the change completes at its sector's end however long T is.
TEST(LayoutTrack, WidthChangesRunOverTheirTransition) {
    const WidthCase cases[] = {
        {0x85, 0, 0, 1.0}, {0x85, 4, 0, 0.0},   {0x85, 4, 1, 0.25},  {0x85, 4, 3, 0.75}, {0x85, 4, 4, 1.0},
        {0x85, 4, 9, 1.0}, {0x85, 20, 9, 0.45}, {0x85, 20, 10, 1.0}, {0xB4, 4, 2, 0.5},  {0xB5, 4, 2, 0.5},
    };
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << std::hex << int(c.code) << std::dec << " T=" << c.transition << " unit " << c.unit);
        LayoutFixture f;
        f.doc->m_trackHeader.startWidth = 1000;
        LayoutFixture::AddCommand(f.AddSector(10), c.code, {3, uint16_t(c.transition), 1600});
        f.AddSector(5);
        const TrackLayout& l = f.Compute();
        // Widths go through m_widthDivisor, so 1000 and 1600 file units become the start and
        // target half-widths.
        const double w0 = 1000 / TrackLayout::m_widthDivisor, w1 = 1600 / TrackLayout::m_widthDivisor;
        // 0xB4 changes only the left half-width and 0xB5 only the right one, while 0x85 changes
        // both.
        const bool left = c.code != 0xB5, right = c.code != 0xB4;
        const UnitLayout& u = l.m_trackUnits[c.unit];
        EXPECT_NEAR(u.leftWidthStart, left ? w0 + c.fraction * (w1 - w0) : w0, kTight);
        EXPECT_NEAR(u.rightWidthStart, right ? w0 + c.fraction * (w1 - w0) : w0, kTight);
        const SectorLayout& s = l.m_trackSectorLayout[0];
        EXPECT_NEAR(s.leftWidthStart, w0, kTight);
        EXPECT_NEAR(s.leftWidthEnd, left ? w1 : w0, kTight);
        EXPECT_NEAR(s.rightWidthEnd, right ? w1 : w0, kTight);
        // The sector records the transition only for a side that changed, and 0 otherwise.
        EXPECT_EQ(s.leftTransitionLength, left ? c.transition : 0);
    }
}

// Verges are given as bytes and scaled by the current half-width, so the same byte gives a wider
// verge on a wider road; the outer edge is the half-width plus the verge.
TEST(LayoutTrack, VergesScaleWithTheHalfWidthAndRunAlongTheSector) {
    LayoutFixture f;
    f.doc->m_trackHeader.startWidth = 1260;  // half-width 2.0003
    // beginLeftVerge sets the verge at the sector's start, and the sector's own leftVerge sets the
    // one at its end.
    f.doc->m_trackHeader.beginLeftVerge = 18;
    TrackSector& s = f.AddSector(10);
    s.leftVerge = 36;
    const TrackLayout& l = f.Compute();
    const double w = 1260 / TrackLayout::m_widthDivisor;
    const double v0 = w * 0.6142883469500584 * 18 / 18.067305, v1 = w * 0.6142883469500584 * 36 / 18.067305;
    EXPECT_NEAR(l.m_trackSectorLayout[0].leftOuterStart, w + v0, kTight);
    EXPECT_NEAR(l.m_trackSectorLayout[0].leftOuterEnd, w + v1, kTight);
    // Unit 5 of 10 starts halfway between the two verges.
    EXPECT_NEAR(l.m_trackUnits[5].leftOuterStart, w + v0 + 0.5 * (v1 - v0), kTight);
    EXPECT_NEAR(l.m_trackSectorLayout[0].rightOuterEnd, w, kTight);  // no verge on the right
}

TEST(LayoutTrack, LengthMetersIsWrittenOnlyIntoItsOwnEntry) {
    LayoutFixture f;
    // After NormaliseInfo the pass fills entry kInfoLengthMeters with the track length.
    f.doc->NormaliseInfo();
    for (int i = 0; i < 4; ++i) f.AddSector(250);
    f.Compute();
    // 1000 units at 4.8768 each give 4876.8, truncated to 4876.
    EXPECT_EQ(f.doc->InfoValue(kInfoLengthMeters), "4876");

    // An empty track still writes 0, both to the entry and to m_layoutUnitCount.
    f.doc->m_trackSectorCount = 0;
    f.Compute();
    EXPECT_EQ(f.doc->InfoValue(kInfoLengthMeters), "0");
    EXPECT_EQ(f.doc->m_layoutUnitCount, 0);

    // An unnormalised table whose entry 10 is something else stays untouched.
    std::strcpy(f.doc->m_info[kInfoLengthMeters].key, "Laps");
    std::strcpy(f.doc->m_info[kInfoLengthMeters].value, "61");
    f.AddSector(100);
    f.Compute();
    EXPECT_STREQ(f.doc->m_info[kInfoLengthMeters].value, "61");
}

struct KerbCase {
    const char* name;
    bool selector;
    bool nextSelector;
    bool expected[14];  // left kerb of units 0..9 of sector 0, then 0..3 of sector 1
};

// Sector 0 carries the left kerb switch and a left kerb command (offset 8,
// length 4) whose range runs two units into sector 1.
TEST(LayoutTrack, KerbCommandsAndTheSelectorSwitch) {
    // With the selector set, only the command's range gives kerbs, units 8 and 9, stopping at the
    // sector's end. Without it, the switch gives kerbs on units 1 to 9, and the range spills into
    // sector 1, to units 10 and 11, only when that sector has the selector.
    const KerbCase cases[] = {
        {"selector", true, false, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}},
        {"no selector", false, false, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}},
        {"range into a selector sector", false, true, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
    };
    for (const KerbCase& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutFixture f;
        TrackSector& s0 = f.AddSector(10);
        s0.kerbSignFlags = 0x08;
        s0.roadSignFlags = c.selector ? 0x04 : 0;
        LayoutFixture::AddCommand(s0, 0x8E, {0, 1, 1});  // replaced by the next one
        LayoutFixture::AddCommand(s0, 0x8E, {0, 8, 4});
        TrackSector& s1 = f.AddSector(10);
        s1.roadSignFlags = c.nextSelector ? 0x04 : 0;
        const TrackLayout& l = f.Compute();
        for (int u = 0; u < 14; ++u) {
            EXPECT_EQ(l.m_trackUnits[u].leftKerb, c.expected[u]) << "unit " << u;
            EXPECT_FALSE(l.m_trackUnits[u].rightKerb) << "unit " << u;
        }
        // Unit 0 records the selector and the offset of the last kerb command, 8, even when it
        // shows no kerb itself.
        EXPECT_EQ(l.m_trackUnits[0].kerbSelector, c.selector);
        EXPECT_TRUE(l.m_trackUnits[0].leftKerbCommandPresent);
        EXPECT_EQ(l.m_trackUnits[0].leftKerbCommandOffset, 8);
    }
}

TEST(LayoutTrack, KerbRangePastTheTrackEndStopsAtTheLastUnit) {
    LayoutFixture f;
    TrackSector& s = f.AddSector(10);
    s.roadSignFlags = 0x04;
    s.kerbSignFlags = 0x04;
    // Offset 7 with length 60000 would run far past the end of the 10-unit track.
    LayoutFixture::AddCommand(s, 0x8F, {0, 7, 60000});
    const TrackLayout& l = f.Compute();
    EXPECT_TRUE(l.m_trackUnits[7].rightKerb);
    EXPECT_TRUE(l.m_trackUnits[9].rightKerb);
    EXPECT_FALSE(l.m_trackUnits[0].rightKerb);
    // Unit 10 lies past the unit count and must stay unwritten.
    EXPECT_FALSE(l.m_trackUnits[10].rightKerb);
}

TEST(LayoutTrack, UnitsPastTheCapacityAreLeftOutButSectorsGoOn) {
    LayoutFixture f;
    f.doc->NormaliseInfo();
    // 9 × 255 = 2295 units, more than kMaxTrackUnits holds; the odd-numbered sectors curve by 100
    // a unit.
    for (int i = 0; i < 9; ++i) f.AddSector(255, i % 2 ? 100 : 0);  // 2295 units
    const TrackLayout& l = f.Compute();
    EXPECT_EQ(l.m_trackUnitCount, kMaxTrackUnits);
    EXPECT_EQ(f.doc->m_layoutUnitCount, kMaxTrackUnits);
    // Sector 7 is cut short at the capacity, and sector 8 keeps its place in the unit numbering
    // with no units.
    EXPECT_EQ(l.m_trackSectorLayout[7].firstUnit, 7 * 255);
    EXPECT_EQ(l.m_trackSectorLayout[7].unitCount, kMaxTrackUnits - 7 * 255);
    EXPECT_EQ(l.m_trackSectorLayout[8].firstUnit, 8 * 255);
    EXPECT_EQ(l.m_trackSectorLayout[8].unitCount, 0);
    // Its geometry is still laid out: it starts at sector 7's end and runs 255 along its heading,
    // which after four curved sectors is 4·255·100 in 65536ths of a turn.
    EXPECT_NEAR(Distance(l.m_trackSectorLayout[8].start, l.m_trackSectorLayout[7].end), 0, kTight);
    EXPECT_NEAR(l.m_trackSectorLayout[8].end.x - l.m_trackSectorLayout[8].start.x,
                255 * std::cos(4 * 255 * 100 * 360.0 / 65536 * kPi / 180), 1e-6);
    // The length entry counts all 2295 units, not only those stored.
    EXPECT_EQ(f.doc->InfoValue(kInfoLengthMeters), std::to_string(unsigned(2295 * 4.8768)));
}

}  // namespace
}  // namespace quill
