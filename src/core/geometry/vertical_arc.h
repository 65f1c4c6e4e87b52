// The road's climb along a sector: a vertical arc when the sector's height
// word bends it, else a straight slope along the gradient. The layout pass
// takes it at the sector's end, the height profile and the 3-D road at every
// unit, and the Height Tuner tries values of the word with it: one formula.
#pragma once

#include <cstdint>

namespace quill::layout {

struct Elevation {
    double height = 0.0;    // track units
    double gradient = 0.0;  // degrees
};

// Where the road is `distance` units into a sector that starts at `from` and
// bends by `heightWord` (an angle word per unit). At distance 0 the start.
Elevation ClimbAlong(Elevation from, int16_t heightWord, double distance);

}  // namespace quill::layout
