/*
 * Checks BumpEditorState, which is opened on one bump of a document and holds that bump's position
 * and value while they are spun or typed. Changes reach the document either through ApplyTo or
 * through MakeEdit and ApplyEdit, which records an undoable step. SetPosition returns an optional
 * message that is empty when the position is accepted, and SetValue returns true on acceptance.
 * The fixture gives the document three bumps on a layout of 3000 units.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/editors/bump_editor_state.h"
#include "fixtures/test_document.h"

namespace quill {
namespace {

// Value 40000 lies above the signed 16-bit range, to show the word is read unsigned. Position 2999
// is the last unit of the 3000.
struct BumpEditor : ::testing::Test, fixtures::TestDocument {
    BumpEditor() {
        doc->m_hasMagicData = 1;
        doc->m_bumpCount = 3;
        doc->m_bumps[0] = {60, 3};
        doc->m_bumps[1] = {215, 40000};
        doc->m_bumps[2] = {2999, 5};
        doc->m_layoutUnitCount = 3000;
    }
    BumpEditorState Open(int bump) {
        auto state = BumpEditorState::Open(*doc, bump);
        EXPECT_TRUE(state.has_value());
        return *state;
    }
};

TEST_F(BumpEditor, OpensOnlyOnABumpThatExistsAndReadsBothWordsUnsigned) {
    // Index 3 equals the bump count, so both it and -1 are refused.
    EXPECT_FALSE(BumpEditorState::Open(*doc, 3));
    EXPECT_FALSE(BumpEditorState::Open(*doc, -1));
    BumpEditorState state = Open(1);
    EXPECT_EQ(state.MaxPosition(), 3000);
    EXPECT_EQ(state.Position(), 215);
    EXPECT_EQ(state.Value(), 40000);
    EXPECT_EQ(state.StepName(), "Bump 1");
}

TEST_F(BumpEditor, PositionSpinWrapsWithinTheTrack) {
    BumpEditorState state = Open(0);
    ASSERT_FALSE(state.SetPosition(0));
    // With 3000 units, a spin down from 0 gives 2999 and a spin up from 2999 gives 0.
    state.SpinPosition(-1);
    EXPECT_EQ(state.Position(), 2999);
    state.SpinPosition(1);
    EXPECT_EQ(state.Position(), 0);
    // A typed position past the layout is accepted, and the next spin treats it as beyond the
    // range.
    ASSERT_FALSE(state.SetPosition(5000));  // typed past the end: the next click wraps
    state.SpinPosition(1);
    EXPECT_EQ(state.Position(), 0);
}

// With no laid-out units, spinning stops at 0 and 65534 instead of wrapping. 65535 is never
// reached because it marks the end of the list.
TEST_F(BumpEditor, PositionSpinWithoutLaidOutUnitsNeverReachesTheListEnd) {
    doc->m_layoutUnitCount = 0;
    BumpEditorState state = Open(0);
    ASSERT_FALSE(state.SetPosition(0));
    state.SpinPosition(-1);
    EXPECT_EQ(state.Position(), 0);
    ASSERT_FALSE(state.SetPosition(65534));
    state.SpinPosition(1);
    EXPECT_EQ(state.Position(), 65534);
    state.SpinPosition(-1);
    EXPECT_EQ(state.Position(), 65533);
    ASSERT_TRUE(state.ApplyTo(*doc).ok);
    EXPECT_EQ(doc->m_bumps[0].position, 65533);

    // With 70000 units, the spin range is capped at 0..65534, so a spin down from 0 wraps to
    // 65534.
    doc->m_layoutUnitCount = 70000;  // longer than a position can say
    BumpEditorState longTrack = Open(0);
    ASSERT_FALSE(longTrack.SetPosition(0));
    longTrack.SpinPosition(-1);
    EXPECT_EQ(longTrack.Position(), 65534);
}

// Both spin directions from 40000 give -32768. Applying stores that value as the unsigned word
// 0x8000.
TEST_F(BumpEditor, ValueSpinWrapsAtSixteenSignedBits) {
    BumpEditorState state = Open(1);  // value 40000
    state.SpinValue(1);
    EXPECT_EQ(state.Value(), -32768);
    BumpEditorState down = Open(1);
    down.SpinValue(-1);
    EXPECT_EQ(down.Value(), -32768);
    ASSERT_TRUE(state.ApplyTo(*doc).ok);
    EXPECT_EQ(doc->m_bumps[1].value, 0x8000);

    ASSERT_TRUE(state.SetValue(32767));
    state.SpinValue(1);
    EXPECT_EQ(state.Value(), -32768);
    state.SpinValue(-1);
    EXPECT_EQ(state.Value(), 32767);
}

TEST_F(BumpEditor, TypedValuesAreRefusedRatherThanCutToSixteenBits) {
    BumpEditorState state = Open(2);
    // -1 is stored as 0xFFFF. Position 4464 is accepted even though it lies past the 3000 units.
    ASSERT_TRUE(state.SetValue(-1));
    ASSERT_FALSE(state.SetPosition(4464));
    // The values 70000 and 65536 would fit in sixteen bits only if cut down, and -32769 lies below
    // the signed range, so all three are refused.
    for (int64_t value : {70000LL, -32769LL, 65536LL}) EXPECT_FALSE(state.SetValue(value)) << value;
    ASSERT_TRUE(state.ApplyTo(*doc).ok);
    EXPECT_EQ(doc->m_bumps[2].value, 0xFFFF);
    EXPECT_EQ(doc->m_bumps[2].position, 4464);
}

TEST_F(BumpEditor, APositionTheFileCannotHoldIsRefused) {
    BumpEditorState state = Open(0);
    const std::string range = "Please enter an integer between 0 and 65534.";
    const std::pair<long long, std::string> cases[] = {
        {-3, range}, {65535, kBumpListEndMessage}, {65536 + 4464, range}, {131071, range}};
    for (const auto& [typed, message] : cases) {
        EXPECT_EQ(state.SetPosition(typed).value_or(""), message) << typed;
        EXPECT_EQ(state.Position(), 60) << typed;  // the last position stays
    }
    EXPECT_FALSE(state.SetPosition(65534));
}

TEST_F(BumpEditor, AStoreIsOneStepOnTheBumpsCategory) {
    // Resetting the track data also clears the layout units, so they are set again before the
    // editor opens.
    doc->OnTrackDataReplaced();  // a fresh history; the layout has no units
    doc->m_layoutUnitCount = 3000;
    BumpEditorState state = Open(2);
    state.SetValue(11);
    PendingEdit edit = state.MakeEdit();
    EXPECT_EQ(edit.name, "Bump 2");
    EXPECT_EQ(edit.focus.category, 8);
    EXPECT_EQ(edit.focus.item, 2);
    // Applying the edit marks the document modified, and one Undo brings back value 5 and clears
    // the modified state.
    ASSERT_TRUE(ApplyEdit(*doc, edit).ok);
    EXPECT_EQ(doc->m_bumps[2].value, 11);
    EXPECT_TRUE(doc->IsModified());
    doc->Undo();
    EXPECT_EQ(doc->m_bumps[2].value, 5);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(BumpEditor, AStoreChangesNothingWhenItCannot) {
    // A bump already sitting at the list-end position cannot be stored. ApplyTo fails with exactly
    // one message and leaves the value at 3.
    doc->m_bumps[0].position = 0xFFFF;  // e.g. from a text import
    BumpEditorState listEnd = Open(0);
    listEnd.SetValue(9);
    Outcome outcome = listEnd.ApplyTo(*doc);
    EXPECT_FALSE(outcome.ok);
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0], kBumpListEndMessage);
    EXPECT_EQ(doc->m_bumps[0].value, 3);

    BumpEditorState gone = Open(2);
    gone.SetValue(1);
    // Removing the bump after the editor opened makes the store fail without writing to the old
    // slot.
    doc->m_bumpCount = 2;
    EXPECT_FALSE(gone.ApplyTo(*doc).ok);
    EXPECT_EQ(doc->m_bumps[2].value, 5);
}

}  // namespace
}  // namespace quill
