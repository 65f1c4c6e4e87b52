// The computer-car line: its start beside a track unit, straights, arcs and
// the 20-step two-radius sectors.
#include <gtest/gtest.h>

#include <cmath>

#include "layout_fixture.h"

namespace quill {
namespace {

using layout_test::Distance;
using layout_test::LayoutFixture;

constexpr double kTight = 1e-9;

CcLineSector Cc(uint8_t type, int length, int32_t radius1, int32_t radius2 = 0) {
    CcLineSector s;
    s.type = type;
    s.length = static_cast<uint8_t>(length);
    s.sign1 = static_cast<int16_t>(radius1 >> 16);
    s.radius1 = static_cast<uint16_t>(radius1 & 0xFFFF);
    s.sign2 = static_cast<int16_t>(radius2 >> 16);
    s.radius2 = static_cast<uint16_t>(radius2 & 0xFFFF);
    return s;
}

// A straight track of 40 units along x; the CC line starts beside unit 3.
struct CcFixture : LayoutFixture {
    CcFixture() {
        f().AddSector(40);
        doc->m_ccLineHeader.startX = 3;
        doc->m_ccLineHeader.startY = -1260;  // two units to the left
    }
    LayoutFixture& f() { return *this; }
    const CcSectorLayout& Lay(std::initializer_list<CcLineSector> sectors) {
        for (const CcLineSector& s : sectors) doc->m_ccSectors[doc->m_ccSectorCount++] = s;
        return Compute().m_ccLayout[0];
    }
};

TEST(LayoutCc, StartsBesideItsTrackUnit) {
    CcFixture f;
    const CcSectorLayout& s = f.Lay({Cc(0x50, 12, 0)});
    EXPECT_NEAR(s.start.x, 3, kTight);
    EXPECT_NEAR(s.start.y, -1260 / TrackLayout::m_widthDivisor, kTight);
    EXPECT_NEAR(s.end.x, 15, kTight);
    EXPECT_EQ(s.headingEnd, 0.0);
    EXPECT_NEAR(Distance(s.centre, s.start), 0, kTight);  // a straight's centre is its start
    EXPECT_EQ(s.radius1, 0.0);

    // Past the laid-out units the line starts beside the start line instead.
    f.doc->m_ccLineHeader.startX = 200;
    f.Compute();
    EXPECT_NEAR(f.layout->m_ccLayout[0].start.x, 0, kTight);
}

TEST(LayoutCc, SingleRadiusArcsKeepToTheirCircle) {
    struct Case {
        int32_t radius;  // 1/1024 track unit
        double expected;
    } cases[] = {{10 * 1024, 10.0}, {-2 * 1024, -2.0}, {-1, -1 / 1024.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        CcFixture f;
        const CcSectorLayout& s = f.Lay({Cc(0x50, 16, c.radius)});
        EXPECT_DOUBLE_EQ(s.radius1, c.expected);
        EXPECT_DOUBLE_EQ(s.radius2, c.expected);
        EXPECT_NEAR(Distance(s.centre, s.start), std::abs(c.expected), kTight);
        EXPECT_NEAR(Distance(s.centre, s.end), std::abs(c.expected), kTight);
        EXPECT_NEAR(s.headingEnd, 16 * 360 / (2 * kPi * c.expected), kTight);
        EXPECT_TRUE(std::isfinite(s.end.x) && std::isfinite(s.end.y));
    }
}

TEST(LayoutCc, TwoRadiusSectorWithEqualRadiiEndsWhereTheArcDoes) {
    CcFixture arc;
    const CcSectorLayout a = arc.Lay({Cc(0x50, 30, 25 * 1024)});
    CcFixture spiral;
    const CcSectorLayout& s = spiral.Lay({Cc(0x70, 30, 25 * 1024, 25 * 1024)});
    EXPECT_NEAR(Distance(a.end, s.end), 0, 1e-9);
    EXPECT_NEAR(s.headingEnd, a.headingEnd, 1e-9);
    EXPECT_NEAR(Distance(s.centre, s.end), 25, kTight);
}

TEST(LayoutCc, TwoRadiusSectorTightensAndChainsOn) {
    CcFixture f;
    f.Lay({Cc(0x70, 40, 40 * 1024, 10 * 1024), Cc(0x70, 10, 0, 5 * 1024)});
    const CcSectorLayout& s = f.layout->m_ccLayout[0];
    EXPECT_EQ(s.radius1, 40.0);
    EXPECT_EQ(s.radius2, 10.0);
    // Twenty steps of 2 units, each turning 2 * 360 / (2 pi r_j).
    double turn = 0;
    for (int j = 0; j < 20; ++j) turn += 2 * 360 / (2 * kPi * (40 - 30 * j / 19.0));
    EXPECT_NEAR(s.headingEnd, turn, 1e-9);
    const CcSectorLayout& next = f.layout->m_ccLayout[1];
    EXPECT_NEAR(Distance(next.start, s.end), 0, kTight);
    // A first radius of 0 makes it a straight, whatever the second says.
    EXPECT_NEAR(Distance(next.end, next.start), 10, kTight);
    EXPECT_EQ(next.headingEnd, next.headingStart);
}

// Radii -1, 0 (up to rounding), 1, ... 18: the step through 0 runs straight.
TEST(LayoutCc, SpiralThroughRadiusZeroStaysFinite) {
    CcFixture f;
    const CcSectorLayout& s = f.Lay({Cc(0x70, 20, -1024, 18 * 1024), Cc(0x50, 10, 0)});
    const CcSectorLayout& next = f.layout->m_ccLayout[1];
    for (double v : {s.end.x, s.end.y, s.headingEnd, s.centre.x, s.centre.y, next.end.x, next.end.y})
        EXPECT_TRUE(std::isfinite(v)) << v;
    EXPECT_LT(std::abs(s.headingEnd), 1e4);
}

}  // namespace
}  // namespace quill
