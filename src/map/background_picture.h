// The picture under the map: loaded from any image format Qt reads (the
// game's tools used bitmaps; PNG and JPEG work as well), and drawn stretched
// to its placement, only the part that shows. Painting never reports
// anything: whoever turns the picture on loads it first and tells the user
// when that fails.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include "core/geometry/background_placement.h"
#include "map/map_transform.h"

class QPainter;

namespace quill {

class BackgroundPicture {
public:
    // False (and nothing loaded) when the file is missing, unreadable or
    // holds no pixels.
    bool Load(const QString& path);
    bool IsLoaded() const { return !m_image.isNull(); }
    const QImage& Image() const { return m_image; }

    // The picture is to be read again (after the dialog's OK).
    void MarkForReload() { m_reload = true; }
    bool ReloadDue() const { return m_reload; }

    // Draws the picture's visible part with the document's placement; an
    // empty picture or one that has no size at this zoom draws nothing.
    void Paint(QPainter& painter, const MapTransform& transform, const QRect& visible,
               const BackgroundSettings& settings) const;

private:
    QImage m_image;
    bool m_reload = false;
};

}  // namespace quill
