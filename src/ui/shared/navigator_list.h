// A list of the navigator or the property pane in report view. It reports
// every left click (also below the last row), double-click (and Enter, which
// counts as one), right-click and keyboard move of the selection to its form,
// and hands the editing keys to the form instead of handling them itself.
// Its column widths follow its font.
#pragma once

#include <QTreeWidget>
#include <string>
#include <vector>

#include "ui/shared/list_columns.h"

class NavigatorList : public QTreeWidget {
    Q_OBJECT
public:
    enum class EditKey { None, Cut, Copy, Paste, Delete, Insert };

    explicit NavigatorList(QWidget* parent = nullptr);

    // Replaces every column and row. The widths are given for an 8-point
    // font and grow with the list's font, never narrower than the heading.
    // When the same columns come back right after they were removed or set,
    // they keep the widths they had (the user may have dragged them).
    void SetColumns(const std::vector<ListColumn>& columns);
    void RemoveColumns();
    // The width a column of the given design width and heading gets in the
    // list's present font.
    int ColumnWidthFor(const ListColumn& column) const;
    // Widens each column to its widest row ("cam [10]" in the camera list),
    // once the rows are in; widths the user dragged stay as they are.
    void FitColumnsToRows();
    QTreeWidgetItem* AddRow(const std::vector<std::string>& texts, const QIcon& icon);
    void SetRow(QTreeWidgetItem* item, const std::vector<std::string>& texts, const QIcon& icon);

    // Row indices in ascending order; the first is the "first selected row".
    std::vector<int> SelectedRows() const;
    int FirstSelectedRow() const;
    // The focus row (selection anchor), selected or not; -1 for none.
    int MarkedRow() const;
    void SelectOnly(int row);  // also makes it the marked row

    int TopRow() const;
    void ScrollToTopRow(int row);

    static EditKey EditKeyOf(const QKeyEvent* event);
    // Whether the editing keys are claimed and reported (off for read-only lists).
    void SetEditKeysEnabled(bool enabled) { m_editKeys = enabled; }

signals:
    void leftClicked();
    void doubleClicked();
    void contextMenuAt(const QPoint& globalPos);
    void editKeyPressed(NavigatorList::EditKey key);
    // A key moved the selection or the marked row (arrows, Page Up, Home...).
    void selectionMovedByKey();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplyDesignWidths();
    void SetWidth(int column, int width);

    bool m_editKeys = true;
    bool m_settingWidths = false;  // the list sizes its columns itself
    bool m_userWidths = false;     // a column was dragged since these columns were set
    // The columns last set, and their widths when they were removed.
    std::vector<ListColumn> m_columns;
    std::vector<int> m_keptWidths;
};

// File text (Windows-1252 bytes) for the screen.
QString ScreenText(const std::string& bytes);
