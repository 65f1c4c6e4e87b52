// The scrolling map in the upper right of the main window. It draws the
// document's layout (painting changes nothing) and maps the 512 x 512
// unit world onto a square canvas of E x E pixels, E = zoom x 512.
// The map is a workspace:
// - a left click picks the item under the cursor (Ctrl toggles it, Shift
//   extends to it within its category) and a double-click opens its editor;
//   the view only reports the pick, the navigator selects and publishes it;
// - clicking to zoom lives on beside picking: Alt + left click zooms in about
//   the cursor, a right click (with or without Alt) zooms out;
// - the wheel zooms about the cursor; the middle button, or Space with the
//   left button, drags the map;
// - it reports what lies under the cursor for the status bar.
#pragma once

#include <QAbstractScrollArea>
#include <functional>
#include <memory>
#include <optional>

#include "core/geometry/hit_test.h"
#include "map/map_picture.h"
#include "map/map_transform.h"
#include "map/number_labels.h"
#include "map/zoom.h"

namespace quill {
class BackgroundPicture;
class CQuillandrixDoc;
class TrackLayout;
}  // namespace quill

class CTrackView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CTrackView(const quill::CQuillandrixDoc* doc, QWidget* parent = nullptr);
    ~CTrackView() override;

    const quill::CQuillandrixDoc* GetDocument() const { return m_doc; }

    // The layout it draws: the document's.
    const quill::TrackLayout& Layout() const;

    void OnInitialUpdate();

    // The view's own zoom steps: by m_zoomStep, without limits. These and the
    // toolbar's keep the point at the centre of the view in place.
    void OnZoomIn();
    void OnZoomOut();
    // The toolbar's: "Zoom In" only below 50, "Zoom Out" by 1/1.2.
    void OnFrameZoomIn();
    void OnFrameZoomOut();
    void OnZoomHome();
    void OnZoomBest();
    // "Zoom Best" once the view has its size: now when it is shown, else at
    // its first paint (a file opened before the window appears). Until the
    // user zooms or scrolls, the circuit stays framed while the window
    // settles or is resized.
    void ZoomBestWhenShown();
    // Zoom about a client point, as a click does: in with the left button
    // (not past 50), out with the right.
    void ZoomAbout(QPoint client, bool zoomIn);
    // Sets the zoom and scrolls so that the world point under `client` stays there.
    void ZoomKeeping(QPointF client, double zoom);

    // The world point under a client point of the viewport.
    quill::LayoutPoint WorldAt(QPointF client) const;
    // The shown item nearest a client point, within a few pixels.
    std::optional<quill::MapHit> HitAt(QPointF client) const;
    // The status bar's text for a client point: the road under it and where it is.
    QString PositionTextAt(QPointF client) const;

    int ScrollExtent() const { return m_extent; }
    QPoint ScrollPos() const;
    void SetScrollPos(QPoint position);
    // World to client pixels. A canvas smaller than the view along an axis is
    // centred there; this, WorldAt and the zooms all go through CanvasCorner.
    quill::MapTransform Transform() const;

    // The picture under the map (loaded by whoever turns it on).
    quill::BackgroundPicture& Background() { return *m_background; }
    const quill::BackgroundPicture& Background() const { return *m_background; }

    // The navigator published a new selection: repaints only the highlights
    // that came or went.
    void ShowSelection();
    // Draws the whole map again at the next repaint, for what the map cannot
    // see change by itself (the background picture and its place).
    void RedrawAll();
    // What the map draws, as it stands.
    quill::MapFrame Frame() const;

    double m_zoom = quill::kInitialZoom;
    double m_zoomStep = quill::kZoomStep;
    double m_originX = 256.0;
    double m_originY = 256.0;

signals:
    // A left click on an item: kind is its navigator category, index its row.
    void itemPicked(int kind, int index, Qt::KeyboardModifiers modifiers);
    // A double-click on an item.
    void itemActivated(int kind, int index);
    // What lies under the cursor; empty when it left the map.
    void positionChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // Scroll extent and origin for the current zoom.
    void ApplyExtent();
    // The canvas point at the viewport's top-left corner, and scrolling to show
    // the canvas from such a point on.
    quill::ScrollPosition CanvasCorner() const;
    void ShowCanvasFrom(quill::ScrollPosition corner);
    void UpdateScrollBars();
    // The zoom of the toolbar and menu commands, about the view's centre.
    void ZoomAtCentre(double zoom);
    void ZoomKeepingWorld(QPointF client, quill::LayoutPoint world, double zoom);
    // The user zoomed or scrolled: the map no longer refits, a run of wheel notches ends.
    void UserMovesTheMap();
    // The hit test over the document's current layout, built when first needed.
    const quill::MapHitTest& HitTest() const;
    void UpdatePanCursor();
    // Space held down or let go; false for any other key.
    bool OnSpaceKey(QKeyEvent* event, bool held);

    const quill::CQuillandrixDoc* m_doc;
    std::unique_ptr<quill::BackgroundPicture> m_background;
    mutable quill::NumberLabels m_numberLabels;  // the picture lays them out when it draws
    quill::MapPicture m_picture;                 // kept between repaints
    int m_extent = 512;
    double m_halfExtent = quill::kWorldHalfExtent;  // of the canvas, in world units
    int m_viewId = 0;
    mutable std::optional<quill::MapHitTest> m_hitTest;  // dropped whenever the document changes
    bool m_zoomBestPending = false;
    bool m_keepFitted = false;  // refit on resizes until the user zooms or scrolls
    // Where the last wheel notch zoomed about, and the zoom it left.
    struct WheelAnchor {
        QPointF client;
        quill::LayoutPoint world;
        double zoom = 0;
    };
    std::optional<WheelAnchor> m_wheelAnchor;
    bool m_spaceHeld = false;
    bool m_panning = false;
    QPoint m_panFrom;        // global cursor position where the drag began
    QPoint m_panFromScroll;  // and the scroll position then
};
