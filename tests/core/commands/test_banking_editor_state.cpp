/*
 * BankingEditorState takes one command's three arguments from the document through a CommandRef
 * (list, sector, command index), reads three texts into its fields, writes them back with
 * StoreInto and draws a two-line sketch. The fixture gives sector 2 of both the track and the pit
 * list the codes 0x85 and 0xAD, with different arguments on command 1, so a read from the wrong
 * list shows at once. A fourth word, 777, sits past the three arguments, and storing has to leave
 * it as it is.
 */
#include <gtest/gtest.h>

#include "core/commands/banking_editor_state.h"
#include "fixtures/test_document.h"

namespace quill {
namespace {

struct BankingEditor : ::testing::Test, fixtures::TestDocument {
    BankingEditor() {
        doc->m_trackSectorCount = 3;
        doc->m_pitSectorCount = 3;
        fixtures::SetCommandCodes(doc->m_trackSectors[2], {0x85, 0xAD});
        fixtures::SetCommandCodes(doc->m_pitSectors[2], {0x85, 0xAD});
        Set(doc->m_trackSectors[2].commands[1], {0x1207, 12, 0xFF38});  // -200
        Set(doc->m_pitSectors[2].commands[1], {9, 40000, 350});
    }
    // Fills args from index 0 in order, then puts 777 in args[3]. A store that wrote more than
    // three words would overwrite it.
    static void Set(TrackCommand& c, std::initializer_list<uint16_t> args) {
        int i = 0;
        for (uint16_t a : args) c.args[i++] = a;
        c.args[3] = 777;  // a word past the count
    }
};

TEST_F(BankingEditor, LoadsAndStoresTheCommandOfTheNamedListOnly) {
    BankingEditorState track;
    ASSERT_TRUE(track.Load(*doc, {SectorList::Track, 2, 1}));
    EXPECT_EQ(track.A1(), 0x07);  // the low byte only
    EXPECT_EQ(track.A2(), 12);
    // The stored word 0xFF38 comes back as a signed 16-bit value, -200, and Text gives that signed
    // form back as the field's text.
    EXPECT_EQ(track.A3(), -200);
    EXPECT_EQ(track.Text(BankingEditorState::kA3), "-200");

    BankingEditorState pit;
    ASSERT_TRUE(pit.Load(*doc, {SectorList::Pit, 2, 1}));
    EXPECT_EQ(pit.A2(), 40000);  // unsigned, all 16 bits
    EXPECT_EQ(pit.A3(), 350);
    // ReadFields gives an empty result when it accepts the texts. The third field takes -32768 and
    // stores it as the 16-bit word 0x8000.
    EXPECT_FALSE(pit.ReadFields({"200", "65535", "-32768"}));
    TrackCommand& stored = doc->m_pitSectors[2].commands[1];
    pit.StoreInto(stored);
    EXPECT_EQ(stored.args[0], 200);
    EXPECT_EQ(stored.args[1], 65535);
    EXPECT_EQ(stored.args[2], 0x8000);
    // StoreInto writes args[0..2] only, and the word past the count keeps its 777.
    EXPECT_EQ(stored.args[3], 777);
    // Writing the pit command left the track list's command 1 untouched.
    EXPECT_EQ(doc->m_trackSectors[2].commands[1].args[1], 12);
}

TEST_F(BankingEditor, OpeningAGoneCommandFails) {
    BankingEditorState state;
    // Command index 2 is past sector 2's two commands, and sector 3 is past the pit count of 3.
    // Both give false, not a slot beyond the count.
    EXPECT_FALSE(state.Load(*doc, {SectorList::Track, 2, 2}));
    EXPECT_FALSE(state.Load(*doc, {SectorList::Pit, 3, 0}));
}

TEST_F(BankingEditor, ARefusedFieldTakesNothingOverAndSaysWhich) {
    BankingEditorState state;
    ASSERT_TRUE(state.Load(*doc, {SectorList::Track, 2, 1}));
    struct Case {
        std::array<std::string, 3> texts;
        int field;
        const char* message;
    };
    const Case cases[] = {
        {{"256", "5", "5"}, BankingEditorState::kA1, "Please enter an integer between 0 and 255."},
        {{"1", "70000", "5"}, BankingEditorState::kA2, "Please enter an integer between 0 and 65535."},
        {{"1", "-3", "5"}, BankingEditorState::kA2, "Please enter a positive integer."},
        {{"1", "3", "high"}, BankingEditorState::kA3, "Please enter an integer."},
    };
    // A refusal names the first field it could not take and that field kind's message. The values
    // loaded earlier stay, even when an earlier field in the same call was valid.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const auto refusal = state.ReadFields(c.texts);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->field, c.field);
        EXPECT_EQ(refusal->message, c.message);
        EXPECT_EQ(state.A1(), 0x07);
        EXPECT_EQ(state.A2(), 12);
        EXPECT_EQ(state.A3(), -200);
    }
}

// Sketch(300, 101) draws a grey level line at y 50 and a black line whose ends move by height /
// 100 in opposite directions, truncated toward zero. For 250 that is 2, so 52 on the left and 48
// on the right. Heights of ±99 round to 0, and the line stays level. For 32767 it is 327, giving
// 377 and -277, which are not clamped to the 101-pixel height.
TEST_F(BankingEditor, SketchTiltsTheBlackLineByAHundredthOfTheHeight) {
    BankingEditorState state;
    ASSERT_TRUE(state.Load(*doc, {SectorList::Track, 2, 1}));
    const SketchLine level{0, 50, 300, 50, kBankingLevelGrey};
    struct Case {
        const char* height;
        int left, right;  // y of the black line's ends
    };
    const Case cases[] = {{"250", 52, 48}, {"-250", 48, 52}, {"99", 50, 50},
                          {"-99", 50, 50}, {"0", 50, 50},    {"32767", 377, -277}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        ASSERT_FALSE(state.ReadFields({"0", "0", c.height}));
        const CommandSketch sketch = state.Sketch(300, 101);
        ASSERT_EQ(sketch.lines.size(), 2u);
        EXPECT_EQ(sketch.lines[0], level);
        EXPECT_EQ(sketch.lines[1], (SketchLine{0, c.left, 300, c.right, kSketchBlack}));
        EXPECT_TRUE(sketch.labels.empty());
    }
}

}  // namespace
}  // namespace quill
