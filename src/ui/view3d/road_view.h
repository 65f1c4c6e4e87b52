// The 3-D view of the circuit (QOpenGLWidget). It reads the document and
// changes nothing; its mesh is built once per change of the document (its
// one notification; while the view is hidden, once when it is shown again),
// never per frame, and a change of selection only draws again:
// - left drag orbits, middle drag pans, the wheel zooms;
// - a left click (without a drag) picks the sector of the road under it, as a
//   click on the map does (Ctrl toggles it, Shift extends to it);
// - Fit shows the whole circuit, LookAtSelection the selected sectors;
// - Drive puts an eye 1.2 m above the centre line, looking along the lap:
//   Page Up goes a unit on, Page Down a unit back, Home to the start line;
//   a newly selected sector takes the eye to its start.
#pragma once

#include <QOpenGLWidget>
#include <QPoint>
#include <vector>

#include "core/geometry/road_mesh.h"
#include "ui/view3d/road_camera.h"
#include "ui/view3d/road_renderer.h"

namespace quill {
class CQuillandrixDoc;
}

class CRoadView : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit CRoadView(const quill::CQuillandrixDoc* doc, QWidget* parent = nullptr);
    ~CRoadView() override;

    void Fit();
    void LookAtSelection();
    void SetDriving(bool on);
    bool Driving() const { return m_camera.Driving(); }
    int DriveUnit() const { return m_driveUnit; }
    void DriveTo(int unit);
    // Draws again for a changed selection (the document is unchanged).
    void ShowSelection();

    const quill::RoadMesh& Mesh() const { return m_mesh; }
    const quill::RoadCamera& Camera() const { return m_camera; }
    int MeshBuilds() const { return m_builds; }
    int Uploads() const { return m_renderer.Uploads(); }
    // Whether OpenGL came up in this widget (false until it is first shown).
    bool Ready() const { return m_ready; }

    QSize sizeHint() const override { return {480, 360}; }

signals:
    void sectorPicked(int kind, int index, Qt::KeyboardModifiers modifiers);
    void drivingChanged(bool on);

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Rebuild();
    void Pick(QPointF at, Qt::KeyboardModifiers keys);
    // The centre-line point of a track unit boundary, in view coordinates.
    QVector3D CentreAt(int boundary) const;
    void Bounds(const std::vector<quill::IndexRange>& ranges, QVector3D& low, QVector3D& high) const;

    const quill::CQuillandrixDoc* m_doc;
    int m_viewId = 0;
    quill::RoadMesh m_mesh;
    std::vector<quill::IndexRange> m_highlighted;
    quill::RoadRenderer m_renderer;
    quill::RoadCamera m_camera;
    bool m_ready = false;
    bool m_meshChanged = true;
    bool m_stale = false;   // the document changed while the view was hidden
    bool m_framed = false;  // the circuit was fitted once it had any road
    int m_builds = 0;
    int m_driveUnit = 0;
    QPoint m_pressAt, m_lastAt;
    Qt::MouseButton m_dragButton = Qt::NoButton;
    bool m_dragged = false;
};
