// Sector and camera numbers, laid out once and kept: laying out a line of
// text costs more than drawing a whole sector, and the map draws hundreds
// of numbers at every repaint.
#pragma once

#include <QFont>
#include <QStaticText>
#include <vector>

namespace quill {

class NumberLabels {
public:
    // The number as text in that font, ready to draw.
    const QStaticText& Label(int number, const QFont& font);

private:
    QFont m_font;
    std::vector<QStaticText> m_labels;  // by number; empty text: not made yet
};

}  // namespace quill
