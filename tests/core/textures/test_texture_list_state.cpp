/*
 * Tests the texture list state against a game directory holding five fixed jam files and two jam
 * files named by the track, all loaded once in SetUp. Rows are one table's textures in id order,
 * and a selection, held as a row, is kept across a switch of form only when the other table has
 * the id. It also checks the whole-factor zoom of the preview and when the loaded textures no
 * longer match the document's jam names or game directory.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/textures/jam_loader.h"
#include "core/textures/texture_list_state.h"
#include "fixtures/editor_shorthands.h"
#include "game_dir_fixture.h"

namespace quill {
namespace {

using testing::GameDirTest;
using testing::OneTexture;

// The fixed files hold ids 1..5; track file 0 holds 7 and a second 3, track
// file 1 (outside gp3jams\, so software only) holds 9.
class TextureListStateTest : public GameDirTest {
protected:
    // Every test relies on this exact set of rows, so the load must succeed with no messages; a
    // failed write or load stops the test here instead of showing up as wrong row counts later.
    void SetUp() override {
        GameDirTest::SetUp();
        for (int i = 0; i < kFixedJamFiles; ++i)
            WriteBothForms(kFixedJamNames[i], OneTexture(uint16_t(i + 1)));
        // The 4 x 2 size of id 7 is what the preview test reads back after decoding.
        fixtures::JamSpec two = OneTexture(7, 4, 2);
        two.textures.push_back(OneTexture(3).textures[0]);
        // A second texture with id 3 gives a duplicate id, which shows which of two equal rows a
        // chosen id selects.
        WriteBothForms("gp3jams\\t\\two.jam", two);
        AddJamName("gp3jams\\t\\two.jam");
        Write("other\\soft.jam", fixtures::BuildSoftwareJam(OneTexture(9)));
        AddJamName("other\\soft.jam");
        Outcome loaded = LoadAllJams(*m_doc);
        ASSERT_TRUE(loaded.ok && loaded.messages.empty());
    }
};

// Eight rows: five fixed, two from file 0 and one software-only. Id 3 sits at rows 2 and 3, so
// choosing it selects row 3, the later one from the track's file.
TEST_F(TextureListStateTest, ChooseModeSelectsTheLastRowOfTheIdOrNone) {
    // Software rows in id order: 1 2 3(fixed) 3(file 0) 4 5 7 9.
    TextureListState chosen(*m_doc, uint16_t(3));
    EXPECT_TRUE(chosen.ChooseMode());
    ASSERT_EQ(chosen.RowCount(), 8);
    EXPECT_EQ(chosen.SelectedRow(), 3);
    EXPECT_EQ(chosen.RowToShow(), 3);
    EXPECT_EQ(chosen.RowFile(3), "gp3jams\\t\\two.jam");
    EXPECT_EQ(chosen.RowFile(2), "gp3jams\\genjam\\farcrwdb.jam");
    EXPECT_EQ(chosen.Confirmed(), uint16_t(3));

    // An id found in no row leaves nothing selected and nothing to show or confirm.
    TextureListState unknown(*m_doc, uint16_t(42));
    EXPECT_EQ(unknown.SelectedRow(), -1);
    EXPECT_EQ(unknown.RowToShow(), -1);
    EXPECT_EQ(unknown.Confirmed(), std::nullopt);

    // Without an id nothing is preselected; row 6 holds id 7. Index 8 is one past the last row
    // (7), so it confirms nothing.
    TextureListState browse(*m_doc, std::nullopt);
    EXPECT_FALSE(browse.ChooseMode());
    EXPECT_EQ(browse.SelectedRow(), -1);
    browse.Select(6);
    EXPECT_EQ(browse.Confirmed(), uint16_t(7));
    browse.Select(8);  // past the last row
    EXPECT_EQ(browse.Confirmed(), std::nullopt);
}

TEST_F(TextureListStateTest, SwitchingTheJamTypeKeepsTheIdWhenTheOtherTableHasIt) {
    TextureListState state(*m_doc, uint16_t(7));
    state.SetForm(TextureForm::Hardware);
    // Id 7 is still found after the switch, and its row now names the hardware form's directory.
    ASSERT_EQ(state.RowCount(), 7);  // no hardware form for id 9
    EXPECT_EQ(state.RowId(state.SelectedRow()), 7);
    EXPECT_EQ(state.RowToShow(), state.SelectedRow());
    EXPECT_EQ(state.RowFile(state.SelectedRow()), "gp3jamsH\\t\\two.jam");

    state.SetForm(TextureForm::Software);
    // Row 7 is id 9, which has no hardware row, so the switch drops the selection.
    state.Select(7);  // id 9, software only
    state.SetForm(TextureForm::Hardware);
    EXPECT_EQ(state.SelectedRow(), -1);
    EXPECT_EQ(state.RowToShow(), -1);
    EXPECT_EQ(state.Confirmed(), std::nullopt);
}

TEST_F(TextureListStateTest, PreviewDecodesTheSelectedRowInItsPaletteAndForm) {
    TextureListState state(*m_doc, uint16_t(7));
    DecodedTexture soft = state.DecodeSelected();
    ASSERT_TRUE(soft.outcome.ok);
    EXPECT_EQ(soft.image.width, 4);
    EXPECT_EQ(soft.image.height, 2);
    state.SetPalette(4);  // no such remap table: ignored
    EXPECT_EQ(state.Palette(), 0);
    state.SetPalette(3);
    EXPECT_EQ(state.Palette(), 3);
    // The selected row is used directly as the index into the document's software table, and the
    // preview must match decoding that entry with remap table 3.
    EXPECT_EQ(state.DecodeSelected().image.pixels,
              DecodeSoftwareTexture(*m_doc, m_doc->m_textures.Software(state.SelectedRow()), 3).image.pixels);
    state.SetForm(TextureForm::Hardware);
    EXPECT_EQ(state.DecodeSelected().image.pixels,
              DecodeHardwareTexture(*m_doc, m_doc->m_textures.Hardware(state.SelectedRow())).image.pixels);
    // With no row selected the decode reports failure instead of returning an image.
    state.Select(-1);
    EXPECT_FALSE(state.DecodeSelected().outcome.ok);
}

// The zoom is the smaller of the whole-number ratios of area to texture on each side, never below
// 1, and is 1 when AutoZoom is off or either size is not positive. For example, 1 x 1 in 300 x 440
// gives min(300, 440) = 300.
TEST(TextureZoom, FitsTheAreaByWholeFactors) {
    struct Case {
        bool autoZoom;
        int areaWidth, areaHeight, width, height, zoom;
    };
    const Case cases[] = {
        {true, 300, 400, 64, 32, 4},   // 400/32 = 12, 300/64 = 4
        {false, 300, 400, 64, 32, 1},  // AutoZoom off
        {true, 300, 400, 512, 16, 1},  // wider than the area: never below 1
        {true, 300, 440, 1, 1, 300},   // the narrower side decides
        {true, 300, 400, 0, 32, 1},    // no width: nothing to divide by
        {true, 300, 400, 64, 0, 1},    // no height
        {true, 300, 400, -3, 8, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextureZoom(c.autoZoom, c.areaWidth, c.areaHeight, c.width, c.height), c.zoom)
            << c.width << "x" << c.height << " in " << c.areaWidth << "x" << c.areaHeight;
}

TEST_F(TextureListStateTest, RenamedSlotsOrAnotherDirectoryNeedALoad) {
    // Right after SetUp the loaded textures match the document.
    EXPECT_FALSE(TexturesNeedLoading(*m_doc));
    char saved[kJamNameSize];
    std::memcpy(saved, m_doc->m_jamFiles[1], kJamNameSize);
    m_doc->m_jamFiles[1][0] = 'O';
    EXPECT_TRUE(TexturesNeedLoading(*m_doc));
    // Comparison is by the names' content, so restoring the bytes makes the load unnecessary
    // again.
    std::memcpy(m_doc->m_jamFiles[1], saved, kJamNameSize);  // as undo puts it back
    EXPECT_FALSE(TexturesNeedLoading(*m_doc));
    // Dropping a jam name also calls for a load.
    m_doc->m_jamCount = 1;
    EXPECT_TRUE(TexturesNeedLoading(*m_doc));
    m_doc->m_jamCount = 2;
    // The added text leads to the same directory, yet the changed string alone calls for a load.
    m_doc->m_gp3Directory += "x/../";
    EXPECT_TRUE(TexturesNeedLoading(*m_doc));
}

}  // namespace
}  // namespace quill
