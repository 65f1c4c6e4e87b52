// The sketch area of the banking, kerb and ribbon editors: paints the line
// list its source computes for the area's current size, nothing else.
#pragma once

#include <QFrame>
#include <functional>

#include "core/commands/command_sketch.h"

class QPainter;

// Fills area white, then draws the sketch's lines (one pixel, solid) and
// labels with (0, 0) at the area's top left, clipped to it.
void PaintCommandSketch(QPainter& painter, const quill::CommandSketch& sketch, const QRect& area);

class CCommandSketchView : public QFrame {
    Q_OBJECT
public:
    using Source = std::function<quill::CommandSketch(int width, int height)>;

    CCommandSketchView(Source source, QWidget* parent = nullptr);

    // The size the sketch is computed for: the area inside the frame.
    QSize SketchSize() const { return contentsRect().size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Source m_source;
};
