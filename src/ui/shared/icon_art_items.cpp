// The item icon strip: 0 blank, 1-3 road with kerbs (straight, left, right),
// 4-6 pit-lane road, 7-9 red arrows, 10-12 blue arrows, 13 camera, 14
// question mark, 15 PIT sign, 16 bump profile, 17 landscape, 18-19 picture
// files (fixed and track's own), 20 yellow cylinder, 21 grey cylinder.
#include <QPainter>

#include "ui/shared/icon_art.h"
#include "ui/shared/strip_icons.h"

using namespace icon_art;

namespace {

// The order gives the offset within each group of three indices: first straight, then left, then
// right.
const Bend kBends[3] = {Bend::Straight, Bend::Left, Bend::Right};

void Camera(QPainter& p) {
    p.setPen(QPen(QColor(30, 30, 30), 0.8));
    p.setBrush(QColor(70, 70, 80));
    p.drawRoundedRect(QRectF(1, 5, 10, 7), 1.5, 1.5);
    // A trapezoid on the right side of the body, narrow at x 11 and full height at x 15.
    p.drawPolygon(QPolygonF{QPointF(11, 7.5), QPointF(15, 5), QPointF(15, 12), QPointF(11, 9.5)});
    p.setBrush(QColor(120, 170, 230));
    p.drawEllipse(QRectF(3.5, 6.5, 4, 4));
}

void PitSign(QPainter& p) {
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(QColor(20, 60, 180));
    // The white 1-pixel border frames a blue plate from y 3.5 to 12.5; the glyph rect spans y 3 to
    // 13, so the text is centred on the plate.
    p.drawRect(QRectF(0.5, 3.5, 15, 9));
    Glyph(p, QRectF(0, 3, 16, 10), "PIT", Qt::white, 7);
}

void BumpProfile(QPainter& p) {
    QPainterPath ground;
    ground.moveTo(0, 12);
    ground.lineTo(4, 12);
    // Flat ground at y 12 rises to a peak at (8, 5) between x 4 and 12 and falls back
    // symmetrically; the path is closed along y 15 so the fill reaches the bottom.
    ground.cubicTo(6, 12, 6, 5, 8, 5);
    ground.cubicTo(10, 5, 10, 12, 12, 12);
    ground.lineTo(16, 12);
    ground.lineTo(16, 15);
    ground.lineTo(0, 15);
    ground.closeSubpath();
    p.setPen(QPen(QColor(90, 60, 30), 1));
    p.setBrush(QColor(170, 120, 70));
    p.drawPath(ground);
}

void PictureFile(QPainter& p, bool fixed) {
    QPainterPath page;
    // The page's top right corner is cut off from (10.5, 0.5) to (13.5, 3.5), the folded corner.
    page.moveTo(2.5, 0.5);
    page.lineTo(10.5, 0.5);
    page.lineTo(13.5, 3.5);
    page.lineTo(13.5, 15.5);
    page.lineTo(2.5, 15.5);
    page.closeSubpath();
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setPen(Qt::NoPen);
    // The fixed picture uses two greys for sky and hills, the track's own picture blue sky and
    // green hills, so the two icons differ only in colour.
    p.setBrush(fixed ? QColor(150, 150, 150) : QColor(90, 160, 230));
    p.drawRect(QRectF(4, 6, 8, 4));
    p.setBrush(fixed ? QColor(100, 100, 100) : QColor(40, 150, 50));
    p.drawPolygon(
        QPolygonF{QPointF(4, 13), QPointF(7, 8), QPointF(9, 11), QPointF(10.5, 9.5), QPointF(12, 13)});
}

}  // namespace

void PaintItemArt(QPainter& p, int index) {
    // Each group of three maps index minus its first index onto kBends: for example 5 gives 5 - 4
    // = 1, a left bend, drawn as pit-lane road with pit lines and no kerbs.
    if (index >= 1 && index <= 3) return Road(p, kBends[index - 1], true, false);
    if (index >= 4 && index <= 6) return Road(p, kBends[index - 4], false, true);
    if (index >= 7 && index <= 9) return Arrow(p, kBends[index - 7], QColor(210, 30, 30));
    if (index >= 10 && index <= 12) return Arrow(p, kBends[index - 10], QColor(30, 70, 210));
    switch (index) {
        case 13:
            return Camera(p);
        case 14:
            return QuestionMark(p, QRectF(0, 0, 16, 16));
        case 15:
            return PitSign(p);
        case 16:
            return BumpProfile(p);
        case 17:
            return Landscape(p, QColor(40, 150, 50));
        case 18:
            return PictureFile(p, true);
        case 19:
            return PictureFile(p, false);
        case 20:
            return Cylinder(p, QColor(240, 200, 20), QColor(255, 235, 120));
        case 21:
            return Cylinder(p, QColor(140, 140, 140), QColor(200, 200, 200));
        default:
            return;  // 0 and anything outside the strip: blank
    }
}
