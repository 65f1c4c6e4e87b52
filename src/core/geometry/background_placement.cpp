/*
 * Copies the background settings between the document and a plain struct, then places the picture
 * in three steps. PlaceBackground gives its top-left corner and units per pixel in world units.
 * BackgroundTarget maps that to a truncated device rectangle for one view. VisibleBackground cuts
 * that rectangle to the visible one and maps the cut part back to picture pixels. Each step
 * returns nothing rather than a result built from non-finite or out-of-range numbers.
 */
#include "core/geometry/background_placement.h"

#include <algorithm>
#include <cmath>

#include "core/document/quillandrix_doc.h"
#include "core/geometry/track_layout.h"

namespace quill {

namespace {

// Far beyond any view; keeps the pixel arithmetic inside 64 bits.
constexpr double kPixelLimit = 1e12;

// Checked before the casts to long long, which are undefined for values that are not finite or are
// out of range; 1e12 is far inside the roughly 9.2e18 limit.
bool Representable(double v) {
    return std::isfinite(v) && std::fabs(v) < kPixelLimit;
}

}  // namespace

BackgroundSettings BackgroundSettings::From(const CQuillandrixDoc& doc) {
    BackgroundSettings s;
    s.path = doc.m_backgroundPath;
    s.x = doc.m_backgroundX;
    s.y = doc.m_backgroundY;
    s.pixels = doc.m_backgroundPixels;
    s.metres = doc.m_backgroundMetres;
    // The document keeps the two boxes as integers, and any nonzero value counts as checked.
    s.centre = doc.m_backgroundCentre != 0;
    s.stretch = doc.m_backgroundStretch != 0;
    return s;
}

void BackgroundSettings::StoreInto(const CQuillandrixDoc& doc) const {
    doc.m_backgroundPath = path;
    doc.m_backgroundX = x;
    doc.m_backgroundY = y;
    doc.m_backgroundPixels = pixels;
    doc.m_backgroundMetres = metres;
    doc.m_backgroundCentre = centre ? 1 : 0;
    doc.m_backgroundStretch = stretch ? 1 : 0;
}

std::optional<BackgroundPlacement> PlaceBackground(const BackgroundSettings& settings, int width,
                                                   int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    BackgroundPlacement p;
    if (settings.stretch) {
        // The longer side spans the whole world square.
        const double world = 2 * kWorldHalfExtent;
        // The smaller ratio belongs to the longer side: a 1000×500 picture gets world/1000 units
        // per pixel, so its width spans the square and its height half of it.
        p.unitsPerPixel = std::min(world / width, world / height);
    } else {
        // The negated test also refuses NaN; a pixels value of zero or less would give a scale
        // that is infinite, zero or negative.
        if (!(settings.pixels > 0.0)) return std::nullopt;
        // Divided, not multiplied by the reciprocal: 10 pixels = 48.768 metres
        // must come out at exactly one unit per pixel.
        p.unitsPerPixel = settings.metres / kMetresPerUnit / settings.pixels;
    }
    // Catches a metres value of zero, a negative one or NaN, and an infinite quotient from a tiny
    // pixels value.
    if (!(p.unitsPerPixel > 0.0) || !std::isfinite(p.unitsPerPixel)) return std::nullopt;
    // Stretching always centres. An 800-pixel-wide picture at 2 units per pixel gets left = -800.
    if (settings.centre || settings.stretch) {
        p.left = -width * p.unitsPerPixel / 2;
        p.top = -height * p.unitsPerPixel / 2;
    } else {
        p.left = settings.x;
        p.top = settings.y;
    }
    if (!std::isfinite(p.left) || !std::isfinite(p.top)) return std::nullopt;
    return p;
}

std::optional<PixelRect> BackgroundTarget(const BackgroundPlacement& placement, int width, int height,
                                          const ViewTransform& view) {
    // Truncation goes toward zero, so a corner at -3.7 becomes -3. The scroll is subtracted in
    // whole pixels after the cast.
    const double left = std::trunc(placement.left * view.zoom + view.originX);
    const double top = std::trunc(placement.top * view.zoom + view.originY);
    const double w = std::trunc(width * view.zoom * placement.unitsPerPixel);
    const double h = std::trunc(height * view.zoom * placement.unitsPerPixel);
    if (!Representable(left) || !Representable(top) || !Representable(w) || !Representable(h))
        return std::nullopt;
    // A picture narrower than one device pixel at this zoom truncates to 0 and draws nothing.
    if (w <= 0 || h <= 0) return std::nullopt;
    return PixelRect{(long long)left - view.scrollX, (long long)top - view.scrollY, (long long)w,
                     (long long)h};
}

std::optional<BackgroundPiece> VisibleBackground(const BackgroundPlacement& placement, int width, int height,
                                                 const ViewTransform& view, const PixelRect& visible) {
    const std::optional<PixelRect> whole = BackgroundTarget(placement, width, height, view);
    if (!whole) return std::nullopt;
    // Intersects the two rectangles; an empty overlap, or one where the edges only touch, gives
    // nothing.
    const long long left = std::max(whole->left, visible.left);
    const long long top = std::max(whole->top, visible.top);
    const long long right = std::min(whole->left + whole->width, visible.left + visible.width);
    const long long bottom = std::min(whole->top + whole->height, visible.top + visible.height);
    if (right <= left || bottom <= top) return std::nullopt;

    BackgroundPiece piece;
    piece.target = {left, top, right - left, bottom - top};
    // The scale comes from the truncated whole rectangle, so the edges of the cut match the
    // picture exactly. For example, a 100-pixel picture drawn 250 pixels wide gives sx = 0.4, and
    // a cut 50 device pixels in starts at source pixel 20.
    const double sx = double(width) / double(whole->width);
    const double sy = double(height) / double(whole->height);
    piece.sourceLeft = double(left - whole->left) * sx;
    piece.sourceTop = double(top - whole->top) * sy;
    piece.sourceWidth = double(right - left) * sx;
    piece.sourceHeight = double(bottom - top) * sy;
    return piece;
}

}  // namespace quill
