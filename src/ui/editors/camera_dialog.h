// "Camera Editor": the words of one TV camera as named fields and four flag
// boxes, stepping through the cameras with "Prev" and "Next". Every store
// (OK, "Prev", "Next") is one step of the edit path; what a move stored stays
// when the dialog is then cancelled.
#pragma once

#include <QDialog>
#include <vector>

#include "core/editors/camera_editor_state.h"
#include "ui/editors/editor_dialog_parts.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SpinField;

namespace quill {
class DocumentEditor;
struct LaunchContext;
class FieldBinder;
class UserPrompts;
}  // namespace quill

class CCameraDialog : public QDialog {
    Q_OBJECT
public:
    CCameraDialog(quill::DocumentEditor& editor, quill::CameraEditorState state, quill::UserPrompts& prompts,
                  QWidget* parent = nullptr);

    const quill::CameraEditorState& State() const { return m_state; }
    SpinField* Field(int word) const { return m_fields[word]; }
    QCheckBox* FlagBox(int box) const { return m_flags[box]; }
    QLineEdit* NumberEdit() const { return m_number; }
    QLabel* MaxDistance() const { return m_maxDistance; }
    QPushButton* PrevButton() const { return m_prev; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* OkButton() const { return m_ok; }

    // Opens the editor on the first of `rows` (the navigator's marked row);
    // nothing opens when that camera does not exist. True when it ended with OK.
    static bool Edit(const quill::LaunchContext& context, const std::vector<int>& rows);

private:
    void Show();

    quill::CameraEditorState m_state;
    quill::UserPrompts& m_prompts;
    quill::FieldBinder* m_binder;
    QLineEdit* m_number = nullptr;
    SpinField* m_fields[quill::kCameraWords] = {};
    QLabel* m_labels[quill::kCameraWords] = {};
    QCheckBox* m_flags[quill::CameraEditorState::kFlagCount] = {};
    QLabel* m_maxDistance = nullptr;
    QPushButton* m_prev = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_ok = nullptr;
    RecordSteps m_steps;
};
