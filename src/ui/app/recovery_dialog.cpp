/*
 * Lists the recovery copies in a tree, one row per item, and hands back the index of the chosen
 * one. Each row stores its index into m_items as user data, so deleting rows does not shift the
 * index given to the discard callback or to Chosen. The buttons follow the current row: Recover is
 * enabled only for a readable copy, Discard for any row. A double click recovers, and discarding
 * the last row closes the dialog as Later.
 */
#include "ui/app/recovery_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

CRecoveryDialog::CRecoveryDialog(const QList<Item>& items, std::function<void(int)> discard, QWidget* parent)
    : QDialog(parent), m_items(items), m_discard(std::move(discard)) {
    setObjectName(QStringLiteral("RecoveryDialog"));
    setWindowTitle(QStringLiteral("Recover unsaved work"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("An editor ended without saving these tracks. Recover one to go on with it,\n"
                       "discard what you no longer need, or decide later."),
        this));
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("recoveryList"));
    m_list->setAccessibleName(QStringLiteral("Unsaved work"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels(
        {QStringLiteral("Track"), QStringLiteral("Written"), QStringLiteral("Last step")});
    for (int i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        auto* row = new QTreeWidgetItem(
            m_list, {item.track, item.time, item.problem.isEmpty() ? item.step : item.problem});
        row->setData(0, Qt::UserRole, i);
        if (!item.problem.isEmpty())
            row->setForeground(2, palette().color(QPalette::Disabled, QPalette::Text));
    }
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    layout->addWidget(m_list);

    auto* buttons = new QDialogButtonBox(this);
    m_recover = buttons->addButton(QStringLiteral("Recover"), QDialogButtonBox::AcceptRole);
    m_recover->setObjectName(QStringLiteral("recoverButton"));
    m_discardButton = buttons->addButton(QStringLiteral("Discard"), QDialogButtonBox::DestructiveRole);
    m_discardButton->setObjectName(QStringLiteral("discardButton"));
    QPushButton* later = buttons->addButton(QStringLiteral("Later"), QDialogButtonBox::RejectRole);
    later->setObjectName(QStringLiteral("laterButton"));
    // Enter must not recover by accident nor Discard delete.
    for (QPushButton* b : {m_recover, m_discardButton}) b->setAutoDefault(false);
    later->setDefault(true);
    layout->addWidget(buttons);
    connect(m_recover, &QPushButton::clicked, this, &CRecoveryDialog::OnRecover);
    connect(m_discardButton, &QPushButton::clicked, this, &CRecoveryDialog::OnDiscard);
    connect(later, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { OnRecover(); });
    // The first row starts selected; with no items topLevelItem gives null, nothing is current and
    // both buttons stay disabled.
    m_list->setCurrentItem(m_list->topLevelItem(0));
    UpdateButtons();
    resize(640, 260);
}

int CRecoveryDialog::CurrentItem() const {
    const QTreeWidgetItem* row = m_list->currentItem();
    // Returns -1 when no row is current, and every caller treats that as nothing to act on.
    return row ? row->data(0, Qt::UserRole).toInt() : -1;
}

void CRecoveryDialog::UpdateButtons() {
    const int i = CurrentItem();
    m_recover->setEnabled(i >= 0 && m_items[i].problem.isEmpty());
    m_discardButton->setEnabled(i >= 0);
}

void CRecoveryDialog::OnRecover() {
    const int i = CurrentItem();
    // This check also covers double clicks, which reach here even on a row whose Recover button is
    // disabled.
    if (i < 0 || !m_items[i].problem.isEmpty()) return;
    m_chosen = i;
    accept();
}

void CRecoveryDialog::OnDiscard() {
    const int i = CurrentItem();
    if (i < 0) return;
    // The callback runs before the row is removed and gets the item's index in the original list.
    m_discard(i);
    delete m_list->currentItem();
    // Once the last row is gone nothing is left to choose, so the dialog closes as rejected and
    // Chosen stays -1.
    if (m_list->topLevelItemCount() == 0) return reject();
    UpdateButtons();
}
