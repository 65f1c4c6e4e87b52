/*
 * Turns grid clicks and spin steps into a palette index.
 */
#include "core/textures/palette_picker_state.h"

namespace quill {

bool PalettePickerState::Click(int x, int y) {
    const int extent = kCellSize * kGridCells;
    if (x < 0 || y < 0 || x >= extent || y >= extent) return false;
    // Pixel (35, 20) is row 1, column 2, which gives index 18.
    m_index = uint8_t(kGridCells * (y / kCellSize) + x / kCellSize);
    return true;
}

void PalettePickerState::Step(int delta) {
    m_index = uint8_t(m_index + delta);
}

}  // namespace quill
