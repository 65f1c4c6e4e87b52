/*
 * Checks RibbonEditorState for code 0xEE. Its twenty signed fields, x1, z1 through x10, z10, map
 * in order to argument indices 1..20, and argument index 0 is never written. Fields are read all
 * or nothing, steps wrap at 16 signed bits, and the zoom is kept in its slider range. The sketch
 * draws two edges and two five-line chains of points around a centre M and a base G. The fixture
 * puts one 0xEE command in pit sector 0.
 */
#include <gtest/gtest.h>

#include "core/commands/ribbon_editor_state.h"
#include "fixtures/test_document.h"

namespace quill {
namespace {

using R = RibbonEditorState;

struct RibbonEditor : ::testing::Test, fixtures::TestDocument {
    RibbonEditor() {
        doc->m_pitSectorCount = 1;
        fixtures::SetCommandCodes(doc->m_pitSectors[0], {0xEE});
        TrackCommand& c = Command();
        c.args[0] = 0x0102;
        // Argument index a holds a * 100, so XField(n) loads (2n - 1) * 100 and ZField(n) loads 2n
        // * 100.
        for (int a = 1; a < kMaxCommandArgs; ++a) c.args[a] = static_cast<uint16_t>(a * 100);
    }
    TrackCommand& Command() { return doc->m_pitSectors[0].commands[0]; }
    RibbonEditorState Open() {
        RibbonEditorState state;
        EXPECT_TRUE(state.Load(*doc, {SectorList::Pit, 0, 0}));
        return state;
    }
    // Fills all kFieldCount field texts with the same number.
    static std::array<std::string, R::kFieldCount> Texts(int value) {
        std::array<std::string, R::kFieldCount> texts;
        texts.fill(std::to_string(value));
        return texts;
    }
};

TEST_F(RibbonEditor, FieldsAreThePointsInArgumentOrder) {
    RibbonEditorState state = Open();
    EXPECT_EQ(R::FieldLabel(R::XField(1)), "x1");
    EXPECT_EQ(R::FieldLabel(R::ZField(10)), "z10");
    EXPECT_EQ(state.Value(R::XField(1)), 100);
    EXPECT_EQ(state.Value(R::ZField(1)), 200);
    EXPECT_EQ(state.Value(R::ZField(10)), 2000);
    EXPECT_EQ(state.Zoom(), R::kZoomStart);

    auto texts = Texts(0);
    // x3 is argument index 5 and z10 is argument index 20. -32768 is stored as 0x8000.
    texts[R::XField(3)] = "-32768";
    texts[R::ZField(10)] = "32767";
    ASSERT_FALSE(state.ReadFields(texts));
    state.StoreInto(Command());
    EXPECT_EQ(Command().args[0], 0x0102);  // "always 0": not touched
    EXPECT_EQ(Command().args[5], 0x8000);
    EXPECT_EQ(Command().args[20], 32767);
    EXPECT_EQ(Command().args[1], 0);
}

TEST_F(RibbonEditor, OneRefusedFieldLeavesEveryValueAsItWas) {
    RibbonEditorState state = Open();
    // A letter, a value past 32767 and an empty text are each refused.
    for (const char* bad : {"12x", "40000", ""}) {
        SCOPED_TRACE(bad);
        auto texts = Texts(5);
        texts[R::ZField(7)] = bad;
        const auto refusal = state.ReadFields(texts);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->field, R::ZField(7));
        // z7 is argument index 14, so it keeps its loaded 1400.
        EXPECT_EQ(state.Value(R::XField(1)), 100);  // not 5
        EXPECT_EQ(state.Value(R::ZField(7)), 1400);
    }
    // Step adds any amount: x2 goes from 300 + 2048 to 2348. From 32767, + 1 wraps to -32768.
    state.Step(R::XField(2), 2048);
    EXPECT_EQ(state.Value(R::XField(2)), 2348);
    ASSERT_FALSE(state.ReadFields(Texts(32767)));
    state.Step(R::XField(2), 1);
    EXPECT_EQ(state.Value(R::XField(2)), -32768);
}

TEST_F(RibbonEditor, APointIsDrawnAtItsValueOverTheZoom) {
    RibbonEditorState state = Open();
    auto texts = Texts(0);
    texts[R::XField(6)] = "-1000";
    texts[R::ZField(6)] = "500";
    ASSERT_FALSE(state.ReadFields(texts));
    // Slider at 10, area 400 x 150: centre M = 200, base G = 100.
    const CommandSketch sketch = state.Sketch(400, 150);
    ASSERT_EQ(sketch.lines.size(), 14u);
    // From the right edge (M + 20, G) to point 6: 100 left of the centre, 50 above the base.
    EXPECT_EQ(sketch.lines[9], (SketchLine{220, 100, 100, 50, {80, 0, 0}}));
    // The next line goes on from point 6 to point 7, which is zero and so sits at (M, G).
    EXPECT_EQ(sketch.lines[10], (SketchLine{100, 50, 200, 100, {110, 0, 0}}));
}

TEST_F(RibbonEditor, AllZeroDrawsTheEdgesAndBothChainsThroughTheCentre) {
    RibbonEditorState state = Open();
    ASSERT_FALSE(state.ReadFields(Texts(0)));
    state.SetZoom(20);  // edge 200 / 20 = 10, rise 100 / 20 = 5
    // M is half the width and G is 50 above the bottom, so 301 x 120 gives 150 and 70, and 400 x
    // 150 gives 200 and 100.
    const int m = 150, g = 70;
    // The first four lines are the two edges. Then come five green lines whose last ends at the
    // left edge, and five red lines starting from the right edge. With every value at zero, each
    // point lies on the centre.
    const std::vector<SketchLine> want = {
        {m, g, m + 10, g, kSketchBlack}, {m + 10, g, m + 10, g - 5, kSketchBlack},
        {m, g, m - 10, g, kSketchBlack}, {m - 10, g, m - 10, g - 5, kSketchBlack},
        {m, g, m, g, {0, 200, 0}},       {m, g, m, g, {0, 170, 0}},
        {m, g, m, g, {0, 140, 0}},       {m, g, m, g, {0, 110, 0}},
        {m, g, m - 10, g, {0, 80, 0}},   {m + 10, g, m, g, {80, 0, 0}},
        {m, g, m, g, {110, 0, 0}},       {m, g, m, g, {140, 0, 0}},
        {m, g, m, g, {170, 0, 0}},       {m, g, m, g, {200, 0, 0}},
    };
    EXPECT_EQ(state.Sketch(301, 120).lines, want);
}

TEST_F(RibbonEditor, TheZoomStaysInTheSliderRangeSoTheSketchNeverDividesByZero) {
    RibbonEditorState state = Open();
    state.SetZoom(0);
    EXPECT_EQ(state.Zoom(), R::kZoomMin);
    state.SetZoom(51);
    EXPECT_EQ(state.Zoom(), R::kZoomMax);
    const CommandSketch sketch = state.Sketch(0, 0);  // an area not laid out yet
    // A 0 x 0 area gives M = 0 and G = -50. The edge of 4 pixels is 200 divided by the clamped
    // maximum zoom.
    EXPECT_EQ(sketch.lines[0], (SketchLine{0, -50, 4, -50, kSketchBlack}));
}

}  // namespace
}  // namespace quill
