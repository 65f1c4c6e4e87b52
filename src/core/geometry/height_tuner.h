// The Height Tuner's arithmetic: dragging the end of a track sector up or
// down in the profile sets that sector's `height` word (its change of
// gradient per unit) to the value whose end height comes nearest to where the
// end was dragged; later sectors follow through the layout's vertical arcs.
#pragma once

#include <cstdint>

#include "core/document/edit_path.h"
#include "core/geometry/vertical_arc.h"

namespace quill {

// The word (within its field's range, -32768..32767) whose arc from `start`
// over `length` units ends nearest `targetHeight`. Every value of the field
// is tried, so none comes nearer; of equally near ones the gentlest bend (the
// smallest magnitude) wins. A target beyond what the field reaches gives the
// value that comes closest: the drag stops at the limit.
int16_t SolveHeightWord(layout::Elevation start, int length, double targetHeight);

// The one undoable step of a drag: "Height Tuner", focused on the sector.
PendingEdit HeightTunerEdit(int sector, int16_t word);

}  // namespace quill
