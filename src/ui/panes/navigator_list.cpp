/*
 * Shows one navigator or property list and turns raw Qt input into the few signals its form
 * listens to. Rows are plain texts that go through ScreenText to reach the screen. Selection
 * queries report row indices, and scrolling works in whole rows, so TopRow and ScrollToTopRow can
 * save and restore a position as a single row number.
 */
#include "ui/panes/navigator_list.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>

#include "core/document/windows1252.h"

NavigatorList::NavigatorList(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    // Ctrl and Shift clicks add to or extend the selection.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // With no edit triggers, a double-click reaches doubleClicked instead of opening an in-place
    // editor.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // TopRow depends on this: scrolling per item makes the scroll value a row index.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setIconSize(QSize(16, 16));
    header()->setSectionsClickable(false);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    // Starts with no columns until the form calls SetColumns.
    RemoveColumns();
}

void NavigatorList::SetColumns(const std::vector<ListColumn>& columns) {
    // Old rows go before the column count changes, so no stale texts end up under the new
    // headings.
    clear();
    setColumnCount(static_cast<int>(columns.size()));
    QStringList titles;
    for (const ListColumn& column : columns) titles << QString::fromLatin1(column.title);
    setHeaderLabels(titles);
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) setColumnWidth(i, columns[i].width);
}

void NavigatorList::RemoveColumns() {
    clear();
    setHeaderLabels({});
    setColumnCount(0);
}

QTreeWidgetItem* NavigatorList::AddRow(const std::vector<std::string>& texts, const QIcon& icon) {
    auto* item = new QTreeWidgetItem(this);
    SetRow(item, texts, icon);
    return item;
}

void NavigatorList::SetRow(QTreeWidgetItem* item, const std::vector<std::string>& texts, const QIcon& icon) {
    // Texts past the column count are dropped. With fewer texts than columns, the remaining
    // columns keep their text, which is empty on a new row. The icon always goes in column 0.
    for (int i = 0; i < static_cast<int>(texts.size()) && i < columnCount(); ++i)
        item->setText(i, ScreenText(texts[i]));
    item->setIcon(0, icon);
}

std::vector<int> NavigatorList::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
    // selectedRows comes in the order rows were picked, and sorting makes the first element the
    // lowest row.
    std::sort(rows.begin(), rows.end());
    return rows;
}

int NavigatorList::FirstSelectedRow() const {
    std::vector<int> rows = SelectedRows();
    return rows.empty() ? -1 : rows.front();
}

int NavigatorList::MarkedRow() const {
    QModelIndex index = currentIndex();
    return index.isValid() ? index.row() : -1;
}

void NavigatorList::SelectOnly(int row) {
    if (row < 0 || row >= topLevelItemCount()) return;
    // Rows outside the list are ignored.
    setCurrentItem(topLevelItem(row), 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int NavigatorList::TopRow() const {
    // Scrolling goes by whole rows, so the scroll value is the top row.
    return verticalScrollBar()->value();
}

void NavigatorList::ScrollToTopRow(int row) {
    if (topLevelItemCount() == 0) return;
    // Clamped so an old position fits the current list: with 50 rows, 80 becomes 49 and -2 becomes
    // 0. An empty list returns first, because clamp with an upper bound of -1 is undefined.
    row = std::clamp(row, 0, topLevelItemCount() - 1);
    scrollToItem(topLevelItem(row), QAbstractItemView::PositionAtTop);
}

NavigatorList::EditKey NavigatorList::EditKeyOf(const QKeyEvent* event) {
    // Standard sequences are checked first, so platform bindings count. A platform that maps
    // Shift+Delete to Cut still yields Cut, but any other modified Delete or Insert yields None.
    if (event->matches(QKeySequence::Cut)) return EditKey::Cut;
    if (event->matches(QKeySequence::Copy)) return EditKey::Copy;
    if (event->matches(QKeySequence::Paste)) return EditKey::Paste;
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier)
        return EditKey::None;
    if (event->key() == Qt::Key_Delete) return EditKey::Delete;
    if (event->key() == Qt::Key_Insert) return EditKey::Insert;
    return EditKey::None;
}

bool NavigatorList::event(QEvent* event) {
    // Claim the editing keys before the main window's shortcuts see them, so
    // that they act on this list.
    if (m_editKeys && event->type() == QEvent::ShortcutOverride &&
        EditKeyOf(static_cast<QKeyEvent*>(event)) != EditKey::None) {
        // Accepting ShortcutOverride makes Qt deliver the key as a key press to this list instead
        // of firing a window shortcut.
        event->accept();
        return true;
    }
    return QTreeWidget::event(event);
}

void NavigatorList::keyPressEvent(QKeyEvent* event) {
    // Enter opens the focused row's editor, as a double-click does.
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    // Enter is checked before the editing keys and does not depend on m_editKeys, so read-only
    // lists still open editors.
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        emit doubleClicked();
        return;
    }
    EditKey key = m_editKeys ? EditKeyOf(event) : EditKey::None;
    if (key == EditKey::None) return QTreeWidget::keyPressEvent(event);
    event->accept();
    emit editKeyPressed(key);
}

void NavigatorList::mouseReleaseEvent(QMouseEvent* event) {
    // The base class runs first, so the selection is updated before the form hears the click.
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) emit leftClicked();
}

void NavigatorList::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) emit doubleClicked();
}

void NavigatorList::contextMenuEvent(QContextMenuEvent* event) {
    // The event is not passed on; the form builds the menu at the global position.
    event->accept();
    emit contextMenuAt(event->globalPos());
}

void NavigatorList::focusInEvent(QFocusEvent* event) {
    QTreeWidget::focusInEvent(event);
    emit focused();
}

QString ScreenText(const std::string& bytes) {
    return QString::fromStdString(quill::Utf8FromWindows1252(bytes));
}
