// The preview area of the "Textures" dialog: white, with the texture drawn
// from its top-left corner, each texel a zoom x zoom square.
#pragma once

#include <QImage>
#include <QWidget>

namespace quill {

// The picture the area shows: `area` pixels of white with the texture's
// texel (x, y) filling the square at (x * zoom, y * zoom), cut at the edges.
QImage ComposeTexturePreview(const QImage& texture, int zoom, QSize area);

class CTexturePreview : public QWidget {
    Q_OBJECT
public:
    // 200 x 270 dialog units.
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 440;

    explicit CTexturePreview(QWidget* parent = nullptr);

    // A null texture shows the white area alone.
    void ShowTexture(const QImage& texture, int zoom);
    const QImage& Picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

}  // namespace quill
