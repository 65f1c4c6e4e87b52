// Paints a core CommandSketch: the drawing area of the banking, kerb, ribbon
// and scenery editors. The widget asks its source for the sketch of its
// current size on every paint, so the drawing follows the values and the size.
#pragma once

#include <QFrame>
#include <functional>

#include "core/commands/command_sketch.h"

class QLayout;
class QPainter;
class QSlider;

// A size given in dialog units (a quarter of the average character width,
// an eighth of the character height) in pixels of the widget's font.
QSize DialogUnitsToPixels(const QWidget& widget, int width, int height);

// Fills width x height white at the painter's origin, then draws the sketch.
void PaintSketch(QPainter& painter, const quill::CommandSketch& sketch, int width, int height);

// A vertical zoom slider of a sketch under its label "Zoom", range set; the
// caller connects it.
QSlider* NewZoomSlider(QWidget* parent, int low, int high, int position);
// The slider with its label above it, for the dialog's layout.
QLayout* LabelledSlider(QSlider* slider);

class CSketchView : public QFrame {
    Q_OBJECT
public:
    using Source = std::function<quill::CommandSketch(int width, int height)>;

    explicit CSketchView(Source source, QWidget* parent = nullptr);
    // The sketch for the area's current size.
    quill::CommandSketch CurrentSketch() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Source m_source;
};
