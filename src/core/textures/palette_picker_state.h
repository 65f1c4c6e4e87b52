// What the "Choose Color" dialog works on: one palette index, picked by a
// click on the 16 x 16 grid of swatches, typed, or stepped with the spin
// (which wraps within 0 to 255).
#pragma once

#include <cstdint>

namespace quill {

class PalettePickerState {
public:
    static constexpr int kCellSize = 16;   // pixels per swatch of the grid
    static constexpr int kGridCells = 16;  // swatches per row and column

    explicit PalettePickerState(uint8_t index = 0) : m_index(index) {}

    uint8_t Index() const { return m_index; }
    void SetIndex(uint8_t index) { m_index = index; }

    // A left click at a pixel of the dialog: inside the grid it selects the
    // swatch under it and returns true; elsewhere nothing changes.
    bool Click(int x, int y);

    // One spin step: +1 for the upper arrow, -1 for the lower, wrapping.
    void Step(int delta);

    // The grid square of an index: its top-left pixel (the squares overlap
    // their neighbours by one pixel up and left, as the game's tools draw them).
    static int CellLeft(int index) { return kCellSize * (index % kGridCells) - 1; }
    static int CellTop(int index) { return kCellSize * (index / kGridCells) - 1; }

private:
    uint8_t m_index;
};

}  // namespace quill
