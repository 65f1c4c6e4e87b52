/*
 * Keeps the dialog's working copy of the magic data, and a map of rows whose typed text was
 * refused. EditValue records or clears a row's problem, and Import clears every problem only when
 * the file was read. Remove drops the block together with its bumps. Apply stores the copy into
 * the track only while no row is a problem; otherwise it fails with the message of the lowest
 * refused row.
 */
#include "core/document/magic_dialog_state.h"

#include "core/document/quillandrix_doc.h"

namespace quill {

MagicDialogState MagicDialogState::From(const CQuillandrixDoc& doc) {
    MagicDialogState state;
    state.m_copy = MagicDataCopy::From(doc);
    return state;
}

MagicCellEdit MagicDialogState::EditValue(int row, std::string_view text) {
    MagicCellEdit edit = SetMagicValueFromText(m_copy.magic, row, text);
    // Only a refused edit keeps a problem. A stored value or an empty text clears the row's
    // earlier problem.
    if (edit.kind == MagicCellEdit::Refused)
        m_problems[row] = edit.message;
    else
        m_problems.erase(row);
    return edit;
}

int MagicDialogState::FirstProblemRow() const {
    // The map is ordered by row, so begin() is the lowest-numbered refused row.
    return m_problems.empty() ? -1 : m_problems.begin()->first;
}

std::string MagicDialogState::ProblemMessage(int row) const {
    auto found = m_problems.find(row);
    return found == m_problems.end() ? std::string() : found->second;
}

Outcome MagicDialogState::Import(const std::string& path) {
    Outcome outcome = ImportMagicFile(path, m_copy);
    if (outcome.ok) m_problems.clear();
    return outcome;
}

std::string MagicDialogState::RemoveQuestion() const {
    std::string question = "Are you sure you want to remove the magic data?";
    if (m_copy.bumpCount == 1)
        question += "\nThe bump goes with it.";
    else if (m_copy.bumpCount > 1)
        question += "\nThe " + std::to_string(m_copy.bumpCount) + " bumps go with it.";
    return question;
}

void MagicDialogState::Remove() {
    m_copy.hasMagicData = 0;
    m_copy.bumpCount = 0;
    m_problems.clear();  // the values go with the block
}

Outcome MagicDialogState::Apply(TrackData& doc) const {
    const int row = FirstProblemRow();
    if (row >= 0) return Outcome{}.Fail(ProblemMessage(row));
    m_copy.StoreInto(doc);
    return {};
}

}  // namespace quill
