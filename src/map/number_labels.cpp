/*
 * Keeps each number's laid-out text and a rendered picture of it in vectors indexed by number,
 * building an entry only on first request. Label owns the font: a font unlike the stored one
 * clears every text and picture. Picture builds on Label and drops only its pictures when the
 * device pixel ratio changes, keeping one set with a transparent background and one on white.
 */
#include "map/number_labels.h"

#include <QPainter>
#include <QTransform>

namespace quill {

void NumberLabels::Reset(const QFont& font) {
    m_labels.clear();
    for (auto& pictures : m_pictures) pictures.clear();
    m_font = font;
}

const QStaticText& NumberLabels::Label(int number, const QFont& font) {
    if (font != m_font) Reset(font);
    // Negative numbers use slot 0; the vector grows to the largest number asked for.
    const size_t index = number < 0 ? 0 : size_t(number);
    if (index >= m_labels.size()) m_labels.resize(index + 1);
    QStaticText& label = m_labels[index];
    // Empty text marks a slot not built yet; prepare lays the text out once for an untransformed
    // painter.
    if (label.text().isEmpty()) {
        label.setTextFormat(Qt::PlainText);
        label.setText(QString::number(number));
        label.prepare(QTransform(), font);
    }
    return label;
}

const QImage& NumberLabels::Picture(int number, const QFont& font, qreal ratio, bool opaque) {
    const QStaticText& label = Label(number, font);  // first: a new font resets the pictures too
    if (ratio != m_ratio) {
        for (auto& pictures : m_pictures) pictures.clear();
        m_ratio = ratio;
    }
    std::vector<QImage>& pictures = m_pictures[opaque ? 1 : 0];
    const size_t index = number < 0 ? 0 : size_t(number);
    if (index >= pictures.size()) pictures.resize(index + 1);
    QImage& picture = pictures[index];
    if (picture.isNull()) {
        const QSize size = label.size().toSize();
        picture = QImage((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(ratio);
        picture.fill(opaque ? Qt::white : Qt::transparent);
        QPainter p(&picture);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawStaticText(QPointF(0, 0), label);
    }
    return picture;
}

}  // namespace quill
