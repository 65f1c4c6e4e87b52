// A list of the navigator or the property pane in report view. It reports
// every left click (also below the last row), double-click (and Enter, which
// counts as one) and right-click to its form, and hands the editing keys to
// the form instead of handling them itself.
#pragma once

#include <QTreeWidget>
#include <string>
#include <vector>

#include "ui/panes/navigator_rows.h"

class NavigatorList : public QTreeWidget {
    Q_OBJECT
public:
    enum class EditKey { None, Cut, Copy, Paste, Delete, Insert };

    explicit NavigatorList(QWidget* parent = nullptr);

    // Replaces every column and row.
    void SetColumns(const std::vector<ListColumn>& columns);
    void RemoveColumns();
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
    void focused();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool m_editKeys = true;
};

// File text (Windows-1252 bytes) for the screen.
QString ScreenText(const std::string& bytes);
