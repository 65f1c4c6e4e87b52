// What the banking, kerb and ribbon editors share: the "OK", "Cancel" and
// "Change CMD" buttons, and ending only with fields that can be read. A
// refused field shows its message, gets the focus, and the dialog stays open
// with nothing taken over.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <optional>

#include "core/commands/command_fields.h"
#include "core/commands/command_ref.h"

class QPushButton;

namespace quill {
class UserPrompts;
}

class CCommandEditorDialog : public QDialog {
    Q_OBJECT
public:
    // How the dialog ended: OK, Change command, or Cancel (also for Escape
    // and closing the window).
    quill::CommandEditorResult Result() const;

protected:
    CCommandEditorDialog(const QString& title, quill::UserPrompts& prompts, QWidget* parent);

    // Reads every field into the state at once.
    virtual std::optional<quill::FieldRefusal> ReadFields() = 0;
    // The widget of a field a refusal names.
    virtual QWidget* FieldWidget(int field) const = 0;

    // The button row, for the dialog's layout.
    QWidget* ButtonRow() const { return m_buttons; }

    // A value field with its label as accessible name.
    QLineEdit* MakeField(const QString& label, const QString& objectName);
    // The sketch inside a one-pixel box, as the dialogs show it.
    QWidget* Framed(QWidget* sketch);

private:
    void End(quill::CommandEditorResult result);

    quill::UserPrompts& m_prompts;
    QWidget* m_buttons = nullptr;
};
