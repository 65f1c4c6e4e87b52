/*
 * Builds QIcons whose engine paints vector art on demand instead of loading image files. Each icon
 * records a strip and an index. When asked to paint, it maps the target rectangle onto a 16 x 16
 * square and hands off to PaintItemArt or PaintCommandArt, with category icons borrowing item art
 * through kCategoryArt. Rendered pixmaps go into the shared QPixmapCache under a key built from
 * every input that changes the picture, so later requests at the same size reuse them.
 */
#include "ui/shared/strip_icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

namespace {

// Picks which art family an engine draws and which index rules apply.
enum class Strip { Category, Item, Command };

// The item icon each category shows in the selector.
constexpr int kCategoryArt[kCategoryIconCount] = {1, 4, 7, 13, 17, 19, 20, 21, 16, 0};

class StripIconEngine : public QIconEngine {
public:
    StripIconEngine(Strip strip, int index) : m_strip(strip), m_index(index) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        // Maps the 16-unit art square onto the rectangle: a 32 x 32 rect scales by 2.0, so the art
        // point (8, 8) lands on pixel (16, 16).
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        // Disabled icons are drawn at 40% opacity; every other mode draws at full strength.
        if (mode == QIcon::Disabled) painter->setOpacity(0.4);
        switch (m_strip) {
            case Strip::Category:
                // A category index outside the table paints nothing, leaving the transparent
                // pixmap blank; item and command indices go to the art functions unchecked here.
                if (m_index >= 0 && m_index < kCategoryIconCount)
                    PaintItemArt(*painter, kCategoryArt[m_index]);
                break;
            case Strip::Item:
                PaintItemArt(*painter, m_index);
                break;
            case Strip::Command:
                PaintCommandArt(*painter, m_index);
                break;
        }
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // The key holds strip, index, size, mode and scale, so icons that differ in any of these never
    // share a cached picture.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        // Lists repaint their icons often; paint each size once.
        const QString key = QString("quill-strip-%1-%2-%3x%4-%5-%6")
                                .arg(int(m_strip))
                                .arg(m_index)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(int(mode))
                                .arg(scale);
        QPixmap cached;
        if (QPixmapCache::find(key, &cached)) return cached;
        // The pixmap is in device pixels: a 16 x 16 request at scale 2 paints 32 x 32, and the
        // ratio set below makes it show as 16 x 16 logical pixels.
        QPixmap pixmap(size * scale);
        pixmap.fill(Qt::transparent);
        {
            // The painter lives in its own block so it has finished with the pixmap before the
            // pixmap is cached and returned.
            QPainter painter(&pixmap);
            paint(&painter, QRect(QPoint(0, 0), pixmap.size()), mode, state);
        }
        pixmap.setDevicePixelRatio(scale);
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }

    // A clone keeps strip and index, so it builds the same cache keys and reuses the same
    // pictures.
    QIconEngine* clone() const override { return new StripIconEngine(m_strip, m_index); }

private:
    Strip m_strip;
    int m_index;
};

}  // namespace

QIcon CategoryIcon(int index) {
    return QIcon(new StripIconEngine(Strip::Category, index));
}
QIcon ItemIcon(int index) {
    return QIcon(new StripIconEngine(Strip::Item, index));
}
QIcon CommandIcon(int index) {
    return QIcon(new StripIconEngine(Strip::Command, index));
}
