/*
 * Converts between client pixels, scroll positions and world coordinates for the map, and frames
 * the laid-out circuit. The canvas is a square of side ScrollExtentFor(zoom, halfExtent) with the
 * world origin at its centre, so a world coordinate sits at world times zoom plus half that side.
 * The picking, zooming and framing functions take or return the canvas corner, which CanvasCorner
 * and ScrollForCorner translate to and from scroll positions. CanvasHalfExtent, built on
 * LaidOutBounds, supplies the halfExtent the others take.
 */
#include "map/zoom.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/track_layout.h"

namespace quill {

namespace {

// Device values are ints; keep absurd zooms from overflowing the conversion.
int TruncateToInt(double value) {
    if (!(value > -1e9)) return -1000000000;  // also catches NaN
    if (value > 1e9) return 1000000000;
    // Truncates toward zero, so 3.7 gives 3 and -3.7 gives -3.
    return static_cast<int>(std::trunc(value));
}

void Widen(WorldBounds& b, const LayoutPoint& p) {
    b.minX = std::min(b.minX, p.x);
    b.maxX = std::max(b.maxX, p.x);
    b.minY = std::min(b.minY, p.y);
    b.maxY = std::max(b.maxY, p.y);
}

}  // namespace

// A negative product is clamped to 0; zoom 1.2 and halfExtent 256 give 614.4, truncated to 614.
int ScrollExtentFor(double zoom, double halfExtent) {
    return std::max(0, TruncateToInt(zoom * 2.0 * halfExtent));
}

// Extent 600 in an 800-pixel view gives (800 - 600) / 2 = 100; a negative extent counts as 0.
int CanvasInset(int extent, int viewSize) {
    return extent < viewSize ? (viewSize - std::max(extent, 0)) / 2 : 0;
}

ScrollPosition CanvasCorner(ScrollPosition scroll, int extent, int viewWidth, int viewHeight) {
    return {scroll.x - CanvasInset(extent, viewWidth), scroll.y - CanvasInset(extent, viewHeight)};
}

// The inverse of CanvasCorner for the same extent and view sizes, since both apply the same inset
// per axis.
ScrollPosition ScrollForCorner(ScrollPosition corner, int extent, int viewWidth, int viewHeight) {
    return {corner.x + CanvasInset(extent, viewWidth), corner.y + CanvasInset(extent, viewHeight)};
}

ScrollPosition ScrollAfterZoomAbout(int x, int y, ScrollPosition corner, double step, bool zoomIn) {
    double factor = zoomIn ? step : 1.0 / step;
    // x + corner.x is the canvas point under the cursor; scaling it by factor and subtracting x
    // keeps it there. With x 100, corner.x 400 and step 1.2 zooming in: 500 * 1.2 - 100 = 500.
    return {TruncateToInt((x + corner.x) * factor) - x, TruncateToInt((y + corner.y) * factor) - y};
}

LayoutPoint WorldAtClient(double x, double y, double zoom, ScrollPosition corner, double halfExtent) {
    // A zero, negative or NaN zoom yields the origin instead of dividing by it.
    if (!(zoom > 0)) return {};
    const double origin = ScrollExtentFor(zoom, halfExtent) * 0.5;
    return {(x + corner.x - origin) / zoom, (y + corner.y - origin) / zoom};
}

ScrollPosition ScrollShowing(LayoutPoint world, double zoom, double x, double y, double halfExtent) {
    const double origin = ScrollExtentFor(zoom, halfExtent) * 0.5;
    // Rounds rather than truncates, so the world point lands within half a pixel of (x, y).
    return {TruncateToInt(std::round(world.x * zoom + origin - x)),
            TruncateToInt(std::round(world.y * zoom + origin - y))};
}

std::optional<WorldBounds> LaidOutBounds(const TrackLayout& layout) {
    int trackUnits = std::clamp(layout.m_trackUnitCount, 0, kMaxTrackUnits);
    int pitUnits = std::clamp(layout.m_pitUnitCount, 0, kMaxPitUnits);
    if (trackUnits == 0) return std::nullopt;
    const LayoutPoint& first = layout.m_trackUnits[0].start;
    // The box starts at the first track unit's start, then takes in each unit's end.
    WorldBounds b{first.x, first.y, first.x, first.y};
    for (int i = 0; i < trackUnits; ++i) Widen(b, layout.m_trackUnits[i].end);
    for (int i = 0; i < pitUnits; ++i) Widen(b, layout.m_pitUnits[i].end);
    return b;
}

double CanvasHalfExtent(const TrackLayout& layout) {
    const std::optional<WorldBounds> b = LaidOutBounds(layout);
    if (!b) return kWorldHalfExtent;
    const double reach = std::max({-b->minX, b->maxX, -b->minY, b->maxY});
    // NaN or absurd coordinates keep the game's world.
    if (!(reach + kCanvasMargin > kWorldHalfExtent) || !(reach < 1e6)) return kWorldHalfExtent;
    // A reach of 300.2 with the 16-unit margin gives 317.
    return std::ceil(reach + kCanvasMargin);
}

std::optional<ZoomFit> FitBounds(const WorldBounds& b, int outerWidth, int outerHeight, double halfExtent) {
    // The margin is 7 % of the span on each side: a box 100 wide frames as 114, and with an outer
    // width of 816 (w 800) that gives zoomX of about 7.02.
    double mx = (b.maxX - b.minX) * kZoomBestMargin;
    double my = (b.maxY - b.minY) * kZoomBestMargin;
    double spanX = b.maxX - b.minX + 2 * mx;
    double spanY = b.maxY - b.minY + 2 * my;
    if (!(spanX > 0) && !(spanY > 0)) return std::nullopt;
    double w = outerWidth - kZoomBestSlack;
    double h = outerHeight - kZoomBestSlack;
    // One zero extent makes its quotient infinite, and the other one decides.
    double zoomX = spanX > 0 ? w / spanX : INFINITY;
    double zoomY = spanY > 0 ? h / spanY : INFINITY;
    double zoom = std::min(zoomX, zoomY);
    // An axis that has a span but a w or h at or below zero gives a zoom that is not positive,
    // which is refused here.
    if (!(zoom > 0) || !std::isfinite(zoom)) return std::nullopt;

    // The framed box fills the limiting axis from its edge; along the other
    // one the spare room is shared on both sides.
    double half = ScrollExtentFor(zoom, halfExtent) * 0.5;
    double centreX = (b.minX + b.maxX) * 0.5, centreY = (b.minY + b.maxY) * 0.5;
    return ZoomFit{
        zoom,
        {TruncateToInt(centreX * zoom + half - w * 0.5), TruncateToInt(centreY * zoom + half - h * 0.5)}};
}

}  // namespace quill
