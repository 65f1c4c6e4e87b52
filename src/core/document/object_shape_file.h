// Object shape files (".g3o"): the raw bytes of one shape, exactly as the
// track file stores them, with no header. And the word listing the "Object
// Shaping" dialog shows: one row per whole little-endian 16-bit word.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/document/outcome.h"
#include "core/document/records.h"

namespace quill {

struct ShapeWordRow {
    std::string offset;  // byte offset in decimal: "0", "2", "4", ...
    std::string hex;     // "%04X"
    std::string dec;     // the word as a signed decimal
};

// byteLength / 2 rows (an odd last byte shows in no row).
std::vector<ShapeWordRow> ShapeWordListing(const ObjectShape& shape);

// Writes the shape's byteLength bytes through a temporary file, so a failed
// export leaves no half-written file. "Failed to open a file" when it cannot
// be created.
Outcome ExportObjectShape(const ObjectShape& shape, const std::string& path, bool overwriteReadOnly = false);

// Replaces the shape's bytes and byteLength by the file's; fileOffset and
// originalIndex stay. A file that cannot be read, or one longer than a shape
// holds (16384 bytes), is refused and the shape stays unchanged.
Outcome ImportObjectShape(ObjectShape& shape, const std::string& path);
Outcome ImportObjectShapeBytes(ObjectShape& shape, std::span<const uint8_t> bytes);

}  // namespace quill
