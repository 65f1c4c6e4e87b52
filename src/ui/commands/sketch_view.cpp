/*
 * Turns a CommandSketch of coloured lines and labels into Qt painting on a white background, and
 * provides the size and zoom-slider helpers the editor dialogs share. CSketchView stores a source
 * function and calls it with its current width and height on each paint, so the drawing follows
 * both the values behind the source and the widget's size.
 */
#include "ui/commands/sketch_view.h"

#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QVBoxLayout>

#include "ui/shared/navigator_list.h"

namespace {

QColor ToQColor(quill::SketchColour c) {
    return QColor(c.r, c.g, c.b);
}

}  // namespace

QSize DialogUnitsToPixels(const QWidget& widget, int width, int height) {
    const QFontMetrics metrics = widget.fontMetrics();
    // For example, with an average character width of 6 and a height of 13, 435 by 135 units give
    // 435*6/4 = 652 and 135*13/8 = 219 pixels, with integer division dropping the fractions.
    return QSize(width * metrics.averageCharWidth() / 4, height * metrics.height() / 8);
}

void PaintSketch(QPainter& painter, const quill::CommandSketch& sketch, int width, int height) {
    painter.save();
    // Antialiasing is off and the pen width is 0, a cosmetic one-pixel line, so the lines are
    // drawn one pixel wide whatever the transform.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The fill covers the whole area first, so nothing from an earlier paint is left under the new
    // lines.
    painter.fillRect(0, 0, width, height, Qt::white);
    for (const quill::SketchLine& line : sketch.lines) {
        painter.setPen(QPen(ToQColor(line.colour), 0));
        painter.drawLine(line.x1, line.y1, line.x2, line.y2);
    }
    const QFontMetrics metrics = painter.fontMetrics();
    for (const quill::SketchLabel& label : sketch.labels) {
        painter.setPen(ToQColor(label.colour));
        const QString text = ScreenText(label.text);
        // Bottom centre at the label's point: the baseline stands above it by the descent.
        const int x = label.x - metrics.horizontalAdvance(text) / 2;
        painter.drawText(QPoint(x, label.y - metrics.descent()), text);
    }
    // save and restore return the painter's pen and hints to the caller unchanged.
    painter.restore();
}

CSketchView::CSketchView(Source source, QWidget* parent) : QFrame(parent), m_source(std::move(source)) {
    setFrameShape(QFrame::NoFrame);
}

quill::CommandSketch CSketchView::CurrentSketch() const {
    // With no source the sketch is empty, and the area is only filled white.
    return m_source ? m_source(width(), height()) : quill::CommandSketch{};
}

void CSketchView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintSketch(painter, CurrentSketch(), width(), height());
}

QSlider* NewZoomSlider(QWidget* parent, int low, int high, int position) {
    auto* slider = new QSlider(Qt::Vertical, parent);
    slider->setObjectName("zoom");
    slider->setAccessibleName("Zoom");
    // The range comes before the position, and both before the first paint:
    // the sketches divide by the position.
    slider->setRange(low, high);
    slider->setValue(position);
    return slider;
}

QLayout* LabelledSlider(QSlider* slider) {
    auto* label = new QLabel("Zoom", slider->parentWidget());
    // The buddy ties the label to the slider it names.
    label->setBuddy(slider);
    auto* column = new QVBoxLayout;
    column->addWidget(label, 0, Qt::AlignHCenter);
    column->addWidget(slider, 1, Qt::AlignHCenter);
    return column;
}
