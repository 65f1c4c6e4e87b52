// The 3-D view's eye: it orbits a target point (yaw round the vertical,
// pitch above the ground, a distance away), or, driving, stands at a point
// and looks at another. Coordinates are the view's (ViewPoint: z up).
#pragma once

#include <QMatrix4x4>
#include <QPointF>
#include <QSize>
#include <QVector3D>

namespace quill {

class RoadCamera {
public:
    QMatrix4x4 ViewProjection(QSize size) const;
    QVector3D Eye() const;

    // Orbit by degrees, pan by a share of the view (dx, dy in pixels of a
    // view of that size), zoom by wheel notches (positive: nearer).
    void Orbit(double yawDegrees, double pitchDegrees);
    void Pan(double dx, double dy, QSize size);
    void Zoom(double notches);
    // Looks at a box whole, from the current direction.
    void Frame(QVector3D low, QVector3D high);
    // Stands at eye looking at ahead (driving); any orbit, pan or zoom ends it.
    void Drive(QVector3D eye, QVector3D ahead);
    bool Driving() const { return m_driving; }

    // The ray under a point of a view of that size: from the eye outwards.
    void Ray(QPointF at, QSize size, QVector3D& origin, QVector3D& direction) const;

    QVector3D Target() const { return m_target; }
    double Distance() const { return m_distance; }

private:
    void LeaveDriving();

    QVector3D m_target;
    double m_distance = 150.0;
    double m_yaw = -90.0;  // degrees round z from the x axis: -90 looks north from the south
    double m_pitch = 35.0;
    bool m_driving = false;
    QVector3D m_eye, m_ahead;
};

}  // namespace quill
