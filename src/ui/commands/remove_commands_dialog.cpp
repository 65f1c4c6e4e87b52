/*
 * Builds the Remove Commands dialog around its own copy of a CommandRemovalState: a multi-select
 * list of codes with the track and pit lane counts of each, plus two check boxes. State() copies
 * the selected rows and both boxes into that copy whenever it is called, so accept and Run both
 * act on what the dialog shows. accept asks the state for a problem text and keeps the dialog open
 * while there is one. Run applies the state's edit only when the prompts report OK.
 */
#include "ui/commands/remove_commands_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "ui/commands/command_choice_list.h"
#include "ui/shared/launch_context.h"
#include "ui/shared/outcome_messages.h"
#include "ui/shared/user_prompts.h"

CRemoveCommandsDialog::CRemoveCommandsDialog(const quill::CommandRemovalState& state,
                                             quill::UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_state(state), m_prompts(prompts) {
    setObjectName("removeCommandsDialog");
    setWindowTitle("Remove Commands");
    m_list = new CommandChoiceList(m_state.Lines(), this);
    m_list->setObjectName("commandList");
    m_list->setAccessibleName("Remove Commands");
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Beside each code, how many commands of it each list holds.
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({QString(), QStringLiteral("Track"), QStringLiteral("Pitlane")});
    // The list's top-level rows follow m_state.Lines() in order, so a row index is also the index
    // for TrackCount and PitCount.
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        QTreeWidgetItem* line = m_list->topLevelItem(row);
        line->setText(1, QString::number(m_state.TrackCount(row)));
        line->setText(2, QString::number(m_state.PitCount(row)));
        line->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        line->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Both count columns get the width of "Pitlane", the wider header, plus 16 pixels of margin.
    m_list->header()->resizeSection(1, fontMetrics().horizontalAdvance(QStringLiteral("Pitlane")) + 16);
    m_list->header()->resizeSection(2, fontMetrics().horizontalAdvance(QStringLiteral("Pitlane")) + 16);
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
    // Sized as 309 by 231 dialog units (a quarter of a character width across, an eighth of a line
    // height down), with the two count columns added to the width.
    resize(fontMetrics().averageCharWidth() * 309 / 4 + m_list->header()->sectionSize(1) * 2,
           fontMetrics().height() * 231 / 8);
}

void CRemoveCommandsDialog::accept() {
    // State() refreshes m_state from the widgets before Problem runs, so the check sees the
    // current selection and boxes; an empty text lets OK through.
    const std::string problem = State().Problem();
    if (!problem.empty()) {
        m_prompts.ShowMessage(QString::fromStdString(problem));
        // Focus goes to the first box, where the missing choice is usually made.
        m_fromTrack->setFocus(Qt::OtherFocusReason);
        return;
    }
    QDialog::accept();
}

const quill::CommandRemovalState& CRemoveCommandsDialog::State() {
    // State() is not const because it writes the widget values into m_state each time it is
    // called.
    const std::vector<int> rows = m_list->SelectedRows();
    m_state.SetSelectedRows(rows);
    m_state.SetFromTrack(m_fromTrack->isChecked());
    m_state.SetFromPit(m_fromPit->isChecked());
    return m_state;
}

void CRemoveCommandsDialog::Run(const quill::LaunchContext& context) {
    // The dialog is a local, so its widgets are still alive when State() reads them after
    // RunDialog returns.
    CRemoveCommandsDialog dialog(quill::CommandRemovalState::From(context.Document()), context.prompts,
                                 context.parent);
    if (context.prompts.RunDialog(dialog))
        quill::ApplyEditAndShow(context.editor, context.prompts, dialog.State().MakeEdit());
}
