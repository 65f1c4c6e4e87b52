/*
 * Computes the 3-D view's eye and its combined perspective-and-look-at matrix in one of two modes:
 * an orbit (target, yaw, pitch, distance) or driving (an eye point looking at an ahead point).
 * Orbit, Pan and Zoom first call LeaveDriving, which turns the driving pair into an orbit round
 * the ahead point. Frame and Drive set the mode directly. Ray inverts the same matrix that
 * ViewProjection builds, so a picked point matches what is drawn.
 */
#include "ui/view3d/road_camera.h"

#include <algorithm>
#include <cmath>

namespace quill {

namespace {

constexpr double kFieldOfView = 45.0;  // degrees, vertical
constexpr double kDegree = 3.14159265358979 / 180.0;

}  // namespace

QVector3D RoadCamera::Eye() const {
    if (m_driving) return m_eye;
    // With the default yaw of -90 and pitch of 35, back is about (0, 0.82, 0.57). At distance 150
    // the eye therefore sits at the target plus about (0, 123, 86).
    const double yaw = m_yaw * kDegree, pitch = m_pitch * kDegree;
    // The eye stands back from the target against the looking direction.
    const QVector3D back(float(-std::cos(pitch) * std::cos(yaw)), float(-std::cos(pitch) * std::sin(yaw)),
                         float(std::sin(pitch)));
    return m_target + back * float(m_distance);
}

QMatrix4x4 RoadCamera::ViewProjection(QSize size) const {
    QMatrix4x4 projection;
    // Both sides are held to at least 1, so an empty view gives a finite aspect.
    const double aspect = double(std::max(size.width(), 1)) / std::max(size.height(), 1);
    // Near and far follow the distance, so the depth buffer keeps its precision.
    const double nearPlane = m_driving ? 0.02 : std::max(0.05, m_distance * 0.01);
    const double farPlane = m_driving ? 2000.0 : m_distance * 20 + 1000;
    projection.perspective(float(kFieldOfView), float(aspect), float(nearPlane), float(farPlane));
    QMatrix4x4 view;
    // The up vector is +z, matching the view's z-up coordinates.
    view.lookAt(Eye(), m_driving ? m_ahead : m_target, QVector3D(0, 0, 1));
    return projection * view;
}

void RoadCamera::LeaveDriving() {
    if (!m_driving) return;
    // Orbit round the point that was ahead, from where the eye was.
    const QVector3D d = m_ahead - m_eye;
    m_target = m_ahead;
    m_distance = std::max(1.0, double(d.length()));
    m_yaw = std::atan2(d.y(), d.x()) / kDegree;
    // Looking down makes d.z negative, so the negated asin gives a positive pitch. The inner clamp
    // keeps rounding from pushing asin's argument past ±1, and the outer clamp uses Orbit's range.
    m_pitch = std::clamp(-std::asin(std::clamp(double(d.z() / d.length()), -1.0, 1.0)) / kDegree, -5.0, 89.0);
    m_driving = false;
}

void RoadCamera::Orbit(double yawDegrees, double pitchDegrees) {
    LeaveDriving();
    // remainder keeps yaw within -180 to 180.
    m_yaw = std::remainder(m_yaw + yawDegrees, 360.0);
    m_pitch = std::clamp(m_pitch + pitchDegrees, -5.0, 89.0);
}

void RoadCamera::Pan(double dx, double dy, QSize size) {
    LeaveDriving();
    // A drag moves the target so that the ground under the cursor follows it.
    const double perPixel =
        2 * m_distance * std::tan(kFieldOfView / 2 * kDegree) / std::max(size.height(), 1);
    const double yaw = m_yaw * kDegree;
    // Both vectors lie flat on the ground, so a pan never changes the target's height, whatever
    // the pitch.
    const QVector3D right(float(std::sin(yaw)), float(-std::cos(yaw)), 0);
    const QVector3D forward(float(std::cos(yaw)), float(std::sin(yaw)), 0);
    m_target += right * float(-dx * perPixel) + forward * float(dy * perPixel);
}

void RoadCamera::Zoom(double notches) {
    LeaveDriving();
    // Each notch divides the distance by 1.2; it stays between 0.5 and 5000.
    m_distance = std::clamp(m_distance * std::pow(1.2, -notches), 0.5, 5000.0);
}

void RoadCamera::Frame(QVector3D low, QVector3D high) {
    m_driving = false;
    m_target = (low + high) / 2;
    // A box with a diagonal of 200 gives radius 100. The distance is then 100 / sin(22.5°) × 1.05,
    // about 274. Yaw and pitch are left as they were.
    const double radius = std::max(2.0, double((high - low).length()) / 2);
    m_distance = radius / std::sin(kFieldOfView / 2 * kDegree) * 1.05;
}

void RoadCamera::Drive(QVector3D eye, QVector3D ahead) {
    m_driving = true;
    m_eye = eye;
    m_ahead = ahead;
}

void RoadCamera::Ray(QPointF at, QSize size, QVector3D& origin, QVector3D& direction) const {
    const QMatrix4x4 inverse = ViewProjection(size).inverted();
    const float x = float(2 * at.x() / std::max(size.width(), 1) - 1);
    // Pixel y counts downwards while normalised device y counts upwards, hence the flip.
    const float y = float(1 - 2 * at.y() / std::max(size.height(), 1));
    // Normalised depths -1 and 1 fall on the near and far planes, so the origin lies on the near
    // plane rather than at the eye.
    const QVector3D nearPoint = inverse.map(QVector3D(x, y, -1));
    const QVector3D farPoint = inverse.map(QVector3D(x, y, 1));
    origin = nearPoint;
    direction = (farPoint - nearPoint).normalized();
}

}  // namespace quill
