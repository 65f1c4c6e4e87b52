// World (track units) to the pixels of whatever the map is painted on: the
// canvas point is world x zoom + origin, truncated toward zero, and the
// target shows the canvas from `scroll` on.
#pragma once

#include <QPoint>
#include <cmath>

#include "core/geometry/track_layout.h"

namespace quill {

struct MapTransform {
    double zoom = 1.0;
    double originX = 256.0;
    double originY = 256.0;
    QPoint scroll;  // canvas point at the target's top-left corner

    QPoint Map(const LayoutPoint& p) const {
        return {Device(p.x, originX) - scroll.x(), Device(p.y, originY) - scroll.y()};
    }

private:
    // Far-away or broken points (a degenerate layout) must not overflow the
    // conversion to int: they are pinned well outside any target instead.
    int Device(double world, double origin) const {
        double v = world * zoom + origin;
        if (!(v > -1e8)) return -100000000;
        if (v > 1e8) return 100000000;
        return static_cast<int>(std::trunc(v));
    }
};

// The view switches the drawing reads, copied from the document so that the
// command-line renderer can pick its own layers.
struct MapSwitches {
    bool trackSectors = true;
    bool crossSections = false;
    bool pitSectors = false;
    bool ccSectors = false;
    bool fences = false;
    bool kerbs = false;
    bool sectorNumbers = false;
    bool scenery = false;
    bool scenery2 = false;
    bool sceneryArms = true;
    bool noticeToggleCommands = true;
    bool cameras = false;
    bool bumps = false;
    bool hiResScenery = true;
    bool loResScenery = false;
    bool backgroundPicture = false;

    static MapSwitches FromDocument(const CQuillandrixDoc& doc);
    bool operator==(const MapSwitches&) const = default;
};

}  // namespace quill
