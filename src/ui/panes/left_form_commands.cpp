// The navigator's "Command" popup and the "U" and "D" buttons: the commands
// of the track or pit-lane sector whose commands the list shows. Every change
// is one step of the edit path.
#include <algorithm>
#include <utility>

#include "core/document/edit_path.h"
#include "core/document/editing_commands.h"
#include "core/document/quillandrix_doc.h"
#include "ui/panes/editing_support.h"
#include "ui/panes/left_form.h"
#include "ui/shared/launch_context.h"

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

// The commands go into the sector whose commands the list shows (the first
// selected row, else the marked row).
void CLeftForm::OnInsertCommand() {
    const int cat = m_currentCategory, sector = CommandSector();
    if (sector < 0) return;
    const InsertItemChoice choice = m_hooks.askInsertItem ? m_hooks.askInsertItem(this) : InsertItemChoice{};
    if (choice.count == 0) return;
    const int marked = m_commandList->MarkedRow();
    const int count = static_cast<int>(choice.count), side = choice.side;
    const int inserted = marked < 0 ? 0 : marked + side;
    const quill::Outcome outcome =
        ApplyStep("Insert Command", {cat, sector, inserted}, [=](quill::TrackData& doc) {
            return quill::InsertCommands(doc, ListOf(cat), sector, marked, count, side);
        });
    // The command editor stores its own change as a step of its own.
    if (outcome.ok && count == 1 && m_hooks.newCommandEditor)
        m_hooks.newCommandEditor(Context(), cat == kCategoryPitSector, sector, inserted);
}

void CLeftForm::OnDeleteCommand() {
    if (!IsSectorCategory()) return;
    const int cat = m_currentCategory, sector = m_itemList->FirstSelectedRow();
    const std::vector<int> rows = HighestFirst(m_commandList->SelectedRows());
    if (sector < 0 || rows.empty()) return;
    ApplyStep("Delete Command", {cat, sector, rows.back()}, [=](quill::TrackData& doc) {
        quill::DeleteCommands(doc, ListOf(cat), sector, rows);
        return quill::Outcome{};
    });
}

void CLeftForm::OnCutCommand() {
    const int cat = m_currentCategory, sector = CommandSector(), command = ActedRow(m_commandList);
    if (sector < 0 || command < 0) return;
    ApplyStep("Cut Command", {cat, sector, command}, [=, doc = m_doc](quill::TrackData& track) {
        quill::CutCommand(track, *doc, ListOf(cat), sector, command);
        return quill::Outcome{};
    });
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
    const int cat = m_currentCategory, sector = CommandSector(), row = ActedRow(m_commandList);
    if (sector < 0) return;
    ApplyStep("Paste Command", {cat, sector, row < 0 ? 0 : row + after},
              [=, doc = m_doc](quill::TrackData& track) {
                  return quill::PasteCommands(track, *doc, ListOf(cat), sector, row, 1, after);
              });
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
// exist; either way the marked row moves to `to`.
void CLeftForm::MoveCommand(int from, int to) {
    const int cat = m_currentCategory, sector = m_itemList->FirstSelectedRow();
    if (IsSectorCategory() && sector >= 0 && sector < SectorCount()) {
        ApplyStep(to < from ? "Move Command Up" : "Move Command Down", {cat, sector, to},
                  [=](quill::TrackData& track) {
                      quill::SwapCommands(track, ListOf(cat), sector, from, to);
                      return quill::Outcome{};
                  });
    }
    m_commandList->SelectOnly(to);
}
