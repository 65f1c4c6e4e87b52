/*
 * Turns a shape's bytes into the word rows the dialog lists, writes those bytes to a file through
 * WriteFileAtomically, and reads a file or byte span back into a shape. Lengths above
 * kMaxShapeBytes are clamped when listing or exporting and refused when importing, so an import
 * never sets byteLength beyond the buffer.
 */
#include "core/document/object_shape_file.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "core/document/file_io.h"

namespace quill {

namespace {

std::string TooLongMessage(uintmax_t size) {
    return "The shape file holds " + std::to_string(size) + " bytes; a shape holds at most " +
           std::to_string(kMaxShapeBytes) + ". The shape was not changed.";
}

}  // namespace

std::vector<ShapeWordRow> ShapeWordListing(const ObjectShape& shape) {
    const int length = std::min<int>(shape.byteLength, kMaxShapeBytes);
    std::vector<ShapeWordRow> rows;
    rows.reserve(size_t(length / 2));
    // The test at + 1 < length stops before a lone last byte; a length of 5 gives rows at offsets
    // 0 and 2 only.
    for (int at = 0; at + 1 < length; at += 2) {
        // Little-endian: bytes 0x34 then 0x12 give 0x1234, shown as "1234" and 4660; bytes 0xFF,
        // 0xFF give "FFFF" and -1.
        const uint16_t word = uint16_t(shape.data[at] | (shape.data[at + 1] << 8));
        char hex[8];
        std::snprintf(hex, sizeof hex, "%04X", unsigned(word));
        rows.push_back({std::to_string(at), hex, std::to_string(int16_t(word))});
    }
    return rows;
}

Outcome ExportObjectShape(const ObjectShape& shape, const std::string& path, bool overwriteReadOnly) {
    const int length = std::min<int>(shape.byteLength, kMaxShapeBytes);
    const std::vector<uint8_t> bytes(shape.data, shape.data + length);
    Outcome outcome;
    WriteReport written = WriteFileAtomically(path, bytes, WriteOptions{overwriteReadOnly});
    // A plain write failure gets its own message; any other failed report passes on its own
    // message.
    if (written.result == WriteResult::WriteFailed)
        outcome.Fail("Failed to write the shape file; nothing was written");
    else if (!written.Ok())
        outcome.Fail(written.message);
    return outcome;
}

Outcome ImportObjectShapeBytes(ObjectShape& shape, std::span<const uint8_t> bytes) {
    if (bytes.size() > size_t(kMaxShapeBytes)) return Outcome{}.Fail(TooLongMessage(bytes.size()));
    // The size check comes first, so a refused import leaves both data and byteLength untouched.
    std::copy(bytes.begin(), bytes.end(), shape.data);
    shape.byteLength = uint16_t(bytes.size());
    return {};
}

Outcome ImportObjectShape(ObjectShape& shape, const std::string& path) {
    // The size decides first: a huge file is refused without reading it.
    FileRead read = ReadInputFile(path, kMaxShapeBytes);
    if (read.status == ReadStatus::TooLarge) return Outcome{}.Fail(TooLongMessage(read.size));
    if (!read.Ok()) return Outcome{}.Fail(ReadFailureMessage(read, "a shape file", kMaxShapeBytes));
    return ImportObjectShapeBytes(shape, read.bytes);
}

}  // namespace quill
