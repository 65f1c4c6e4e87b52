// The image outputs of quill (texture, render): the format follows the
// file's extension, the image is encoded in memory and written as saving
// does, so a failed write leaves the old file whole.
#pragma once

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QSize>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quill::cli {

// The image format for the extension of path ("png" for "x.PNG", "jpeg" for
// "x.jpg"), when it is one Qt can write here; empty otherwise.
QByteArray WritableImageFormat(const std::string& path);
// The extensions that can be written, for messages: "bmp, jpg, png, ...".
std::string WritableImageExtensions();

// The image encoded in format; empty when the encoder fails.
std::vector<uint8_t> EncodeImage(const QImage& image, const QByteArray& format);

bool HasExtension(const std::string& path, const char* extension);  // ignoring case, "svg"

// "WxH", each 1 to 16384, as --size takes it.
bool ParseImageSize(const std::string& text, QSize& size);

// The GUI application that drawing text needs, on the offscreen platform
// unless QT_QPA_PLATFORM names another: no display is needed to draw into a
// file. Qt's notes about the desktop session mean nothing here: only its
// errors are printed, after "quill COMMAND: ".
std::unique_ptr<QGuiApplication> StartDrawingApplication(const char* command);

// What draw paints on a target of that size, as an SVG document (svg) or an
// image encoded in format; empty when it could not be encoded. draw is told
// whether it paints pixels (an image) or a drawing that can be magnified.
std::vector<uint8_t> EncodeDrawing(bool svg, const QByteArray& format, QSize size, const QString& title,
                                   const std::function<void(QPainter& painter, bool pixels)>& draw);

}  // namespace quill::cli
