// The command icon strip: 0 question mark (commands without their own), 1
// barrel, 2 chequered flag, 3 black flag, 4 the word PIT, 5 red-and-white
// kerb, 6 blue-and-white kerb, 7 road stretch, 8 binoculars, 9 striped wall,
// 10 landscape, 11 speed sign 70, 12 sun, 13 question mark with kerb, 14-17
// road stretches (plain, arrow, yellow line, yellow curve), 18 S-shaped lines,
// 19 arrow on black, 20 green wedge with kerb, 21-22 landscapes over grey and
// magenta ground, 23 road beside a fence, 24 blank.
#include <QPainter>

#include "ui/shared/icon_art.h"
#include "ui/shared/strip_icons.h"

using namespace icon_art;

namespace {

void Flag(QPainter& p, bool chequered) {
    p.setPen(QPen(QColor(60, 40, 20), 1.2));
    p.drawLine(QPointF(2.5, 1), QPointF(2.5, 15));
    p.setPen(QPen(Qt::black, 0.6));
    p.setBrush(chequered ? Qt::white : Qt::black);
    QRectF cloth(3, 2, 11, 8);
    p.drawRect(cloth);
    if (!chequered) return;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int row = 0; row < 4; ++row)
        for (int col = row % 2; col < 5; col += 2) p.drawRect(QRectF(3 + col * 2.2, 2 + row * 2, 2.2, 2));
}

// A rounded brown body with two grey hoops, at y 5 and y 11, drawn across it after the body so
// they lie on top.
void Barrel(QPainter& p) {
    p.setPen(QPen(QColor(70, 40, 10), 0.8));
    p.setBrush(QColor(170, 100, 40));
    p.drawRoundedRect(QRectF(3, 1.5, 10, 13), 3, 2);
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.drawLine(QPointF(3.5, 5), QPointF(12.5, 5));
    p.drawLine(QPointF(3.5, 11), QPointF(12.5, 11));
}

void Binoculars(QPainter& p) {
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(QColor(50, 50, 50));
    // The bridge is drawn before the two lenses so that the lenses cover its ends; each blue glass
    // sits 1.5 inside its 6.5-wide lens.
    p.drawRect(QRectF(6, 5, 4, 3));
    p.drawEllipse(QRectF(1, 6, 6.5, 6.5));
    p.drawEllipse(QRectF(8.5, 6, 6.5, 6.5));
    p.setBrush(QColor(120, 170, 230));
    p.drawEllipse(QRectF(2.5, 7.5, 3.5, 3.5));
    p.drawEllipse(QRectF(10, 7.5, 3.5, 3.5));
}

void StripedWall(QPainter& p) {
    p.setPen(Qt::NoPen);
    // Four bands of 2.5 fill y 3 to 13, red on even bands and white on odd ones; the unfilled
    // outline is drawn last so it frames all four.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(i % 2 ? QColor(230, 230, 230) : QColor(200, 40, 40));
        p.drawRect(QRectF(1, 3 + i * 2.5, 14, 2.5));
    }
    p.setPen(QPen(Qt::black, 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 3, 14, 10));
}

void SpeedSign(QPainter& p) {
    p.setPen(QPen(QColor(210, 20, 20), 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    // The glyph is centred by Glyph over the whole icon rather than the ring, at pixel size 7, so
    // it stays inside the 13-wide ring.
    Glyph(p, QRectF(0, 0, 16, 16), "70", Qt::black, 7);
}

void Sun(QPainter& p) {
    p.setPen(QPen(QColor(240, 160, 0), 1.2));
    for (int i = 0; i < 8; ++i) {
        // Save and restore around each ray keep the translate and rotate from adding up; ray i
        // runs from radius 5 to 7.5 at i times 45 degrees about the centre.
        p.save();
        p.translate(8, 8);
        p.rotate(i * 45);
        p.drawLine(QPointF(0, 5), QPointF(0, 7.5));
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 0));
    // The disc has radius 4 and the rays start at 5, so the disc drawn last leaves a gap before
    // each ray.
    p.drawEllipse(QRectF(4, 4, 8, 8));
}

// Variant 0, or any value other than 1 to 3, gives the bare grey band from x 3 to 13; 1 adds the
// shared straight arrow in white, 2 a yellow centre line, 3 a yellow curve.
void RoadStretch(QPainter& p, int variant) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 110, 110));
    p.drawRect(QRectF(3, 0, 10, 16));
    switch (variant) {
        case 1:
            Arrow(p, Bend::Straight, Qt::white);
            break;
        case 2:
            p.setBrush(QColor(240, 200, 0));
            // 1.5 wide starting at 7.25, so the line is centred on x 8, the middle of the band.
            p.drawRect(QRectF(7.25, 0, 1.5, 16));
            break;
        case 3: {
            QPainterPath curve;
            curve.moveTo(5, 16);
            curve.cubicTo(5, 8, 11, 8, 11, 0);
            // strokePath uses its own pen, so the painter's pen and brush stay as they were.
            p.strokePath(curve, QPen(QColor(240, 200, 0), 1.5));
            break;
        }
        default:
            break;
    }
}

void SLines(QPainter& p) {
    // Two S curves 6 apart: with offset -3 the curve runs from (2, 15) up to (8, 1), with +3 from
    // (8, 15) up to (14, 1).
    for (int offset : {-3, 3}) {
        QPainterPath s;
        s.moveTo(8 + offset - 3, 15);
        s.cubicTo(8 + offset + 5, 11, 8 + offset - 5, 5, 8 + offset + 3, 1);
        p.strokePath(s, QPen(QColor(30, 30, 30), 1.3));
    }
}

void GreenWedge(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 160, 50));
    // A right-angled triangle with its right angle at the bottom right, rising from (1, 12) to
    // (15, 3); the kerb fills the strip below it, y 12 to 15.
    p.drawPolygon(QPolygonF{QPointF(1, 12), QPointF(15, 12), QPointF(15, 3)});
    Kerb(p, QRectF(1, 12, 14, 3), QColor(210, 30, 30));
}

void RoadBesideFence(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 110, 110));
    // The road takes x 1 to 9; the fence has posts at x 12 and 15 with a diagonal every 3 from y
    // 1, each dropping 2, so rails start at y 1, 4, 7, 10 and 13.
    p.drawRect(QRectF(1, 0, 8, 16));
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.drawLine(QPointF(12, 0), QPointF(12, 16));
    p.drawLine(QPointF(15, 0), QPointF(15, 16));
    for (qreal y = 1; y < 16; y += 3) p.drawLine(QPointF(12, y), QPointF(15, y + 2));
}

}  // namespace

// Each case returns what the drawing call returns, which is void, so a case ends as soon as its
// drawing is done; indices 7 and 14 draw the same plain road.
void PaintCommandArt(QPainter& p, int index) {
    switch (index) {
        case 0:
            return QuestionMark(p, QRectF(0, 0, 16, 16));
        case 1:
            return Barrel(p);
        case 2:
            return Flag(p, true);
        case 3:
            return Flag(p, false);
        case 4:
            return Glyph(p, QRectF(0, 0, 16, 16), "PIT", QColor(20, 60, 180), 7);
        case 5:
            return Kerb(p, QRectF(0, 5, 16, 6), QColor(210, 30, 30));
        case 6:
            return Kerb(p, QRectF(0, 5, 16, 6), QColor(30, 70, 210));
        case 7:
            return RoadStretch(p, 0);
        case 8:
            return Binoculars(p);
        case 9:
            return StripedWall(p);
        case 10:
            return Landscape(p, QColor(40, 150, 50));
        case 11:
            return SpeedSign(p);
        case 12:
            return Sun(p);
        case 13:
            // The question mark gets the rect from y -2 to 12, pushed up by 2, so the kerb below
            // can take y 12 to 16 without overlapping it.
            QuestionMark(p, QRectF(0, -2, 16, 14));
            return Kerb(p, QRectF(0, 12, 16, 4), QColor(210, 30, 30));
        case 14:
            return RoadStretch(p, 0);
        case 15:
            return RoadStretch(p, 1);
        case 16:
            return RoadStretch(p, 2);
        case 17:
            return RoadStretch(p, 3);
        case 18:
            return SLines(p);
        case 19:
            // The black fill comes first so the white arrow is painted over it.
            p.fillRect(QRectF(0, 0, 16, 16), Qt::black);
            return Arrow(p, Bend::Straight, Qt::white);
        case 20:
            return GreenWedge(p);
        case 21:
            return Landscape(p, QColor(130, 130, 130));
        case 22:
            return Landscape(p, QColor(200, 40, 200));
        case 23:
            return RoadBesideFence(p);
        default:
            return;  // 24 and anything outside the strip: blank
    }
}
