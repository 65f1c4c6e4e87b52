/*
 * Holds one shape's copy for the dialog. From takes its bytes, capped at kMaxShapeBytes, together
 * with its offset and original index. Changes compares length and bytes with the document, and
 * Apply writes back only the length and the bytes.
 */
#include "core/document/object_shape_state.h"

#include <algorithm>

#include "core/document/quillandrix_doc.h"

namespace quill {

ObjectShapeState ObjectShapeState::From(const CQuillandrixDoc& doc, int index) {
    ObjectShapeState state;
    state.m_index = index;
    // An index outside the count leaves an empty copy. Changes then reports a change, and Apply
    // fails.
    state.m_shape.byteLength = 0;
    if (index >= 0 && index < doc.m_objectShapeCount && index < kMaxObjectShapes) {
        const ObjectShape& shape = doc.m_objectShapes[index];
        state.m_shape.fileOffset = shape.fileOffset;
        state.m_shape.originalIndex = shape.originalIndex;
        state.m_shape.byteLength = std::min<uint16_t>(shape.byteLength, kMaxShapeBytes);
        std::copy(shape.data, shape.data + state.m_shape.byteLength, state.m_shape.data);
    }
    return state;
}

bool ObjectShapeState::Changes(const CQuillandrixDoc& doc) const {
    if (m_index < 0 || m_index >= doc.m_objectShapeCount || m_index >= kMaxObjectShapes) return true;
    const ObjectShape& shape = doc.m_objectShapes[m_index];
    // Lengths are compared first, so equal bytes over the copy's length mean the whole shape
    // matches.
    return shape.byteLength != m_shape.byteLength ||
           !std::equal(m_shape.data, m_shape.data + m_shape.byteLength, shape.data);
}

Outcome ObjectShapeState::Apply(TrackData& doc) const {
    if (m_index < 0 || m_index >= doc.m_objectShapeCount || m_index >= kMaxObjectShapes)
        return Outcome{}.Fail("The object shape " + std::to_string(m_index) + " no longer exists.");
    // Only the bytes change: the shape keeps its place in the file's table.
    ObjectShape& shape = doc.m_objectShapes[m_index];
    shape.byteLength = m_shape.byteLength;
    std::copy(m_shape.data, m_shape.data + m_shape.byteLength, shape.data);
    return {};
}

}  // namespace quill
