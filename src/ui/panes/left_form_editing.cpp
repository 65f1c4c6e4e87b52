// The navigator's "Sector" popup, and the keyboard and Edit menu, which run
// the popup handlers on the focused list.
#include <QString>
#include <algorithm>
#include <utility>

#include "core/document/editing_sectors.h"
#include "core/document/quillandrix_doc.h"
#include "ui/panes/editing_support.h"
#include "ui/panes/left_form.h"
#include "ui/panes/navigator_rows.h"

namespace {

const char* const kNoMagicDataMessage =
    "No magic data defined,\nnot possible to create/edit bump data\nPlease create a magic data first (not "
    "supported yet)";

}  // namespace

int CLeftForm::ActedRow(const NavigatorList* list) {
    int row = list->FirstSelectedRow();
    return row >= 0 ? row : list->MarkedRow();
}

bool CLeftForm::IsSectorCategory() const {
    return m_currentCategory == kCategoryTrackSector || m_currentCategory == kCategoryPitSector;
}

void CLeftForm::ShowMessages(const std::vector<std::string>& messages) {
    for (const std::string& message : messages)
        if (m_hooks.showMessage) m_hooks.showMessage(this, ScreenText(message));
}

// --- "Sector" popup -----------------------------------------------------------

void CLeftForm::OnInsertItem() {
    const int cat = m_currentCategory;
    if (cat != kCategoryTrackSector && cat != kCategoryPitSector && cat != kCategoryCcSector &&
        cat != kCategoryBumps)
        return;
    m_doc->SetModifiedFlag();  // also after Cancel and after the bumps message
    if (cat == kCategoryBumps && !m_doc->m_hasMagicData) {
        if (m_hooks.showMessage) m_hooks.showMessage(this, kNoMagicDataMessage);
        return;
    }
    const InsertItemChoice choice = m_hooks.askInsertItem ? m_hooks.askInsertItem(this) : InsertItemChoice{};
    if (choice.count == 0) return;
    const int marked = m_itemList->MarkedRow();
    const int count = static_cast<int>(choice.count);
    quill::Outcome outcome;
    if (cat == kCategoryCcSector)
        outcome = quill::InsertCcSectors(*m_doc, marked, count, choice.side);
    else if (cat == kCategoryBumps)
        outcome = quill::InsertBumps(*m_doc, marked, count, choice.side);
    else
        outcome = quill::InsertSectors(*m_doc, ListOf(cat), marked, count, choice.side);
    ShowMessages(outcome.messages);
}

void CLeftForm::OnDeleteItem() {
    const int cat = m_currentCategory;
    if (cat != kCategoryTrackSector && cat != kCategoryPitSector && cat != kCategoryCcSector &&
        cat != kCategoryBumps)
        return;
    m_doc->SetModifiedFlag();
    const std::vector<int> rows = HighestFirst(m_itemList->SelectedRows());
    if (rows.empty()) return;
    if (cat == kCategoryCcSector)
        quill::DeleteCcSectors(*m_doc, rows);
    else if (cat == kCategoryBumps)
        quill::DeleteBumps(*m_doc, rows);
    else
        quill::DeleteSectors(*m_doc, ListOf(cat), rows);
}

// Cut and a paste that inserted change the track, so they mark it modified:
// otherwise closing the editor would drop them without asking.
void CLeftForm::OnCutItem() {
    const int cat = m_currentCategory, row = ActedRow(m_itemList);
    if (row < 0) return;
    bool cut = false;
    if (cat == kCategoryCcSector)
        cut = quill::CutCcSector(*m_doc, row);
    else if (IsSectorCategory())
        cut = quill::CutSector(*m_doc, ListOf(cat), row);
    if (cut) m_doc->SetModifiedFlag();
}

void CLeftForm::OnCopyItem() {
    const int cat = m_currentCategory, row = ActedRow(m_itemList);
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
    const int cat = m_currentCategory, row = ActedRow(m_itemList);
    quill::Outcome outcome;
    int before = 0, now = 0;
    if (cat == kCategoryCcSector) {
        before = m_doc->m_ccSectorCount;
        outcome = quill::PasteCcSectors(*m_doc, row, 1, after);
        now = m_doc->m_ccSectorCount;
    } else if (IsSectorCategory()) {
        const uint16_t& count =
            cat == kCategoryPitSector ? m_doc->m_pitSectorCount : m_doc->m_trackSectorCount;
        before = count;
        outcome = quill::PasteSectors(*m_doc, ListOf(cat), row, 1, after);
        now = count;
    } else {
        return;
    }
    if (now != before) m_doc->SetModifiedFlag();
    ShowMessages(outcome.messages);
}

// --- keyboard and Edit menu ---------------------------------------------------

NavigatorList* CLeftForm::ActiveList() const {
    if (m_commandList->hasFocus()) return m_commandList;
    if (m_itemList->hasFocus()) return m_itemList;
    return m_lastFocusedList;
}

bool CLeftForm::CanCut() const {
    if (ActiveList() == m_commandList) return CommandSector() >= 0 && ActedRow(m_commandList) >= 0;
    const int cat = m_currentCategory;
    return (IsSectorCategory() || cat == kCategoryCcSector) && ActedRow(m_itemList) >= 0;
}

bool CLeftForm::CanCopy() const {
    return CanCut();
}

bool CLeftForm::CanPaste() const {
    if (ActiveList() == m_commandList)
        return CommandSector() >= 0 && m_doc->m_clipboardKind == quill::kClipboardCommand;
    if (IsSectorCategory()) return m_doc->m_clipboardKind == quill::kClipboardSector;
    return m_currentCategory == kCategoryCcSector && m_doc->m_clipboardKind == quill::kClipboardCcSector;
}

bool CLeftForm::CanDelete() const {
    if (ActiveList() == m_commandList)
        return IsSectorCategory() && m_itemList->FirstSelectedRow() >= 0 &&
               !m_commandList->SelectedRows().empty();
    const int cat = m_currentCategory;
    return (IsSectorCategory() || cat == kCategoryCcSector || cat == kCategoryBumps) &&
           !m_itemList->SelectedRows().empty();
}

bool CLeftForm::CanInsert() const {
    if (ActiveList() == m_commandList) return CommandSector() >= 0;
    const int cat = m_currentCategory;
    return IsSectorCategory() || cat == kCategoryCcSector || cat == kCategoryBumps;
}

void CLeftForm::RunOnFocusedList(bool allowed, void (CLeftForm::*onItem)(), void (CLeftForm::*onCommand)()) {
    if (allowed) (this->*(ActiveList() == m_commandList ? onCommand : onItem))();
}

void CLeftForm::Cut() {
    RunOnFocusedList(CanCut(), &CLeftForm::OnCutItem, &CLeftForm::OnCutCommand);
}
void CLeftForm::Copy() {
    RunOnFocusedList(CanCopy(), &CLeftForm::OnCopyItem, &CLeftForm::OnCopyCommand);
}
void CLeftForm::Paste() {
    RunOnFocusedList(CanPaste(), &CLeftForm::OnPasteItemAfter, &CLeftForm::OnPasteCommandAfter);
}
void CLeftForm::Delete() {
    RunOnFocusedList(CanDelete(), &CLeftForm::OnDeleteItem, &CLeftForm::OnDeleteCommand);
}
void CLeftForm::Insert() {
    RunOnFocusedList(CanInsert(), &CLeftForm::OnInsertItem, &CLeftForm::OnInsertCommand);
}

void CLeftForm::OnEditKey(NavigatorList::EditKey key, bool commandList) {
    m_lastFocusedList = commandList ? m_commandList : m_itemList;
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
            break;
    }
}
