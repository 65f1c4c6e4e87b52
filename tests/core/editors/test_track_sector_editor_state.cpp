/*
 * Tests for the track sector editor state. It opens one or more indices in the track or pitlane
 * list and shows the first sector's numbers, flag boxes and road sign. ApplyTo, or one undoable
 * edit, writes them back. With several sectors, a number is written only when its apply box is
 * checked. A flag box that differs between sectors shows Mixed and keeps each sector's own bit
 * until clicked, and differing road signs keep each sector's pattern until a sign is chosen.
 * Curvature and height also show as degrees, and the distance from the start line comes from the
 * stored lengths.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/editors/track_sector_editor_state.h"
#include "fixtures/test_document.h"

namespace quill {
namespace {

struct TrackSectorEditor : ::testing::Test, fixtures::TestDocument {
    // Track sector i: length 10 + i, curvature 100 × i, height -i, verges i
    // and 50 + i, one command.
    void FillTrack(int count) {
        for (int i = 0; i < count; ++i) {
            TrackSector& s = doc->m_trackSectors[i];
            s = TrackSector{};
            s.length = uint8_t(10 + i);
            s.curvature = int16_t(100 * i);
            s.height = int16_t(-i);
            s.leftVerge = uint8_t(i);
            s.rightVerge = uint8_t(50 + i);
            s.commandCount = 1;
            s.commands[0].code = 0x8E;
            s.commands[0].args[0] = uint16_t(i);
        }
        doc->m_trackSectorCount = uint16_t(count);
    }
    void FillPit(int count) {
        for (int i = 0; i < count; ++i) {
            doc->m_pitSectors[i] = TrackSector{};
            doc->m_pitSectors[i].length = uint8_t(20 + i);
        }
        doc->m_pitSectorCount = uint16_t(count);
    }
    TrackSectorEditorState Open(std::vector<int> sectors, SectorList list = SectorList::Track) {
        doc->OnTrackDataReplaced();
        auto state = TrackSectorEditorState::Open(*doc, list, std::move(sectors));
        EXPECT_TRUE(state.has_value());
        return *state;
    }
    TrackSector& Track(int i) { return doc->m_trackSectors[i]; }
};

TEST_F(TrackSectorEditor, AnglesAreCutDownToFiveDecimalsAndTotalsDoNotOverflow) {
    FillTrack(1);
    TrackSectorEditorState state = Open({0});
    struct Case {
        int length, angle;
        const char* degrees;
        const char* total;
    };
    // Degrees are value * 180 / 32768, so 16384 gives 90 and -32768 gives -180. The total converts
    // length * value the same way, so 10 * 120 = 1200 gives 6.59179, not ten times the cut
    // 0.65917. Trailing zeros are dropped, as in -0.0055.
    const Case cases[] = {
        {10, 120, "0.65917", "6.59179"},
        {1, -1, "-0.0055", "-0.0055"},  // -0.5493... cut down, not towards zero
        {10, -1, "-0.0055", "-0.05494"},
        {0, 16384, "90", "0"},
        {255, 32767, "179.9945", "45898.59924"},  // the total passes 32 bits
        {255, -32768, "-180", "-45900"},
    };
    // Curvature and height share the same conversion, so every case runs for both.
    for (SectorField field : {SectorField::Curvature, SectorField::Height}) {
        for (const Case& c : cases) {
            ASSERT_TRUE(state.SetValue(SectorField::Length, c.length));
            ASSERT_TRUE(state.SetValue(field, c.angle));
            EXPECT_EQ(state.DegreesText(field), c.degrees) << c.angle;
            EXPECT_EQ(state.TotalDeltaText(field), c.total) << c.angle << " over " << c.length;
        }
    }
}

TEST_F(TrackSectorEditor, DistanceFromTheStartLineComesFromTheLayoutAndAddsTheLengthShown) {
    FillTrack(4);  // lengths 10, 11, 12, 13
    TrackSectorEditorState state = Open({2});
    // Sector 2 starts after lengths 10 + 11 = 21 and ends its own 12 further on, at 33.
    EXPECT_EQ(state.DistanceFrom(), 21);
    EXPECT_EQ(state.DistanceTo(), 33);
    state.Spin(SectorField::Length, 5);
    EXPECT_EQ(state.DistanceFrom(), 21);  // unapplied values do not move the sector
    EXPECT_EQ(state.DistanceTo(), 38);
}

TEST_F(TrackSectorEditor, SpinsWrapAtTheFieldsBitsAndTypedValuesStayInRange) {
    FillTrack(1);
    TrackSectorEditorState state = Open({0});
    struct Case {
        SectorField field;
        int from, steps, expected;
    };
    // Lengths and verges wrap as 8-bit unsigned values, curvature and height as 16-bit signed
    // ones. 10 - 20 gives -10 with no wrap.
    const Case spins[] = {
        {SectorField::Length, 255, 1, 0},
        {SectorField::Length, 0, -1, 255},
        {SectorField::LeftVerge, 255, 1, 0},
        {SectorField::RightVerge, 0, -1, 255},
        {SectorField::Curvature, -32768, -1, 32767},
        {SectorField::Curvature, 32767, 1, -32768},
        {SectorField::Height, -32768, -1, 32767},
        {SectorField::Height, 10, -20, -10},
    };
    for (const Case& c : spins) {
        ASSERT_TRUE(state.SetValue(c.field, c.from));
        state.Spin(c.field, c.steps);
        EXPECT_EQ(state.Value(c.field), c.expected) << int(c.field) << " from " << c.from;
    }

    EXPECT_FALSE(state.SetValue(SectorField::Length, 256));
    EXPECT_FALSE(state.SetValue(SectorField::LeftVerge, -1));
    EXPECT_FALSE(state.SetValue(SectorField::Curvature, 32768));
    EXPECT_FALSE(state.SetValue(SectorField::Height, -32769));
    EXPECT_EQ(state.Value(SectorField::Height), -10);  // a refused value leaves the last one
    EXPECT_TRUE(state.SetValue(SectorField::Curvature, -32768));
}

TEST_F(TrackSectorEditor, SingleSectorStoreWritesEveryValueAndLeavesTheCommands) {
    FillTrack(3);
    Track(1).kerbSignFlags = 0x0C;  // both kerbs
    Track(1).roadSignFlags = 0x41;  // pit entrance, road sign 2
    // Kerb byte 0x0C holds bit 3 (left) and bit 2 (right). Road byte 0x41 holds bit 0 for the pit
    // entrance and bit 6, which is road sign 2.
    TrackSectorEditorState state = Open({1});
    EXPECT_EQ(state.Flag(SectorFlag::KerbLeft), BoxState::Checked);
    EXPECT_EQ(state.Flag(SectorFlag::KerbRight), BoxState::Checked);
    EXPECT_EQ(state.Flag(SectorFlag::PitlaneEntrance), BoxState::Checked);
    EXPECT_EQ(state.Flag(SectorFlag::Selector), BoxState::Unchecked);
    EXPECT_EQ(state.RoadSign(), 2);

    ASSERT_TRUE(state.SetValue(SectorField::Length, 200));
    ASSERT_TRUE(state.SetValue(SectorField::Curvature, -300));
    ASSERT_TRUE(state.SetValue(SectorField::Height, 77));
    ASSERT_TRUE(state.SetValue(SectorField::LeftVerge, 3));
    ASSERT_TRUE(state.SetValue(SectorField::RightVerge, 4));
    // Clearing the right kerb (0x04) and setting Unk 4 (0x80) turns 0x0C into 0x88. Sign 5 sets
    // bits 3 and 7 beside the pit-entrance bit, giving 0x89.
    state.ClickFlag(SectorFlag::KerbRight);
    state.ClickFlag(SectorFlag::Unk4);
    state.ChooseRoadSign(5);
    EXPECT_EQ(state.KerbByte(), 0x88);
    EXPECT_EQ(state.RoadByte(), 0x89);

    ASSERT_TRUE(state.ApplyTo(*doc).ok);
    const TrackSector& s = Track(1);
    EXPECT_EQ(s.length, 200);
    EXPECT_EQ(s.curvature, -300);
    EXPECT_EQ(s.height, 77);
    EXPECT_EQ(s.leftVerge, 3);
    EXPECT_EQ(s.rightVerge, 4);
    EXPECT_EQ(s.kerbSignFlags, 0x88);
    EXPECT_EQ(s.roadSignFlags, 0x89);
    // The one command and its argument 1 survive the store untouched.
    EXPECT_EQ(s.commandCount, 1);
    EXPECT_EQ(s.commands[0].args[0], 1);
    EXPECT_EQ(Track(0).length, 10);  // the neighbours stay
    EXPECT_EQ(Track(2).length, 12);
}

TEST(TrackSectorRoadSigns, IndexIsBitsThreeSixAndSeven) {
    struct Case {
        uint8_t flags;
        int index;
    };
    // The index is bit 3, plus twice bit 6, plus four times bit 7. So 0x88 gives 1 + 4 = 5, and
    // 0x37, which has none of those bits, gives 0.
    const Case cases[] = {{0x00, 0}, {0x08, 1}, {0x40, 2}, {0x80, 4}, {0x88, 5}, {0xC8, 7}, {0x37, 0}};
    for (const Case& c : cases) EXPECT_EQ(RoadSignIndex(c.flags), c.index) << int(c.flags);
    // Index 5 sets bits 3 and 7, clears bit 6, and leaves the single switches.
    EXPECT_EQ(WithRoadSign(0x40 | 0x37, 5), 0x88 | 0x37);
    // Every index comes back from WithRoadSign even when all other bits are set.
    for (int i = 0; i < kRoadSignCount; ++i) EXPECT_EQ(RoadSignIndex(WithRoadSign(0xFF, i)), i);
    EXPECT_STREQ(kRoadSignNames[5], "No Signs");
    EXPECT_STREQ(kRoadSignNames[6], "Arrow, 200, 100");
}

TEST_F(TrackSectorEditor, MixedFlagBoxKeepsEachSectorsBitUntilClicked) {
    FillTrack(3);
    Track(0).kerbSignFlags = 0x08 | 0x01;  // "Left" kerb and "Unk 1"
    Track(1).kerbSignFlags = 0x08;
    Track(2).kerbSignFlags = 0x00;
    TrackSectorEditorState state = Open({0, 1, 2});
    EXPECT_TRUE(state.MultiSector());
    // KerbLeft is set in sectors 0 and 1 but not 2, and Unk 1 only in sector 0, so both boxes show
    // Mixed.
    EXPECT_EQ(state.Flag(SectorFlag::KerbLeft), BoxState::Mixed);
    EXPECT_EQ(state.Flag(SectorFlag::Unk1), BoxState::Mixed);
    EXPECT_EQ(state.Flag(SectorFlag::KerbRight), BoxState::Unchecked);  // the same everywhere

    // A store with no clicks writes each sector's own kerb byte back.
    ASSERT_TRUE(state.ApplyTo(*doc).ok);
    EXPECT_EQ(Track(0).kerbSignFlags, 0x09);
    EXPECT_EQ(Track(1).kerbSignFlags, 0x08);
    EXPECT_EQ(Track(2).kerbSignFlags, 0x00);

    state.ClickFlag(SectorFlag::KerbLeft);  // mixed -> unchecked
    EXPECT_EQ(state.Flag(SectorFlag::KerbLeft), BoxState::Unchecked);
    EXPECT_EQ(state.KerbByte(), 0x01);       // the shown byte keeps the first sector's mixed bit
    state.ClickFlag(SectorFlag::KerbRight);  // unchecked -> checked
    // Unk 1 is still Mixed, so each sector keeps its own 0x01. The clicked boxes set 0x04 and
    // clear 0x08 everywhere: 0x09 becomes 0x05, and 0x08 and 0x00 become 0x04.
    ASSERT_TRUE(state.ApplyTo(*doc).ok);
    EXPECT_EQ(Track(0).kerbSignFlags, 0x05);
    EXPECT_EQ(Track(1).kerbSignFlags, 0x04);
    EXPECT_EQ(Track(2).kerbSignFlags, 0x04);

    state.ClickFlag(SectorFlag::KerbLeft);  // unchecked -> checked
    EXPECT_EQ(state.Flag(SectorFlag::KerbLeft), BoxState::Checked);
}

TEST_F(TrackSectorEditor, MultiSectorStoreWritesOnlyTheNumbersWhoseApplyBoxIsChecked) {
    FillTrack(4);
    TrackSectorEditorState state = Open({1, 3});
    // Every apply box starts cleared, and the shown numbers are those of sector 1, the first
    // selected.
    for (int f = 0; f < kSectorFieldCount; ++f) EXPECT_FALSE(state.ApplyBox(SectorField(f)));
    EXPECT_EQ(state.Value(SectorField::Length), 11);  // the first sector's numbers
    ASSERT_TRUE(state.SetValue(SectorField::Length, 99));
    ASSERT_TRUE(state.SetValue(SectorField::Curvature, -5));
    ASSERT_TRUE(state.SetValue(SectorField::RightVerge, 7));
    state.SetApplyBox(SectorField::Curvature, true);
    ASSERT_TRUE(state.ApplyTo(*doc).ok);
    // Only curvature is written. The typed length 99 and right verge 7 are dropped, so each sector
    // keeps 10 + i, -i and 50 + i.
    for (int i : {1, 3}) {
        EXPECT_EQ(Track(i).length, 10 + i) << i;
        EXPECT_EQ(Track(i).curvature, -5) << i;
        EXPECT_EQ(Track(i).height, -i) << i;
        EXPECT_EQ(Track(i).rightVerge, 50 + i) << i;
    }
    EXPECT_EQ(Track(2).curvature, 200);  // not selected
}

TEST_F(TrackSectorEditor, DifferingRoadSignsShowNoEntryAndKeepEachSectorsPattern) {
    FillTrack(3);
    Track(0).roadSignFlags = 0x08 | 0x01;  // sign 1, pit entrance
    Track(1).roadSignFlags = 0x40;         // sign 2
    Track(2).roadSignFlags = 0x08;         // sign 1
    TrackSectorEditorState state = Open({0, 1, 2});
    // Sectors 0 and 2 use sign 1 and sector 1 uses sign 2, so no entry is chosen.
    EXPECT_EQ(state.RoadSign(), -1);
    // The selector box is bit 2 (0x04). It is set in every sector while each keeps its own sign
    // and pit-entrance bits, so 0x40 becomes 0x44.
    state.ClickFlag(SectorFlag::Selector);
    EXPECT_EQ(state.RoadByte(), 0x0D);  // the road-sign bits stay as shown
    ASSERT_TRUE(state.ApplyTo(*doc).ok);
    EXPECT_EQ(Track(0).roadSignFlags, 0x0D);
    EXPECT_EQ(Track(1).roadSignFlags, 0x44);
    EXPECT_EQ(Track(2).roadSignFlags, 0x0C);

    // Sign 6 now goes to all three sectors, while the low switches 0x05 and 0x04 stay per sector.
    state.ChooseRoadSign(6);
    ASSERT_TRUE(state.ApplyTo(*doc).ok);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(RoadSignIndex(Track(i).roadSignFlags), 6) << i;
    EXPECT_EQ(Track(0).roadSignFlags & 0x37, 0x05);
    EXPECT_EQ(Track(1).roadSignFlags & 0x37, 0x04);
}

TEST_F(TrackSectorEditor, MovesWrapAtTheEndsAndSwitchToSingleSectorMode) {
    FillTrack(5);
    FillPit(3);
    TrackSectorEditorState pit = Open({2}, SectorList::Pit);
    // Pit sector 2 begins after the pit lengths 20 and 21.
    EXPECT_EQ(pit.DistanceFrom(), 20 + 21);
    // With three pit sectors, Next from 2 wraps to 0, which starts at distance 0.
    ASSERT_TRUE(pit.Move(*doc, +1));
    EXPECT_EQ(pit.CurrentSector(), 0);
    EXPECT_EQ(pit.Value(SectorField::Length), 20);
    EXPECT_EQ(pit.DistanceFrom(), 0);
    ASSERT_TRUE(pit.Move(*doc, -1));
    EXPECT_EQ(pit.CurrentSector(), 2);

    Track(3).kerbSignFlags = 0x08;
    TrackSectorEditorState track = Open({1, 2, 3});
    track.SetApplyBox(SectorField::Length, true);
    EXPECT_EQ(track.Flag(SectorFlag::KerbLeft), BoxState::Mixed);
    // Next loads sector 2, the one after the current sector 1, as a single sector. Its flags, road
    // sign and distance of 10 + 11 come from that sector alone.
    ASSERT_TRUE(track.Move(*doc, +1));
    EXPECT_FALSE(track.MultiSector());
    EXPECT_EQ(track.Sectors(), std::vector<int>{2});
    EXPECT_EQ(track.Flag(SectorFlag::KerbLeft), BoxState::Unchecked);  // loaded, not merged
    EXPECT_EQ(track.RoadSign(), 0);
    EXPECT_EQ(track.DistanceFrom(), 10 + 11);
    // Previous goes from 2 to 1 to 0, then wraps to 4, the last of five.
    ASSERT_TRUE(track.Move(*doc, -1));
    ASSERT_TRUE(track.Move(*doc, -1));
    ASSERT_TRUE(track.Move(*doc, -1));
    EXPECT_EQ(track.CurrentSector(), 4);
}

TEST_F(TrackSectorEditor, OpeningChecksTheIndicesAndAStoreChecksThemAgain) {
    FillTrack(3);
    FillPit(2);
    doc->OnTrackDataReplaced();
    // These are refused: an empty list, index 3 of three track sectors, a negative index, and pit
    // index 2 of two pit sectors.
    EXPECT_FALSE(TrackSectorEditorState::Open(*doc, SectorList::Track, {}));
    EXPECT_FALSE(TrackSectorEditorState::Open(*doc, SectorList::Track, {0, 3}));
    EXPECT_FALSE(TrackSectorEditorState::Open(*doc, SectorList::Track, {-1}));
    EXPECT_FALSE(TrackSectorEditorState::Open(*doc, SectorList::Pit, {2}));
    ASSERT_TRUE(TrackSectorEditorState::Open(*doc, SectorList::Pit, {1}));

    TrackSectorEditorState state = Open({1, 2});
    ASSERT_TRUE(state.SetValue(SectorField::Curvature, 1));
    state.SetApplyBox(SectorField::Curvature, true);
    doc->m_trackSectorCount = 2;  // sector 2 went away
    // ApplyTo checks every index again and refuses the store with at least one message.
    Outcome outcome = state.ApplyTo(*doc);
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(outcome.messages.empty());
    EXPECT_EQ(Track(1).curvature, 100);  // nothing written, not even the sector that is left
}

TEST_F(TrackSectorEditor, EachStoreIsOneStepAndTheNextSectorSeesItsDistance) {
    FillTrack(4);  // lengths 10, 11, 12, 13
    TrackSectorEditorState state = Open({1});
    ASSERT_TRUE(state.SetValue(SectorField::Length, 50));
    PendingEdit edit = state.MakeEdit();
    // Track sectors use focus category 0 and pitlane sectors category 1, with the first sector as
    // the item.
    EXPECT_EQ(edit.focus.category, 0);
    EXPECT_EQ(edit.focus.item, 1);
    ASSERT_TRUE(ApplyEdit(*doc, edit).ok);
    EXPECT_TRUE(doc->IsModified());
    // Once sector 1's new length is stored, sector 2 starts at 10 + 50 instead of 21.
    ASSERT_TRUE(state.Move(*doc, +1));
    EXPECT_EQ(state.DistanceFrom(), 10 + 50);  // laid out again after the store
    ASSERT_TRUE(state.SetValue(SectorField::Height, -9));
    ASSERT_TRUE(ApplyEdit(*doc, state.MakeEdit()).ok);

    EXPECT_EQ(doc->UndoName(), "Track Sector 2");
    // Each undo takes back one store, last first, and undoing both leaves the document unmodified.
    doc->Undo();
    EXPECT_EQ(Track(2).height, -2);
    EXPECT_EQ(Track(1).length, 50);
    EXPECT_EQ(doc->UndoName(), "Track Sector 1");
    doc->Undo();
    EXPECT_EQ(Track(1).length, 11);
    EXPECT_FALSE(doc->CanUndo());
    EXPECT_FALSE(doc->IsModified());

    FillPit(2);
    doc->OnTrackDataReplaced();
    TrackSectorEditorState pit = Open({1}, SectorList::Pit);
    EXPECT_EQ(pit.MakeEdit().focus.category, 1);
}

TEST_F(TrackSectorEditor, StepNamesSayWhichSectors) {
    FillTrack(13);
    FillPit(4);
    // A single sector is named by its list and index, several by their count.
    EXPECT_EQ(Open({12}).StepName(), "Track Sector 12");
    EXPECT_EQ(Open({3}, SectorList::Pit).StepName(), "Pitlane Sector 3");
    EXPECT_EQ(Open({1, 5, 7}).StepName(), "3 Track Sectors");
}

}  // namespace
}  // namespace quill
