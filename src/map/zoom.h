// The map's zoom arithmetic, apart from any widget: the scroll extent, zooming
// about the cursor and fitting the laid-out circuit into the window.
#pragma once

#include <optional>

#include "core/geometry/track_layout.h"

namespace quill {

inline constexpr double kInitialZoom = 1.0;
inline constexpr double kZoomStep = 1.2;
// The toolbar's "Zoom In" stops here; a left click zooms once more at exactly it.
inline constexpr double kZoomLimit = 50.0;
inline constexpr double kZoomOutFactor = 0.8333333333333334;
inline constexpr double kZoomBestMargin = 0.07;
// "Zoom Best" keeps this many pixels of the view's outer size free.
inline constexpr int kZoomBestSlack = 16;

// Side of the square scroll extent: the world square of ±halfExtent units
// (the game's 512-unit world by default) at this zoom, truncated.
int ScrollExtentFor(double zoom, double halfExtent = kWorldHalfExtent);

struct ScrollPosition {
    int x = 0;
    int y = 0;
};

// A canvas narrower (or lower) than the view is centred in it: the client
// pixel its left (top) edge lies at. 0 when it fills the view along that
// axis, and the scroll bar moves it instead.
int CanvasInset(int extent, int viewSize);

// The canvas point at the view's top-left corner: the scroll position less the
// inset of a canvas smaller than the view. The functions below all work with
// this corner, so a centred canvas is picked, zoomed and framed as it is drawn.
ScrollPosition CanvasCorner(ScrollPosition scroll, int extent, int viewWidth, int viewHeight);
// The scroll position that shows the canvas from `corner` on (the scroll bars
// clamp it to their range).
ScrollPosition ScrollForCorner(ScrollPosition corner, int extent, int viewWidth, int viewHeight);

// The canvas corner that keeps the device point under client point (x, y)
// there after the zoom grew (zoomIn) or shrank by `step`.
ScrollPosition ScrollAfterZoomAbout(int x, int y, ScrollPosition corner, double step, bool zoomIn);

// The world point under client point (x, y) at this zoom and canvas corner,
// and the canvas corner that puts a world point under client point (x, y):
// zooming with one keeps that point where it was (up to a pixel).
LayoutPoint WorldAtClient(double x, double y, double zoom, ScrollPosition corner,
                          double halfExtent = kWorldHalfExtent);
ScrollPosition ScrollShowing(LayoutPoint world, double zoom, double x, double y,
                             double halfExtent = kWorldHalfExtent);

// The wheel zooms within these: in no further than a click does, out not so
// far that the world shrinks to a speck.
inline constexpr double kWheelZoomMin = 0.1;
inline constexpr double kWheelZoomMax = kZoomLimit * kZoomStep;

struct WorldBounds {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// Box of the laid-out track and pit lane; nothing when no unit is laid out.
std::optional<WorldBounds> LaidOutBounds(const TrackLayout& layout);

// Half the side of the square the map's canvas spans, centred on the world
// origin: the game's world (±256 units) or, for a circuit that reaches
// beyond it, as far as the circuit goes and a margin, so that it can be
// shown and scrolled to whole.
inline constexpr double kCanvasMargin = 16.0;
double CanvasHalfExtent(const TrackLayout& layout);

struct ZoomFit {
    double zoom = kInitialZoom;
    ScrollPosition scroll;
};

// Zoom and canvas corner that frame the box with a 7 % margin in a view whose outer
// size is outerWidth x outerHeight, the box centred in it. Nothing when the box has neither width nor
// height or the window is too small to hold anything: the zoom then stays.
std::optional<ZoomFit> FitBounds(const WorldBounds& bounds, int outerWidth, int outerHeight,
                                 double halfExtent = kWorldHalfExtent);

}  // namespace quill
