// The list of "Select command" and "Remove Commands": one line per named
// code, "0x%02x %s" with the code's icon, in one column 300 pixels wide
// under an empty heading.
#pragma once

#include <QTreeWidget>
#include <vector>

#include "core/commands/command_selection.h"

class CommandChoiceList : public QTreeWidget {
    Q_OBJECT
public:
    CommandChoiceList(const std::vector<quill::CommandChoiceLine>& lines, QWidget* parent = nullptr);

    // Rows of the selected lines, ascending.
    std::vector<int> SelectedRows() const;
    // The row last clicked (the current row), -1 for none.
    int MarkRow() const;
};
