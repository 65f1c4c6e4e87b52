// The Profile dock's view: the circuit's altitude over its distance from the
// start line. It reads the document and changes nothing:
// - a left click picks the track sector under the cursor (Ctrl toggles it,
//   Shift extends to it), as a click on the map does;
// - the wheel zooms along the distance axis about the cursor, a right click
//   or Home shows the whole lap again (the default);
// - it reports the cursor's distance, altitude and gradient for the status bar;
// - as the Height Tuner, each track sector's end has a handle: dragging it up
//   or down shows the profile with the sector's `height` word that ends
//   nearest the cursor, and the release hands that word on as one edit;
//   Escape cancels the drag.
#pragma once

#include <QWidget>

#include "core/geometry/height_profile.h"
#include "map/profile_painter.h"

namespace quill {
class CQuillandrixDoc;
}

class CProfileView : public QWidget {
    Q_OBJECT
public:
    explicit CProfileView(const quill::CQuillandrixDoc* doc, QWidget* parent = nullptr);
    ~CProfileView() override;

    // The distances shown, in track units.
    double DistanceFrom() const { return m_from; }
    double DistanceTo() const { return m_to; }
    void ShowWholeLap();
    // Draws again for a changed selection (the document is unchanged).
    void ShowSelection() { update(); }
    const quill::HeightProfile& Profile() const { return m_profile; }
    quill::ProfileFrame Frame() const;
    // Whether the track has any change of height: the dock shows by default then.
    bool HasHeightChange() const;
    void SetTuning(bool on);
    bool Tuning() const { return m_tuning; }
    // The sector being dragged (-1: none) and the word it would get.
    int DragSector() const { return m_drag.sector; }
    int DragWord() const { return m_drag.heightWord; }
    // Where a track sector's end handle is drawn; null point without one.
    QPointF HandleAt(int sector) const;

    QSize sizeHint() const override { return {600, 180}; }

signals:
    void sectorPicked(int kind, int index, Qt::KeyboardModifiers modifiers);
    void positionChanged(const QString& text);
    void heightTuned(int sector, int heightWord);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Refresh();
    double Lap() const;

    const quill::CQuillandrixDoc* m_doc;
    int m_viewId = 0;
    quill::HeightProfile m_profile;
    double m_from = 0.0, m_to = 0.0;  // to <= from: the whole lap
    bool m_tuning = false;
    quill::ProfileDrag m_drag;
    quill::ProfileFrame m_dragFrame;  // held still while dragging
};
