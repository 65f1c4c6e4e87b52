/*
 * Builds the navigator pane, places its widgets and reacts to clicks, double-clicks and the
 * context menus. The lists are refilled from the document each time the document calls the view
 * callback registered here. RefreshCommandList is the central path: it rebuilds the command list
 * for a single track or pit sector, fills the property pane, and copies the selected rows into the
 * document's published selection. Each category keeps its own scroll position and first selected
 * row, so switching categories or refilling restores them. Double-clicks and menu actions hand the
 * current rows to the hooks in NavigatorHooks or to member handlers.
 */
#include "ui/panes/left_form.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <initializer_list>

#include "core/document/quillandrix_doc.h"
#include "core/geometry/track_layout.h"
#include "core/textures/jam_name_state.h"
#include "ui/panes/data_form.h"
#include "ui/panes/navigator_rows.h"
#include "ui/shared/launch_context.h"
#include "ui/shared/strip_icons.h"

// m_doc is null exactly when editor is null; code that checks m_doc can then rely on m_editor too.
CLeftForm::CLeftForm(quill::DocumentEditor* editor, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_doc(editor ? &editor->Document() : nullptr) {
    // -1 means that no row of that category is selected. m_topRow starts at zero, so a category
    // seen for the first time is shown from its top.
    m_selectedRow.fill(-1);
    BuildControls();
    // The first fill finds m_currentCategory at -1, so no saved state is overwritten. With no
    // document it returns at once and the lists stay empty.
    FillItemList(kCategoryTrackSector);
    // The callback captures this, so the destructor must remove it before the pane goes away.
    if (m_doc) m_viewId = m_doc->AddView([this] { OnDocumentUpdated(); });
}

CLeftForm::~CLeftForm() {
    if (m_doc) m_doc->RemoveView(m_viewId);
}

void CLeftForm::BuildControls() {
    m_categorySelector = new QComboBox(this);
    m_categorySelector->setObjectName("categorySelector");
    m_categorySelector->setIconSize(QSize(16, 16));
    // Items are added in index order, so a combo index is the category constant itself, and
    // kCategoryNames must follow the same order.
    for (int i = 0; i < kCategoryCount; ++i) m_categorySelector->addItem(CategoryIcon(i), kCategoryNames[i]);
    // The index is set before the signal is connected, so construction does not run
    // OnCategoryChanged.
    m_categorySelector->setCurrentIndex(kCategoryTrackSector);
    connect(m_categorySelector, &QComboBox::currentIndexChanged, this, &CLeftForm::OnCategoryChanged);

    // Only one view exists; the selector is there but does nothing.
    m_viewSelector = new QComboBox(this);
    m_viewSelector->setObjectName("viewSelector");
    m_viewSelector->addItem("Track View");
    m_viewSelector->setEnabled(false);

    m_itemList = new NavigatorList(this);
    m_itemList->setObjectName("itemList");
    m_commandList = new NavigatorList(this);
    m_commandList->setObjectName("commandList");
    for (NavigatorList* list : {m_itemList, m_commandList}) {
        // Both lists share the edit-key and popup wiring; the captured flag only decides which
        // popup is built.
        bool commands = list == m_commandList;
        connect(list, &NavigatorList::editKeyPressed, this,
                [this](NavigatorList::EditKey key) { OnEditKey(key); });
        connect(list, &NavigatorList::contextMenuAt, this, [this, commands](const QPoint& at) {
            // The unique_ptr deletes the menu once exec returns; a null menu means no popup here.
            std::unique_ptr<QMenu> menu(commands ? CreateCommandMenu() : CreateItemMenu());
            if (menu) menu->exec(at);
        });
    }
    // A key that moves the selection publishes it as a click does, so the map,
    // the property pane and the editing keys all follow the highlighted row.
    connect(m_itemList, &NavigatorList::leftClicked, this, &CLeftForm::OnItemClicked);
    connect(m_itemList, &NavigatorList::selectionMovedByKey, this, &CLeftForm::OnItemClicked);
    connect(m_itemList, &NavigatorList::doubleClicked, this, &CLeftForm::OnItemDoubleClicked);
    connect(m_commandList, &NavigatorList::leftClicked, this, &CLeftForm::OnCommandClicked);
    connect(m_commandList, &NavigatorList::selectionMovedByKey, this, &CLeftForm::OnCommandClicked);
    connect(m_commandList, &NavigatorList::doubleClicked, this, &CLeftForm::OnCommandDoubleClicked);

    m_upButton = new QPushButton("U", this);
    m_upButton->setObjectName("commandUp");
    m_upButton->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    m_downButton = new QPushButton("D", this);
    m_downButton->setObjectName("commandDown");
    m_downButton->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    for (QPushButton* button : {m_upButton, m_downButton}) {
        button->setToolTip(button == m_upButton ? "U" : "D");
        button->setAccessibleName(button == m_upButton ? "Move command up" : "Move command down");
        button->setText(QString());           // the arrow says it; the letter stays in the tooltip
        button->setFocusPolicy(Qt::NoFocus);  // the command list keeps its marked row
    }
    connect(m_upButton, &QPushButton::clicked, this, &CLeftForm::OnMoveCommandUp);
    connect(m_downButton, &QPushButton::clicked, this, &CLeftForm::OnMoveCommandDown);
    LayOut();
}

void CLeftForm::LayOut() {
    const int cx = width(), cy = height();
    // m is half the height left below the 60-pixel header. For example, height 460 gives m = 200:
    // the item list runs from y 60 with height 195, and the command list starts at y 265 with
    // height 190. The command list is 20 pixels narrower than the pane, and the U and D buttons
    // sit in that gap at y 282 and 322.
    const int m = (cy - 60) / 2;
    auto place = [](QWidget* w, int x, int y, int cw, int ch) {
        // Sizes are clamped at zero, so a very small pane never gets a negative geometry.
        w->setGeometry(x, y, std::max(0, cw), std::max(0, ch));
    };
    place(m_categorySelector, 3, 3, cx - 6, m_categorySelector->sizeHint().height());
    place(m_viewSelector, 3, 33, cx - 6, m_viewSelector->sizeHint().height());
    place(m_itemList, 3, 60, cx - 6, m - 5);
    place(m_commandList, 3, m + 65, cx - 26, m - 10);
    place(m_upButton, cx - 24, m + 82, 23, 30);
    place(m_downButton, cx - 24, m + 122, 23, 30);
    update();
}

void CLeftForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void CLeftForm::OnDocumentUpdated() {
    LayOut();
    // The list is refilled with the selector's category; FillItemList first saves and then
    // restores that category's scroll position and selection.
    FillItemList(m_categorySelector->currentIndex());
    // This rebuilds the commands and publishes the selection again, because row indices may have
    // changed with the document.
    RefreshCommandList();
}

void CLeftForm::FillItemList(int category) {
    if (category < 0 || category >= kCategoryCount || !m_doc) return;
    // The outgoing category's view state is saved before the list is rebuilt for the new one.
    if (m_currentCategory >= 0) {
        m_topRow[m_currentCategory] = m_itemList->TopRow();
        m_selectedRow[m_currentCategory] = m_itemList->FirstSelectedRow();
    }
    m_itemList->SetColumns(ItemColumns(category));
    for (const ListRow& row : ItemRows(*m_doc, m_doc->Layout(), category))
        m_itemList->AddRow(row.texts, ItemIcon(row.icon));
    m_itemList->FitColumnsToRows();
    m_currentCategory = category;
    // Only the first selected row is remembered, so a refill leaves at most
    // one row selected. It also becomes the marked row, so that the popups
    // and the keyboard go on working on it. Select before scrolling: making
    // a row current may scroll the list.
    m_itemList->SelectOnly(m_selectedRow[category]);
    m_itemList->ScrollToTopRow(m_topRow[category]);
}

void CLeftForm::RefreshCommandList() {
    if (!m_doc) return;
    // The command list's scroll position is taken before the list is emptied and restored at the
    // end.
    m_commandTopRow = m_commandList->TopRow();
    m_commandList->RemoveColumns();
    const std::vector<int> rows = m_itemList->SelectedRows();
    // Only the first selected row decides which sector's commands are shown.
    const int sel = rows.empty() ? -1 : rows.front();
    const int cat = m_categorySelector->currentIndex();
    switch (cat) {
        case kCategoryTrackSector:
        case kCategoryPitSector: {
            const bool pit = cat == kCategoryPitSector;
            // No valid sector: the pane and the published selection stay.
            if (sel < 0 || sel >= SectorCount()) return;
            if (rows.size() == 1) {
                const quill::TrackSector& sector =
                    pit ? m_doc->m_pitSectors[sel] : m_doc->m_trackSectors[sel];
                m_commandList->SetColumns(CommandColumns());
                // At most kMaxCommandsPerSector commands are read, even when commandCount says
                // more.
                for (int j = 0; j < std::min<int>(sector.commandCount, quill::kMaxCommandsPerSector); ++j) {
                    ListRow row = CommandRow(m_doc->Commands(), sector.commands[j], j);
                    m_commandList->AddRow(row.texts, CommandIcon(row.icon));
                }
                m_commandList->FitColumnsToRows();
                ShowProperties(cat, sel, -1);
            } else {
                // Item -1 makes the property pane empty itself: with several sectors there is no
                // single record to show.
                ShowProperties(cat, -1, -1);
            }
            Publish(cat, rows);
            break;
        }
        case kCategoryCcSector:
        case kCategoryCamera:
        case kCategoryScenery:
            Publish(cat, rows);
            // With several or no rows selected, the property pane is left as it was.
            if (rows.size() == 1) ShowProperties(cat, sel, -1);
            break;
        case kCategoryBumps:
            Publish(cat, rows);
            break;
        default:
            break;  // Jamfile, Object Setting, Object Shaping publish nothing
    }
    m_commandList->ScrollToTopRow(m_commandTopRow);
}

void CLeftForm::Publish(int kind, const std::vector<int>& rows) {
    m_doc->m_selectionKind = kind;
    // Rows beyond kMaxSelection are dropped from the published selection. Only the first
    // m_selectionCount entries of m_selection are meaningful.
    m_doc->m_selectionCount = static_cast<int>(std::min<size_t>(rows.size(), quill::kMaxSelection));
    std::copy_n(rows.begin(), m_doc->m_selectionCount, m_doc->m_selection);
    emit selectionPublished();
}

void CLeftForm::ShowProperties(int category, int item, int command) {
    // The form set by SetDataForm wins; otherwise the first CDataForm found in the window is
    // looked up on every call. If none is found, nothing is shown.
    CDataForm* form = m_dataForm ? m_dataForm : (window() ? window()->findChild<CDataForm*>() : nullptr);
    if (form) form->ShowProperties(category, item, command);
}

void CLeftForm::OnCategoryChanged(int category) {
    // Order matters: fill the new list, then rebuild commands and publish, then empty the property
    // pane, which also clears what RefreshCommandList may have shown.
    FillItemList(category);
    RefreshCommandList();
    ShowProperties(category, -1, -1);
}

void CLeftForm::OnItemClicked() {
    RefreshCommandList();
    // The signal is emitted even when RefreshCommandList returned before publishing, so the map
    // repaints after every click.
    emit selectionPublished();
}

void CLeftForm::OnCommandClicked() {
    // The command's properties are looked up under the first selected item row of the current
    // category.
    ShowProperties(m_categorySelector->currentIndex(), m_itemList->FirstSelectedRow(),
                   m_commandList->FirstSelectedRow());
}

void CLeftForm::OnItemDoubleClicked() {
    const int cat = m_currentCategory;
    // itemEditors is indexed by category; an empty function means no editor and nothing happens.
    if (cat < 0 || !m_doc || !m_hooks.itemEditors[cat]) return;  // no editor for this category yet
    std::vector<int> rows = m_itemList->SelectedRows();
    switch (cat) {
        case kCategoryTrackSector:
        case kCategoryPitSector:
        case kCategoryCcSector:
            break;  // every selected row
        case kCategoryScenery:
            // The scenery editor is called with no rows, whatever is selected.
            rows.clear();
            break;
        case kCategoryJamfile:
            // Jamfile rows never open an editor on double-click.
            return;
        default:  // the marked row
            // Other categories edit only the marked row, and only when one exists and something is
            // selected.
            if (rows.empty() || m_itemList->MarkedRow() < 0) return;
            rows = {m_itemList->MarkedRow()};
    }
    // Only scenery goes on to its editor with an empty row list.
    if (rows.empty() && cat != kCategoryScenery) return;
    // The editor applies what it changed through the edit path, which marks
    // the document and updates the views.
    m_hooks.itemEditors[cat](Context(), rows);
}

void CLeftForm::OnCommandDoubleClicked() {
    const int cat = m_currentCategory;
    if ((cat != kCategoryTrackSector && cat != kCategoryPitSector) || !m_hooks.commandEditor || !m_doc)
        return;
    const int item = m_itemList->FirstSelectedRow();
    const int command = m_commandList->FirstSelectedRow();
    const bool pit = cat == kCategoryPitSector;
    // The sector index is checked against the clamped count for the current list.
    if (item < 0 || item >= SectorCount() || command < 0) return;
    m_hooks.commandEditor(Context(), pit, item, command);
    // After the editor returns, the property pane and that one command row are refreshed in place
    // instead of rebuilding the whole list.
    ShowProperties(cat, item, command);
    const quill::TrackSector& sector = pit ? m_doc->m_pitSectors[item] : m_doc->m_trackSectors[item];
    // Skips the refresh if the sector now has fewer commands, or the list has fewer rows, than the
    // index.
    if (command < sector.commandCount && command < m_commandList->topLevelItemCount()) {
        ListRow row = CommandRow(m_doc->Commands(), sector.commands[command], command);
        m_commandList->SetRow(m_commandList->topLevelItem(command), row.texts, CommandIcon(row.icon));
    }
    // The rebuilt row is no longer the marked one: "U" and "D" wait for a click.
    m_commandList->selectionModel()->clearCurrentIndex();
}

namespace {

struct PopupEntry {
    const char* text;  // nullptr: a separator
    // Becomes the objectName of the created action.
    const char* name;
    // A member function of CLeftForm, run on the form when the action is triggered.
    void (CLeftForm::*handler)();
};

QMenu* BuildPopup(CLeftForm* form, const char* title, std::initializer_list<PopupEntry> entries) {
    // The menu has the form as parent; the caller still owns it and deletes it.
    auto* menu = new QMenu(title, form);
    for (const PopupEntry& e : entries) {
        if (!e.text) {
            menu->addSeparator();
            continue;
        }
        menu->addAction(e.text, form, e.handler)->setObjectName(e.name);
    }
    return menu;
}

}  // namespace

QMenu* CLeftForm::CreateItemMenu() {
    const int cat = m_currentCategory;
    const bool sectorMenu = cat == kCategoryTrackSector || cat == kCategoryPitSector ||
                            cat == kCategoryCcSector || cat == kCategoryBumps;
    // "Rename" is offered only on a row of the track's own jam slots: the
    // fixed files keep their names, and without a marked row there is no
    // slot to name.
    if (cat == kCategoryJamfile) {
        // No popup when the marked row maps to no track jam slot.
        if (!m_doc || !quill::JamNameState::SlotOfRow(*m_doc, m_itemList->MarkedRow())) return nullptr;
        return BuildPopup(this, "Jamfile", {{"Rename", "renameJamfile", &CLeftForm::OnRenameJamfile}});
    }
    // No popup when rows are selected but none is marked. With nothing selected at all the menu
    // still opens, so Insert and Paste work on an empty list.
    if (!sectorMenu || (m_itemList->MarkedRow() < 0 && !m_itemList->SelectedRows().empty())) return nullptr;
    return BuildPopup(this, "Sector",
                      {{"Insert Item", "insertItem", &CLeftForm::OnInsertItem},
                       {"Delete Item", "deleteItem", &CLeftForm::OnDeleteItem},
                       {nullptr, nullptr, nullptr},
                       {"Cut Item", "cutItem", &CLeftForm::OnCutItem},
                       {"Copy Item", "copyItem", &CLeftForm::OnCopyItem},
                       {"Paste Before", "pasteItemBefore", &CLeftForm::OnPasteItemBefore},
                       {"Paste After", "pasteItemAfter", &CLeftForm::OnPasteItemAfter}});
}

void CLeftForm::OnRenameJamfile() {
    if (!m_doc || m_currentCategory != kCategoryJamfile || !m_hooks.renameJamFile) return;
    // The slot is looked up again from the current marked row when the action runs.
    const std::optional<int> slot = quill::JamNameState::SlotOfRow(*m_doc, m_itemList->MarkedRow());
    if (slot) m_hooks.renameJamFile(Context(), *slot);
}

QMenu* CLeftForm::CreateCommandMenu() {
    const int cat = m_currentCategory;
    // The same marked-row rule as the item menu, for track and pit sectors only.
    if ((cat != kCategoryTrackSector && cat != kCategoryPitSector) ||
        (m_commandList->MarkedRow() < 0 && !m_commandList->SelectedRows().empty()))
        return nullptr;
    return BuildPopup(this, "Command",
                      {{"Insert Command", "insertCommand", &CLeftForm::OnInsertCommand},
                       {"Delete Command", "deleteCommand", &CLeftForm::OnDeleteCommand},
                       {nullptr, nullptr, nullptr},
                       {"Cut Command", "cutCommand", &CLeftForm::OnCutCommand},
                       {"Copy Command", "copyCommand", &CLeftForm::OnCopyCommand},
                       {"Paste Before", "pasteCommandBefore", &CLeftForm::OnPasteCommandBefore},
                       {"Paste After", "pasteCommandAfter", &CLeftForm::OnPasteCommandAfter}});
}

quill::LaunchContext CLeftForm::Context() {
    // A fresh context is built on each call from the prompts hook and the editor. m_editor is
    // dereferenced, so callers check m_doc first.
    return quill::LaunchContext{this, m_hooks.prompts(), *m_editor};
}
