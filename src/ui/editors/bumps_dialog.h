// The "Bumps Editor" dialog: the position and the value of one bump, with
// the track's length beside them. The values live in a BumpEditorState; OK
// stores them as one undoable step before the dialog closes.
#pragma once

#include <QDialog>
#include <vector>

#include "core/editors/bump_editor_state.h"

class QLineEdit;
class SpinField;

namespace quill {
class DocumentEditor;
struct LaunchContext;
class FieldBinder;
class UserPrompts;
}  // namespace quill

class CBumpsDialog : public QDialog {
    Q_OBJECT
public:
    CBumpsDialog(quill::DocumentEditor& editor, quill::UserPrompts& prompts, quill::BumpEditorState state,
                 QWidget* parent = nullptr);

    const quill::BumpEditorState& State() const { return m_state; }

    // Runs the dialog on the bump of the marked row (the first of `rows`);
    // OK stores it as one step. Nothing opens when the row names no
    // bump. Returns whether the dialog ended with OK.
    static bool Edit(const quill::LaunchContext& context, const std::vector<int>& rows);

    void accept() override;

private:
    quill::DocumentEditor& m_editor;
    quill::UserPrompts& m_prompts;
    quill::BumpEditorState m_state;
    quill::FieldBinder* m_fields;
    SpinField* m_position = nullptr;
    SpinField* m_value = nullptr;
    QLineEdit* m_maxPosition = nullptr;
};
