// The navigator's "Sector" popup, and the keyboard and Edit menu, which run
// the popup handlers on the focused list. Every change is one step of the
// edit path; copying fills only the editor's clipboard.
#include <QComboBox>
#include <QString>
#include <algorithm>
#include <utility>

#include "core/document/document_editor.h"
#include "core/document/edit_path.h"
#include "core/document/editing_sectors.h"
#include "core/document/quillandrix_doc.h"
#include "ui/panes/editing_support.h"
#include "ui/panes/left_form.h"
#include "ui/panes/navigator_rows.h"

namespace {

// Shown by Insert Item for the bumps category when the document has no magic data; nothing is
// inserted.
const char* const kNoMagicDataMessage =
    "No magic data defined,\nnot possible to create/edit bump data\nPlease create a magic data first (not "
    "supported yet)";

// What a step of the "Sector" popup is called in the Edit menu: "Delete Sector".
std::string StepName(const char* action, int category) {
    // For example, StepName("Delete", kCategoryPitSector) gives "Delete Pit Sector". Track sectors
    // and any other category give "... Sector".
    const char* record = category == kCategoryPitSector  ? "Pit Sector"
                         : category == kCategoryCcSector ? "CC Sector"
                         : category == kCategoryBumps    ? "Bump"
                                                         : "Sector";
    return std::string(action) + " " + record;
}

}  // namespace

int CLeftForm::ActedRow(const NavigatorList* list) {
    // The first selected row takes precedence over the marked row; with neither, the result is -1.
    int row = list->FirstSelectedRow();
    return row >= 0 ? row : list->MarkedRow();
}

bool CLeftForm::IsSectorCategory() const {
    // Only these two categories have command lists; CC sectors and bumps do not.
    return m_currentCategory == kCategoryTrackSector || m_currentCategory == kCategoryPitSector;
}

void CLeftForm::ShowMessages(const std::vector<std::string>& messages) {
    for (const std::string& message : messages)
        if (m_hooks.showMessage) m_hooks.showMessage(this, ScreenText(message));
}

quill::Outcome CLeftForm::ApplyStep(std::string name, quill::EditFocus focus,
                                    std::function<quill::Outcome(quill::TrackData&)> change) {
    // The name, focus and change are handed to the editor as one pending step, and the change is
    // run on the track data there. The outcome is returned so that callers can check ok.
    const quill::Outcome outcome =
        m_editor->Apply(quill::PendingEdit{std::move(name), focus, std::move(change)});
    // Messages are shown whether the step succeeded or was refused.
    ShowMessages(outcome.messages);
    return outcome;
}

// --- "Sector" popup -----------------------------------------------------------

// A cancelled dialog and the bumps message change nothing, so they leave the
// document unmarked (the game's editor of old marked it all the same).
void CLeftForm::OnInsertItem() {
    const int cat = m_currentCategory;
    // Insert is offered only for track, pit, CC sectors and bumps; other categories do nothing.
    if (cat != kCategoryTrackSector && cat != kCategoryPitSector && cat != kCategoryCcSector &&
        cat != kCategoryBumps)
        return;
    if (cat == kCategoryBumps && !m_doc->m_hasMagicData) {
        if (m_hooks.showMessage) m_hooks.showMessage(this, kNoMagicDataMessage);
        return;
    }
    const InsertItemChoice choice = m_hooks.askInsertItem ? m_hooks.askInsertItem(this) : InsertItemChoice{};
    // A count of zero means the dialog was cancelled, so no step is made.
    if (choice.count == 0) return;
    const int marked = m_itemList->MarkedRow();
    const int count = static_cast<int>(choice.count), side = choice.side;
    // This is the row the step focuses on. For example, marked row 4 gives 5 when inserting after
    // (side 1) and 4 when inserting before; with no marked row it is 0.
    const int first = marked < 0 ? 0 : marked + side;
    // The lambda captures the values by value, so the change does not depend on later changes to
    // the list.
    ApplyStep(StepName("Insert", cat), {cat, first, -1}, [=](quill::TrackData& doc) {
        if (cat == kCategoryCcSector) return quill::InsertCcSectors(doc, marked, count, side);
        if (cat == kCategoryBumps) return quill::InsertBumps(doc, marked, count, side);
        return quill::InsertSectors(doc, ListOf(cat), marked, count, side);
    });
}

void CLeftForm::OnDeleteItem() {
    const int cat = m_currentCategory;
    if (cat != kCategoryTrackSector && cat != kCategoryPitSector && cat != kCategoryCcSector &&
        cat != kCategoryBumps)
        return;
    // Highest first, so each deletion leaves the lower indices valid. For example, {2, 7, 4}
    // becomes {7, 4, 2}; back() is 2, the lowest row, which becomes the focus.
    const std::vector<int> rows = HighestFirst(m_itemList->SelectedRows());
    if (rows.empty()) return;
    ApplyStep(StepName("Delete", cat), {cat, rows.back(), -1}, [=](quill::TrackData& doc) {
        if (cat == kCategoryCcSector)
            quill::DeleteCcSectors(doc, rows);
        else if (cat == kCategoryBumps)
            quill::DeleteBumps(doc, rows);
        else
            quill::DeleteSectors(doc, ListOf(cat), rows);
        // The delete functions report nothing, so an empty Outcome stands for success with no
        // messages.
        return quill::Outcome{};
    });
}

void CLeftForm::OnCutItem() {
    const int cat = m_currentCategory, row = ActedRow(m_itemList);
    // Cut needs a row and works only on track, pit or CC sectors.
    if (row < 0 || (cat != kCategoryCcSector && !IsSectorCategory())) return;
    // The lambda receives the editable track data and also the document through the captured
    // pointer.
    ApplyStep(StepName("Cut", cat), {cat, row, -1}, [=, doc = m_doc](quill::TrackData& track) {
        if (cat == kCategoryCcSector)
            quill::CutCcSector(track, *doc, row);
        else
            quill::CutSector(track, *doc, ListOf(cat), row);
        return quill::Outcome{};
    });
}

void CLeftForm::OnCopyItem() {
    const int cat = m_currentCategory, row = ActedRow(m_itemList);
    // Copy makes no step and changes no track data; bumps and other categories do nothing.
    if (row < 0) return;
    if (cat == kCategoryCcSector)
        quill::CopyCcSector(*m_doc, row);
    else if (IsSectorCategory())
        quill::CopySector(*m_doc, ListOf(cat), row);
}

void CLeftForm::OnPasteItemBefore() {
    PasteItem(0);
}
void CLeftForm::OnPasteItemAfter() {
    PasteItem(1);
}

// With no row to paste at (an empty list) the paste goes to the start.
void CLeftForm::PasteItem(int after) {
    // row may be -1 here; it is passed on as is, and the focus then goes to row 0.
    const int cat = m_currentCategory, row = ActedRow(m_itemList);
    if (cat != kCategoryCcSector && !IsSectorCategory()) return;
    // Focus example: row 3 pasted after gives 4, pasted before gives 3.
    ApplyStep(StepName("Paste", cat), {cat, row < 0 ? 0 : row + after, -1},
              [=, doc = m_doc](quill::TrackData& track) {
                  if (cat == kCategoryCcSector) return quill::PasteCcSectors(track, *doc, row, 1, after);
                  return quill::PasteSectors(track, *doc, ListOf(cat), row, 1, after);
              });
}

// --- after undo and redo --------------------------------------------------------

void CLeftForm::ShowEditFocus(const quill::EditFocus& focus) {
    // A focus outside the known categories changes nothing and emits nothing.
    if (focus.category < 0 || focus.category >= kCategoryCount) return;
    if (m_categorySelector->currentIndex() != focus.category)
        m_categorySelector->setCurrentIndex(focus.category);  // fills the list
    const int rows = m_itemList->topLevelItemCount();
    if (focus.item >= 0 && rows > 0) {
        // The row is clamped to the list's last row. For example, focus.item 9 with 5 rows selects
        // row 4.
        const int row = std::min(focus.item, rows - 1);
        m_itemList->SelectOnly(row);
        m_itemList->scrollToItem(m_itemList->topLevelItem(row));
        // The command list is rebuilt for the new row before a command in it can be selected.
        RefreshCommandList();
        const int commands = m_commandList->topLevelItemCount();
        if (focus.command >= 0 && commands > 0) {
            const int command = std::min(focus.command, commands - 1);
            m_commandList->SelectOnly(command);
            m_commandList->scrollToItem(m_commandList->topLevelItem(command));
            // The command's properties are shown only when a command is picked; otherwise
            // RefreshCommandList has already shown the sector's.
            ShowProperties(focus.category, row, command);
        }
    }
    // Emitted even when no row could be selected, so the map always repaints.
    emit selectionPublished();
}

// --- keyboard and Edit menu ---------------------------------------------------

// The list that has the keyboard focus in its window (a menu opened from the
// menu bar or a click on a toolbar button leaves it there); none when the map
// or another pane has it, so the editing keys and the Edit menu never act on
// a list the user is not looking at.
NavigatorList* CLeftForm::ActiveList() const {
    const QWidget* focus = window() ? window()->focusWidget() : nullptr;
    // The command list is checked first; any other focused widget gives null.
    if (focus == m_commandList) return m_commandList;
    if (focus == m_itemList) return m_itemList;
    return nullptr;
}

bool CLeftForm::CanCut() const {
    if (!ActiveList()) return false;
    // In the command list, Cut needs a sector whose commands are shown and a command row.
    if (ActiveList() == m_commandList) return CommandSector() >= 0 && ActedRow(m_commandList) >= 0;
    const int cat = m_currentCategory;
    return (IsSectorCategory() || cat == kCategoryCcSector) && ActedRow(m_itemList) >= 0;
}

bool CLeftForm::CanCopy() const {
    // Copy is allowed exactly when Cut is.
    return CanCut();
}

bool CLeftForm::CanPaste() const {
    if (!ActiveList()) return false;
    if (ActiveList() == m_commandList)
        return CommandSector() >= 0 && m_doc->m_clipboardKind == quill::kClipboardCommand;
    if (IsSectorCategory()) return m_doc->m_clipboardKind == quill::kClipboardSector;
    return m_currentCategory == kCategoryCcSector && m_doc->m_clipboardKind == quill::kClipboardCcSector;
}

bool CLeftForm::CanDelete() const {
    if (!ActiveList()) return false;
    if (ActiveList() == m_commandList)
        return IsSectorCategory() && m_itemList->FirstSelectedRow() >= 0 &&
               !m_commandList->SelectedRows().empty();
    const int cat = m_currentCategory;
    return (IsSectorCategory() || cat == kCategoryCcSector || cat == kCategoryBumps) &&
           !m_itemList->SelectedRows().empty();
}

bool CLeftForm::CanInsert() const {
    if (!ActiveList()) return false;
    if (ActiveList() == m_commandList) return CommandSector() >= 0;
    const int cat = m_currentCategory;
    // The magic-data check for bumps is left to OnInsertItem, which shows a message instead.
    return IsSectorCategory() || cat == kCategoryCcSector || cat == kCategoryBumps;
}

void CLeftForm::RunOnFocusedList(bool allowed, void (CLeftForm::*onItem)(), void (CLeftForm::*onCommand)()) {
    // The Can... queries return false with no focused list. So when allowed is true, the item
    // handler runs only for the item list.
    if (allowed) (this->*(ActiveList() == m_commandList ? onCommand : onItem))();
}

void CLeftForm::Cut() {
    RunOnFocusedList(CanCut(), &CLeftForm::OnCutItem, &CLeftForm::OnCutCommand);
}
void CLeftForm::Copy() {
    RunOnFocusedList(CanCopy(), &CLeftForm::OnCopyItem, &CLeftForm::OnCopyCommand);
}
void CLeftForm::Paste() {
    // The keyboard and the Edit menu always paste after the row, never before.
    RunOnFocusedList(CanPaste(), &CLeftForm::OnPasteItemAfter, &CLeftForm::OnPasteCommandAfter);
}
void CLeftForm::Delete() {
    RunOnFocusedList(CanDelete(), &CLeftForm::OnDeleteItem, &CLeftForm::OnDeleteCommand);
}
void CLeftForm::Insert() {
    RunOnFocusedList(CanInsert(), &CLeftForm::OnInsertItem, &CLeftForm::OnInsertCommand);
}

void CLeftForm::OnEditKey(NavigatorList::EditKey key) {
    // Keys from either list go through the same focus-based routing as the Edit menu.
    switch (key) {
        case NavigatorList::EditKey::Cut:
            Cut();
            break;
        case NavigatorList::EditKey::Copy:
            Copy();
            break;
        case NavigatorList::EditKey::Paste:
            Paste();
            break;
        case NavigatorList::EditKey::Delete:
            Delete();
            break;
        case NavigatorList::EditKey::Insert:
            Insert();
            break;
        case NavigatorList::EditKey::None:
            // None does nothing.
            break;
    }
}
