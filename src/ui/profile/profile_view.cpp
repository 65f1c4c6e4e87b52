/*
 * Draws a height profile sampled from the document and resamples it whenever the document calls
 * back as a view. The distance window is m_from..m_to, where to <= from means the whole lap. Frame
 * turns that window and the widget size into a mapping between distance, height and pixels. In
 * tuning mode, a press near a sector's end handle starts a drag that freezes the frame and
 * previews the track with the solved height word on each move. The release emits heightTuned when
 * the word differs. Outside a drag, clicks emit sectorPicked and moves emit a position text.
 */
#include "ui/profile/profile_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "core/document/quillandrix_doc.h"
#include "core/document/selection_kind.h"
#include "core/geometry/height_tuner.h"

CProfileView::CProfileView(const quill::CQuillandrixDoc* doc, QWidget* parent) : QWidget(parent), m_doc(doc) {
    setObjectName(QStringLiteral("ProfileView"));
    setAccessibleName(QStringLiteral("Elevation profile"));
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setMinimumHeight(100);
    // Adding a view to a const document: views observe, they never write.
    m_viewId = m_doc->AddView([this] { Refresh(); });
    // Fills the profile before the first paint.
    Refresh();
}

CProfileView::~CProfileView() {
    m_doc->RemoveView(m_viewId);
}

void CProfileView::Refresh() {
    m_profile = quill::SampleHeights(*m_doc, m_doc->Layout());
    // A zoom that reaches past a shortened lap is cut back to it.
    if (m_to > m_from) {
        m_to = std::min(m_to, Lap());
        // A window left narrower than one unit falls back to the whole lap.
        if (m_to - m_from < 1.0) ShowWholeLap();
    }
    update();
}

double CProfileView::Lap() const {
    // At least 1, so spans and clamps built on it are never zero.
    return m_profile.track.empty() ? 1.0 : std::max(1.0, m_profile.track.back().distance);
}

void CProfileView::ShowWholeLap() {
    m_from = m_to = 0.0;
    update();
}

bool CProfileView::HasHeightChange() const {
    // Any point of either lane that differs from the first track height by more than 1e-9 counts
    // as a change.
    if (m_profile.track.empty()) return false;
    for (const auto* lane : {&m_profile.track, &m_profile.pit})
        for (const quill::ProfilePoint& p : *lane)
            if (std::abs(p.height - m_profile.track.front().height) > 1e-9) return true;
    return false;
}

quill::ProfileFrame CProfileView::Frame() const {
    // While dragging, the frame frozen at the press is used, so the plot does not rescale under
    // the cursor as heights change.
    return m_drag.sector >= 0 ? m_dragFrame : quill::FrameProfile(m_profile, size(), m_from, m_to);
}

void CProfileView::SetTuning(bool on) {
    m_tuning = on;
    // Switching tuning drops any drag without producing an edit.
    m_drag = {};
    update();
}

QPointF CProfileView::HandleAt(int sector) const {
    // Sectors at or past the document's count or kMaxTrackSectors have no handle.
    if (sector < 0 || sector >= std::min<int>(m_doc->m_trackSectorCount, quill::kMaxTrackSectors)) return {};
    const quill::SectorLayout& s = m_doc->Layout().m_trackSectorLayout[sector];
    const int end = s.firstUnit + s.unitCount;
    // The handle sits at the sector's end unit. For firstUnit 10 and unitCount 5 it is sample 15,
    // which needs at least 16 track samples.
    if (s.unitCount <= 0 || end >= int(m_profile.track.size())) return {};
    const quill::ProfileFrame f = Frame();
    return {f.X(end), f.Y(m_profile.track[size_t(end)].height)};
}

void CProfileView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    quill::PaintProfile(painter, *m_doc, m_profile, Frame(), m_tuning,
                        m_drag.sector >= 0 ? &m_drag : nullptr);
}

void CProfileView::mousePressEvent(QMouseEvent* event) {
    setFocus();
    if (event->button() == Qt::RightButton) {
        ShowWholeLap();
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    if (m_tuning) {
        // The nearest handle within a few pixels starts a drag.
        int nearest = -1;
        // Handles farther than 7 pixels away are ignored; the nearest closer one wins.
        double best = 7.0;
        for (int i = 0; i < std::min<int>(m_doc->m_trackSectorCount, quill::kMaxTrackSectors); ++i) {
            const QPointF at = HandleAt(i);
            const double d = QLineF(at, event->position()).length();
            // A null point means the sector has no handle.
            if (!at.isNull() && d < best) best = d, nearest = i;
        }
        if (nearest >= 0) {
            m_dragFrame = Frame();
            m_drag.sector = nearest;
            m_drag.heightWord = m_doc->m_trackSectors[nearest].height;
            // A copy of the current heights, so the drag paints a preview without touching the
            // document.
            m_drag.track = m_profile.track;
            update();
            return;
        }
    }
    const quill::ProfileFrame f = Frame();
    if (!f.plot.contains(event->position())) return;
    const int sector =
        quill::TrackSectorAtDistance(*m_doc, m_doc->Layout(), f.DistanceAt(event->position().x()));
    if (sector >= 0) emit sectorPicked(quill::kCategoryTrackSector, sector, event->modifiers());
}

void CProfileView::mouseMoveEvent(QMouseEvent* event) {
    const quill::ProfileFrame f = Frame();
    if (m_drag.sector >= 0) {
        const int sector = m_drag.sector;
        const quill::SectorLayout& s = m_doc->Layout().m_trackSectorLayout[sector];
        // Finds the word that brings the sector's end, from its start height and gradient over its
        // length, nearest the height under the cursor.
        const int16_t word =
            quill::SolveHeightWord({s.heightStart, s.gradientStart}, m_doc->m_trackSectors[sector].length,
                                   f.HeightAt(event->position().y()));
        // The preview is rebuilt only when the solved word changes.
        if (word != m_drag.heightWord) {
            m_drag.heightWord = word;
            m_drag.track = quill::TrackHeightsWith(*m_doc, m_doc->Layout(), sector, word);
            update();
        }
        // No position text is sent while dragging.
        return;
    }
    emit positionChanged(f.plot.contains(event->position())
                             ? quill::ProfilePositionText(*m_doc, f.DistanceAt(event->position().x()))
                             : QString());
}

void CProfileView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_drag.sector < 0) return;
    const int sector = m_drag.sector, word = m_drag.heightWord;
    // The drag is cleared first, so the next paint shows the stored profile. An unchanged word
    // emits nothing.
    m_drag = {};
    update();
    if (word != m_doc->m_trackSectors[sector].height) emit heightTuned(sector, word);
}

void CProfileView::leaveEvent(QEvent*) {
    emit positionChanged(QString());
}

// One wheel notch shows 1/1.25 of the distance (or 1.25 times), keeping the
// distance under the cursor in place; never less than 20 units, never more
// than the lap.
void CProfileView::wheelEvent(QWheelEvent* event) {
    // Qt reports 120 per wheel notch; turning the wheel forward gives positive notches and zooms
    // in.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) return;
    const quill::ProfileFrame f = Frame();
    const double at = std::clamp(f.DistanceAt(event->position().x()), f.distanceFrom, f.distanceTo);
    const double lap = Lap();
    // For a shown 0..1000 of a 5000 lap, one notch in gives a span of 800. With the cursor at 500
    // (share 0.5) the new window is 100..900.
    const double span =
        std::clamp((f.distanceTo - f.distanceFrom) * std::pow(1.25, -notches), std::min(20.0, lap), lap);
    const double share = (at - f.distanceFrom) / (f.distanceTo - f.distanceFrom);
    // Keeps the window inside the lap.
    double from = std::clamp(at - share * span, 0.0, lap - span);
    m_from = from;
    m_to = from + span;
    // Reaching the whole lap returns to the default state rather than keeping a fixed window.
    if (span >= lap) ShowWholeLap();
    update();
    // Accepted, so the wheel does not also reach the parent.
    event->accept();
}

void CProfileView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && m_drag.sector >= 0) {
        m_drag = {};  // nothing was stored
        update();
        return;
    }
    if (event->key() == Qt::Key_Home) {
        ShowWholeLap();
        return;
    }
    // Other keys go on to the base class.
    QWidget::keyPressEvent(event);
}
