/*
 * Shows the magic data values in a three-column table over the dialog's own MagicDialogState, with
 * Import and Remove beside OK and Cancel. An edit to a Value cell goes to the state's EditValue:
 * accepted text is replaced with the state's text, and refused text stays red with the reason as
 * its tooltip. m_filling makes itemChanged ignore cells the code writes itself, and ShowProblem
 * keeps the line under the list on the first refused row. Fill rebuilds every row from the state,
 * and OK is refused while any row has a problem.
 */
#include "ui/document/magic_data_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/document/dialog_parts.h"
#include "ui/shared/outcome_messages.h"
#include "ui/shared/user_prompts.h"

namespace quill {

CMagicDataDialog::CMagicDataDialog(const MagicDialogState& state, const QString& gameDirectory,
                                   UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_state(state), m_gameDirectory(gameDirectory), m_prompts(prompts) {
    setObjectName(QStringLiteral("magic_data"));
    setWindowTitle(QStringLiteral("Magic data"));

    m_list = ReportList(this, QStringLiteral("Magic data"),
                        {QStringLiteral("Value"), QStringLiteral("T"), QStringLiteral("Def")}, {60, 32, 450});
    m_list->setRowCount(kMagicRowCount);
    // ReportList makes the list read-only, so editing is turned back on here; Fill removes the
    // editable flag from the T and Def cells.
    m_list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::SelectedClicked);
    m_list->setMinimumSize(580, 360);
    connect(m_list, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Ignores cells written by Fill or by this handler, and every column except Value.
        if (m_filling || item->column() != 0) return;
        const MagicCellEdit edit = m_state.EditValue(item->row(), item->text().trimmed().toStdString());
        // Set before the item is touched, since setText and the colour changes emit itemChanged
        // again.
        m_filling = true;
        if (edit.kind == MagicCellEdit::Refused) {
            // The typed text stays in its cell, marked, until it is put right.
            item->setToolTip(QString::fromStdString(edit.message));
            item->setForeground(Qt::red);
        } else {
            // Accepted text is replaced by the state's own text for that row.
            item->setText(QString::fromStdString(m_state.ValueText(item->row())));
            item->setToolTip(QString());
            // Clearing the foreground role gives the cell the default colour again.
            item->setData(Qt::ForegroundRole, QVariant());
        }
        m_filling = false;
        // Called after every edit, accepted or refused, because either can change which row is the
        // first problem.
        ShowProblem();
    });

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("problem"));
    m_problem->setWordWrap(true);
    m_import = new QPushButton(QStringLiteral("Import"), this);
    m_remove = new QPushButton(QStringLiteral("Remove"), this);
    connect(m_import, &QPushButton::clicked, this, [this] { Import(); });
    connect(m_remove, &QPushButton::clicked, this, &CMagicDataDialog::OnRemove);
    auto* contents = new QVBoxLayout;
    contents->addWidget(m_list);
    contents->addWidget(m_problem);
    StackWithButtons(this, contents, OkCancelButtons(this, {m_import, m_remove}));
    Fill();
}

void CMagicDataDialog::ShowProblem() {
    const int row = m_state.FirstProblemRow();
    // Rows count from 0 as in the list; a refused row 12 shows as "Row 12 (its description): its
    // message".
    if (row >= 0)
        m_problem->setText(QStringLiteral("Row %1 (%2): %3")
                               .arg(row)
                               .arg(QString::fromLatin1(MagicRowDescription(row)))
                               .arg(QString::fromStdString(m_state.ProblemMessage(row))));
    else if (!m_state.CanEditValues())
        m_problem->setText(
            QStringLiteral("This track has no magic data: \"Import\" reads it from a text file; "
                           "then its values can be edited."));
    else
        m_problem->clear();
    // The label is hidden while empty, so it takes no space.
    m_problem->setVisible(!m_problem->text().isEmpty());
}

void CMagicDataDialog::accept() {
    const int row = m_state.FirstProblemRow();
    if (row >= 0) {
        m_prompts.ShowMessage(QString::fromStdString(m_state.ProblemMessage(row)));
        // Makes the refused value the current cell and scrolls to it, so it can be typed again.
        m_list->setCurrentCell(row, 0);
        m_list->scrollToItem(m_list->item(row, 0));
        m_list->setFocus(Qt::OtherFocusReason);
        return;
    }
    QDialog::accept();
}

void CMagicDataDialog::Fill() {
    // Every item is replaced; any itemChanged emitted while they are set is ignored.
    m_filling = true;
    for (int row = 0; row < kMagicRowCount; ++row) {
        auto* value = new QTableWidgetItem(QString::fromStdString(m_state.ValueText(row)));
        auto* kind = new QTableWidgetItem(QString::fromLatin1(MagicRowKind(row)));
        auto* def = new QTableWidgetItem(QString::fromLatin1(MagicRowDescription(row)));
        // Without magic data there is nothing to store a typed value in.
        if (!m_state.CanEditValues()) value->setFlags(value->flags() & ~Qt::ItemIsEditable);
        kind->setFlags(kind->flags() & ~Qt::ItemIsEditable);
        def->setFlags(def->flags() & ~Qt::ItemIsEditable);
        m_list->setItem(row, 0, value);
        m_list->setItem(row, 1, kind);
        m_list->setItem(row, 2, def);
    }
    m_filling = false;
    // Remove is enabled only when there is data that can be edited.
    m_remove->setEnabled(m_state.CanEditValues());
    ShowProblem();
}

bool CMagicDataDialog::Import() {
    const QString path = m_prompts.ChooseFileToOpen(QStringLiteral("Magic Data File (*.md);;All Files (*.*)"),
                                                    m_gameDirectory);
    // Cancelling the file chooser gives an empty path and leaves the state and the list as they
    // were.
    if (path.isEmpty()) return false;
    const Outcome outcome = m_state.Import(path.toStdString());
    // The messages are shown whether or not the import succeeded.
    ShowOutcomeMessages(m_prompts, outcome.messages);
    // The list shows what OK would store.
    Fill();
    return outcome.ok;
}

void CMagicDataDialog::OnRemove() {
    // Answering No leaves the dialog open and unchanged.
    if (!m_prompts.AskYesNo(QString::fromStdString(m_state.RemoveQuestion()))) return;
    m_state.Remove();
    // After clearing the copy, the dialog closes through the same accept() as OK, with the same
    // problem check.
    accept();
}

}  // namespace quill
