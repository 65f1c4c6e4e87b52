#include "ui/document/integer_form_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "ui/app/spin_box.h"

namespace quill {

CIntegerFormDialog::CIntegerFormDialog(const QString& title, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_prompts(prompts), m_fields(new IntegerFields(this)), m_form(new QFormLayout) {
    setWindowTitle(title);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_form);
    layout->addWidget(buttons);
}

SpinField* CIntegerFormDialog::AddField(const QString& label, IntegerBinding binding) {
    auto* spin = new SpinField(this);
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
