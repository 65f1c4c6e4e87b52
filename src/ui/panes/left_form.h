// The navigator: the left pane of the main window. A category selector, the
// item list of that category, and for a track or pit-lane sector the list of
// its commands. A click publishes the selected rows to the document (the map
// highlights them) and shows the record in the property pane; the context
// menus, the keyboard and the Edit menu run the editing operations.
// The navigator keeps no track data: every list is rebuilt from the document
// whenever the document updates its views.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "ui/panes/navigator_hooks.h"

class QComboBox;
class QPushButton;
class QTreeWidget;
class CDataForm;

namespace quill {
class CQuillandrixDoc;
}  // namespace quill

class CLeftForm : public QWidget {
    Q_OBJECT
public:
    explicit CLeftForm(quill::CQuillandrixDoc* doc, QWidget* parent = nullptr);
    ~CLeftForm() override;

    // Where ShowProperties goes. Without one the navigator looks for the
    // CDataForm in its own window.
    void SetDataForm(CDataForm* form) { m_dataForm = form; }
    // Replaceable for tests and for the editors that later issues bring.
    void SetHooks(NavigatorHooks hooks);
    NavigatorHooks& Hooks() { return m_hooks; }

    void FillItemList(int category);
    void RefreshCommandList();
    int CurrentCategory() const { return m_currentCategory; }

    QTreeWidget* ItemList() const { return m_itemList; }
    QTreeWidget* CommandList() const { return m_commandList; }

    // The Edit menu and the keyboard act on the navigator list that has the
    // focus (or had it last): the item list or the command list.
    bool CanCut() const;
    bool CanCopy() const;
    bool CanPaste() const;
    bool CanDelete() const;
    bool CanInsert() const;

public slots:
    void Cut();
    void Copy();
    void Paste();
    void Delete();
    void Insert();

    // "Sector" popup.
    void OnInsertItem();
    void OnDeleteItem();
    void OnCutItem();
    void OnCopyItem();
    void OnPasteItemBefore();
    void OnPasteItemAfter();
    // "Command" popup.
    void OnInsertCommand();
    void OnDeleteCommand();
    void OnCutCommand();
    void OnCopyCommand();
    void OnPasteCommandBefore();
    void OnPasteCommandAfter();
    // "U" and "D".
    void OnMoveCommandUp();
    void OnMoveCommandDown();

signals:
    // The published selection changed: the map should repaint.
    void selectionPublished();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void LayOut();
    void OnDocumentUpdated();
    void OnCategoryChanged(int category);
    void OnItemClicked();
    void OnCommandClicked();
    void OnItemDoubleClicked();
    void OnCommandDoubleClicked();
    void ShowItemMenu(const QPoint& pos);
    void ShowCommandMenu(const QPoint& pos);
    void ShowProperties(int category, int item, int command);
    void ShowOutcomeMessages(const std::vector<std::string>& messages);
    bool CommandListFocused() const;

    quill::CQuillandrixDoc* m_doc;
    CDataForm* m_dataForm = nullptr;
    NavigatorHooks m_hooks;
    int m_viewId = 0;

    QComboBox* m_categorySelector = nullptr;
    QComboBox* m_viewSelector = nullptr;
    QTreeWidget* m_itemList = nullptr;
    QTreeWidget* m_commandList = nullptr;
    QPushButton* m_upButton = nullptr;
    QPushButton* m_downButton = nullptr;
    QTreeWidget* m_lastFocusedList = nullptr;

    int m_currentCategory = -1;  // none before the first fill
    std::array<int, 9> m_topRow{};
    std::array<int, 9> m_selectedRow{};
    int m_commandTopRow = 0;
};
