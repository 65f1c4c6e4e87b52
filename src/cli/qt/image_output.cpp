/*
 * Turns quill's drawings and textures into file bytes held in memory. An output path's extension
 * picks a format that Qt's image writer lists, and EncodeImage or EncodeDrawing then fills a
 * QBuffer and copies its bytes out; an empty result means encoding failed. StartDrawingApplication
 * must run before EncodeDrawing paints text. It stores the command name in g_drawingCommand, which
 * its message handler puts in front of each critical or fatal Qt message it prints.
 */
#include "cli/qt/image_output.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "text/number_text.h"

namespace quill::cli {

namespace {

// QFileInfo's suffix is the text after the last dot, lowered here: "map.v2.PNG" gives "png", and a
// name without a dot gives an empty result.
QByteArray Extension(const std::string& path) {
    return QFileInfo(QString::fromUtf8(path.c_str())).suffix().toLower().toUtf8();
}

}  // namespace

QByteArray WritableImageFormat(const std::string& path) {
    QByteArray extension = Extension(path);
    if (extension.isEmpty()) return {};
    // Lets "x.jpg" and "x.tif" look up "jpeg" and "tiff" in Qt's list of writable formats.
    if (extension == "jpg") extension = "jpeg";
    if (extension == "tif") extension = "tiff";
    return QImageWriter::supportedImageFormats().contains(extension) ? extension : QByteArray();
}

std::string WritableImageExtensions() {
    std::string list;
    // Joins Qt's format names with ", " and puts no separator before the first.
    for (const QByteArray& format : QImageWriter::supportedImageFormats())
        list += (list.empty() ? "" : ", ") + format.toStdString();
    return list;
}

std::vector<uint8_t> EncodeImage(const QImage& image, const QByteArray& format) {
    // The writer writes into the buffer's own byte array. Those bytes are copied out only after a
    // successful write.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) return {};
    const QByteArray& data = buffer.data();
    return std::vector<uint8_t>(data.begin(), data.end());
}

bool HasExtension(const std::string& path, const char* extension) {
    return Extension(path) == extension;
}

bool ParseImageSize(const std::string& text, QSize& size) {
    // Splits at the first lowercase x, so "800x600" gives 800 by 600 and "800X600" fails. On any
    // failure, size keeps the value it had.
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const auto w = ParseInteger(text.substr(0, x), 1, 16384);
    const auto h = ParseInteger(text.substr(x + 1), 1, 16384);
    if (!w || !h) return false;
    size = QSize(int(*w), int(*h));
    return true;
}

namespace {
// Shared with the message handler below, which cannot capture it: the handler is a lambda without
// captures, so it converts to the plain function pointer that qInstallMessageHandler takes.
const char* g_drawingCommand = "";
}  // namespace

std::unique_ptr<QGuiApplication> StartDrawingApplication(const char* command) {
    g_drawingCommand = command;
    // A QT_QPA_PLATFORM that is already set is kept, so another platform can still be chosen from
    // the environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        // Debug, info and warning messages are dropped; only critical and fatal ones reach stderr.
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "quill %s: %s\n", g_drawingCommand, message.toLocal8Bit().constData());
    });
    // These are static because QGuiApplication keeps references to argc and argv, which must
    // outlive the application.
    static int argc = 1;
    static char name[] = "quill";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

std::vector<uint8_t> EncodeDrawing(bool svg, const QByteArray& format, QSize size, const QString& title,
                                   const std::function<void(QPainter& painter, bool pixels)>& draw) {
    if (!svg) {
        // The raster path tells draw it paints pixels. The painter is ended before encoding so
        // that every stroke is in the image.
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        draw(painter, true);
        painter.end();
        return EncodeImage(image, format);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    // A view box equal to size makes one SVG unit match one pixel of the requested size.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(title);
    QPainter painter;
    // A painter that cannot begin on the generator, or cannot end, gives empty bytes, as a failed
    // image encode does.
    if (!painter.begin(&generator)) return {};
    draw(painter, false);
    if (!painter.end()) return {};
    // The bytes are copied only after end() has returned, once the generator has written all its
    // output into the buffer.
    return std::vector<uint8_t>(buffer.data().begin(), buffer.data().end());
}

}  // namespace quill::cli
