// The image outputs of quill (texture, render): the format follows the
// file's extension, the image is encoded in memory and written as saving
// does, so a failed write leaves the old file whole.
#pragma once

#include <QByteArray>
#include <QImage>
#include <cstdint>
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

}  // namespace quill::cli
