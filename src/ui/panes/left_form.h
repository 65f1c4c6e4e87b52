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
#include <string>
#include <vector>

#include "core/document/edit_path.h"
#include "ui/panes/navigator_hooks.h"
#include "ui/panes/navigator_rows.h"
#include "ui/shared/navigator_list.h"

class QComboBox;
class QMenu;
class QPushButton;
class CDataForm;

namespace quill {
class CQuillandrixDoc;
class DocumentEditor;
struct LaunchContext;
class TrackLayout;
struct TrackSector;
}  // namespace quill

class CLeftForm : public QWidget {
    Q_OBJECT
public:
    // The navigator reads the editor's document and changes it only through
    // the editor; null: an empty navigator.
    explicit CLeftForm(quill::DocumentEditor* editor, QWidget* parent = nullptr);
    ~CLeftForm() override;

    // Where ShowProperties goes. Without one the navigator looks for the
    // CDataForm in its own window.
    void SetDataForm(CDataForm* form) { m_dataForm = form; }
    // The editors, the Insert Item dialog and the message box; replaceable
    // for tests and for the editors that come later.
    NavigatorHooks& Hooks() { return m_hooks; }

    void FillItemList(int category);
    void RefreshCommandList();
    int CurrentCategory() const { return m_currentCategory; }
    // After undo or redo: shows the category of the step and selects its row
    // (and command), as far as they exist now.
    void ShowEditFocus(const quill::EditFocus& focus);
    // An item picked on the map: shows its category and selects its row, as
    // a click on the row does. Toggle adds or removes the row, Extend selects
    // from the marked row to it; both only within the category shown, else
    // the row alone is selected.
    enum class MapPick { Only, Toggle, Extend };
    // A click's keys as a pick: Ctrl toggles, Shift extends.
    static MapPick PickFor(Qt::KeyboardModifiers keys);
    void SelectFromMap(int category, int row, MapPick how);

    NavigatorList* ItemList() const { return m_itemList; }
    NavigatorList* CommandList() const { return m_commandList; }
    QComboBox* CategorySelector() const { return m_categorySelector; }

    // The Edit menu and the keyboard act on the navigator list that has the
    // focus: the item list or the command list; with the focus elsewhere they
    // do nothing. The Can... queries say whether the action would do anything.
    bool CanCut() const;
    bool CanCopy() const;
    bool CanPaste() const;
    bool CanDelete() const;
    bool CanInsert() const;

public slots:
    void Cut();
    void Copy();
    void Paste();  // pastes after the marked row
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
    // "Jamfile" popup: renames the track jam slot of the marked row.
    void OnRenameJamfile();
    // "U" and "D".
    void OnMoveCommandUp();
    void OnMoveCommandDown();

    // What a click, a double-click or the category selector does.
    void OnCategoryChanged(int category);
    void OnItemClicked();
    void OnCommandClicked();
    void OnItemDoubleClicked();
    void OnCommandDoubleClicked();

    // The popups as they would appear now (nullptr: no popup here); the
    // caller owns the menu.
    QMenu* CreateItemMenu();
    QMenu* CreateCommandMenu();

signals:
    // The published selection changed: the map should repaint.
    void selectionPublished();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    void LayOut();
    void OnDocumentUpdated();
    void ShowProperties(int category, int item, int command);
    void Publish(int kind, const std::vector<int>& rows);
    void ShowMessages(const std::vector<std::string>& messages);
    // One change of the navigator: one step of the edit path, its messages shown.
    quill::Outcome ApplyStep(std::string name, quill::EditFocus focus,
                             std::function<quill::Outcome(quill::TrackData&)> change);
    void OnEditKey(NavigatorList::EditKey key);
    void RunOnFocusedList(bool allowed, void (CLeftForm::*onItem)(), void (CLeftForm::*onCommand)());
    NavigatorList* ActiveList() const;
    // The row that Cut, Copy and Paste act on: the first selected, else the
    // marked row, else -1.
    static int ActedRow(const NavigatorList* list);
    bool IsSectorCategory() const;
    void PasteItem(int after);
    void PasteCommand(int after);
    void MoveCommand(int from, int to);
    // Sectors in the current category's list (track or pit lane).
    int SectorCount() const;
    // The sector the command popup works on, or -1.
    int CommandSector() const;

    // The context the navigator's editors are launched with.
    quill::LaunchContext Context();

    quill::DocumentEditor* m_editor;
    const quill::CQuillandrixDoc* m_doc;
    CDataForm* m_dataForm = nullptr;
    NavigatorHooks m_hooks;
    int m_viewId = 0;

    QComboBox* m_categorySelector = nullptr;
    QComboBox* m_viewSelector = nullptr;
    NavigatorList* m_itemList = nullptr;
    NavigatorList* m_commandList = nullptr;
    QPushButton* m_upButton = nullptr;
    QPushButton* m_downButton = nullptr;

    int m_currentCategory = -1;  // none before the first fill
    std::array<int, 9> m_topRow{};
    std::array<int, 9> m_selectedRow{};
    int m_commandTopRow = 0;
};
