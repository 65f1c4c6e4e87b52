#include "core/document/document_editor.h"

#include "core/document/quillandrix_doc.h"

namespace quill {

Outcome DocumentEditor::Apply(const PendingEdit& edit) {
    return ApplyEdit(m_doc, edit);
}

void DocumentEditor::ReplaceTrack(const TrackData& track) {
    m_doc.ReplaceTrack(track);
}

}  // namespace quill
