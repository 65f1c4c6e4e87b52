/*
 * Checks PalettePickerState, a 256-colour picker whose index is set by a click on a 16 by 16 grid
 * of swatches or stepped with wrap-around; a click off the grid returns false and keeps the index.
 */
#include <gtest/gtest.h>

#include "core/textures/game_palette.h"
#include "core/textures/palette_picker_state.h"

namespace quill {
namespace {

TEST(PalettePickerState, ClickSelectsTheSwatchUnderThePointer) {
    struct Case {
        int x, y;
        bool taken;
        int index;
    };
    const Case cases[] = {
        {17, 33, true, 33},  {255, 255, true, 255}, {0, 0, true, 0},   {15, 16, true, 16},
        {256, 10, false, 7}, {10, 256, false, 7},   {-1, 5, false, 7}, {300, 300, false, 7},
    };
    // The taken cases fit 16-pixel cells: (17, 33) is column 1, row 2, so index 2 x 16 + 1 = 33.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        PalettePickerState state(7);
        EXPECT_EQ(state.Click(c.x, c.y), c.taken);
        EXPECT_EQ(state.Index(), c.index);
    }
}

TEST(PalettePickerState, SpinWrapsAtBothEnds) {
    PalettePickerState state(255);
    // Steps wrap modulo 256: 255 + 1 gives 0, and 0 - 1 gives 255.
    state.Step(1);
    EXPECT_EQ(state.Index(), 0);
    state.Step(-1);
    EXPECT_EQ(state.Index(), 255);
    state.Step(-1);
    EXPECT_EQ(state.Index(), 254);
}

TEST(PalettePickerState, GridSquaresAndTheFirstColour) {
    // The expected edges fit 16 x cell - 1: index 33, in column 1 and row 2, gives 15 and 31.
    EXPECT_EQ(PalettePickerState::CellLeft(33), 15);
    EXPECT_EQ(PalettePickerState::CellTop(33), 31);
    EXPECT_EQ(PalettePickerState::CellLeft(255), 239);
    // The swatch of a fresh picker on index 0 shows the palette's first entry.
    EXPECT_EQ(GamePalette()[PalettePickerState().Index()], (Rgb{0x3F, 0x67, 0x67}));
}

}  // namespace
}  // namespace quill
