// The navigator following picks on the map.
#include <QComboBox>
#include <QItemSelectionModel>

#include "ui/panes/left_form.h"

CLeftForm::MapPick CLeftForm::PickFor(Qt::KeyboardModifiers keys) {
    return (keys & Qt::ControlModifier) ? MapPick::Toggle
           : (keys & Qt::ShiftModifier) ? MapPick::Extend
                                        : MapPick::Only;
}

void CLeftForm::SelectFromMap(int category, int row, MapPick how) {
    if (category < 0 || category >= kCategoryCount || !m_doc) return;
    if (m_categorySelector->currentIndex() != category) {
        m_categorySelector->setCurrentIndex(category);  // fills the list
        how = MapPick::Only;
    }
    if (row < 0 || row >= m_itemList->topLevelItemCount()) return;

    QItemSelectionModel* selection = m_itemList->selectionModel();
    const QModelIndex picked = m_itemList->model()->index(row, 0);
    const int anchor = m_itemList->MarkedRow();
    const auto rows = QItemSelectionModel::Rows;
    if (how == MapPick::Toggle) {
        selection->setCurrentIndex(picked, QItemSelectionModel::Toggle | rows);
    } else if (how == MapPick::Extend && anchor >= 0) {
        // The marked row stays the anchor, so that further picks extend from it.
        const QModelIndex from = m_itemList->model()->index(std::min(anchor, row), 0);
        const QModelIndex to = m_itemList->model()->index(std::max(anchor, row), 0);
        selection->select(QItemSelection(from, to), QItemSelectionModel::ClearAndSelect | rows);
    } else {
        m_itemList->SelectOnly(row);
    }
    m_itemList->scrollToItem(m_itemList->topLevelItem(row));
    RefreshCommandList();  // publishes the rows and shows the record
    // The sector lists keep the old selection published when none is left;
    // the map must not go on highlighting a row it just took away.
    if (m_itemList->SelectedRows().empty()) {
        Publish(category, {});
        ShowProperties(category, -1, -1);
    }
}
