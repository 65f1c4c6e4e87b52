/*
 * Builds a form dialog of spin fields. The constructor stacks an empty form above the OK/Cancel
 * row, AddField appends labelled rows bound through the FieldBinder, and OK closes the dialog only
 * after the binder confirms the fields.
 */
#include "ui/document/integer_form_dialog.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "ui/document/dialog_parts.h"
#include "ui/shared/spin_box.h"

namespace quill {

CIntegerFormDialog::CIntegerFormDialog(const QString& title, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_prompts(prompts), m_fields(new FieldBinder(this)), m_form(new QFormLayout) {
    setWindowTitle(title);
    StackWithButtons(this, m_form, OkCancelButtons(this));
}

SpinField* CIntegerFormDialog::AddField(const QString& label, FieldBinding binding) {
    auto* spin = new SpinField(this);
    // Rows keep the order in which AddField is called.
    spin->setMinimumWidth(100);
    m_fields->Add(spin, label, std::move(binding));
    m_form->addRow(label, spin);
    m_spins.push_back(spin);
    return spin;
}

void CIntegerFormDialog::accept() {
    if (m_fields->Confirm(m_prompts)) QDialog::accept();
}

}  // namespace quill
