/*
 * Tests for the CC-line sector editor state. It opens a list of sector indices, kept sorted and
 * with each index once, and shows the first sector's values. Apply, or one undoable edit, writes
 * those values to every listed sector. Each curve is a sign word plus an unsigned 16-bit radius,
 * combined into a 32-bit total equal to sign * 65536 + radius, and the delta angle is derived from
 * that total and the sector length. A one-curve sector shows its first curve in the second curve's
 * place. Move drops the other selected sectors and loads the next or previous sector alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/document/edit_path.h"
#include "core/editors/cc_sector_editor_state.h"
#include "fixtures/test_document.h"

namespace quill {
namespace {

using Field = CcSectorEditorState::Field;

struct CcSectorEditor : ::testing::Test, fixtures::TestDocument {
    // Sector i: one curve, length 10 + i, tightness i, sign1 i, radius1 1000 + i,
    // and a second pair that differs (as left behind by an earlier two-curve type).
    void AddSectors(int count) {
        for (int i = 0; i < count; ++i) {
            CcLineSector& s = doc->m_ccSectors[i];
            s = CcLineSector{};
            s.type = kCcSectorOneCurve;
            s.length = uint8_t(10 + i);
            s.tightness = int16_t(i);
            s.sign1 = int16_t(i);
            s.radius1 = uint16_t(1000 + i);
            s.sign2 = int16_t(-7);
            s.radius2 = 77;
        }
        doc->m_ccSectorCount = uint16_t(count);
    }
    CcSectorEditorState Open(std::vector<int> rows) {
        std::optional<CcSectorEditorState> state = CcSectorEditorState::Open(*doc, std::move(rows));
        if (!state) throw std::runtime_error("the editor did not open");
        return *state;
    }
    CcLineSector& Sector(int i) { return doc->m_ccSectors[i]; }
};

TEST_F(CcSectorEditor, TotalsAndDeltaAnglesFollowTheCurves) {
    AddSectors(1);
    Sector(0).sign1 = -1;
    Sector(0).radius1 = 65535;
    Sector(0).length = 10;
    CcSectorEditorState state = Open({0});
    // -1 * 65536 + 65535 gives the total -1. Cutting to five decimals rounds down, not toward
    // zero, so the angle ends in ...78224.
    EXPECT_EQ(state.Total(1), -1);
    EXPECT_DOUBLE_EQ(state.DeltaAngle(1), -586708.78224);  // -586708.782230... cut down
    EXPECT_EQ(state.DeltaAngleText(1), "-586708.78224");
    EXPECT_EQ(state.Total(2), -1);  // a one-curve sector shows its first curve twice

    // A typed total splits by floor division: 70000 = 1 * 65536 + 4464, and -70000 = -2 * 65536 +
    // 61072. The radius is non-negative in both cases.
    ASSERT_TRUE(state.SetField(Field::Total1, 70000));
    EXPECT_EQ(state.Sign(1), 1);
    EXPECT_EQ(state.Radius(1), 4464u);
    ASSERT_TRUE(state.SetField(Field::Total1, -70000));
    EXPECT_EQ(state.Sign(1), -2);
    EXPECT_EQ(state.Radius(1), 61072u);
    EXPECT_EQ(state.Total(1), -70000);
    EXPECT_EQ(state.DeltaAngleText(1), "-8.38156");  // 10 * 184320 / pi / -70000 = -8.381554...
}

TEST_F(CcSectorEditor, AZeroTotalShowsNoAngleForItsCurve) {
    AddSectors(1);
    Sector(0).type = kCcSectorTwoCurves;
    Sector(0).sign1 = 0;
    Sector(0).radius1 = 0;
    Sector(0).sign2 = 0;
    Sector(0).radius2 = 0;
    CcSectorEditorState state = Open({0});
    // With both totals 0 neither angle is computed by division, and a zero angle prints as "0"
    // with no decimals.
    EXPECT_EQ(state.DeltaAngle(1), 0.0);
    EXPECT_EQ(state.DeltaAngle(2), 0.0);
    EXPECT_EQ(state.DeltaAngleText(2), "0");

    // Only the second total is 0: its angle is 0, not a cast infinity.
    ASSERT_TRUE(state.SetField(Field::Radius1, 1024));
    EXPECT_NE(state.DeltaAngle(1), 0.0);
    EXPECT_EQ(state.DeltaAngleText(2), "0");
    // Only the first is 0: both show 0.
    ASSERT_TRUE(state.SetField(Field::Radius1, 0));
    ASSERT_TRUE(state.SetField(Field::Radius2, 1024));
    EXPECT_EQ(state.DeltaAngle(1), 0.0);
    EXPECT_EQ(state.DeltaAngleText(2), "0");
}

// Every field lands in its own member: a distinct value each, read back and
// compared with the stored record's members by name.
TEST_F(CcSectorEditor, EveryFieldIsItsOwnMember) {
    AddSectors(1);
    // The two-curve type makes the second pair independent. A one-curve sector would show a copy
    // of the first pair in its place instead.
    Sector(0).type = kCcSectorTwoCurves;
    CcSectorEditorState state = Open({0});
    const std::pair<Field, int64_t> values[] = {{Field::Length, 201}, {Field::Tightness, -2},
                                                {Field::Sign1, -3},   {Field::Radius1, 60004},
                                                {Field::Sign2, -5},   {Field::Radius2, 60006}};
    for (const auto& [field, value] : values) ASSERT_TRUE(state.SetField(field, value));
    EXPECT_EQ(state.Length(), 201);
    EXPECT_EQ(state.Tightness(), -2);
    EXPECT_EQ(state.Sign(1), -3);
    EXPECT_EQ(state.Radius(1), 60004u);
    EXPECT_EQ(state.Sign(2), -5);
    EXPECT_EQ(state.Radius(2), 60006u);
    ASSERT_TRUE(state.Apply(*doc).ok);
    const CcLineSector& s = Sector(0);
    EXPECT_EQ(s.length, 201);
    EXPECT_EQ(s.tightness, -2);
    EXPECT_EQ(s.sign1, -3);
    EXPECT_EQ(s.radius1, 60004);
    EXPECT_EQ(s.sign2, -5);
    EXPECT_EQ(s.radius2, 60006);
}

TEST_F(CcSectorEditor, RadiiTakeWhatTheFileHoldsAndNoMore) {
    AddSectors(1);
    CcSectorEditorState state = Open({0});
    EXPECT_FALSE(state.SetField(Field::Radius1, 70000));  // not cut to 4464
    EXPECT_EQ(state.Radius(1), 1000u);
    // 65535, the largest 16-bit radius, is accepted and stored exactly as typed.
    ASSERT_TRUE(state.SetField(Field::Radius1, 65535));
    ASSERT_TRUE(state.Apply(*doc).ok);
    EXPECT_EQ(Sector(0).radius1, 65535);
}

TEST_F(CcSectorEditor, AStoreWithoutChangesMakesNoStep) {
    AddSectors(2);
    Sector(1).type = kCcSectorTwoCurves;
    doc->OnTrackDataReplaced();
    for (int row : {0, 1}) {  // one curve (its second pair differs from the first), two curves
        // An edit that changes nothing adds no undo step and leaves IsModified false. This holds
        // even for the one-curve sector, whose shown second curve differs from its stored -7 and
        // 77.
        ASSERT_TRUE(ApplyEdit(*doc, Open({row}).MakeEdit()).ok);
        EXPECT_FALSE(doc->CanUndo()) << row;
        EXPECT_FALSE(doc->IsModified()) << row;
    }
}

TEST_F(CcSectorEditor, SpinsWrapAtTheirFieldWidth) {
    AddSectors(1);
    Sector(0).length = 255;
    Sector(0).tightness = -32768;
    Sector(0).sign1 = 0;
    Sector(0).radius1 = 0;
    CcSectorEditorState state = Open({0});
    // Each field wraps at its own width. Length 255 + 1 gives 0 in 8 bits, tightness -32768 - 1
    // gives 32767, and radius 0 - 1 gives 65535.
    state.Spin(Field::Length, 1);
    state.Spin(Field::Tightness, -1);
    state.Spin(Field::Radius1, -1);
    EXPECT_EQ(state.Length(), 0);
    EXPECT_EQ(state.Tightness(), 32767);
    EXPECT_EQ(state.Radius(1), 65535u);
    EXPECT_EQ(state.Sign(1), 0);  // the radius spin does not carry into the sign

    // Sign 2 starts as the copy of sign 1, which is 0, so one step down reads -1.
    state.Spin(Field::Sign2, -1);
    EXPECT_EQ(state.Sign(2), -1);
    ASSERT_TRUE(state.SetField(Field::Total2, 0));
    state.Spin(Field::Total2, -1);  // a total spin splits again
    EXPECT_EQ(state.Sign(2), -1);
    EXPECT_EQ(state.Radius(2), 65535u);
    // INT32_MAX + 32768 equals 2^31 + 32767, which wraps in 32 bits to INT32_MIN + 32767.
    ASSERT_TRUE(state.SetField(Field::Total2, INT32_MAX));
    state.Spin(Field::Total2, 32768);
    EXPECT_EQ(state.Total(2), INT32_MIN + 32767);
}

TEST_F(CcSectorEditor, TypedValuesOutsideTheirRangeAreRefused) {
    AddSectors(1);
    CcSectorEditorState state = Open({0});
    struct Case {
        Field field;
        int64_t bad;
    };
    // Each value lies just outside its field: length 0 to 255, tightness and sign -32768 to 32767,
    // a radius above 65535, and totals outside 32-bit signed.
    const Case cases[] = {{Field::Length, 256},
                          {Field::Length, -1},
                          {Field::Tightness, 32768},
                          {Field::Sign1, -32769},
                          {Field::Radius2, 1LL << 32},
                          {Field::Total1, 1LL << 31},
                          {Field::Total2, -(1LL << 31) - 1}};
    for (const Case& c : cases) EXPECT_FALSE(state.SetField(c.field, c.bad)) << c.bad;
    // Every refusal keeps the loaded values, so total 1 is still 0 * 65536 + 1000.
    EXPECT_EQ(state.Length(), 10);
    EXPECT_EQ(state.Total(1), 1000);
}

TEST_F(CcSectorEditor, ChoosingTwoCurvesStoresTheCopiedFirstCurveAsTheSecond) {
    AddSectors(1);
    CcSectorEditorState state = Open({0});
    EXPECT_FALSE(state.ShowsSecondCurve());
    EXPECT_EQ(state.Sign(2), 0);
    EXPECT_EQ(state.Radius(2), 1000u);
    // Choosing two curves turns the shown copy (sign 0, radius 1000) into the stored second pair,
    // replacing -7 and 77.
    state.ChooseType(CcSectorEditorState::kTwoCurves);
    EXPECT_TRUE(state.ShowsSecondCurve());
    ASSERT_TRUE(state.Apply(*doc).ok);
    EXPECT_EQ(Sector(0).type, kCcSectorTwoCurves);
    EXPECT_EQ(Sector(0).sign2, 0);
    EXPECT_EQ(Sector(0).radius2, 1000);

    state.SetField(Field::Sign1, 3);
    state.CopyFirstToSecond();
    // Copying sign 3 and radius 1000 gives 3 * 65536 + 1000 = 197608. Copying back after radius 2
    // becomes 5 gives 196613.
    EXPECT_EQ(state.Total(2), 3 * 65536 + 1000);
    state.SetField(Field::Radius2, 5);
    state.CopySecondToFirst();
    EXPECT_EQ(state.Total(1), 3 * 65536 + 5);
}

TEST_F(CcSectorEditor, SeveralSectorsTakeTheTwoCurveTypeWhenOneHasIt) {
    AddSectors(8);
    Sector(6).type = kCcSectorTwoCurves;
    // Sector 2 supplies the values, but sector 6's two-curve type makes the second curve show.
    // Apply then writes that type to every listed sector, with sector 2's curve in both pairs, and
    // leaves sector 3 alone.
    CcSectorEditorState state = Open({2, 4, 6});
    EXPECT_TRUE(state.IsMultiSector());
    EXPECT_EQ(state.Current(), 2);
    EXPECT_TRUE(state.ShowsSecondCurve());
    EXPECT_EQ(state.Length(), 12);
    EXPECT_EQ(state.StepName(), "3 CC-line Sectors");
    ASSERT_TRUE(state.Apply(*doc).ok);
    for (int i : {2, 4, 6}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Sector(i).type, kCcSectorTwoCurves);
        EXPECT_EQ(Sector(i).length, 12);
        EXPECT_EQ(Sector(i).sign1, 2);
        EXPECT_EQ(Sector(i).radius1, 1002);
        EXPECT_EQ(Sector(i).sign2, 2);
        EXPECT_EQ(Sector(i).radius2, 1002);
    }
    EXPECT_EQ(Sector(3).length, 13);
    EXPECT_EQ(Sector(3).type, kCcSectorOneCurve);
}

TEST_F(CcSectorEditor, ATypeTheEditorDoesNotKnowIsKeptUntilOneIsChosen) {
    AddSectors(3);
    Sector(0).type = 0x60;
    Sector(2).type = 0x60;
    CcSectorEditorState single = Open({0});
    EXPECT_TRUE(single.ShowsSecondCurve());
    single.Spin(Field::Length, 1);
    ASSERT_TRUE(single.Apply(*doc).ok);
    EXPECT_EQ(Sector(0).type, 0x60);
    EXPECT_EQ(Sector(0).length, 11);

    CcSectorEditorState several = Open({1, 2});  // shown as one curve, from sector 1
    // Sector 1 already had the one-curve type, and sector 2 keeps its unknown 0x60 because no type
    // was chosen.
    ASSERT_TRUE(several.Apply(*doc).ok);
    EXPECT_EQ(Sector(1).type, kCcSectorOneCurve);
    EXPECT_EQ(Sector(2).type, 0x60);

    // Choosing a type replaces the unknown 0x60 on the next store.
    single.ChooseType(CcSectorEditorState::kTwoCurves);
    ASSERT_TRUE(single.Apply(*doc).ok);
    EXPECT_EQ(Sector(0).type, kCcSectorTwoCurves);
}

TEST_F(CcSectorEditor, EveryAllowedSelectionIsEditedWhole) {
    AddSectors(kMaxCcSectors);
    std::vector<int> all(kMaxCcSectors);
    std::iota(all.begin(), all.end(), 0);
    CcSectorEditorState state = Open(all);
    EXPECT_EQ(state.Sectors().size(), size_t(kMaxCcSectors));
    ASSERT_TRUE(state.SetField(Field::Tightness, 1234));
    ASSERT_TRUE(state.Apply(*doc).ok);
    for (int i = 0; i < kMaxCcSectors; ++i) ASSERT_EQ(Sector(i).tightness, 1234) << i;
}

TEST_F(CcSectorEditor, OpensOnlyOnSectorsThatExist) {
    AddSectors(5);
    // These are refused: an empty list, a negative index, index 5 of five sectors, a list with one
    // bad index among good ones, and 300.
    const std::vector<std::vector<int>> bad = {{}, {-1}, {5}, {0, 2, 5}, {1, 300}};
    for (const std::vector<int>& rows : bad)
        EXPECT_FALSE(CcSectorEditorState::Open(*doc, rows).has_value()) << rows.size();
    CcSectorEditorState state = Open({3, 1, 3});  // sorted, each once
    EXPECT_EQ(state.Sectors(), (std::vector<int>{1, 3}));
}

TEST_F(CcSectorEditor, ApplyRefusesSectorsThatWentAway) {
    AddSectors(5);
    CcSectorEditorState state = Open({1, 4});
    // The count drops to 4, removing sector 4. Apply refuses the whole list, so sector 1 also
    // keeps length 11.
    state.Spin(Field::Length, 5);
    doc->m_ccSectorCount = 4;
    EXPECT_FALSE(state.Apply(*doc).ok);
    EXPECT_EQ(Sector(1).length, 11);
}

TEST_F(CcSectorEditor, MovingWrapsAndLeavesTheOtherSelectedSectorsBehind) {
    AddSectors(6);
    CcSectorEditorState state = Open({3, 5});
    // Next goes from the current sector 3 to sector 4, not to the other selected sector 5, and
    // leaves a single-sector state.
    state.Move(*doc, 1);
    EXPECT_FALSE(state.IsMultiSector());
    EXPECT_EQ(state.Current(), 4);
    EXPECT_EQ(state.StepName(), "CC-line Sector 4");
    state.SetField(Field::Tightness, 99);
    ASSERT_TRUE(state.Apply(*doc).ok);
    EXPECT_EQ(Sector(4).tightness, 99);
    EXPECT_EQ(Sector(5).tightness, 5);  // no longer in the list

    // With six sectors, sector 4 steps to 5 and then wraps to 0, whose length is 10. Previous from
    // 0 wraps back to 5.
    state.Move(*doc, 1);
    state.Move(*doc, 1);
    EXPECT_EQ(state.Current(), 0);  // "Next" on the last sector
    EXPECT_EQ(state.Length(), 10);
    state.Move(*doc, -1);
    EXPECT_EQ(state.Current(), 5);
}

TEST_F(CcSectorEditor, EachStoreIsOneUndoableStepThatMarksTheDocument) {
    AddSectors(6);
    doc->OnTrackDataReplaced();
    CcSectorEditorState state = Open({1, 2});
    state.Spin(Field::Length, 3);
    // CC-line sectors use focus category 2 with the first listed sector as the item. Length 11 + 3
    // = 14 is written to both sectors 1 and 2.
    PendingEdit edit = state.MakeEdit();
    EXPECT_EQ(edit.focus.category, 2);
    EXPECT_EQ(edit.focus.item, 1);
    ASSERT_TRUE(ApplyEdit(*doc, edit).ok);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(Sector(2).length, 14);
    state.Move(*doc, 1);  // "Next": stores the next sector on its own
    state.Spin(Field::Length, 1);
    ASSERT_TRUE(ApplyEdit(*doc, state.MakeEdit()).ok);
    EXPECT_EQ(doc->UndoName(), "CC-line Sector 2");
    EXPECT_EQ(Sector(2).length, 15);
    // Undo takes back the last store first: the single-sector step restores 14, then the
    // two-sector step restores 11 and 12.
    doc->Undo();
    EXPECT_EQ(Sector(2).length, 14);
    EXPECT_EQ(doc->UndoName(), "2 CC-line Sectors");
    doc->Undo();
    EXPECT_EQ(Sector(1).length, 11);
    EXPECT_EQ(Sector(2).length, 12);
}

}  // namespace
}  // namespace quill
