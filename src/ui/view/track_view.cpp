#include "ui/view/track_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "core/document/quillandrix_doc.h"
#include "core/geometry/road_position.h"
#include "core/geometry/track_layout.h"
#include "map/background_picture.h"
#include "map/track_painter.h"

namespace {

// How near the cursor an item must lie to be picked, in pixels of the screen.
constexpr double kPickPixels = 4.0;
// A camera's number picks it within about half the number's height of where
// it stands.
constexpr double kCameraNumberPixels = 8.0;

}  // namespace

CTrackView::CTrackView(const quill::CQuillandrixDoc* doc, QWidget* parent)
    : QAbstractScrollArea(parent), m_doc(doc), m_background(std::make_unique<quill::BackgroundPicture>()) {
    setObjectName(QStringLiteral("TrackView"));
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);  // the picture covers all of it
    viewport()->setMouseTracking(true);                 // the status bar follows the cursor
    setFocusPolicy(Qt::StrongFocus);                    // Space, held while dragging, reaches the map
    m_viewId = m_doc->AddView([this] {
        m_hitTest.reset();
        RedrawAll();
    });
    OnInitialUpdate();
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        connect(bar, &QScrollBar::actionTriggered, this, [this] { UserMovesTheMap(); });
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
    m_halfExtent = quill::CanvasHalfExtent(Layout());
    m_extent = quill::ScrollExtentFor(m_zoom, m_halfExtent);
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

quill::ScrollPosition CTrackView::CanvasCorner() const {
    const QPoint scroll = ScrollPos();
    return quill::CanvasCorner({scroll.x(), scroll.y()}, m_extent, viewport()->width(), viewport()->height());
}

void CTrackView::ShowCanvasFrom(quill::ScrollPosition corner) {
    const quill::ScrollPosition scroll =
        quill::ScrollForCorner(corner, m_extent, viewport()->width(), viewport()->height());
    SetScrollPos({scroll.x, scroll.y});
}

quill::MapTransform CTrackView::Transform() const {
    const quill::ScrollPosition corner = CanvasCorner();
    return {m_zoom, m_originX, m_originY, QPoint(corner.x, corner.y)};
}

void CTrackView::UserMovesTheMap() {
    m_keepFitted = false;
    m_wheelAnchor.reset();
}

void CTrackView::ZoomKeeping(QPointF client, double zoom) {
    ZoomKeepingWorld(client, WorldAt(client), zoom);
}

void CTrackView::ZoomKeepingWorld(QPointF client, quill::LayoutPoint world, double zoom) {
    UserMovesTheMap();
    m_zoom = zoom;
    ApplyExtent();
    ShowCanvasFrom(quill::ScrollShowing(world, m_zoom, client.x(), client.y(), m_halfExtent));
    viewport()->update();
}

void CTrackView::ZoomAtCentre(double zoom) {
    ZoomKeeping(QPointF(viewport()->width() * 0.5, viewport()->height() * 0.5), zoom);
}

void CTrackView::OnZoomIn() {
    ZoomAtCentre(m_zoom * m_zoomStep);
}

void CTrackView::OnZoomOut() {
    ZoomAtCentre(m_zoom / m_zoomStep);
}

void CTrackView::OnFrameZoomIn() {
    if (m_zoom >= quill::kZoomLimit) return;
    ZoomAtCentre(m_zoom * quill::kZoomStep);
}

void CTrackView::OnFrameZoomOut() {
    ZoomAtCentre(m_zoom * quill::kZoomOutFactor);
}

void CTrackView::OnZoomHome() {
    ZoomAtCentre(quill::kInitialZoom);
}

void CTrackView::OnZoomBest() {
    auto bounds = quill::LaidOutBounds(Layout());
    if (!bounds) return;
    auto fit = quill::FitBounds(*bounds, width(), height(), quill::CanvasHalfExtent(Layout()));
    if (!fit) return;
    m_zoom = fit->zoom;
    ApplyExtent();
    ShowCanvasFrom(fit->scroll);
    viewport()->update();
}

void CTrackView::ZoomBestWhenShown() {
    m_keepFitted = true;
    m_zoomBestPending = !isVisible();
    if (!m_zoomBestPending) OnZoomBest();
}

void CTrackView::ZoomAbout(QPoint client, bool zoomIn) {
    if (zoomIn && m_zoom > quill::kZoomLimit) return;
    UserMovesTheMap();
    const quill::ScrollPosition corner = CanvasCorner();
    m_zoom = zoomIn ? m_zoom * m_zoomStep : m_zoom / m_zoomStep;
    ApplyExtent();
    ShowCanvasFrom(quill::ScrollAfterZoomAbout(client.x(), client.y(), corner, m_zoomStep, zoomIn));
    viewport()->update();
}

quill::LayoutPoint CTrackView::WorldAt(QPointF client) const {
    return quill::WorldAtClient(client.x(), client.y(), m_zoom, CanvasCorner(), m_halfExtent);
}

const quill::MapHitTest& CTrackView::HitTest() const {
    if (!m_hitTest) m_hitTest.emplace(*m_doc, Layout());
    return *m_hitTest;
}

std::optional<quill::MapHit> CTrackView::HitAt(QPointF client) const {
    if (m_doc->m_trackSectorCount == 0 || !(m_zoom > 0)) return std::nullopt;  // nothing is drawn
    // Only what the map shows can be picked.
    const quill::MapSwitches shown = quill::MapSwitches::FromDocument(*m_doc);
    quill::HitLayers layers;
    layers.trackSectors = shown.trackSectors || shown.crossSections;
    layers.pitSectors = shown.pitSectors;
    layers.ccSectors = shown.ccSectors;
    layers.cameras = shown.cameras;
    layers.trackScenery = shown.scenery;
    layers.cameraNumberReach = kCameraNumberPixels / m_zoom;
    return HitTest().Find(WorldAt(client), kPickPixels / m_zoom, layers);
}

QString CTrackView::PositionTextAt(QPointF client) const {
    const quill::LayoutPoint world = WorldAt(client);
    std::optional<quill::RoadPosition> road;
    // The road of the track is named even when its sectors are hidden; the
    // pit lane's only when it shows, as it would hide the track beneath.
    if (m_doc->m_trackSectorCount > 0 && m_zoom > 0)
        road =
            quill::RoadPositionAt(HitTest(), Layout(), world, kPickPixels / m_zoom, m_doc->m_showPitSectors);
    return QString::fromStdString(quill::MapPositionText(world, road));
}

void CTrackView::UpdatePanCursor() {
    if (m_panning)
        viewport()->setCursor(Qt::ClosedHandCursor);
    else if (m_spaceHeld)
        viewport()->setCursor(Qt::OpenHandCursor);
    else
        viewport()->unsetCursor();
}

void CTrackView::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    const Qt::MouseButton button = event->button();
    event->accept();  // the map's own: nothing above it acts on the click
    if (button == Qt::MiddleButton || (button == Qt::LeftButton && m_spaceHeld)) {
        m_panning = true;
        UserMovesTheMap();
        m_panFrom = event->globalPosition().toPoint();
        m_panFromScroll = ScrollPos();
        UpdatePanCursor();
    } else if (button == Qt::RightButton) {
        ZoomAbout(at.toPoint(), false);
    } else if (button == Qt::LeftButton && (event->modifiers() & Qt::AltModifier)) {
        ZoomAbout(at.toPoint(), true);
    } else if (button == Qt::LeftButton) {
        if (auto hit = HitAt(at)) emit itemPicked(hit->kind, hit->index, event->modifiers());
    } else {
        QAbstractScrollArea::mousePressEvent(event);
    }
}

void CTrackView::mouseDoubleClickEvent(QMouseEvent* event) {
    const bool open = event->button() == Qt::LeftButton && !m_spaceHeld && !m_panning &&
                      !(event->modifiers() & Qt::AltModifier);
    if (!open) return mousePressEvent(event);  // a second zoom step, or a drag
    event->accept();
    if (auto hit = HitAt(event->position())) emit itemActivated(hit->kind, hit->index);
}

void CTrackView::mouseMoveEvent(QMouseEvent* event) {
    if (m_panning) {
        SetScrollPos(m_panFromScroll - (event->globalPosition().toPoint() - m_panFrom));
        event->accept();
        return;
    }
    emit positionChanged(PositionTextAt(event->position()));
    event->accept();
}

void CTrackView::mouseReleaseEvent(QMouseEvent* event) {
    if (m_panning && (event->button() == Qt::MiddleButton || event->button() == Qt::LeftButton)) {
        m_panning = false;
        UpdatePanCursor();
    }
    event->accept();
}

void CTrackView::wheelEvent(QWheelEvent* event) {
    const QPoint angle = event->angleDelta();
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    event->accept();
    if (delta == 0) return;
    // One notch (120) is one zoom step; touchpads send parts of a notch.
    const double wanted = m_zoom * std::pow(m_zoomStep, delta / 120.0);
    // A zoom already past the wheel's range (by the view's own steps) may
    // still be zoomed back towards it.
    const double zoom =
        std::clamp(wanted, std::min(m_zoom, quill::kWheelZoomMin), std::max(m_zoom, quill::kWheelZoomMax));
    // Notches at one spot zoom about the point first found there: a canvas
    // smaller than the view stays centred, so the point under the cursor
    // drifts until the canvas outgrows the view, and then comes back.
    const QPointF at = event->position();
    const bool sameRun = m_wheelAnchor && m_wheelAnchor->client == at && m_wheelAnchor->zoom == m_zoom;
    const quill::LayoutPoint world = sameRun ? m_wheelAnchor->world : WorldAt(at);
    if (zoom != m_zoom) ZoomKeepingWorld(at, world, zoom);
    m_wheelAnchor = WheelAnchor{at, world, m_zoom};
    emit positionChanged(PositionTextAt(at));
}

bool CTrackView::OnSpaceKey(QKeyEvent* event, bool held) {
    if (event->key() != Qt::Key_Space) return false;
    if (!event->isAutoRepeat()) {
        m_spaceHeld = held;
        UpdatePanCursor();
    }
    event->accept();
    return true;
}

void CTrackView::keyPressEvent(QKeyEvent* event) {
    if (!OnSpaceKey(event, true)) QAbstractScrollArea::keyPressEvent(event);
}

void CTrackView::keyReleaseEvent(QKeyEvent* event) {
    if (!OnSpaceKey(event, false)) QAbstractScrollArea::keyReleaseEvent(event);
}

void CTrackView::focusOutEvent(QFocusEvent* event) {
    // The release of a Space held while the focus went elsewhere never comes here.
    m_spaceHeld = false;
    UpdatePanCursor();
    QAbstractScrollArea::focusOutEvent(event);
}

bool CTrackView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave) emit positionChanged(QString());
    return QAbstractScrollArea::viewportEvent(event);
}

void CTrackView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    if (m_keepFitted && isVisible()) OnZoomBest();
}

void CTrackView::scrollContentsBy(int, int) {
    viewport()->update();
}

quill::MapFrame CTrackView::Frame() const {
    quill::MapFrame frame;
    frame.doc = m_doc;
    frame.transform = Transform();
    frame.size = viewport()->size();
    frame.devicePixelRatio = viewport()->devicePixelRatioF();
    frame.switches = quill::MapSwitches::FromDocument(*m_doc);
    frame.font = viewport()->font();
    frame.background = [this](QPainter& p, const quill::MapTransform& t, const QRect& visible) {
        m_background->Paint(p, t, visible, quill::BackgroundSettings::From(*m_doc));
    };
    frame.labels = &m_numberLabels;
    return frame;
}

void CTrackView::ShowSelection() {
    viewport()->update(m_picture.Changes(Frame()));
}

void CTrackView::RedrawAll() {
    m_picture.Invalidate();
    viewport()->update();
}

void CTrackView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) RedrawAll();
    QAbstractScrollArea::changeEvent(event);
}

void CTrackView::paintEvent(QPaintEvent* event) {
    if (m_zoomBestPending && m_doc->m_trackSectorCount > 0) {
        // The view has its final size by its first paint; the fit repaints.
        m_zoomBestPending = false;
        OnZoomBest();
    }
    if (quill::ScrollExtentFor(m_zoom, quill::CanvasHalfExtent(Layout())) != m_extent) {
        // The circuit grew beyond the canvas (or shrank back): the world
        // point at the centre of the view stays there.
        const QPointF centre(viewport()->width() * 0.5, viewport()->height() * 0.5);
        const quill::LayoutPoint world = WorldAt(centre);
        ApplyExtent();
        ShowCanvasFrom(quill::ScrollShowing(world, m_zoom, centre.x(), centre.y(), m_halfExtent));
    }
    m_originX = m_originY = m_extent * 0.5;

    m_picture.Update(Frame());
    QPainter painter(viewport());
    const QImage& picture = m_picture.Image();
    const qreal ratio = picture.devicePixelRatio();
    for (const QRect& rect : event->region()) {
        const QRect source((QPointF(rect.topLeft()) * ratio).toPoint(),
                           (QSizeF(rect.size()) * ratio).toSize());
        painter.drawImage(rect, picture, source);
    }
}
