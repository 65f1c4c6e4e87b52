#include "core/document/magic_dialog_state.h"

#include "core/document/quillandrix_doc.h"

namespace quill {

MagicDialogState MagicDialogState::From(const CQuillandrixDoc& doc) {
    MagicDialogState state;
    state.m_copy = MagicDataCopy::From(doc);
    return state;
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
}

Outcome MagicDialogState::Apply(CQuillandrixDoc& doc) const {
    m_copy.StoreInto(doc);
    return {};
}

}  // namespace quill
