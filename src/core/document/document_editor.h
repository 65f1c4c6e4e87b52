// The one holder of the writable document for code that changes the track:
// one edit, or a whole new track. Whoever holds it may change the track only
// this way; everyone else is handed the document read-only. (The tool's
// commands hold it today; the editor's windows are to follow.)
#pragma once

#include "core/document/edit_path.h"
#include "core/document/outcome.h"

namespace quill {

class CQuillandrixDoc;
struct TrackData;

class DocumentEditor {
public:
    // The document must outlive the editor.
    explicit DocumentEditor(CQuillandrixDoc& doc) : m_doc(doc) {}
    DocumentEditor(const DocumentEditor&) = delete;
    DocumentEditor& operator=(const DocumentEditor&) = delete;

    const CQuillandrixDoc& Document() const { return m_doc; }

    // ApplyEdit (edit_path.h): one undoable step.
    Outcome Apply(const PendingEdit& edit);
    // CQuillandrixDoc::ReplaceTrack: a whole new track, as an open takes one.
    void ReplaceTrack(const TrackData& track);

private:
    CQuillandrixDoc& m_doc;
};

}  // namespace quill
