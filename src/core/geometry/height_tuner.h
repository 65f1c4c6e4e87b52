// The Height Tuner's arithmetic: dragging the end of a track sector up or
// down in the profile sets that sector's `height` word (its change of
// gradient per unit) to the value whose end height comes nearest to where the
// end was dragged; later sectors follow through the layout's vertical arcs.
#pragma once

#include <cstdint>

#include "core/document/edit_path.h"
#include "core/geometry/vertical_arc.h"

namespace quill {

// The words of the field (-32768..32767) that keep a sector a road: its
// gradient stays strictly between -90 and +90 degrees all along (the gradient
// changes steadily, so its end decides). Larger words would loop the road
// over on itself, and some of those land nearer any height than the gentle
// ones can (a gentle word moves a long sector's end by several centimetres),
// so "nearest" alone would pick a loop. A start already at or past 90 degrees
// (or a sector of no length) leaves the whole field.
struct HeightWordRange {
    int low = -32768, high = 32767;
};
HeightWordRange RoadWords(layout::Elevation start, int length);

// The word of RoadWords whose arc from `start` over `length` units ends
// nearest `targetHeight`. Every such value is tried, so none comes nearer; of
// equally near ones the gentlest bend (the smallest magnitude) wins. Within
// that range the end height rises with the word, so a target beyond what it
// reaches gives its steepest value: the drag stops at the limit.
int16_t SolveHeightWord(layout::Elevation start, int length, double targetHeight);

// The one undoable step of a drag: "Height Tuner", focused on the sector.
PendingEdit HeightTunerEdit(int sector, int16_t word);

}  // namespace quill
