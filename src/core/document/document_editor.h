// The one holder of the writable document: whoever holds it may change the
// track, but only by an edit, a whole new track, or the document's own life
// (open, save, New, close, undo and redo). Everyone else is handed the
// document read-only. The editor's main window and the tool's commands hold
// it; dialogs, panes and views receive it through their launch context.
#pragma once

#include <string>

#include "core/document/edit_path.h"
#include "core/document/outcome.h"

namespace quill {

class CQuillandrixDoc;
class JamLoadJob;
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

    // CQuillandrixDoc::ReplaceTrack: a whole new track, as an open takes one.
    void ReplaceTrack(const TrackData& track);
    // The sample circuit, untitled and unmodified (File > New).
    void NewSampleCircuit();
    // An empty, untitled track (OnNewDocument).
    void New();
    Outcome Open(const std::string& path);
    Outcome Save(const std::string& path, bool overwriteReadOnly = false);
    // Stores the view switches and empties the document.
    void Close();

    // What the file of the track is, and whether it differs from the file:
    // a recovered copy is the original's, modified.
    void SetPathName(const std::string& path);
    void SetModified(bool modified);
    // After a recovered copy was opened: the history starts from it.
    void StartHistoryHere();

private:
    // The texture loader stores what it found in the jam slots' tails, which
    // no edit records (the undo history does not compare them).
    friend class JamLoadJob;
    CQuillandrixDoc& m_doc;
};

}  // namespace quill
