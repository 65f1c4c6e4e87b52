// "Recover unsaved work": the copies dead editors left behind, each with its
// track's path, the time it was written and its last step. "Recover" takes
// the chosen one as the document, "Discard" deletes it, "Later" keeps every
// copy still listed for the next start. A copy that cannot be read is
// listed with the reason and can only be discarded or kept.
#pragma once

#include <QDialog>
#include <QList>
#include <functional>

class QPushButton;
class QTreeWidget;

class CRecoveryDialog : public QDialog {
    Q_OBJECT
public:
    struct Item {
        QString track;    // the original's path, or "Untitled"
        QString time;     // when the copy was written
        QString step;     // the last step's name
        QString problem;  // why it cannot be recovered; empty when it can
    };
    // discard(i) deletes item i (its index in items) for good.
    CRecoveryDialog(const QList<Item>& items, std::function<void(int)> discard, QWidget* parent = nullptr);

    // The item to recover, or -1 ("Later", or everything discarded).
    int Chosen() const { return m_chosen; }
    QTreeWidget* List() const { return m_list; }

public slots:
    void OnRecover();
    void OnDiscard();

private:
    int CurrentItem() const;
    void UpdateButtons();

    QList<Item> m_items;
    std::function<void(int)> m_discard;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_recover = nullptr;
    QPushButton* m_discardButton = nullptr;
    int m_chosen = -1;
};
