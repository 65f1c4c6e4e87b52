/*
 * Paints a CommandSketch into the frame's contents area: a white ground, then one-pixel lines,
 * then centred labels. The view calls its source on every paint with the contents size, so the
 * sketch is computed for the size currently shown.
 */
#include "ui/commands/command_sketch_view.h"

#include <QPainter>

namespace {
QColor ToColor(const quill::SketchColour& c) { return QColor(c.r, c.g, c.b); }
}  // namespace

void PaintCommandSketch(QPainter& painter, const quill::CommandSketch& sketch, const QRect& area) {
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, Qt::white);
    painter.translate(area.topLeft());
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const quill::SketchLine& line : sketch.lines) {
        painter.setPen(QPen(ToColor(line.colour), 0));  // cosmetic: one pixel whatever the scale
        painter.drawLine(line.x1, line.y1, line.x2, line.y2);
    }
    const QFontMetrics metrics = painter.fontMetrics();
    for (const quill::SketchLabel& label : sketch.labels) {
        painter.setPen(ToColor(label.colour));
        const int w = metrics.horizontalAdvance(QString::fromStdString(label.text));
        // The label's x is its horizontal centre and y the bottom of its box: text 20 wide at (50,
        // 80) with a font height of 12 gets x 39 to 61 and y 68 to 80.
        const QRect box(label.x - w / 2 - 1, label.y - metrics.height(), w + 2, metrics.height());
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignBottom, QString::fromStdString(label.text));
    }
    painter.restore();
}

CCommandSketchView::CCommandSketchView(Source source, QWidget* parent)
    : QFrame(parent), m_source(std::move(source)) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    // The frame and the white fill together cover every pixel, so Qt need not erase the widget
    // before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CCommandSketchView::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect();
    PaintCommandSketch(painter, m_source(area.width(), area.height()), area);
}
