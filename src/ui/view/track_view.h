// The scrolling map in the upper right of the main window. It draws the
// document's layout (painting changes nothing) and maps the 512 x 512
// unit world onto a square canvas of E x E pixels, E = zoom x 512. Clicking
// zooms (left in, right out, about the cursor); it never selects: the
// navigator publishes the selection in the document and the map shows it.
#pragma once

#include <QAbstractScrollArea>
#include <functional>
#include <memory>

#include "ui/view/map_transform.h"
#include "ui/view/number_labels.h"
#include "ui/view/zoom.h"

namespace quill {
class BackgroundPicture;
class CQuillandrixDoc;
class TrackLayout;
}  // namespace quill

class CTrackView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CTrackView(quill::CQuillandrixDoc* doc, QWidget* parent = nullptr);
    ~CTrackView() override;

    quill::CQuillandrixDoc* GetDocument() const { return m_doc; }

    // The layout it draws: the document's.
    const quill::TrackLayout& Layout() const;

    void OnInitialUpdate();

    // The view's own zoom steps: by m_zoomStep, without limits.
    void OnZoomIn();
    void OnZoomOut();
    // The toolbar's: "Zoom In" only below 50, "Zoom Out" by 1/1.2.
    void OnFrameZoomIn();
    void OnFrameZoomOut();
    void OnZoomHome();
    void OnZoomBest();
    // Zoom about a client point, as a click does: in with the left button
    // (not past 50), out with the right.
    void ZoomAbout(QPoint client, bool zoomIn);

    int ScrollExtent() const { return m_extent; }
    QPoint ScrollPos() const;
    void SetScrollPos(QPoint position);
    quill::MapTransform Transform() const;

    // The picture under the map (loaded by whoever turns it on).
    quill::BackgroundPicture& Background() { return *m_background; }

    double m_zoom = quill::kInitialZoom;
    double m_zoomStep = quill::kZoomStep;
    double m_originX = 256.0;
    double m_originY = 256.0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // Scroll extent and origin for the current zoom.
    void ApplyExtent();
    void UpdateScrollBars();

    quill::CQuillandrixDoc* m_doc;
    std::unique_ptr<quill::BackgroundPicture> m_background;
    quill::NumberLabels m_numberLabels;
    int m_extent = 512;
    int m_viewId = 0;
};
