/*
 * Passes each editor operation straight to the held document. Edits go through ApplyEdit as
 * undoable steps; new, open, save, close, undo and redo go to the document's own methods.
 */
#include "core/document/document_editor.h"

#include "core/document/quillandrix_doc.h"
#include "core/document/sample_circuit.h"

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

void DocumentEditor::ReplaceTrack(const TrackData& track) {
    m_doc.ReplaceTrack(track);
}

void DocumentEditor::NewSampleCircuit() {
    // The sample circuit is built directly into the document, so it does not become an undo step.
    BuildSampleCircuit(m_doc);
}

void DocumentEditor::New() {
    m_doc.OnNewDocument();
}

Outcome DocumentEditor::Open(const std::string& path) {
    return m_doc.OnOpenDocument(path);
}

Outcome DocumentEditor::Save(const std::string& path, bool overwriteReadOnly) {
    return m_doc.OnSaveDocument(path, overwriteReadOnly);
}

void DocumentEditor::Close() {
    m_doc.OnCloseDocument();
}

void DocumentEditor::SetPathName(const std::string& path) {
    m_doc.SetPathName(path);
}

void DocumentEditor::SetModified(bool modified) {
    m_doc.SetModifiedFlag(modified);
}

void DocumentEditor::StartHistoryHere() {
    // The document's replaced-track handling makes the track it holds now the start of the
    // history.
    m_doc.OnTrackDataReplaced();
}

}  // namespace quill
