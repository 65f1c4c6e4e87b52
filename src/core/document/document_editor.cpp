#include "core/document/document_editor.h"

#include "core/document/quillandrix_doc.h"

namespace quill {

Outcome DocumentEditor::Apply(const PendingEdit& edit) {
    return ApplyEdit(m_doc, edit);
}

EditFocus DocumentEditor::Undo() {
    return m_doc.Undo();
}

EditFocus DocumentEditor::Redo() {
    return m_doc.Redo();
}

Outcome DocumentEditor::Open(const std::string& path) {
    return m_doc.OnOpenDocument(path);
}

Outcome DocumentEditor::Save(const std::string& path, bool overwriteReadOnly) {
    return m_doc.OnSaveDocument(path, overwriteReadOnly);
}

void DocumentEditor::New() {
    m_doc.OnNewDocument();
}

void DocumentEditor::Close() {
    m_doc.OnCloseDocument();
}

void DocumentEditor::ReplaceTrack(const TrackData& track) {
    m_doc.ReplaceTrack(track);
}

void DocumentEditor::SetModified(bool modified) {
    m_doc.SetModifiedFlag(modified);
}

void DocumentEditor::SetPathName(const std::string& path) {
    m_doc.SetPathName(path);
}

}  // namespace quill
