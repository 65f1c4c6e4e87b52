// What every launcher of a dialog is handed: the action table's dialogs, the
// navigator's editors and the command editors alike. The document comes
// read-only; the editor is the one way to change it (an edit, applied and
// its messages shown by ApplyEditAndShow).
#pragma once

#include "core/document/document_editor.h"

class QWidget;

namespace quill {

class UserPrompts;

struct LaunchContext {
    QWidget* parent;       // the dialog's parent
    UserPrompts& prompts;  // where the dialog runs and its messages go
    DocumentEditor& editor;

    const CQuillandrixDoc& Document() const { return editor.Document(); }
    // The same, with another parent (a dialog that opens another).
    LaunchContext From(QWidget* newParent) const { return {newParent, prompts, editor}; }
};

}  // namespace quill
