/*
 * Base for the command editor dialogs. It builds the OK, Cancel and Change CMD row and makes every
 * ending except Cancel pass two checks. End first asks the field binder to confirm the bound
 * fields, then calls the subclass's ReadFields for the unbound ones. Only when both succeed does
 * done() close with the result's integer, which Result maps back onto CommandEditorResult.
 */
#include "ui/commands/command_editor_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "ui/shared/spin_box.h"
#include "ui/shared/user_prompts.h"

using quill::CommandEditorResult;

CCommandEditorDialog::CCommandEditorDialog(const QString& title, quill::UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_prompts(prompts), m_fields(new quill::FieldBinder(this)) {
    setWindowTitle(title);
    m_buttons = new QWidget(this);
    auto* row = new QHBoxLayout(m_buttons);
    row->setContentsMargins(0, 0, 0, 0);
    auto add = [&](const QString& text, const QString& name, auto handler) {
        auto* button = new QPushButton(text, m_buttons);
        button->setObjectName(name);
        // No button is auto-default, so Enter in a field presses only OK, which is made the
        // default below.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handler);
        row->addWidget(button);
        return button;
    };
    row->addStretch();
    add("OK", "ok", [this] { End(CommandEditorResult::Ok); })->setDefault(true);
    add("Cancel", "cancel", [this] { reject(); });
    add("Change CMD", "changeCommand", [this] { End(CommandEditorResult::ChangeCommand); });
}

// Any result code other than the two stored endings, such as the one reject() leaves, counts as
// Cancel.
CommandEditorResult CCommandEditorDialog::Result() const {
    switch (result()) {
        case int(CommandEditorResult::Ok):
            return CommandEditorResult::Ok;
        case int(CommandEditorResult::ChangeCommand):
            return CommandEditorResult::ChangeCommand;
        default:
            return CommandEditorResult::Cancel;
    }
}

QLineEdit* CCommandEditorDialog::MakeField(const QString& label, const QString& objectName) {
    auto* field = new QLineEdit(this);
    field->setObjectName(objectName);
    field->setAccessibleName(label);
    return field;
}

SpinField* CCommandEditorDialog::BindSpinField(const QString& label, const QString& objectName,
                                               quill::FieldBinding binding) {
    auto* spin = new SpinField(this);
    spin->Edit()->setObjectName(objectName);
    m_fields->Add(spin, label, std::move(binding));
    return spin;
}

QWidget* CCommandEditorDialog::Framed(QWidget* sketch) {
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* layout = new QHBoxLayout(frame);
    // Margins equal to the frame width keep the sketch just inside the box line.
    layout->setContentsMargins(frame->frameWidth(), frame->frameWidth(), frame->frameWidth(),
                               frame->frameWidth());
    sketch->setParent(frame);
    layout->addWidget(sketch);
    return frame;
}

bool CCommandEditorDialog::ReadFieldsOrSayWhy() {
    const auto refusal = ReadFields();
    if (!refusal) return true;
    m_prompts.ShowMessage(QString::fromStdString(refusal->message));
    // A subclass with no widget for the refused field still shows the message; only the focus and
    // selection are skipped.
    if (QWidget* field = FieldWidget(refusal->field)) {
        field->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
    }
    return false;
}

void CCommandEditorDialog::End(CommandEditorResult result) {
    // ReadFields runs only once the binder has confirmed, and the dialog stays open if either
    // check fails.
    if (m_fields->Confirm(m_prompts) && ReadFieldsOrSayWhy()) done(int(result));
}
