/*
 * Keeps a mesh, a highlight list and a camera in step with a read-only document, and turns mouse,
 * wheel and key input into camera moves or sector picks. The document's change callback runs
 * Rebuild, which rebuilds the mesh, frames it the first time it has road, re-places a driving eye
 * and recomputes the highlight. paintGL then uploads the mesh once per rebuild, signalled by
 * m_meshChanged, and draws every frame. A selection change goes only through ShowSelection, which
 * refills m_highlighted from the mesh's sector ranges without rebuilding.
 */
#include "ui/view3d/road_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>

#include "core/document/quillandrix_doc.h"
#include "core/document/selection_kind.h"

namespace {

// Dividing by metres per unit gives the 1.2 m in mesh units, the units of the z it is added to in
// DriveTo.
constexpr double kEyeHeight = 1.2 / quill::kMetresPerUnit;  // a driver's eye above the road
// The eye looks at the boundary this many units further round the lap, wrapping past the start
// line.
constexpr int kLookAhead = 3;                               // units
// Measured as a Manhattan distance from the press: a press that moves 2 right and 1 down is still
// a click, one that moves 4 becomes a drag.
constexpr int kClickSlack = 3;                              // pixels a click may move and stay a click

}  // namespace

CRoadView::CRoadView(const quill::CQuillandrixDoc* doc, QWidget* parent) : QOpenGLWidget(parent), m_doc(doc) {
    setObjectName(QStringLiteral("RoadView"));
    setAccessibleName(QStringLiteral("3-D view of the circuit"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(160, 120);
    // Adding a view to a const document: views observe, they never write.
    m_viewId = m_doc->AddView([this] { Rebuild(); });
    // The view is not visible yet, but with m_builds still 0 Rebuild does not defer, so a first
    // mesh and framing exist before the first show.
    Rebuild();
}

CRoadView::~CRoadView() {
    // Unregistered first, since the callback captures this.
    m_doc->RemoveView(m_viewId);
    // The buffers live in this widget's context, so they are freed only if initializeGL succeeded
    // and the context still exists, with it made current around Release.
    if (m_ready && context()) {
        makeCurrent();
        m_renderer.Release();
        doneCurrent();
    }
}

void CRoadView::Rebuild() {
    // A hidden view builds nothing: an edit costs no mesh nobody sees.
    m_stale = !isVisible() && m_builds > 0;
    if (m_stale) return;
    // Fills m_mesh in place from the document and its layout; no GL context is needed here.
    quill::BuildRoadMesh(*m_doc, m_doc->Layout(), m_mesh);
    ++m_builds;
    // Tells paintGL to upload the new buffers on its next frame.
    m_meshChanged = true;
    // Framed once, and only when the mesh has a centre line, so an empty document is not fitted to
    // an empty box and later edits keep the user's camera.
    if (!m_framed && !m_mesh.trackCentre.empty()) {
        Fit();
        m_framed = true;
    }
    // Re-places the eye at its unit, wrapped into the new lap length, so an edit that shortens the
    // lap keeps the eye on the road.
    if (Driving()) DriveTo(m_driveUnit);
    // Sector ranges index the rebuilt mesh, so the highlight is recomputed even though the
    // selection is unchanged.
    ShowSelection();
}

void CRoadView::showEvent(QShowEvent* event) {
    QOpenGLWidget::showEvent(event);
    if (m_stale) Rebuild();
}

// Each range indexes the triangle list; indices past its end are skipped. Example: one range
// covering vertices (0,0,0), (2,1,0), (1,-3,1) becomes (0,0,0), (2,-1,0), (1,3,1) after ViewPoint,
// so low is (0,-1,0) and high (2,3,1).
void CRoadView::Bounds(const std::vector<quill::IndexRange>& ranges, QVector3D& low, QVector3D& high) const {
    bool any = false;
    for (const quill::IndexRange& r : ranges)
        for (uint32_t i = r.first; i < r.first + r.count && i < m_mesh.triangles.size(); ++i) {
            const QVector3D p = quill::ViewPoint(m_mesh.vertices[m_mesh.triangles[i]]);
            low =
                any ? QVector3D(std::min(low.x(), p.x()), std::min(low.y(), p.y()), std::min(low.z(), p.z()))
                    : p;
            high = any ? QVector3D(std::max(high.x(), p.x()), std::max(high.y(), p.y()),
                                   std::max(high.z(), p.z()))
                       : p;
            any = true;
        }
    if (!any) low = high = QVector3D();
}

void CRoadView::Fit() {
    std::vector<quill::IndexRange> all(m_mesh.trackSectors);
    all.insert(all.end(), m_mesh.pitSectors.begin(), m_mesh.pitSectors.end());
    QVector3D low, high;
    Bounds(all, low, high);
    m_camera.Frame(low, high);
    emit drivingChanged(false);
    update();
}

void CRoadView::LookAtSelection() {
    if (m_highlighted.empty()) return;
    QVector3D low, high;
    Bounds(m_highlighted, low, high);
    m_camera.Frame(low, high);
    emit drivingChanged(false);
    update();
}

QVector3D CRoadView::CentreAt(int boundary) const {
    const int n = int(m_mesh.trackCentre.size());
    if (n == 0) return {};
    // Round the lap: the last boundary is the first again on a closed lap.
    const int wrapped = n > 1 ? ((boundary % (n - 1)) + (n - 1)) % (n - 1) : 0;
    return quill::ViewPoint(m_mesh.vertices[m_mesh.trackCentre[size_t(wrapped)]]);
}

void CRoadView::DriveTo(int unit) {
    const int units = int(m_mesh.trackCentre.size()) - 1;
    // Fewer than two boundaries means no lap to drive, and the camera is left as it is.
    if (units <= 0) return;
    // Kept in 0..units-1: with 10 units, Page Down at 0 gives 9 and Page Up at 9 gives 0.
    m_driveUnit = ((unit % units) + units) % units;
    const QVector3D up(0, 0, float(kEyeHeight));
    m_camera.Drive(CentreAt(m_driveUnit) + up, CentreAt(m_driveUnit + kLookAhead) + up);
    update();
}

void CRoadView::SetDriving(bool on) {
    if (on == Driving()) return;
    if (on) {
        int unit = 0;
        // Starts at the first unit of the first selected track sector when that index is within
        // the layout table; otherwise at the start line.
        if (m_doc->m_selectionKind == quill::kCategoryTrackSector && m_doc->m_selectionCount > 0) {
            const int sector = m_doc->m_selection[0];
            if (sector >= 0 && sector < quill::kMaxTrackSectors)
                unit = m_doc->Layout().m_trackSectorLayout[sector].firstUnit;
        }
        DriveTo(unit);
    } else {
        m_camera.Orbit(0, 0);  // back to orbiting the point ahead
        update();
    }
    // Reports the camera's state after the move, not the request.
    emit drivingChanged(Driving());
}

void CRoadView::ShowSelection() {
    m_highlighted.clear();
    const bool pit = m_doc->m_selectionKind == quill::kCategoryPitSector;
    if (pit || m_doc->m_selectionKind == quill::kCategoryTrackSector) {
        const std::vector<quill::IndexRange>& ranges = pit ? m_mesh.pitSectors : m_mesh.trackSectors;
        // The clamp bounds the loop to kMaxSelection entries of m_selection, and selected indices
        // with no range in the mesh are dropped.
        const int count = std::clamp(m_doc->m_selectionCount, 0, quill::kMaxSelection);
        for (int i = 0; i < count; ++i) {
            const int sector = m_doc->m_selection[i];
            if (sector >= 0 && size_t(sector) < ranges.size())
                m_highlighted.push_back(ranges[size_t(sector)]);
        }
        // Driving follows the selected track sector.
        if (Driving() && !pit && count > 0 && m_doc->m_selection[0] >= 0 &&
            m_doc->m_selection[0] < quill::kMaxTrackSectors) {
            const int first = m_doc->Layout().m_trackSectorLayout[m_doc->m_selection[0]].firstUnit;
            const int units = int(m_mesh.trackCentre.size()) - 1;
            // The eye jumps only when outside the sector's units: with first 20 and unitCount 5,
            // an eye at 22 stays and one at 25 goes to 20.
            if (units > 0 &&
                (m_driveUnit < first ||
                 m_driveUnit >= first + m_doc->Layout().m_trackSectorLayout[m_doc->m_selection[0]].unitCount))
                DriveTo(first);
        }
    }
    update();
}

void CRoadView::initializeGL() {
    m_ready = m_renderer.Initialise();
    // Makes the first paint in a new context upload the mesh.
    m_meshChanged = true;
}

void CRoadView::paintGL() {
    // Without shaders nothing is drawn, and a pending upload waits.
    if (!m_ready) return;
    if (m_meshChanged) {
        m_renderer.Upload(m_mesh);
        m_meshChanged = false;
    }
    // Scaled to device pixels: a 480x360 widget at ratio 2 draws 960x720.
    const QSize pixels = size() * devicePixelRatio();
    m_renderer.Draw(m_camera.ViewProjection(pixels), m_highlighted, pixels);
}

void CRoadView::Pick(QPointF at, Qt::KeyboardModifiers keys) {
    QVector3D origin, direction;
    m_camera.Ray(at, size(), origin, direction);
    // Back from the view's frame to the mesh's (the map's y downwards).
    const double o[3] = {origin.x(), -origin.y(), origin.z()};
    const double d[3] = {direction.x(), -direction.y(), direction.z()};
    const quill::RoadPick pick = quill::PickRoad(m_mesh, o, d);
    // A negative kind means nothing was hit; a hit is only reported, since the view never writes
    // the document.
    if (pick.kind >= 0) emit sectorPicked(pick.kind, pick.sector, keys);
}

void CRoadView::mousePressEvent(QMouseEvent* event) {
    setFocus();
    // m_pressAt anchors the click slack, m_lastAt gives each move's delta.
    m_pressAt = m_lastAt = event->position().toPoint();
    m_dragButton = event->button();
    m_dragged = false;
}

void CRoadView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (m_dragButton == Qt::NoButton) return;
    // Once set, m_dragged stays true until the next press, so moving back near the press point
    // does not make it a click again.
    if ((at - m_pressAt).manhattanLength() > kClickSlack) m_dragged = true;
    if (!m_dragged) return;
    const QPoint delta = at - m_lastAt;
    m_lastAt = at;
    const bool wasDriving = Driving();
    // Only left and middle drags move the camera; a right drag is tracked but does nothing.
    if (m_dragButton == Qt::LeftButton)
        m_camera.Orbit(-delta.x() * 0.4, delta.y() * 0.4);
    else if (m_dragButton == Qt::MiddleButton)
        m_camera.Pan(delta.x(), delta.y(), size());
    // Emitted only on the transition out of driving.
    if (wasDriving && !Driving()) emit drivingChanged(false);
    update();
}

void CRoadView::mouseReleaseEvent(QMouseEvent* event) {
    // Only the release of a left press that never became a drag picks, with the modifiers held at
    // release.
    if (event->button() == Qt::LeftButton && m_dragButton == Qt::LeftButton && !m_dragged)
        Pick(event->position(), event->modifiers());
    m_dragButton = Qt::NoButton;
}

void CRoadView::wheelEvent(QWheelEvent* event) {
    // 120 is one wheel notch, so a notch is 1.0 and finer wheels give fractions; a purely
    // horizontal scroll gives 0 and is not accepted.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) return;
    const bool wasDriving = Driving();
    m_camera.Zoom(notches);
    if (wasDriving) emit drivingChanged(false);
    update();
    event->accept();
}

void CRoadView::keyPressEvent(QKeyEvent* event) {
    // These keys move the eye only while driving; everything else goes to the base class.
    if (Driving()) {
        switch (event->key()) {
            case Qt::Key_PageUp:
                DriveTo(m_driveUnit + 1);
                return;
            case Qt::Key_PageDown:
                DriveTo(m_driveUnit - 1);
                return;
            case Qt::Key_Home:
                DriveTo(0);
                return;
            default:
                break;
        }
    }
    QOpenGLWidget::keyPressEvent(event);
}
