// The navigator's "Command" popup and the "U" and "D" buttons: the commands
// of the track or pit-lane sector whose commands the list shows.
#include <algorithm>
#include <utility>

#include "core/document/editing_commands.h"
#include "core/document/quillandrix_doc.h"
#include "ui/panes/editing_support.h"
#include "ui/panes/left_form.h"

// --- "Command" popup ----------------------------------------------------------

int CLeftForm::SectorCount() const {
    if (m_currentCategory == kCategoryPitSector)
        return std::min<int>(m_doc->m_pitSectorCount, quill::kMaxPitSectors);
    return std::min<int>(m_doc->m_trackSectorCount, quill::kMaxTrackSectors);
}

int CLeftForm::CommandSector() const {
    if (!IsSectorCategory()) return -1;
    const int row = ActedRow(m_itemList);
    return row < SectorCount() ? row : -1;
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
    if (outcome.ok && count == 1 && m_hooks.newCommandEditor) {
        const int inserted = marked < 0 ? 0 : marked + choice.side;
        m_hooks.newCommandEditor(this, *m_doc, m_currentCategory == kCategoryPitSector, sector, inserted);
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
    if (IsSectorCategory() && sector >= 0 && sector < SectorCount()) {
        quill::TrackSector& s = *SectorAt(sector);
        if (std::max(from, to) < std::min<int>(s.commandCount, quill::kMaxCommandsPerSector))
            std::swap(s.commands[from], s.commands[to]);
    }
    m_doc->SetModifiedFlag();
    m_doc->UpdateAllViews();  // the command order can change the map
    m_commandList->SelectOnly(to);
}
