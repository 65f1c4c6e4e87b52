// The "Scenery Editor" shows a fixed perspective sketch of a road: twenty
// trapezoids stacked upwards from 50 pixels above the frame's bottom, each
// 0.95 times the size of the one below.
#pragma once

#include "core/commands/command_sketch.h"

namespace quill {

// The sketch for a frame of width x height pixels: twenty trapezoids, the
// lowest first, each as five black lines from the centre of its base round
// to it again (base right half, right side, top, left side, base left half).
CommandSketch ScenerySketch(int width, int height);

}  // namespace quill
