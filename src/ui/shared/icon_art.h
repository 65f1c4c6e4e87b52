// Drawing pieces shared by the item and command icon strips, in the 16 x 16
// coordinates of one icon.
#pragma once

#include <QColor>
#include <QPainterPath>

class QPainter;

namespace icon_art {

enum class Bend { Straight, Left, Right };

// The centre line of a road piece running up the icon, bending as asked.
QPainterPath RoadPath(Bend bend);
// A road piece: grey band with its edges drawn in the given style.
void Road(QPainter& p, Bend bend, bool kerbs, bool pitLines);
void Arrow(QPainter& p, Bend bend, const QColor& colour);
void Cylinder(QPainter& p, const QColor& body, const QColor& top);
void Landscape(QPainter& p, const QColor& ground);
void Kerb(QPainter& p, const QRectF& rect, const QColor& stripe);
void Glyph(QPainter& p, const QRectF& rect, const QString& text, const QColor& colour, int pixelSize);
void QuestionMark(QPainter& p, const QRectF& rect);

}  // namespace icon_art
