/*
 * Tests for the camera editor state. It opens one camera of a test document by index, shows that
 * camera's words as fields, and writes them back either with Apply or as an undoable edit through
 * ApplyEdit. Words 0 and 5 each show as a 14-bit position plus two flag bits, and spins keep that
 * position inside the layout's length. Plain words such as 1, 8 and 17 read as signed 16-bit
 * numbers. The fixture gives every word a distinct value, so a test can compare a whole camera
 * before and after a store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/document/edit_path.h"
#include "core/editors/camera_editor_state.h"
#include "fixtures/test_document.h"

namespace quill {
namespace {

struct CameraEditor : ::testing::Test, fixtures::TestDocument {
    // Camera i gets word k = 100 * i + k, so every word is told apart.
    void AddCameras(int count, int unitCount = 3000) {
        for (int i = 0; i < count; ++i)
            for (int k = 0; k < kCameraWords; ++k) doc->m_cameras[i].words[k] = uint16_t(100 * i + k);
        doc->m_cameraCount = uint16_t(count);
        // unitCount is the layout length that bounds position spins. The default 3000 gives
        // positions 0 to 2999, the value MaxDistance reports.
        doc->m_layoutUnitCount = unitCount;
    }
    CameraEditorState Open(int index) {
        std::optional<CameraEditorState> state = CameraEditorState::Open(*doc, index);
        if (!state) throw std::runtime_error("the camera did not open");
        return *state;
    }
    std::vector<uint16_t> Words(int camera) const {
        const uint16_t* w = doc->m_cameras[camera].words;
        return std::vector<uint16_t>(w, w + kCameraWords);
    }
};

TEST_F(CameraEditor, PositionWordsSplitIntoFourteenBitsAndTwoFlagsAndComposeBackUnchanged) {
    AddCameras(2);
    // 0xC123 splits into 0x123 = 291 with bits 14 and 15 both set. 0x8123 on word 5 gives the same
    // 291 with only bit 15 set, so Flag(3) reads true and Flag(2) reads false.
    doc->m_cameras[1].words[0] = 0xC123;
    doc->m_cameras[1].words[5] = 0x8123;
    doc->m_cameras[1].words[1] = 0xFFFF;
    doc->m_cameras[1].words[17] = 0x8000;
    const std::vector<uint16_t> before = Words(1);

    CameraEditorState state = Open(1);
    EXPECT_EQ(state.Index(), 1);
    EXPECT_EQ(state.Field(0), 291);
    EXPECT_TRUE(state.Flag(0));
    EXPECT_TRUE(state.Flag(1));
    EXPECT_EQ(state.Field(5), 291);
    EXPECT_FALSE(state.Flag(2));
    EXPECT_TRUE(state.Flag(3));
    EXPECT_EQ(state.Field(1), -1);  // plain words read as signed
    EXPECT_EQ(state.Field(17), -32768);

    ASSERT_TRUE(state.Apply(*doc).ok);
    EXPECT_EQ(Words(1), before);
    EXPECT_EQ(state.StepName(), "Camera 1");
}

TEST_F(CameraEditor, FlagBoxesSetTheirOwnBitOnly) {
    AddCameras(1);
    doc->m_cameras[0].words[0] = 0x0123;
    doc->m_cameras[0].words[5] = 0x4123;
    CameraEditorState state = Open(0);
    // Flag 1 is bit 15 of word 0 and flag 2 is bit 14 of word 5. 0x0123 gains 0x8000 and 0x4123
    // loses 0x4000, while the 14-bit value 0x123 stays in both.
    state.ToggleFlag(1);
    state.ToggleFlag(2);
    ASSERT_TRUE(state.Apply(*doc).ok);
    EXPECT_EQ(doc->m_cameras[0].words[0], 0x8123);
    EXPECT_EQ(doc->m_cameras[0].words[5], 0x0123);
}

TEST_F(CameraEditor, PositionsWrapInsideTheTrackLength) {
    struct Case {
        int units, from, delta, expected;
    };
    // The wrap is not modular: going below 0 lands on the last position and going past it lands on
    // 0. So 100 - 2048 gives 2999 rather than 1052. A unit count of 0 or below, or one larger than
    // 14 bits can reach, makes 16383 the last position.
    const Case cases[] = {
        {3000, 0, -1, 2999},   {3000, 2999, 1, 0},    {3000, 100, -2048, 2999},
        {3000, 2000, 2048, 0}, {3000, 1500, 4, 1504}, {3000, 5000, 1, 0},  // loaded past the end
        {0, 0, -1, 16383},     {0, 16383, 1, 0},                           // nothing laid out: the 14 bits
        {-5, 0, -1, 16383},    {20000, 0, -1, 16383},                      // never more than 14 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.units << ": " << c.from << " + " << c.delta);
        AddCameras(1, c.units);
        doc->m_cameras[0].words[0] = uint16_t(c.from);
        doc->m_cameras[0].words[5] = uint16_t(0xC000 | c.from);
        CameraEditorState state = Open(0);
        state.Spin(0, c.delta);
        state.Spin(5, c.delta);
        EXPECT_EQ(state.Field(0), c.expected);
        EXPECT_EQ(state.Field(5), c.expected);
        EXPECT_TRUE(state.Flag(2));  // the flags are untouched by the spin
        EXPECT_TRUE(state.Flag(3));
    }
}

TEST_F(CameraEditor, MaxDistanceIsTheLastPositionOfTheWrap) {
    AddCameras(1, 3000);
    EXPECT_EQ(Open(0).MaxDistance(), 2999);
    AddCameras(1, 0);
    EXPECT_EQ(Open(0).MaxDistance(), 16383);
}

TEST_F(CameraEditor, PlainFieldsWrapInSixteenBits) {
    AddCameras(1);
    doc->m_cameras[0].words[8] = 0x7FFF;
    doc->m_cameras[0].words[9] = 0x8000;
    CameraEditorState state = Open(0);
    state.Spin(8, 1);
    // 0x8000 reads as -32768. Taking 2048 away gives -34816, which wraps by 65536 to 30720.
    state.Spin(9, -2048);
    EXPECT_EQ(state.Field(8), -32768);
    EXPECT_EQ(state.Field(9), 30720);
    ASSERT_TRUE(state.Apply(*doc).ok);
    EXPECT_EQ(doc->m_cameras[0].words[8], 0x8000);
    EXPECT_EQ(doc->m_cameras[0].words[9], 30720);
}

TEST_F(CameraEditor, TypedPositionsStayOutOfTheFlagBits) {
    AddCameras(1);
    CameraEditorState state = Open(0);
    // Positions accept only 0 to 16383 and plain words only -32768 to 32767. A refused value
    // leaves the field as loaded, so word 0 still reads 0 and word 5 reads 5.
    EXPECT_FALSE(state.SetField(0, 16384));
    EXPECT_FALSE(state.SetField(5, -1));
    EXPECT_FALSE(state.SetField(3, 32768));
    EXPECT_FALSE(state.SetField(3, -32769));
    EXPECT_EQ(state.Field(0), 0);
    EXPECT_EQ(state.Field(5), 5);
    EXPECT_TRUE(state.SetField(0, 16383));
    EXPECT_TRUE(state.SetField(3, -32768));
    ASSERT_TRUE(state.Apply(*doc).ok);
    EXPECT_EQ(doc->m_cameras[0].words[0], 0x3FFF);  // the flags stay clear
    EXPECT_EQ(doc->m_cameras[0].words[3], 0x8000);
}

TEST_F(CameraEditor, NoStoreEndsTheCameraListEarly) {
    AddCameras(3);
    const std::vector<uint16_t> before = Words(1);
    CameraEditorState state = Open(1);
    ASSERT_TRUE(state.SetField(0, 16383));
    state.ToggleFlag(0);
    state.ToggleFlag(1);
    // 16383 with both flags on makes word 0 equal 0xFFFF. Apply refuses this with one message
    // naming that value and writes nothing.
    Outcome out = state.Apply(*doc);
    EXPECT_FALSE(out.ok);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_NE(out.messages[0].find("0xFFFF"), std::string::npos);
    EXPECT_EQ(Words(1), before);

    // Clearing bit 14 again leaves 0xBFFF, which Apply accepts.
    state.ToggleFlag(0);
    ASSERT_TRUE(state.Apply(*doc).ok);
    EXPECT_EQ(doc->m_cameras[1].words[0], 0xBFFF);
}

TEST_F(CameraEditor, OpensOnlyACameraThatExists) {
    AddCameras(3);
    // With three cameras, index 3 is one past the last. kMaxCameras and 1000 lie beyond the table
    // itself.
    for (int index : {-1, 3, kMaxCameras, 1000})
        EXPECT_FALSE(CameraEditorState::Open(*doc, index).has_value());
    EXPECT_TRUE(CameraEditorState::Open(*doc, 2).has_value());
    doc->m_cameraCount = 0;
    EXPECT_FALSE(CameraEditorState::Open(*doc, 0).has_value());
}

TEST_F(CameraEditor, ApplyRefusesACameraThatWentAway) {
    AddCameras(3);
    CameraEditorState state = Open(2);
    // The count drops after opening, so Apply checks the index again and camera 2 keeps its filled
    // word 200.
    doc->m_cameraCount = 2;
    EXPECT_FALSE(state.Apply(*doc).ok);
    EXPECT_EQ(doc->m_cameras[2].words[0], 200);
}

TEST_F(CameraEditor, MovingWrapsAtBothEndsAndLoadsTheNewCamera) {
    AddCameras(4);
    CameraEditorState state = Open(3);
    // Stepping past the last of four cameras wraps to camera 0, whose word 1 is 1. Stepping back
    // from 0 wraps to camera 3, whose word 1 is 301.
    state.Move(*doc, 1);
    EXPECT_EQ(state.Index(), 0);
    EXPECT_EQ(state.Field(1), 1);
    state.Move(*doc, -1);
    EXPECT_EQ(state.Index(), 3);
    EXPECT_EQ(state.Field(1), 301);
    state.Move(*doc, -1);
    EXPECT_EQ(state.Index(), 2);
}

TEST_F(CameraEditor, HiddenExtraWordsAreWrittenBackUnchanged) {
    AddCameras(1);
    // With a word count of 16 no extra words are shown, yet Apply still writes word 16 back
    // unchanged.
    doc->m_cameraWordCount = 16;
    doc->m_cameras[0].words[16] = 0xBEEF;
    CameraEditorState state = Open(0);
    EXPECT_FALSE(state.HasExtraWords());
    state.Spin(1, 1);
    ASSERT_TRUE(state.Apply(*doc).ok);
    EXPECT_EQ(doc->m_cameras[0].words[16], 0xBEEF);
    EXPECT_EQ(doc->m_cameras[0].words[1], 2);
    doc->m_cameraWordCount = 19;
    EXPECT_TRUE(Open(0).HasExtraWords());
}

TEST_F(CameraEditor, EachStoreIsOneUndoableStepThatMarksTheDocument) {
    AddCameras(3);
    doc->OnTrackDataReplaced();
    const std::vector<uint16_t> before = Words(2);
    CameraEditorState state = Open(2);
    state.Spin(1, 5);
    PendingEdit edit = state.MakeEdit();
    // Cameras use focus category 3 with the camera index as the item. Word 1 of camera 2 goes from
    // 201 to 206 after the spin of 5.
    EXPECT_EQ(edit.focus.category, 3);
    EXPECT_EQ(edit.focus.item, 2);
    ASSERT_TRUE(ApplyEdit(*doc, edit).ok);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->m_cameras[2].words[1], 206);
    EXPECT_EQ(doc->UndoName(), "Camera 2");
    // Undo hands back the step's focus and restores every word of camera 2, leaving nothing more
    // to undo.
    EXPECT_EQ(doc->Undo().item, 2);
    EXPECT_EQ(Words(2), before);
    EXPECT_FALSE(doc->CanUndo());

    // A refused store leaves no step behind.
    ASSERT_TRUE(state.SetField(0, 16383));
    state.ToggleFlag(0);
    state.ToggleFlag(1);
    EXPECT_FALSE(ApplyEdit(*doc, state.MakeEdit()).ok);
    EXPECT_FALSE(doc->CanUndo());
    EXPECT_EQ(Words(2), before);
}

}  // namespace
}  // namespace quill
