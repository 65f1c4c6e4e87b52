// Dialog 168, "Remove Commands": every command of the chosen codes goes
// from the track, the pit lane or both, in one step.
#pragma once

#include <QDialog>

#include "core/commands/command_removal_state.h"

class CommandChoiceList;
class QCheckBox;

namespace quill {
class CQuillandrixDoc;
class UserPrompts;
}  // namespace quill

class CRemoveCommandsDialog : public QDialog {
    Q_OBJECT
public:
    explicit CRemoveCommandsDialog(const quill::CommandCatalogue& catalogue, QWidget* parent = nullptr);

    // The values as the dialog shows them: the selected rows and the boxes.
    const quill::CommandRemovalState& State();

    CommandChoiceList* List() const { return m_list; }
    QCheckBox* FromTrack() const { return m_fromTrack; }
    QCheckBox* FromPitlane() const { return m_fromPit; }

    // Track > "Remove Commands": runs the dialog and on OK removes the
    // commands as one step.
    static void Run(quill::CQuillandrixDoc& doc, quill::UserPrompts& prompts, QWidget* parent);

private:
    quill::CommandRemovalState m_state;
    CommandChoiceList* m_list = nullptr;
    QCheckBox* m_fromTrack = nullptr;
    QCheckBox* m_fromPit = nullptr;
};
