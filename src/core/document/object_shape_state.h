// What the "Object Shaping" dialog works on: a copy of one object shape.
// "Import" replaces the copy's bytes, so "Cancel" drops an import along with
// everything else; "Export" writes the bytes the dialog shows.
#pragma once

#include <string>
#include <vector>

#include "core/document/object_shape_file.h"
#include "core/document/outcome.h"
#include "core/document/records.h"

namespace quill {

class CQuillandrixDoc;
struct TrackData;

class ObjectShapeState {
public:
    // The shape at `index` (which must exist).
    static ObjectShapeState From(const CQuillandrixDoc& doc, int index);

    int Index() const { return m_index; }
    const ObjectShape& Shape() const { return m_shape; }
    std::vector<ShapeWordRow> Rows() const { return ShapeWordListing(m_shape); }

    Outcome Import(const std::string& path) { return ImportObjectShape(m_shape, path); }
    Outcome Export(const std::string& path) const { return ExportObjectShape(m_shape, path); }

    // Whether storing would change the document's shape.
    bool Changes(const CQuillandrixDoc& doc) const;
    // Stores the copy's bytes; fails when the shape no longer exists.
    Outcome Apply(TrackData& track) const;

private:
    int m_index = 0;
    ObjectShape m_shape;
};

}  // namespace quill
