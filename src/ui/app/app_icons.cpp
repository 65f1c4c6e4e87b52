#include "ui/app/app_icons.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>

#ifdef QUILL_HAVE_QTSVG
#include <QSvgRenderer>
#endif

// The resources live in a static library: pull them in by hand.
static void InitIconResources() {
    Q_INIT_RESOURCE(icons);
}

namespace quill {

QIcon AppIcon(const char* name) {
    return AppIcon(name, {16, 24, 32, 48});
}

QIcon ApplicationIcon() {
    // The sizes a task switcher or a dock asks for, too.
    return AppIcon("app", {16, 24, 32, 48, 64, 128, 256});
}

QIcon AppIcon(const char* name, std::initializer_list<int> sizes) {
    static const bool initialised = (InitIconResources(), true);
    (void)initialised;
    const QString path = QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name));
    if (!QFile::exists(path)) return {};
#ifdef QUILL_HAVE_QTSVG
    // Rendered here rather than through an icon-engine plugin, which not
    // every installation carries.
    QSvgRenderer renderer(path);
    QIcon icon;
    for (int size : sizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
#else
    return QIcon(path);
#endif
}

}  // namespace quill
