#include "cli/qt/image_output.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

namespace quill::cli {

namespace {

QByteArray Extension(const std::string& path) {
    return QFileInfo(QString::fromUtf8(path.c_str())).suffix().toLower().toUtf8();
}

}  // namespace

QByteArray WritableImageFormat(const std::string& path) {
    QByteArray extension = Extension(path);
    if (extension.isEmpty()) return {};
    if (extension == "jpg") extension = "jpeg";
    if (extension == "tif") extension = "tiff";
    return QImageWriter::supportedImageFormats().contains(extension) ? extension : QByteArray();
}

std::string WritableImageExtensions() {
    std::string list;
    for (const QByteArray& format : QImageWriter::supportedImageFormats())
        list += (list.empty() ? "" : ", ") + format.toStdString();
    return list;
}

std::vector<uint8_t> EncodeImage(const QImage& image, const QByteArray& format) {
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

}  // namespace quill::cli
