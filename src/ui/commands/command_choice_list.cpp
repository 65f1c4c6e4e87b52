/*
 * Shows one top-level row per command line, in the order of the given lines, so a row number is
 * the index into the vector the list was built from. Both queries report the selection and the
 * current row by that index.
 */
#include "ui/commands/command_choice_list.h"

#include <QHeaderView>
#include <algorithm>

#include "ui/shared/navigator_list.h"
#include "ui/shared/strip_icons.h"

CommandChoiceList::CommandChoiceList(const std::vector<quill::CommandChoiceLine>& lines, QWidget* parent)
    : QTreeWidget(parent) {
    setColumnCount(1);
    setHeaderLabels({QString()});
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setIconSize(QSize(16, 16));
    header()->setStretchLastSection(false);
    header()->resizeSection(0, 300);
    for (const quill::CommandChoiceLine& line : lines) {
        auto* item = new QTreeWidgetItem(this);
        item->setText(0, ScreenText(line.text));
        item->setIcon(0, CommandIcon(line.icon));
    }
}

std::vector<int> CommandChoiceList::SelectedRows() const {
    std::vector<int> rows;
    // Sorting gives callers ascending rows whatever order selectedItems returns them in.
    for (QTreeWidgetItem* item : selectedItems()) rows.push_back(indexOfTopLevelItem(item));
    std::sort(rows.begin(), rows.end());
    return rows;
}

int CommandChoiceList::MarkRow() const {
    QTreeWidgetItem* item = currentItem();
    return item ? indexOfTopLevelItem(item) : -1;
}
