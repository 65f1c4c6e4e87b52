// The background picture under the map: its settings (kept in the document,
// not in the track file), where it lies in the world, and which part of it a
// view shows. Plain arithmetic, so the map, `quill render` and the tests
// agree on every pixel.
#pragma once

#include <optional>
#include <string>

namespace quill {

class CQuillandrixDoc;

struct BackgroundSettings {
    std::string path;  // UTF-8
    double x = 0.0;    // world position of the top-left corner
    double y = 0.0;
    double pixels = 1.0;   // this many picture pixels ...
    double metres = 1.0;   // ... cover this many metres
    bool centre = false;   // centred on the world origin (scale kept)
    bool stretch = false;  // fitted to the world square, centred

    static BackgroundSettings From(const CQuillandrixDoc& doc);
    // The placement is the editor's (mutable): no edit records it.
    void StoreInto(const CQuillandrixDoc& doc) const;
    friend bool operator==(const BackgroundSettings&, const BackgroundSettings&) = default;
};

// The picture in world units: top-left corner and track units per pixel.
struct BackgroundPlacement {
    double left = 0.0;
    double top = 0.0;
    double unitsPerPixel = 0.0;
};

// Where a picture of width x height pixels lies, or nothing when it cannot
// be drawn: an empty picture, or a scale that is 0, negative or not a number
// (a "pixels" of 0 would divide by zero).
std::optional<BackgroundPlacement> PlaceBackground(const BackgroundSettings& settings, int width, int height);

// A rectangle of the target in whole pixels.
struct PixelRect {
    long long left = 0, top = 0, width = 0, height = 0;
};

// The part of the placed picture a view shows. The picture covers the target
// rectangle from the device point of its corner (world x zoom + origin - scroll,
// each truncated) with the size truncate(width x zoom x scale) by
// truncate(height x zoom x scale); `target` is that rectangle cut to the
// visible one, `source*` the matching part of the picture in picture pixels.
struct BackgroundPiece {
    PixelRect target;
    double sourceLeft = 0.0, sourceTop = 0.0, sourceWidth = 0.0, sourceHeight = 0.0;
};

struct ViewTransform {
    double zoom = 1.0;
    double originX = 256.0, originY = 256.0;
    long long scrollX = 0, scrollY = 0;
};

// The whole picture's target rectangle (before cutting), or nothing when it
// has no pixels at this zoom.
std::optional<PixelRect> BackgroundTarget(const BackgroundPlacement& placement, int width, int height,
                                          const ViewTransform& view);
// The visible piece, or nothing when none of the picture shows.
std::optional<BackgroundPiece> VisibleBackground(const BackgroundPlacement& placement, int width, int height,
                                                 const ViewTransform& view, const PixelRect& visible);

}  // namespace quill
