// The one holder of the writable document. The shell (the main window, the
// tool's commands, autosave, the work guard) reaches the document's own
// operations through it: open, save, new, close, undo, redo, one edit, a
// whole new track. Everyone else (views, panes, dialogs, launchers) is handed
// the document read-only, and changes the track only by handing an edit here.
#pragma once

#include <string>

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
    EditFocus Undo();
    EditFocus Redo();

    Outcome Open(const std::string& path);
    Outcome Save(const std::string& path, bool overwriteReadOnly = false);
    void New();
    void Close();
    // CQuillandrixDoc::ReplaceTrack: a whole new track, as an open takes one.
    void ReplaceTrack(const TrackData& track);
    void SetModified(bool modified);
    void SetPathName(const std::string& path);

private:
    CQuillandrixDoc& m_doc;
};

}  // namespace quill
