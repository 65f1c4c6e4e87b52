// The pit lane: where it hangs off the track, its fixed width, its kerbs and
// the join points of its fences.
#include <gtest/gtest.h>

#include "layout_fixture.h"

namespace quill {
namespace {

using layout_test::Distance;
using layout_test::LayoutFixture;

constexpr double kTight = 1e-9;
const double kWp = 640 / TrackLayout::m_widthDivisor;

// Three straights of 10 along x from (0, 0), half-width 2 (1259.84 file units).
void AddStraights(LayoutFixture& f) {
    f.doc->m_trackHeader.startWidth = 1260;
    for (int i = 0; i < 3; ++i) f.AddSector(10);
}

struct EntryCase {
    const char* name;
    uint16_t flags;
    double side;  // +1 pit lane on the right (+y), -1 on the left
};

TEST(LayoutPit, HangsOffTheLastPitLaneStartOnThePitSide) {
    const EntryCase cases[] = {
        {"right", 0x0000, 1}, {"left (0x0002)", 0x0002, -1}, {"left (0x0008)", 0x0008, -1}};
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutFixture f;
        AddStraights(f);
        f.doc->m_trackHeader.flags = c.flags;
        LayoutFixture::AddCommand(f.doc->m_trackSectors[1], 0x86);
        LayoutFixture::AddCommand(f.doc->m_trackSectors[2], 0x86);  // the last one counts
        TrackSector& pit = f.AddPitSector(5);
        pit.kerbSignFlags = 0x0C;
        pit.roadSignFlags = 0x04;  // "Selector" does not limit pit kerbs
        f.AddPitSector(4, 2000);
        const TrackLayout& l = f.Compute();
        const double w = 1260 / TrackLayout::m_widthDivisor;
        EXPECT_EQ(l.m_pitOnRight, c.side > 0);
        EXPECT_EQ(l.m_pitEntrySector, 2);
        EXPECT_NEAR(l.m_pitSectorLayout[0].start.x, 20, kTight);
        EXPECT_NEAR(l.m_pitSectorLayout[0].start.y, c.side * (w - kWp), kTight);
        EXPECT_EQ(l.m_pitUnitCount, 9);
        EXPECT_EQ(l.m_pitSectorLayout[1].firstUnit, 5);
        EXPECT_NEAR(Distance(l.m_pitUnits[4].end, l.m_pitSectorLayout[1].start), 0, kTight);
        for (int u = 0; u < 5; ++u) {
            EXPECT_NEAR(l.m_pitUnits[u].leftWidthStart, kWp, kTight);
            EXPECT_NEAR(l.m_pitUnits[u].rightWidthEnd, kWp, kTight);
            EXPECT_TRUE(l.m_pitUnits[u].leftKerb && l.m_pitUnits[u].rightKerb) << "unit " << u;
        }
    }
}

TEST(LayoutPit, WidthCommandsDoNotReachThePitLaneAndVergesShrink) {
    LayoutFixture f;
    AddStraights(f);
    f.doc->m_trackHeader.beginRightVerge = 40;
    TrackSector& pit = f.AddPitSector(10);
    pit.rightVerge = 20;
    LayoutFixture::AddCommand(pit, 0x85, {0, 0, 3000});
    const TrackLayout& l = f.Compute();
    const SectorLayout& s = l.m_pitSectorLayout[0];
    EXPECT_NEAR(s.leftWidthEnd, kWp, kTight);
    EXPECT_NEAR(s.rightWidthEnd, kWp, kTight);
    const double perByte = kWp * 0.6142883469500584 * 0.666 / 18.067305;
    EXPECT_NEAR(s.rightOuterStart, kWp + 40 * perByte, kTight);
    EXPECT_NEAR(s.rightOuterEnd, kWp + 20 * perByte, kTight);
}

TEST(LayoutPit, JoinPointsLieOnThePitSideOfTheTrackAndTheFences) {
    LayoutFixture f;
    AddStraights(f);
    f.doc->m_trackSectors[0].rightVerge = 18;  // the verge at sector 1's start
    TrackSector& entry = f.doc->m_trackSectors[1];
    LayoutFixture::AddCommand(entry, 0x86);
    LayoutFixture::AddCommand(entry, 0xA1);
    LayoutFixture::AddCommand(entry, 0xA2);
    LayoutFixture::AddCommand(entry, 0x85, {0, 0, 3000});  // widens only at the sector's end
    LayoutFixture::AddCommand(f.doc->m_trackSectors[2], 0xA3);
    f.AddPitSector(6);
    LayoutFixture::AddCommand(f.AddPitSector(4), 0x9F);
    const TrackLayout& l = f.Compute();
    const double w = 1260 / TrackLayout::m_widthDivisor;
    const double vR = w * 0.6142883469500584 * 18 / 18.067305;
    EXPECT_NEAR(l.m_entryJoinRight.x, 10, kTight);
    EXPECT_NEAR(l.m_entryJoinRight.y, w + vR, kTight);
    EXPECT_NEAR(Distance(l.m_entryJoinLeft, l.m_entryJoinRight), 0, kTight);
    EXPECT_NEAR(l.m_exitJoinRight.x, 20, kTight);
    // Fences begin at the pit sector's start, one pit half-width plus verge out.
    const LayoutPoint p = l.m_pitSectorLayout[1].start;
    EXPECT_NEAR(l.m_pitFenceBeginRight.y, p.y + kWp, kTight);
    EXPECT_NEAR(l.m_pitFenceBeginLeft.y, p.y - kWp, kTight);
    EXPECT_TRUE(l.HasJoinLine(0));   // entry left
    EXPECT_TRUE(l.HasJoinLine(1));   // entry right
    EXPECT_FALSE(l.HasJoinLine(2));  // exit left: no command
    EXPECT_FALSE(l.HasJoinLine(3));  // exit right: no fence end
    EXPECT_FALSE(l.HasJoinLine(4));
}

// A track without "Connect Pit Lane Start" must not borrow the pit entry or the
// joins of the track laid out before it.
TEST(LayoutPit, WithoutPitLaneStartNothingIsKeptFromTheTrackBefore) {
    LayoutFixture f;
    AddStraights(f);
    f.doc->m_trackHeader.startAngle = 16384;  // heading 90: down the screen
    LayoutFixture::AddCommand(f.doc->m_trackSectors[2], 0x86);
    LayoutFixture::AddCommand(f.doc->m_trackSectors[2], 0xA1);
    LayoutFixture::AddCommand(f.AddPitSector(5), 0x9F);
    f.Compute();
    ASSERT_TRUE(f.layout->HasJoinLine(1));

    f.doc->m_trackSectors[2].commandCount = 0;
    f.doc->m_pitSectors[0].commandCount = 0;
    const TrackLayout& l = f.Compute();
    const double w = 1260 / TrackLayout::m_widthDivisor;
    EXPECT_EQ(l.m_pitEntrySector, 0);
    EXPECT_NEAR(l.m_pitSectorLayout[0].start.x, -(w - kWp), kTight);  // right of heading 90 is -x
    EXPECT_NEAR(l.m_pitSectorLayout[0].start.y, 0, kTight);
    EXPECT_NEAR(l.m_pitSectorLayout[0].headingStart, 90, kTight);
    for (int line = 0; line < 4; ++line) EXPECT_FALSE(l.HasJoinLine(line));
}

TEST(LayoutPit, ATrackWithoutSectorsStartsThePitLaneAtTheStartLine) {
    LayoutFixture f;
    f.doc->m_trackHeader.startX = 256;
    f.doc->m_trackHeader.startWidth = 1260;
    f.doc->m_trackHeader.startZ = 2048;
    f.AddPitSector(5);
    const TrackLayout& l = f.Compute();
    EXPECT_EQ(l.m_trackUnitCount, 0);
    EXPECT_NEAR(l.m_pitSectorLayout[0].start.x, 2, kTight);
    EXPECT_NEAR(l.m_pitSectorLayout[0].start.y, 1260 / TrackLayout::m_widthDivisor - kWp, kTight);
    EXPECT_NEAR(l.m_pitSectorLayout[0].heightStart, 2, kTight);
}

TEST(LayoutPit, PitUnitsPastTheCapacityAreLeftOut) {
    LayoutFixture f;
    AddStraights(f);
    for (int i = 0; i < 5; ++i) f.AddPitSector(250);
    const TrackLayout& l = f.Compute();
    EXPECT_EQ(l.m_pitUnitCount, kMaxPitUnits);
    EXPECT_EQ(l.m_pitSectorLayout[3].unitCount, 250);
    EXPECT_EQ(l.m_pitSectorLayout[4].unitCount, 0);
    EXPECT_EQ(l.m_pitSectorLayout[4].firstUnit, 1000);
    EXPECT_NEAR(l.m_pitSectorLayout[4].end.x, 1250, kTight);  // no pit entry: from sector 0
}

}  // namespace
}  // namespace quill
