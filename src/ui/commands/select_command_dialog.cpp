/*
 * Shows the code list of a CommandSelectionState as a single-selection list, with the current
 * code's row selected and scrolled to the top. Ask runs the dialog through the prompts and, only
 * on OK, reads the chosen code from the list's selection and mark row through the state.
 */
#include "ui/commands/select_command_dialog.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "ui/commands/command_choice_list.h"
#include "ui/shared/user_prompts.h"

CSelectCommandDialog::CSelectCommandDialog(const quill::CommandCatalogue& catalogue, uint8_t currentCode,
                                           QWidget* parent)
    : QDialog(parent), m_state(catalogue, currentCode) {
    setObjectName("selectCommandDialog");
    setWindowTitle("Select command");
    m_list = new CommandChoiceList(m_state.Lines(), this);
    m_list->setObjectName("commandList");
    m_list->setAccessibleName("Select command");
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // topLevelItem gives null for a row outside the list, and then nothing is preselected.
    if (QTreeWidgetItem* item = m_list->topLevelItem(m_state.PreselectedRow())) {
        m_list->setCurrentItem(item);
        m_list->scrollToItem(item, QAbstractItemView::PositionAtTop);
    }
    // A double-click on a line chooses it at once.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    // A fixed starting size in pixels, unlike the font-based sizes of the other dialogs.
    resize(360, 420);
}

std::optional<uint8_t> CSelectCommandDialog::ChosenCode() const {
    const std::vector<int> selected = m_list->SelectedRows();
    // -1 stands for no selection. The state decides between the selected row and the list's mark
    // row, and may return nullopt.
    return m_state.ChosenCode(selected.empty() ? -1 : selected.front(), m_list->MarkRow());
}

std::optional<uint8_t> CSelectCommandDialog::Ask(quill::UserPrompts& prompts, QWidget* parent,
                                                 const quill::CommandCatalogue& catalogue,
                                                 uint8_t currentCode) {
    CSelectCommandDialog dialog(catalogue, currentCode, parent);
    // On Cancel the list is not read at all.
    if (!prompts.RunDialog(dialog)) return std::nullopt;
    return dialog.ChosenCode();
}
