#include "ui/commands/remove_commands_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/document/quillandrix_doc.h"
#include "ui/app/outcome_messages.h"
#include "ui/app/user_prompts.h"
#include "ui/commands/command_choice_list.h"

CRemoveCommandsDialog::CRemoveCommandsDialog(const quill::CommandCatalogue& catalogue, QWidget* parent)
    : QDialog(parent), m_state(catalogue) {
    setObjectName("removeCommandsDialog");
    setWindowTitle("Remove Commands");
    m_list = new CommandChoiceList(m_state.Lines(), this);
    m_list->setObjectName("commandList");
    m_list->setAccessibleName("Remove Commands");
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_fromTrack = new QCheckBox("From Track", this);
    m_fromTrack->setObjectName("fromTrack");
    m_fromPit = new QCheckBox("From Pitlane", this);
    m_fromPit->setObjectName("fromPitlane");

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* side = new QVBoxLayout;
    side->addWidget(buttons);
    side->addSpacing(fontMetrics().height());
    side->addWidget(m_fromTrack);
    side->addWidget(m_fromPit);
    side->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(side);
    resize(fontMetrics().averageCharWidth() * 309 / 4, fontMetrics().height() * 231 / 8);
}

const quill::CommandRemovalState& CRemoveCommandsDialog::State() {
    const std::vector<int> rows = m_list->SelectedRows();
    m_state.SetSelectedRows(rows);
    m_state.SetFromTrack(m_fromTrack->isChecked());
    m_state.SetFromPit(m_fromPit->isChecked());
    return m_state;
}

void CRemoveCommandsDialog::Run(quill::CQuillandrixDoc& doc, quill::UserPrompts& prompts, QWidget* parent) {
    CRemoveCommandsDialog dialog(doc.m_commandCatalogue, parent);
    if (prompts.RunDialog(dialog)) quill::ApplyEditAndShow(doc, prompts, dialog.State().MakeEdit());
}
