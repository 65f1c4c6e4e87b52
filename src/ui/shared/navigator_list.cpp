/*
 * A QTreeWidget used as a flat list with whole-row selection, filled from ListColumn tables and
 * rows of file text. Column widths come from the table's design widths scaled to the font, may
 * then be widened to fit the rows, and are saved on RemoveColumns so the same table can restore
 * them. m_settingWidths tells the list's own resizes apart from the user's drags, which set
 * m_userWidths and stop automatic fitting. Key, mouse and context-menu events are turned into
 * signals for the owning form, and the editing keys are claimed before window shortcuts can take
 * them.
 */
#include "ui/shared/navigator_list.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/document/windows1252.h"

NavigatorList::NavigatorList(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setIconSize(QSize(16, 16));
    header()->setSectionsClickable(false);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    // Only resizes that did not come through SetWidth count as a user drag.
    connect(header(), &QHeaderView::sectionResized, this, [this] {
        if (!m_settingWidths) m_userWidths = true;
    });
    // Starts with no columns at all; m_columns is empty here, so nothing is saved.
    RemoveColumns();
}

namespace {

bool SameColumns(const std::vector<ListColumn>& a, const std::vector<ListColumn>& b) {
    // Titles are compared by their text, not their pointers; the four-iterator form also needs
    // equal lengths.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const ListColumn& x, const ListColumn& y) {
        return x.width == y.width && std::strcmp(x.title, y.title) == 0;
    });
}

// The widths in the tables were made for an 8-point font whose average
// character (over the alphabet, as dialog units measure it) is 6 pixels wide.
constexpr double kDesignCharWidth = 6.0;

}  // namespace

void NavigatorList::SetColumns(const std::vector<ListColumn>& columns) {
    // A comeback takes the widths saved by RemoveColumns; if the same columns are still shown (set
    // twice in a row), their live widths win instead.
    const bool comeBack = SameColumns(columns, m_columns);
    std::vector<int> widths = comeBack ? m_keptWidths : std::vector<int>{};
    if (comeBack && columnCount() == static_cast<int>(columns.size()) && !columns.empty()) {
        widths.clear();
        for (int i = 0; i < columnCount(); ++i) widths.push_back(columnWidth(i));
    }
    clear();
    setColumnCount(static_cast<int>(columns.size()));
    QStringList titles;
    for (const ListColumn& column : columns) titles << QString::fromLatin1(column.title);
    setHeaderLabels(titles);
    m_columns = columns;
    m_keptWidths.clear();
    // Not a comeback, or nothing saved: the user's drags no longer apply, and each column gets its
    // design width. On a comeback m_userWidths stays as it was, so dragged widths are still not
    // refitted.
    if (widths.size() != columns.size()) {
        m_userWidths = false;
        return ApplyDesignWidths();
    }
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) SetWidth(i, widths[i]);
}

void NavigatorList::SetWidth(int column, int width) {
    // The flag makes the sectionResized handler, which runs during setColumnWidth, leave
    // m_userWidths alone.
    m_settingWidths = true;
    setColumnWidth(column, width);
    m_settingWidths = false;
}

void NavigatorList::FitColumnsToRows() {
    if (m_userWidths) return;
    // Only widens: a column already wider than its rows keeps its width.
    for (int i = 0; i < columnCount(); ++i) SetWidth(i, std::max(columnWidth(i), sizeHintForColumn(i)));
}

void NavigatorList::RemoveColumns() {
    // Widths are saved only while the shown columns still match the table, so a second
    // RemoveColumns in a row keeps the widths saved by the first.
    if (columnCount() == static_cast<int>(m_columns.size()) && !m_columns.empty()) {
        m_keptWidths.clear();
        for (int i = 0; i < columnCount(); ++i) m_keptWidths.push_back(columnWidth(i));
    }
    clear();
    setHeaderLabels({});
    setColumnCount(0);
}

int NavigatorList::ColumnWidthFor(const ListColumn& column) const {
    const QFontMetricsF metrics(font());
    // The average over the 52 letters stands for the font's character width; for example, 7.5
    // pixels gives a scale of 1.25, so a design width of 80 becomes 100.
    const double charWidth =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
        52;
    // A smaller font keeps the design widths: the icons do not shrink.
    const double scale = std::max(1.0, charWidth / kDesignCharWidth);
    // The heading's own width as the style would draw it, with the header's font, is the floor for
    // the column.
    QStyleOptionHeader option;
    option.initFrom(header());
    option.text = QString::fromLatin1(column.title);
    option.fontMetrics = header()->fontMetrics();
    const int heading =
        header()->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header()).width();
    return std::max(static_cast<int>(std::lround(column.width * scale)), heading);
}

void NavigatorList::ApplyDesignWidths() {
    // Bounded by both sizes, so it does nothing while no columns are shown.
    for (int i = 0; i < static_cast<int>(m_columns.size()) && i < columnCount(); ++i)
        SetWidth(i, ColumnWidthFor(m_columns[i]));
}

void NavigatorList::changeEvent(QEvent* event) {
    QTreeWidget::changeEvent(event);
    // A new font sizes the columns anew.
    if (event->type() == QEvent::FontChange) {
        // Saved widths belong to the old font, so they are dropped even when no columns are shown.
        m_keptWidths.clear();
        if (columnCount() == static_cast<int>(m_columns.size())) {
            m_userWidths = false;
            ApplyDesignWidths();
            FitColumnsToRows();
        }
    }
}

QTreeWidgetItem* NavigatorList::AddRow(const std::vector<std::string>& texts, const QIcon& icon) {
    // Constructing the item with the list as parent adds it as the last top-level row, owned by
    // the list.
    auto* item = new QTreeWidgetItem(this);
    SetRow(item, texts, icon);
    return item;
}

void NavigatorList::SetRow(QTreeWidgetItem* item, const std::vector<std::string>& texts, const QIcon& icon) {
    // Texts beyond the column count are dropped, and columns without a text keep what they had;
    // the icon always goes in the first column.
    for (int i = 0; i < static_cast<int>(texts.size()) && i < columnCount(); ++i)
        item->setText(i, ScreenText(texts[i]));
    item->setIcon(0, icon);
}

std::vector<int> NavigatorList::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
    // Sorted so the first entry is the lowest selected row, whatever order the selection model
    // lists them in.
    std::sort(rows.begin(), rows.end());
    return rows;
}

int NavigatorList::FirstSelectedRow() const {
    std::vector<int> rows = SelectedRows();
    return rows.empty() ? -1 : rows.front();
}

int NavigatorList::MarkedRow() const {
    // The current index, which can exist without being selected.
    QModelIndex index = currentIndex();
    return index.isValid() ? index.row() : -1;
}

void NavigatorList::SelectOnly(int row) {
    if (row < 0 || row >= topLevelItemCount()) return;
    // ClearAndSelect with Rows drops any other selection and selects the whole row while making it
    // current.
    setCurrentItem(topLevelItem(row), 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int NavigatorList::TopRow() const {
    // Scrolling goes by whole rows, so the scroll value is the top row.
    return verticalScrollBar()->value();
}

void NavigatorList::ScrollToTopRow(int row) {
    if (topLevelItemCount() == 0) return;
    // Out-of-range rows are clamped: with 10 rows, asking for 25 puts row 9 at the top.
    row = std::clamp(row, 0, topLevelItemCount() - 1);
    scrollToItem(topLevelItem(row), QAbstractItemView::PositionAtTop);
}

NavigatorList::EditKey NavigatorList::EditKeyOf(const QKeyEvent* event) {
    // The platform's standard sequences are checked first, since they carry their own modifiers.
    if (event->matches(QKeySequence::Cut)) return EditKey::Cut;
    if (event->matches(QKeySequence::Copy)) return EditKey::Copy;
    if (event->matches(QKeySequence::Paste)) return EditKey::Paste;
    // Delete and Insert count only bare or on the keypad; Ctrl+Delete, for example, gives None.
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
        // Accepting the override makes Qt deliver the key as a key press to this list instead of
        // firing the shortcut.
        event->accept();
        return true;
    }
    return QTreeWidget::event(event);
}

void NavigatorList::keyPressEvent(QKeyEvent* event) {
    // Enter opens the focused row's editor, as a double-click does.
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        // The signal has no row: the form reads the marked or selected row itself.
        emit doubleClicked();
        return;
    }
    EditKey key = m_editKeys ? EditKeyOf(event) : EditKey::None;
    if (key == EditKey::None) {
        // The keyboard moves the selection as a click does, and says so.
        const std::vector<int> rows = SelectedRows();
        const int marked = MarkedRow();
        // Selection and marked row are taken before and after the base handling, so the signal
        // fires only when the key changed one of them.
        QTreeWidget::keyPressEvent(event);
        if (SelectedRows() != rows || MarkedRow() != marked) emit selectionMovedByKey();
        return;
    }
    // Editing keys never reach the base class; the form does whatever they mean.
    event->accept();
    emit editKeyPressed(key);
}

void NavigatorList::mouseReleaseEvent(QMouseEvent* event) {
    // The base class runs first so the selection already reflects the click when leftClicked is
    // emitted.
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) emit leftClicked();
}

void NavigatorList::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) emit doubleClicked();
}

void NavigatorList::contextMenuEvent(QContextMenuEvent* event) {
    // Accepted so the event does not go on to the parent widgets; the form shows its menu at the
    // global position.
    event->accept();
    emit contextMenuAt(event->globalPos());
}

QString ScreenText(const std::string& bytes) {
    // The bytes are turned from Windows-1252 into UTF-8 first, which is what fromStdString reads.
    return QString::fromStdString(quill::Utf8FromWindows1252(bytes));
}
