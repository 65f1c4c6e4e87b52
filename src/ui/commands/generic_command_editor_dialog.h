// The "Track command editor" dialog: the code and the first 14 arguments
// of any command, with the code's name and the argument descriptions.
#pragma once

#include <QDialog>
#include <array>

#include "core/commands/command_routing.h"
#include "core/commands/generic_command_editor_state.h"

class QLineEdit;
class QPushButton;
class SpinField;

namespace quill {
class FieldBinder;
class UserPrompts;
}  // namespace quill

class CGenericCommandEditorDialog : public QDialog {
    Q_OBJECT
public:
    // The state is loaded already; the dialog works on it and leaves the
    // values there for the caller to store.
    CGenericCommandEditorDialog(quill::GenericCommandEditorState& state, quill::UserPrompts& prompts,
                                QWidget* parent = nullptr);

    // How the dialog ended: OK and "Change command" only once every field was read.
    quill::CommandEditorResult Ending() const { return m_ending; }

    QLineEdit* CodeField() const { return m_code; }
    QLineEdit* ArgumentField(int n) const { return m_args[size_t(n - 1)]; }
    // The code and argument n with their arrows; CodeField and ArgumentField are their edits.
    SpinField* CodeSpin() const { return m_codeSpin; }
    SpinField* ArgumentSpin(int n) const { return m_spins[size_t(n - 1)]; }
    QLineEdit* HexField() const { return m_hex; }
    QLineEdit* NameField() const { return m_name; }
    QLineEdit* DescriptionField(int n) const { return m_descriptions[size_t(n - 1)]; }
    QPushButton* ChangeCommandButton() const { return m_changeCommand; }

private:
    // The code's hexadecimal form, name, descriptions and visible rows.
    void ShowCodeTexts();
    void Finish(quill::CommandEditorResult ending);

    quill::GenericCommandEditorState& m_state;
    quill::UserPrompts& m_prompts;
    quill::FieldBinder* m_fields;
    quill::CommandEditorResult m_ending = quill::CommandEditorResult::Cancel;
    SpinField* m_codeSpin = nullptr;
    QLineEdit* m_code = nullptr;
    QLineEdit* m_hex = nullptr;
    QLineEdit* m_name = nullptr;
    std::array<QLineEdit*, quill::GenericCommandEditorState::kRows> m_args{};
    std::array<SpinField*, quill::GenericCommandEditorState::kRows> m_spins{};
    std::array<QLineEdit*, quill::GenericCommandEditorState::kRows> m_descriptions{};
    QPushButton* m_changeCommand = nullptr;
};
