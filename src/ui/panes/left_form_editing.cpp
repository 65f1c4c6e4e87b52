// The navigator's editing: the "Sector" and "Command" popups, "U" and "D",
// and the keyboard and Edit menu, which run the same handlers on the focused
// list.
#include <QString>
#include <algorithm>
#include <utility>

#include "core/document/editing_commands.h"
#include "core/document/editing_sectors.h"
#include "core/document/quillandrix_doc.h"
#include "ui/panes/left_form.h"
#include "ui/panes/navigator_rows.h"

namespace {

const char* const kNoMagicDataMessage =
    "No magic data defined,\nnot possible to create/edit bump data\nPlease create a magic data first (not "
    "supported yet)";

quill::SectorList ListOf(int category) {
    return category == kCategoryPitSector ? quill::SectorList::Pit : quill::SectorList::Track;
}

std::vector<int> HighestFirst(std::vector<int> rows) {
    std::sort(rows.rbegin(), rows.rend());
    return rows;
}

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

// --- "Command" popup ----------------------------------------------------------

int CLeftForm::CommandSector() const {
    if (!IsSectorCategory()) return -1;
    const int count =
        m_currentCategory == kCategoryPitSector ? m_doc->m_pitSectorCount : m_doc->m_trackSectorCount;
    const int row = ActedRow(m_itemList);
    return row < count ? row : -1;
}

quill::TrackSector* CLeftForm::SectorAt(int sector) const {
    if (sector < 0) return nullptr;
    return m_currentCategory == kCategoryPitSector ? &m_doc->m_pitSectors[sector]
                                                   : &m_doc->m_trackSectors[sector];
}

// The commands go into the sector whose commands the list shows (the first
// selected row, else the marked row).
void CLeftForm::OnInsertCommand() {
    const int sector = CommandSector();
    if (sector < 0) return;
    const InsertItemChoice choice = m_hooks.askInsertItem ? m_hooks.askInsertItem(this) : InsertItemChoice{};
    if (choice.count == 0) return;
    m_doc->SetModifiedFlag();
    const int marked = m_commandList->MarkedRow();
    const int count = static_cast<int>(choice.count);
    const quill::Outcome outcome =
        quill::InsertCommands(*m_doc, ListOf(m_currentCategory), sector, marked, count, choice.side);
    ShowMessages(outcome.messages);
    if (outcome.ok && count == 1 && m_hooks.commandEditor) {
        const int inserted = marked < 0 ? 0 : marked + choice.side;
        m_hooks.commandEditor(this, *m_doc, m_currentCategory == kCategoryPitSector, sector, inserted);
    }
    // Commands shape the track (widths, kerbs, pit lane, scenery): let the
    // map follow as well as the command list.
    m_doc->UpdateAllViews();
}

void CLeftForm::OnDeleteCommand() {
    if (!IsSectorCategory()) return;
    m_doc->SetModifiedFlag();
    const int sector = m_itemList->FirstSelectedRow();
    const std::vector<int> rows = HighestFirst(m_commandList->SelectedRows());
    if (sector < 0 || rows.empty()) return;
    quill::DeleteCommands(*m_doc, ListOf(m_currentCategory), sector, rows);
    m_doc->UpdateAllViews();
}

void CLeftForm::OnCutCommand() {
    const int sector = CommandSector(), command = ActedRow(m_commandList);
    if (sector < 0 || command < 0) return;
    if (quill::CutCommand(*m_doc, ListOf(m_currentCategory), sector, command)) m_doc->SetModifiedFlag();
}

void CLeftForm::OnCopyCommand() {
    const int sector = CommandSector(), command = ActedRow(m_commandList);
    if (sector < 0 || command < 0) return;
    quill::CopyCommand(*m_doc, ListOf(m_currentCategory), sector, command);
}

void CLeftForm::OnPasteCommandBefore() {
    PasteCommand(0);
}
void CLeftForm::OnPasteCommandAfter() {
    PasteCommand(1);
}

// A sector without commands has no row to paste at: the paste goes first.
void CLeftForm::PasteCommand(int after) {
    const int sector = CommandSector();
    quill::TrackSector* target = SectorAt(sector);
    if (!target) return;
    const int before = target->commandCount;
    const quill::Outcome outcome =
        quill::PasteCommands(*m_doc, ListOf(m_currentCategory), sector, ActedRow(m_commandList), 1, after);
    if (target->commandCount != before) m_doc->SetModifiedFlag();
    ShowMessages(outcome.messages);
}

// --- "U" and "D" --------------------------------------------------------------

void CLeftForm::OnMoveCommandUp() {
    const int m = m_commandList->MarkedRow();
    if (m <= 0) return;
    MoveCommand(m, m - 1);
}

void CLeftForm::OnMoveCommandDown() {
    const int m = m_commandList->MarkedRow();
    if (m < 0) return;
    MoveCommand(m, m + 1);
}

// Swaps commands `from` and `to` of the first selected sector when both
// exist; either way the marked row moves to `to` and the track counts as
// changed.
void CLeftForm::MoveCommand(int from, int to) {
    const int sector = m_itemList->FirstSelectedRow();
    const int count =
        m_currentCategory == kCategoryPitSector ? m_doc->m_pitSectorCount : m_doc->m_trackSectorCount;
    if (IsSectorCategory() && sector >= 0 && sector < count) {
        quill::TrackSector& s = *SectorAt(sector);
        if (std::max(from, to) < s.commandCount) std::swap(s.commands[from], s.commands[to]);
    }
    m_doc->SetModifiedFlag();
    m_doc->UpdateAllViews();  // the command order can change the map
    m_commandList->SelectOnly(to);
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

void CLeftForm::Cut() {
    if (!CanCut()) return;
    ActiveList() == m_commandList ? OnCutCommand() : OnCutItem();
}

void CLeftForm::Copy() {
    if (!CanCopy()) return;
    ActiveList() == m_commandList ? OnCopyCommand() : OnCopyItem();
}

void CLeftForm::Paste() {
    if (!CanPaste()) return;
    ActiveList() == m_commandList ? OnPasteCommandAfter() : OnPasteItemAfter();
}

void CLeftForm::Delete() {
    if (!CanDelete()) return;
    ActiveList() == m_commandList ? OnDeleteCommand() : OnDeleteItem();
}

void CLeftForm::Insert() {
    if (!CanInsert()) return;
    ActiveList() == m_commandList ? OnInsertCommand() : OnInsertItem();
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
