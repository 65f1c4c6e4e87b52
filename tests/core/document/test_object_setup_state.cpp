/*
 * Checks the two field-editing states: ObjectSetupState for one indexed object setup and
 * CcLineConfigState for the CC-line header. Each works on a copy taken by From. Set refuses values
 * outside a field's range, Step wraps at a field's ends instead, and Apply copies the result into
 * the document. Fields are walked by number and checked against the record member each must land
 * in.
 */
#include <gtest/gtest.h>

#include "core/document/cc_line_config_state.h"
#include "core/document/object_setup_state.h"
#include "fixtures/sample_circuit.h"
#include "fixtures/test_document.h"

namespace quill {
namespace {

using S = ObjectSetupField;

TEST(ObjectSetupState, EditsACopyOfOneSetup) {
    fixtures::TestDocument t;
    CQuillandrixDoc& doc = *t.doc;
    fixtures::BuildSampleCircuit(doc);
    const ObjectSetup before = doc.m_objectSetups[2];
    const ObjectSetup neighbour = doc.m_objectSetups[1];

    ObjectSetupState state = ObjectSetupState::From(doc, 2);
    EXPECT_EQ(state.Value(S::Height), before.height);
    ASSERT_TRUE(state.Set(S::Id1, 255));
    state.Step(S::Id1, 1);  // the up arrow at 255
    // Stepping up from 255 wraps to 0 instead of being refused, while Set with 256 below is
    // refused.
    EXPECT_EQ(state.Value(S::Id1), 0);
    state.Step(S::Detail, -1);
    // Stepping down wraps modulo 256, so a detail of 0 would become 255.
    EXPECT_EQ(state.Value(S::Detail), (before.detail + 255) % 256);
    ASSERT_TRUE(state.Set(S::AngleY, -32768));
    state.Step(S::AngleY, -1);
    // The signed 16-bit angle wraps the other way: one below -32768 gives 32767.
    EXPECT_EQ(state.Value(S::AngleY), 32767);
    EXPECT_FALSE(state.Set(S::Id1, 256));
    EXPECT_FALSE(state.Set(S::Y, 32768));
    EXPECT_EQ(doc.m_objectSetups[2].id1, before.id1);  // the copy only

    ASSERT_TRUE(state.Apply(doc).ok);
    EXPECT_EQ(doc.m_objectSetups[2].id1, 0);
    EXPECT_EQ(doc.m_objectSetups[2].angleY, 32767);
    EXPECT_EQ(doc.m_objectSetups[1].angleY, neighbour.angleY);
    EXPECT_EQ(doc.m_objectSetups[1].id1, neighbour.id1);

    doc.m_objectSetupCount = 2;  // the setup went away meanwhile
    // With only two setups left, index 2 no longer exists and Apply reports failure.
    EXPECT_FALSE(state.Apply(doc).ok);
}

// Each field's ends read back through Value, and a value just outside is refused.
template <class State, class Field>
void ExpectEndsReadBack(State& state, int count, const ConfigFieldSpec& (*spec)(Field)) {
    for (int f = 0; f < count; ++f) {
        const ConfigFieldSpec& s = spec(Field(f));
        // Both ends are stored and read back exactly, so a member too narrow for the spec's range
        // would show up here.
        for (int64_t value : {s.low, s.high}) {
            ASSERT_TRUE(state.Set(Field(f), value)) << s.label;
            EXPECT_EQ(state.Value(Field(f)), value) << s.label;
        }
        // One past either end is refused; the label streamed into each check names the failing
        // field.
        EXPECT_FALSE(state.Set(Field(f), s.high + 1)) << s.label;
        EXPECT_FALSE(state.Set(Field(f), s.low - 1)) << s.label;
    }
}

// Every field lands in its own member of the record: a distinct value each,
// compared with the members by name.
TEST(ObjectSetupState, EveryFieldIsItsOwnMember) {
    fixtures::TestDocument t;
    // One setup is enough for index 0 to be valid in From.
    t.doc->m_objectSetupCount = 1;
    ObjectSetupState state = ObjectSetupState::From(*t.doc, 0);
    // Values follow the field order of ObjectSetupField and are all different, so a field written
    // to the wrong member gives a mismatch below. The first two are positive because those fields
    // wrap at 256, as the test above shows.
    const int64_t values[kObjectSetupFieldCount] = {201, 202, -3, -4, -5, -6, -7, -8, -9};
    for (int f = 0; f < kObjectSetupFieldCount; ++f) ASSERT_TRUE(state.Set(S(f), values[f])) << f;
    const ObjectSetup& s = state.Setup();
    EXPECT_EQ(s.id1, 201);
    EXPECT_EQ(s.detail, 202);
    EXPECT_EQ(s.unk1, -3);
    EXPECT_EQ(s.y, -4);
    EXPECT_EQ(s.angleX, -5);
    EXPECT_EQ(s.id2, -6);
    EXPECT_EQ(s.unk2, -7);
    EXPECT_EQ(s.height, -8);
    EXPECT_EQ(s.angleY, -9);
    for (int f = 0; f < kObjectSetupFieldCount; ++f) EXPECT_EQ(state.Value(S(f)), values[f]) << f;
    ExpectEndsReadBack(state, kObjectSetupFieldCount, &ObjectSetupFieldSpec);
}

TEST(CcLineConfigState, EveryFieldIsItsOwnMember) {
    fixtures::TestDocument t;
    CcLineConfigState state = CcLineConfigState::From(*t.doc);
    const int64_t values[kCcLineConfigFieldCount] = {201, 202, -3, -4, -5, -6, -7};
    for (int f = 0; f < kCcLineConfigFieldCount; ++f)
        ASSERT_TRUE(state.Set(CcLineConfigField(f), values[f])) << f;
    const CcLineHeader& h = state.Header();
    EXPECT_EQ(h.startX, 201);
    EXPECT_EQ(h.startXHigh, 202);
    EXPECT_EQ(h.startY, -3);
    EXPECT_EQ(h.unk1, -4);
    EXPECT_EQ(h.unk2, -5);
    EXPECT_EQ(h.unk3, -6);
    EXPECT_EQ(h.unk4, -7);
    for (int f = 0; f < kCcLineConfigFieldCount; ++f)
        EXPECT_EQ(state.Value(CcLineConfigField(f)), values[f]) << f;
    ExpectEndsReadBack(state, kCcLineConfigFieldCount, &CcLineConfigFieldSpec);
}

TEST(CcLineConfigState, StartXWrapsInEightBits) {
    fixtures::TestDocument t;
    CQuillandrixDoc& doc = *t.doc;
    // The header is reset to all zeros so each wrap below starts from a known value.
    doc.m_ccLineHeader = CcLineHeader{};
    doc.m_ccLineHeader.startY = 32767;
    CcLineConfigState state = CcLineConfigState::From(doc);
    state.Step(CcLineConfigField::StartX, -1);
    // StartX is 8 bits wide: 0 minus 1 wraps to 255, while StartXHigh simply counts up to 1.
    EXPECT_EQ(state.Value(CcLineConfigField::StartX), 255);
    state.Step(CcLineConfigField::StartXHigh, 1);
    EXPECT_EQ(state.Value(CcLineConfigField::StartXHigh), 1);
    state.Step(CcLineConfigField::StartY, 1);
    // StartY wraps as a signed 16-bit value, with 32767 plus 1 giving -32768.
    EXPECT_EQ(state.Value(CcLineConfigField::StartY), -32768);
    EXPECT_FALSE(state.Set(CcLineConfigField::StartX, 256));
    EXPECT_FALSE(state.Set(CcLineConfigField::Unk3, -32769));
    ASSERT_TRUE(state.Set(CcLineConfigField::Unk4, -5));
    // Until Apply the document's header still holds the zeroed StartX.
    EXPECT_EQ(doc.m_ccLineHeader.startX, 0);

    ASSERT_TRUE(state.Apply(doc).ok);
    EXPECT_EQ(doc.m_ccLineHeader.startX, 255);
    EXPECT_EQ(doc.m_ccLineHeader.startXHigh, 1);
    EXPECT_EQ(doc.m_ccLineHeader.startY, -32768);
    EXPECT_EQ(doc.m_ccLineHeader.unk4, -5);
}

}  // namespace
}  // namespace quill
