// Sector and camera numbers, laid out once and kept: laying out a line of
// text costs more than drawing a whole sector, and the map draws hundreds
// of numbers at every repaint.
#pragma once

#include <QFont>
#include <QImage>
#include <QStaticText>
#include <vector>

namespace quill {

class NumberLabels {
public:
    // The number as text in that font, ready to draw.
    const QStaticText& Label(int number, const QFont& font);
    // The label drawn in black into a picture of its own size (on white when
    // opaque, else on nothing) at a device pixel ratio: for pixel targets,
    // copying the small picture costs a fraction of drawing the glyphs.
    const QImage& Picture(int number, const QFont& font, qreal ratio, bool opaque);

private:
    void Reset(const QFont& font);

    QFont m_font;
    qreal m_ratio = 1.0;
    std::vector<QStaticText> m_labels;  // by number; empty text: not made yet
    std::vector<QImage> m_pictures[2];  // by number, clear and opaque; null: not made yet
};

}  // namespace quill
