// Scenery records: swivel arms, ribbon distances and the ribbon switches
// carried along the records of a lane.
#include <gtest/gtest.h>

#include "layout_fixture.h"

namespace quill {
namespace {

using layout_test::Distance;
using layout_test::LayoutFixture;

constexpr double kTight = 1e-9;

// A ribbon structure whose L1 lies 1 unit out and R5 2 units out (inwards).
void AddRibbon(TrackSector& sector, uint16_t offset = 0) {
    // The first argument is the structure's unit offset in its sector; ribbon distances lie in
    // later arguments at 128 file units to a layout unit, so 128, 640 and -256 read back as 1, 5
    // and -2.
    TrackCommand& c = LayoutFixture::AddCommand(sector, 0xEE, {offset});
    c.args[1] = 128;
    c.args[9] = 640;                           // L5: 5 units
    // The cast wraps -256 to 65280; the pass reads it back as a signed value.
    c.args[19] = static_cast<uint16_t>(-256);  // R5: -2 units
}

TEST(LayoutScenery, ArmsPlaceTheRecordAtTheirUnit) {
    struct Case {
        uint8_t code;
        bool left, right;
        // Angles use 65536 file units to a turn. The left arm adds 180 and the heading, so 16384
        // gives 90+180+90; the right arm adds only the heading, so -8192 gives -45+90. The one-arm
        // codes take their angle from the second argument and report it for both arms.
        double leftAngle, rightAngle;  // on a track heading 90
    } cases[] = {
        {0xAF, true, true, 90 + 180 + 90, -45 + 90},
        {0xC0, true, false, 90 + 180 + 90, 90 + 180 + 90},
        {0xC1, false, true, 90 + 90, 90 + 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.code));
        LayoutFixture f;
        f.doc->m_trackHeader.startAngle = 16384;
        f.AddSector(10);
        TrackSector& s = f.AddSector(10);
        // Offset 4 in the second sector, after a first sector of length 10, puts the record at
        // unit 14.
        LayoutFixture::AddCommand(s, c.code, {4, 16384, static_cast<uint16_t>(-8192)});
        // The arm command alone makes no record; the ribbon structure after it completes one.
        AddRibbon(s);
        const TrackLayout& l = f.Compute();
        ASSERT_EQ(l.m_trackSceneryCount, 1);
        const SceneryRecord& r = l.m_trackScenery[0];
        EXPECT_EQ(r.unit, 14);
        EXPECT_NEAR(Distance(r.anchor, l.m_trackUnits[14].start), 0, kTight);
        EXPECT_EQ(r.hasLeftArm, c.left);
        EXPECT_EQ(r.hasRightArm, c.right);
        EXPECT_NEAR(r.leftArmAngle, c.leftAngle, kTight);
        EXPECT_NEAR(r.rightArmAngle, c.rightAngle, kTight);
        EXPECT_EQ(r.ribbonDistance[RibbonDistanceIndex(0)], 1.0);  // L1
        EXPECT_EQ(r.ribbonDistance[0], 5.0);                       // L5 is left-most
        EXPECT_EQ(r.ribbonDistance[9], -2.0);                      // R5 is right-most
        // The sources point back at the sector and command that gave the arms (command 0) and the
        // ribbon (command 1); track is 1 on the track lane and 0 for the pit records checked
        // below.
        EXPECT_EQ(r.armSource.sector, 1);
        EXPECT_EQ(r.armSource.command, 0);
        EXPECT_EQ(r.ribbonSource.command, 1);
        EXPECT_EQ(r.ribbonSource.track, 1);
    }
}

TEST(LayoutScenery, OnlyCompletedRecordsCountAndArmlessOnesGetNoArms) {
    LayoutFixture f;
    TrackSector& s0 = f.AddSector(20);
    LayoutFixture::AddCommand(s0, 0xAF, {2, 0, 0});
    TrackSector& s1 = f.AddSector(20);
    AddRibbon(s1, 5);                              // the arms of sector 0 carry over into sector 1
    AddRibbon(s1, 9);                              // no arm since the last structure
    LayoutFixture::AddCommand(s1, 0xC0, {12, 0});  // never completed
    const TrackLayout& l = f.Compute();
    // Two records: the arm at unit 2, completed by the first ribbon, takes the arm's unit rather
    // than the ribbon's 20+5, and the second ribbon stands alone at 20+9 = 29; the trailing 0xC0
    // has no ribbon after it.
    ASSERT_EQ(l.m_trackSceneryCount, 2);
    EXPECT_EQ(l.m_trackScenery[0].unit, 2);
    EXPECT_TRUE(l.m_trackScenery[0].hasLeftArm);
    const SceneryRecord& armless = l.m_trackScenery[1];
    EXPECT_FALSE(armless.hasLeftArm || armless.hasRightArm);
    EXPECT_EQ(armless.unit, 29);
    // -1 marks a record with no arm command behind it.
    EXPECT_EQ(armless.armSource.sector, -1);

    // The slot of record 1 held arms on a track laid out earlier; it must not keep them.
    LayoutFixture g;
    TrackSector& t = g.AddSector(20);
    LayoutFixture::AddCommand(t, 0xAF, {1, 0, 0});
    AddRibbon(t);
    LayoutFixture::AddCommand(t, 0xAF, {3, 0, 0});
    AddRibbon(t);
    g.Compute();
    ASSERT_TRUE(g.layout->m_trackScenery[1].hasRightArm);
    // Copying the ribbon over the second arm command and dropping the last command leaves arm,
    // ribbon, ribbon, so record 1 becomes armless in the same slot.
    g.doc->m_trackSectors[0].commands[2] = g.doc->m_trackSectors[0].commands[3];
    g.doc->m_trackSectors[0].commandCount = 3;
    // A second Compute on the same fixture shows the slot is rewritten, not merged with its old
    // arms.
    g.Compute();
    EXPECT_FALSE(g.layout->m_trackScenery[1].hasRightArm);
}

// Records at units 1, 3, 5, 7; the switches name a record by its unit.
TEST(LayoutScenery, RibbonSwitchesCarryAlongTheRecords) {
    LayoutFixture f;
    TrackSector& s = f.AddSector(20);
    // Four arm-and-ribbon pairs give records 0 to 3 at units 1, 3, 5 and 7.
    for (uint16_t u : {1, 3, 5, 7}) {
        LayoutFixture::AddCommand(s, 0xAF, {u, 0, 0});
        AddRibbon(s);
    }
    // Added before the switch commands so that one of them can sit at unit 20, the first unit of
    // this second sector.
    TrackSector& later = f.AddSector(5);
    LayoutFixture::AddCommand(s, 0xEA, {1, 0x0001});      // L1 on at record 0 ...
    LayoutFixture::AddCommand(s, 0xEB, {5, 0x0001});      // ... off at record 2
    LayoutFixture::AddCommand(s, 0xEA, {3, 0x0100});      // bit 8 is L5 (index 4)
    LayoutFixture::AddCommand(s, 0xED, {3, 0x0100});      // off wins within one record
    LayoutFixture::AddCommand(s, 0xEC, {3, 0x0200});      // bit 9 is R1 (index 5)
    LayoutFixture::AddCommand(later, 0xEC, {0, 0x0010});  // no record at unit 20
    LayoutFixture::AddCommand(s, 0xEA, {7, 0x0010});      // bit 4 is R2 (index 6)
    const TrackLayout& l = f.Compute();
    ASSERT_EQ(l.m_trackSceneryCount, 4);
    // A switch holds from its record onwards until another changes it: L1, switched on at record
    // 0, stays on at record 1 and goes off at record 2.
    const bool l1All[] = {true, true, false, false};
    // 0xEC at unit 3 switches R1 on at low detail from record 1 onwards; 0xEA switches only the
    // all-detail state, so lowDetailOn[0] never turns on.
    const bool r1Low[] = {false, true, true, true};
    const bool r2All[] = {false, false, false, true};
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        const SceneryRecord& rec = l.m_trackScenery[r];
        EXPECT_EQ(rec.allDetailOn[0], l1All[r]);
        EXPECT_FALSE(rec.lowDetailOn[0]);
        EXPECT_FALSE(rec.allDetailOn[4]);
        EXPECT_EQ(rec.lowDetailOn[5], r1Low[r]);
        EXPECT_EQ(rec.allDetailOn[6], r2All[r]);
        // This stays false for every record, so the 0xEC at unit 20 matched no record and changed
        // nothing.
        EXPECT_FALSE(rec.lowDetailOn[6]);
    }
    // 0xEB marks its bit off at both detail levels at the record it names.
    EXPECT_TRUE(l.m_trackScenery[2].allOffMarks[0] && l.m_trackScenery[2].lowOffMarks[0]);
    // Record 1 carries both the on and the off mark for L5, yet its state is off.
    EXPECT_TRUE(l.m_trackScenery[1].allOnMarks[4] && l.m_trackScenery[1].allOffMarks[4]);
}

TEST(LayoutScenery, PitRecordsUsePitUnitsAndPositionsPastTheLaneStopAtItsEnd) {
    LayoutFixture f;
    f.AddSector(30);
    LayoutFixture::AddCommand(f.doc->m_trackSectors[0], 0x86);
    f.AddPitSector(6);
    TrackSector& p = f.AddPitSector(6);
    LayoutFixture::AddCommand(p, 0xC1, {2, 0});
    AddRibbon(p);
    LayoutFixture::AddCommand(p, 0xC1, {200, 0});
    AddRibbon(p);
    LayoutFixture::AddCommand(p, 0xEA, {200, 0x3FF});
    const TrackLayout& l = f.Compute();
    EXPECT_EQ(l.m_trackSceneryCount, 0);
    ASSERT_EQ(l.m_pitSceneryCount, 2);
    // Pit sector 1 starts at pit unit 6, so offset 2 gives unit 8; the pit lane numbers its units
    // apart from the track's.
    EXPECT_EQ(l.m_pitScenery[0].unit, 8);
    EXPECT_NEAR(Distance(l.m_pitScenery[0].anchor, l.m_pitUnits[8].start), 0, kTight);
    EXPECT_EQ(l.m_pitScenery[0].armSource.track, 0);
    // Offset 200 gives unit 206, past the 12 pit units, so the anchor stops at the end of the last
    // unit, 11, while the record keeps 206, which the switch at 200 still names.
    EXPECT_EQ(l.m_pitScenery[1].unit, 206);
    EXPECT_NEAR(Distance(l.m_pitScenery[1].anchor, l.m_pitUnits[11].end), 0, kTight);
    EXPECT_TRUE(l.m_pitScenery[1].allDetailOn[9]);
}

TEST(LayoutScenery, StructuresPastTheCapacityAreLeftOut) {
    LayoutFixture f;
    // Three sectors of 90 ribbons on each lane give 270 structures a lane.
    for (int i = 0; i < 3; ++i) {
        TrackSector& s = f.AddSector(10);
        for (int j = 0; j < 90; ++j) AddRibbon(s, 1);
        TrackSector& p = f.AddPitSector(10);
        for (int j = 0; j < 90; ++j) AddRibbon(p, 1);
    }
    LayoutFixture::AddCommand(f.doc->m_trackSectors[2], 0xEA, {1, 1});
    const TrackLayout& l = f.Compute();
    EXPECT_EQ(l.m_trackSceneryCount, kMaxTrackScenery);
    EXPECT_EQ(l.m_pitSceneryCount, kMaxPitScenery);
    // Records fill in order: sectors 0 and 1 give records 0 to 179, so record 199 comes from
    // sector 2.
    EXPECT_EQ(l.m_trackScenery[199].ribbonSource.sector, 2);
}

}  // namespace
}  // namespace quill
