#include "ui/view/track_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "core/document/quillandrix_doc.h"
#include "core/geometry/track_layout.h"
#include "ui/view/background_picture.h"
#include "ui/view/track_painter.h"

CTrackView::CTrackView(quill::CQuillandrixDoc* doc, QWidget* parent)
    : QAbstractScrollArea(parent), m_doc(doc), m_background(std::make_unique<quill::BackgroundPicture>()) {
    setObjectName(QStringLiteral("TrackView"));
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(false);
    m_viewId = m_doc->AddView([this] { viewport()->update(); });
    OnInitialUpdate();
}

CTrackView::~CTrackView() {
    m_doc->RemoveView(m_viewId);
}

const quill::TrackLayout& CTrackView::Layout() const {
    return m_doc->Layout();
}

void CTrackView::OnInitialUpdate() {
    ApplyExtent();
}

void CTrackView::ApplyExtent() {
    m_extent = quill::ScrollExtentFor(m_zoom);
    m_originX = m_originY = m_extent * 0.5;
    UpdateScrollBars();
}

void CTrackView::UpdateScrollBars() {
    // The scroll bars clamp the position to the new extent, as a zoom out or
    // "Zoom Home" needs.
    const QSize page = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, m_extent - page.width()));
    verticalScrollBar()->setRange(0, std::max(0, m_extent - page.height()));
    // Page steps of a tenth of the extent, line steps of a tenth of that.
    const int pageStep = std::max(1, m_extent / 10);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setPageStep(pageStep);
        bar->setSingleStep(std::max(1, pageStep / 10));
    }
}

QPoint CTrackView::ScrollPos() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CTrackView::SetScrollPos(QPoint position) {
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

quill::MapTransform CTrackView::Transform() const {
    return {m_zoom, m_originX, m_originY, ScrollPos()};
}

void CTrackView::OnZoomIn() {
    m_zoom *= m_zoomStep;
    ApplyExtent();
    viewport()->update();
}

void CTrackView::OnZoomOut() {
    m_zoom /= m_zoomStep;
    ApplyExtent();
    viewport()->update();
}

void CTrackView::OnFrameZoomIn() {
    if (m_zoom >= quill::kZoomLimit) return;
    m_zoom *= quill::kZoomStep;
    ApplyExtent();
    viewport()->update();
}

void CTrackView::OnFrameZoomOut() {
    m_zoom *= quill::kZoomOutFactor;
    ApplyExtent();
    viewport()->update();
}

void CTrackView::OnZoomHome() {
    m_zoom = quill::kInitialZoom;
    ApplyExtent();
    viewport()->update();
}

void CTrackView::OnZoomBest() {
    auto bounds = quill::LaidOutBounds(Layout());
    if (!bounds) return;
    auto fit = quill::FitBounds(*bounds, width(), height());
    if (!fit) return;
    m_zoom = fit->zoom;
    ApplyExtent();
    SetScrollPos({fit->scroll.x, fit->scroll.y});
    viewport()->update();
}

void CTrackView::ZoomAbout(QPoint client, bool zoomIn) {
    if (zoomIn && m_zoom > quill::kZoomLimit) return;
    const QPoint scroll = ScrollPos();
    m_zoom = zoomIn ? m_zoom * m_zoomStep : m_zoom / m_zoomStep;
    ApplyExtent();
    auto next =
        quill::ScrollAfterZoomAbout(client.x(), client.y(), {scroll.x(), scroll.y()}, m_zoomStep, zoomIn);
    SetScrollPos({next.x, next.y});
    viewport()->update();
}

void CTrackView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    QAbstractScrollArea::mousePressEvent(event);
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
    ZoomAbout(at, event->button() == Qt::LeftButton);
    event->accept();  // the map's own: nothing above it acts on the click
}

void CTrackView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void CTrackView::scrollContentsBy(int, int) {
    viewport()->update();
}

void CTrackView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), Qt::white);
    if (m_doc->m_trackSectorCount == 0) return;

    if (quill::ScrollExtentFor(m_zoom) != m_extent) ApplyExtent();
    m_originX = m_originY = m_extent * 0.5;

    quill::TrackPainter trackPainter(*m_doc, Layout(), Transform(), quill::MapSwitches::FromDocument(*m_doc));
    trackPainter.SetBackgroundPainter(
        [this](QPainter& p, const quill::MapTransform& t, const QRect& visible) {
            m_background->Paint(p, t, visible, quill::BackgroundSettings::From(*m_doc));
        });
    trackPainter.SetNumberLabels(&m_numberLabels);
    trackPainter.Paint(painter, event->rect());
}
