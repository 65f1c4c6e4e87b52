/*
 * Drawing helpers for small icons laid out in a 16 by 16 unit square. RoadPath gives the centre
 * line of a straight or bending road, which Road strokes in layers and Arrow follows. The other
 * helpers each paint one motif and leave the painter's pen, brush or font as they set them.
 */
#include "ui/shared/icon_art.h"

#include <QFont>
#include <QPainter>
#include <QtMath>

namespace icon_art {

QPainterPath RoadPath(Bend bend) {
    QPainterPath path;
    switch (bend) {
        case Bend::Straight:
            // A road runs up from the bottom edge; the bends leave at the left or right edge, 5
            // units from the top.
            path.moveTo(8, 16);
            path.lineTo(8, 0);
            break;
        case Bend::Left:
            path.moveTo(10, 16);
            path.quadTo(10, 5, 0, 5);
            break;
        case Bend::Right:
            path.moveTo(6, 16);
            path.quadTo(6, 5, 16, 5);
            break;
    }
    return path;
}

void Road(QPainter& p, Bend bend, bool kerbs, bool pitLines) {
    QPainterPath path = RoadPath(bend);
    auto stroke = [&](const QColor& colour, qreal width, Qt::PenStyle style = Qt::SolidLine) {
        QPen pen(colour, width, style, Qt::FlatCap, Qt::RoundJoin);
        // Qt dash lengths are in pen widths, so with width 9 each dash and gap is 2/9 of a width,
        // which is 2 units.
        if (style == Qt::CustomDashLine) pen.setDashPattern({1.0 / width * 2, 1.0 / width * 2});
        p.strokePath(path, pen);
    };
    // A red stroke 9 wide, dashed over with white, gives striped kerbs showing one unit on each
    // side of the grey surface, which is 7 wide.
    if (kerbs) {
        stroke(QColor(220, 30, 30), 9);
        stroke(Qt::white, 9, Qt::CustomDashLine);
    } else if (pitLines) {
        stroke(QColor(240, 200, 0), 9);
    }
    stroke(QColor(110, 110, 110), 7);
    // A dashed centre line over the surface.
    if (pitLines) stroke(QColor(240, 200, 0), 1, Qt::DashLine);
}

void Arrow(QPainter& p, Bend bend, const QColor& colour) {
    QPainterPath path = RoadPath(bend);
    // Stop the shaft short of the end so the head sits on it.
    QPainterPath shaft;
    shaft.moveTo(path.pointAtPercent(0));
    // The shaft follows the path for 80% of its length in 20 straight pieces, so the head's 6-unit
    // triangle covers its end.
    for (int i = 1; i <= 20; ++i) shaft.lineTo(path.pointAtPercent(0.8 * i / 20));
    p.strokePath(shaft, QPen(colour, 2.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    QPointF tip = path.pointAtPercent(1.0);
    // Qt gives the angle in degrees counter-clockwise with y up; negating it matches the painter's
    // y-down axis.
    qreal angle = qDegreesToRadians(-path.angleAtPercent(1.0));
    QPointF dir(std::cos(angle), std::sin(angle));
    QPointF side(-dir.y(), dir.x());
    // The tip plus two base corners, 6 back and 4 to each side.
    QPolygonF head{tip, tip - dir * 6 + side * 4, tip - dir * 6 - side * 4};
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
}

void Cylinder(QPainter& p, const QColor& body, const QColor& top) {
    p.setPen(QPen(body.darker(160), 0.8));
    p.setBrush(body);
    QPainterPath side;
    side.moveTo(3, 4);
    side.lineTo(3, 12);
    // The lower half of a 10 by 4 ellipse rounds the bottom of the body.
    side.arcTo(QRectF(3, 10, 10, 4), 180, 180);
    side.lineTo(13, 4);
    side.closeSubpath();
    p.drawPath(side);
    p.setBrush(top);
    // Drawn last, so the top face covers the body's upper edge.
    p.drawEllipse(QRectF(3, 2, 10, 4));
}

void Landscape(QPainter& p, const QColor& ground) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 200, 250));
    p.drawRect(QRectF(0, 1, 16, 10));
    p.setBrush(QColor(255, 220, 40));
    p.drawEllipse(QRectF(10.5, 2.5, 3.5, 3.5));
    p.setBrush(QColor(40, 150, 50));
    QPainterPath hills;
    hills.moveTo(0, 11);
    hills.quadTo(4, 3, 8, 9);
    hills.quadTo(11, 5, 16, 10);
    hills.lineTo(16, 11);
    hills.closeSubpath();
    p.drawPath(hills);
    p.setBrush(ground);
    // A ground strip below the hills' baseline at y 11.
    p.drawRect(QRectF(0, 11, 16, 4));
}

void Kerb(QPainter& p, const QRectF& rect, const QColor& stripe) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(rect);
    p.setBrush(stripe);
    // Stripes 2 wide every 4 units, the last cut off at the right edge: a rect 5 wide gets stripes
    // at 0..2 and 4..5.
    for (qreal x = rect.left(); x < rect.right(); x += 4)
        p.drawRect(QRectF(x, rect.top(), std::min<qreal>(2, rect.right() - x), rect.height()));
}

void Glyph(QPainter& p, const QRectF& rect, const QString& text, const QColor& colour, int pixelSize) {
    QFont font;
    font.setBold(true);
    font.setPixelSize(pixelSize);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(rect, Qt::AlignCenter, text);
}

void QuestionMark(QPainter& p, const QRectF& rect) {
    Glyph(p, rect, "?", QColor(0, 0, 160), 14);
}

}  // namespace icon_art
