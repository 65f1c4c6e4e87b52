// What the banking, kerb and ribbon editors share: the "OK", "Cancel" and
// "Change CMD" buttons, the field binder, and ending only with fields that
// can be read. A refused field shows its message, gets the focus, and the
// dialog stays open.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "core/commands/command_fields.h"
#include "core/commands/command_ref.h"
#include "ui/shared/field_binder.h"
#include "ui/shared/launch_context.h"
#include "ui/shared/outcome_messages.h"
#include "ui/shared/user_prompts.h"

class QPushButton;
class SpinField;

class CCommandEditorDialog : public QDialog {
    Q_OBJECT
public:
    // How the dialog ended: OK, Change command, or Cancel (also for Escape
    // and closing the window).
    quill::CommandEditorResult Result() const;

protected:
    CCommandEditorDialog(const QString& title, quill::UserPrompts& prompts, QWidget* parent);

    // Reads the fields that are not bound to the binder into the state at
    // once (an editor with only bound fields has none).
    virtual std::optional<quill::FieldRefusal> ReadFields() { return std::nullopt; }
    // The widget of a field a refusal names.
    virtual QWidget* FieldWidget(int) const { return nullptr; }

    // Reads every field; a refused one shows its message and gets the
    // focus, and nothing is taken over. True when every field was read.
    bool ReadFieldsOrSayWhy();

    // The button row, for the dialog's layout.
    QWidget* ButtonRow() const { return m_buttons; }

    // A value field with its label as accessible name.
    QLineEdit* MakeField(const QString& label, const QString& objectName);
    // A spin field bound to the state through the dialog's binder.
    SpinField* BindSpinField(const QString& label, const QString& objectName, quill::FieldBinding binding);
    quill::FieldBinder& Fields() const { return *m_fields; }
    // The sketch inside a one-pixel box, as the dialogs show it.
    QWidget* Framed(QWidget* sketch);

private:
    void End(quill::CommandEditorResult result);

    quill::UserPrompts& m_prompts;
    quill::FieldBinder* m_fields;
    QWidget* m_buttons = nullptr;
};

// Runs one of these editors on the referenced command: loads State, runs
// Dialog on it through the context's prompts (so tests can drive it), and on OK
// or "Change CMD" stores the state as one step. A command that is gone when
// the editor opens, or by the time it stores, ends it with Cancel.
template <class Dialog, class State>
quill::CommandEditorResult RunCommandEditorDialog(const quill::LaunchContext& context,
                                                  const quill::CommandRef& ref) {
    quill::UserPrompts& prompts = context.prompts;
    QWidget* parent = context.parent;
    State state;
    if (!state.Load(context.Document(), ref)) {
        prompts.ShowMessage(quill::kCommandGoneMessage);
        return quill::CommandEditorResult::Cancel;
    }
    // An editor that opens other windows on the document (the texture list)
    // takes the context too.
    std::unique_ptr<Dialog> dialog;
    if constexpr (std::is_constructible_v<Dialog, const quill::LaunchContext&, State&>)
        dialog = std::make_unique<Dialog>(context, state);
    else
        dialog = std::make_unique<Dialog>(state, prompts, parent);
    prompts.RunDialog(*dialog);
    const quill::CommandEditorResult result = dialog->Result();
    if (result == quill::CommandEditorResult::Cancel) return result;
    return quill::ApplyEditAndShow(context.editor, prompts, state.MakeEdit()).ok
               ? result
               : quill::CommandEditorResult::Cancel;
}
