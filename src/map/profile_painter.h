// The elevation profile drawn on any QPainter: altitude in metres over the
// distance from the start line, the pit lane as a second curve, sector ticks
// with their numbers and the selected sectors shaded. The Profile dock, the
// Height Tuner and `quill profile` share it.
#pragma once

#include <QRectF>
#include <QSize>
#include <vector>

#include "core/geometry/height_profile.h"

class QPainter;

namespace quill {

class CQuillandrixDoc;

// Where the plot lies in the target and which part of it shows: distances in
// track units, heights in track units (both shown in metres).
struct ProfileFrame {
    QRectF plot;  // the plotting area inside the axes
    double distanceFrom = 0.0, distanceTo = 1.0;
    double heightLow = 0.0, heightHigh = 1.0;

    double X(double distance) const;
    double Y(double height) const;
    double DistanceAt(double x) const;
    double HeightAt(double y) const;
};

// The frame for a target of that size showing distances from..to (the whole
// lap when to <= from), the height range padded around every point of both
// lanes so the curves never touch the border.
ProfileFrame FrameProfile(const HeightProfile& profile, QSize size, double from = 0.0, double to = 0.0);

// A sector end being dragged by the Height Tuner: the curve drawn instead of
// the document's, and the values written beside the handle.
struct ProfileDrag {
    int sector = -1;
    std::vector<ProfilePoint> track;  // the track as it would be with the dragged value
    int heightWord = 0;
};

// Fills the target white and draws the profile. Handles marks every track
// sector's end for the Height Tuner.
void PaintProfile(QPainter& painter, const CQuillandrixDoc& doc, const HeightProfile& profile,
                  const ProfileFrame& frame, bool handles = false, const ProfileDrag* drag = nullptr);

// The status bar's text for a distance: "Distance 123.4 m  Altitude 5.67 m
// Gradient 1.2°" (distance in track units), empty off the lap. Within a
// sector the vertical arc gives the values between unit boundaries.
QString ProfilePositionText(const CQuillandrixDoc& doc, double distance);

}  // namespace quill
