#include "map/map_styles.h"

#include <QImage>

namespace quill::map_style {

namespace {

QBrush Checker(const QColor& even, const QColor& odd) {
    QImage tile(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) tile.setPixelColor(x, y, (x + y) % 2 == 0 ? even : odd);
    return QBrush(tile);
}

}  // namespace

QColor RibbonColour(int ribbon) {
    static const QColor kColours[10] = {{0, 200, 0}, {0, 170, 0}, {0, 140, 0}, {0, 110, 0}, {0, 80, 0},
                                        {80, 0, 0},  {110, 0, 0}, {140, 0, 0}, {170, 0, 0}, {200, 0, 0}};
    return kColours[ribbon >= 0 && ribbon < 10 ? ribbon : 0];
}

QPen Pen(const QColor& colour, int width, Qt::PenStyle style) {
    // Wide pens join round, as the old GDI pens did. Their ends are square:
    // at 2 px a square end and a round one differ by a pixel at most, and Qt
    // draws square-ended lines on a far quicker path.
    if (width > 1) return QPen(colour, width, style, Qt::SquareCap, Qt::RoundJoin);
    return QPen(colour, width, style, Qt::FlatCap, Qt::MiterJoin);
}

QBrush PatternA() {
    static const QBrush brush = Checker(Qt::white, kPatternGrey);
    return brush;
}

QBrush PatternB() {
    static const QBrush brush = Checker(kPatternYellow, kPatternGrey);
    return brush;
}

QBrush PatternC() {
    static const QBrush brush = Checker(kPatternYellow, Qt::white);
    return brush;
}

QBrush PlainA() {
    return QBrush(QColor(224, 224, 224));
}
QBrush PlainB() {
    return QBrush(QColor(224, 224, 96));
}
QBrush PlainC() {
    return QBrush(QColor(255, 255, 128));
}

}  // namespace quill::map_style
