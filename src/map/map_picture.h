// The map's picture, kept from one repaint to the next so that a repaint
// draws only what changed: after a scroll the picture moves and only the
// strips that came into view are drawn; after a change of selection only the
// boxes of the items whose highlight came or went are drawn again. A change
// of zoom, size, layers or data draws it whole. Whatever is drawn again is
// drawn by the same painter, clipped to the part that changed, so the picture
// is the one a whole repaint would give; only a line that ran out of view
// before a scroll may land a pixel apart where it was cut.
#pragma once

#include <QFont>
#include <QImage>
#include <QRegion>
#include <QSize>
#include <optional>
#include <vector>

#include "map/map_transform.h"
#include "map/track_painter.h"

namespace quill {

class CQuillandrixDoc;
class NumberLabels;

// What the picture shows: the document (its layout, its selection) through a
// transform onto a target of `size` logical pixels.
struct MapFrame {
    const CQuillandrixDoc* doc = nullptr;
    MapTransform transform;
    QSize size;
    qreal devicePixelRatio = 1.0;
    MapSwitches switches;
    QFont font;  // of the numbers
    TrackPainter::BackgroundPainter background;
    NumberLabels* labels = nullptr;
};

class MapPicture {
public:
    // The next update draws the whole picture. For what the picture cannot
    // see for itself: a change of the document's data, of the background
    // picture.
    void Invalidate() { m_valid = false; }

    // Brings the picture up to date with the frame and returns the part of
    // the target (logical pixels) that was drawn again.
    QRegion Update(const MapFrame& frame);

    // What Update would draw again for the frame: the whole target when the
    // picture is out of date or scrolled, else the highlights that changed.
    QRegion Changes(const MapFrame& frame) const;

    // The picture, of the frame's size times its device pixel ratio.
    const QImage& Image() const { return m_image; }

private:
    struct Selection {
        int kind = 0;
        std::vector<int> items;  // sorted
        bool operator==(const Selection&) const = default;
    };
    static Selection SelectionOf(const CQuillandrixDoc& doc);
    // Same zoom, size, layers and font: only scrolling or the selection differ.
    bool Matches(const MapFrame& frame) const;
    QRegion SelectionChanges(const MapFrame& frame, const Selection& now) const;
    // Moves the picture by the scroll since the last update; returns the
    // strips that came into view, or nothing when it could not move it.
    std::optional<QRegion> Scroll(const MapFrame& frame);
    void Draw(const MapFrame& frame, const QRegion& region);

    QImage m_image;
    QImage m_spare;  // the buffer a scroll copies into
    bool m_valid = false;
    MapTransform m_transform;
    QSize m_size;
    qreal m_ratio = 1.0;
    MapSwitches m_switches;
    QFont m_font;
    Selection m_selection;
};

}  // namespace quill
