/*
 * Caches one prepared QStaticText per number in a vector indexed by the number and grown on
 * demand. A font change clears the cache, and each slot is laid out the first time its number is
 * asked for.
 */
#include "ui/view/number_labels.h"

#include <QTransform>

namespace quill {

const QStaticText& NumberLabels::Label(int number, const QFont& font) {
    if (font != m_font) {
        m_labels.clear();
        m_font = font;
    }
    const size_t index = number < 0 ? 0 : size_t(number);
    if (index >= m_labels.size()) m_labels.resize(index + 1);
    QStaticText& label = m_labels[index];
    if (label.text().isEmpty()) {
        label.setTextFormat(Qt::PlainText);
        label.setText(QString::number(number));
        label.prepare(QTransform(), font);
    }
    return label;
}

}  // namespace quill
