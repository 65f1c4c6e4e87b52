/*
 * Checks KerbEditorState for code 0xCA: the zoom picked on load, reading and storing six signed
 * fields, wrapping steps, and the sketch of the kerb. The fixture puts one 0xCA command in track
 * sector 0 and pit sector 0, and fills the track one through Kerb. Tests load with Open, change
 * fields with ReadFields, Step or SetZoom, then call StoreInto or Sketch.
 */
#include <gtest/gtest.h>

#include "core/commands/kerb_editor_state.h"
#include "fixtures/test_document.h"

namespace quill {
namespace {

struct KerbEditor : ::testing::Test, fixtures::TestDocument {
    using K = KerbEditorState;
    KerbEditor() {
        doc->m_trackSectorCount = 1;
        doc->m_pitSectorCount = 1;
        fixtures::SetCommandCodes(doc->m_trackSectors[0], {0xCA});
        fixtures::SetCommandCodes(doc->m_pitSectors[0], {0xCA});
        Kerb(doc->m_trackSectors[0].commands[0], 380);
    }
    // Arguments 1 and 8 lie outside the editor's fields, so their values show whether StoreInto
    // leaves them alone. Height 2 is stored as 0xFFF6, the 16-bit pattern of -10.
    static void Kerb(TrackCommand& c, int distance2) {
        c.args[0] = 0x55;
        c.args[1] = 2;                                 // kerb type
        c.args[2] = 150;                               // distance 1
        c.args[3] = static_cast<uint16_t>(distance2);  // distance 2
        c.args[4] = 800;                               // unk
        c.args[5] = 40;                                // height 1
        c.args[6] = 0xFFF6;                            // height 2: -10
        c.args[7] = 4242;                              // past the count
    }
    KerbEditorState Open(SectorList list = SectorList::Track) {
        KerbEditorState state;
        EXPECT_TRUE(state.Load(*doc, {list, 0, 0}));
        return state;
    }
};

TEST_F(KerbEditor, ZoomStartsFromTheSecondDistanceWithinTheSliderRange) {
    struct Case {
        int distance2, zoom;
    };
    // The zoom follows distance 2 and stays between 5 and 20. For example, 380 and 417 give 11 and
    // 418 gives 12. Zero, negative values and 151 give 5, and 2000 gives 20.
    for (const Case& c : {Case{380, 11}, Case{0, 5}, Case{2000, 20}, Case{-380, 5}, Case{151, 5},
                          Case{417, 11}, Case{418, 12}}) {
        SCOPED_TRACE(c.distance2);
        // Each case reloads the pit command, so the track command keeps distance 2 = 380.
        Kerb(doc->m_pitSectors[0].commands[0], c.distance2);
        EXPECT_EQ(Open(SectorList::Pit).Zoom(), c.zoom);
    }
    KerbEditorState state = Open();
    state.SetZoom(0);
    EXPECT_EQ(state.Zoom(), K::kZoomMin);
    state.SetZoom(99);
    EXPECT_EQ(state.Zoom(), K::kZoomMax);
}

TEST_F(KerbEditor, LoadsSignedValuesAndStoresArgumentsTwoToSevenOnly) {
    KerbEditorState state = Open();
    EXPECT_EQ(state.Value(K::kHeight2), -10);
    EXPECT_EQ(state.Text(K::kUnk), "800");
    // The fields run kerb type, distance 1, distance 2, unk, height 1, height 2. A null result
    // means all six were accepted.
    EXPECT_FALSE(state.ReadFields({"3", "-1", "2", "-32768", "32767", "0"}));
    TrackCommand& c = doc->m_trackSectors[0].commands[0];
    state.StoreInto(c);
    // Negative values are stored as 16-bit two's-complement patterns. Arguments 1 (0x55) and 8
    // (4242) are untouched.
    const uint16_t want[] = {0x55, 3, 0xFFFF, 2, 0x8000, 32767, 0, 4242};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(c.args[i], want[i]) << i;

    const auto refusal = state.ReadFields({"3", "1", "2", "3", "4", "40000"});
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field, K::kHeight2);
    // 40000 is past 32767, so height 2 is refused and keeps the 0 from the earlier read.
    EXPECT_EQ(state.Value(K::kHeight2), 0);
}

TEST_F(KerbEditor, SpinsWrapWithinSixteenSignedBits) {
    KerbEditorState state = Open();
    ASSERT_FALSE(state.ReadFields({"0", "32767", "-32768", "0", "0", "0"}));
    // 32767 + 1 wraps to -32768, and -32768 - 1 wraps to 32767.
    state.Step(K::kDistance1, 1);
    state.Step(K::kDistance2, -1);
    EXPECT_EQ(state.Value(K::kDistance1), -32768);
    EXPECT_EQ(state.Value(K::kDistance2), 32767);
    // Redraws tells which fields change the sketch: kerb type does not, unk does.
    EXPECT_FALSE(K::Redraws(K::kKerbType));
    EXPECT_TRUE(K::Redraws(K::kUnk));
}

TEST_F(KerbEditor, SketchRunsFromTheBottomLeftThroughBothMarkedPoints) {
    KerbEditorState state = Open();  // zoom 11
    const int h = 120;
    // P1 = (150 * 10 / 11, 120 - 40 * 10 / 11 - 2) = (136, 82);
    // P2 = (380 * 10 / 11, 120 - (-10 * 10 / 11) - 2) = (345, 127): truncation toward zero.
    const SketchColour red = kKerbMarkRed;
    // The profile starts at the bottom-left pixel (0, h - 1). Each marker runs 10 pixels up, from
    // one pixel above its point to where its label sits.
    const CommandSketch sketch = state.Sketch(400, h);
    const std::vector<SketchLine> lines = {
        {0, 119, 136, 82, kSketchBlack},
        {136, 82, 345, 127, kSketchBlack},
        {136, 81, 136, 71, red},
        {345, 126, 345, 116, red},
    };
    EXPECT_EQ(sketch.lines, lines);
    const std::vector<SketchLabel> labels = {{136, 71, "1", red}, {345, 116, "2", red}};
    EXPECT_EQ(sketch.labels, labels);

    state.SetZoom(20);
    // At zoom 20 the same formula gives P1 = (150 * 10 / 20, 120 - 20 - 2) = (75, 98) and P2 =
    // (190, 120 + 5 - 2) = (190, 123).
    EXPECT_EQ(state.Sketch(400, h).lines[1], (SketchLine{75, 98, 190, 123, kSketchBlack}));
}

}  // namespace
}  // namespace quill
