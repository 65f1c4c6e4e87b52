#include "core/geometry/vertical_arc.h"

#include <cmath>

#include "core/geometry/layout_math.h"

namespace quill::layout {

// A length-0 piece turns by nothing, so it keeps its height and gradient
// rather than dividing by a zero turn.
Elevation ClimbAlong(Elevation from, int16_t heightWord, double distance) {
    const double turn = heightWord * distance * 360.0 / 65536.0;
    if (turn == 0.0) {
        if (from.gradient != 0.0) from.height += distance * std::sin(Radians(from.gradient));
        return from;
    }
    from.height += (distance * 360.0 / (kPi * turn)) * std::sin(Radians(turn / 2)) *
                   std::sin(Radians(from.gradient + turn / 2));
    from.gradient += turn;
    return from;
}

}  // namespace quill::layout
