// The "Remove Commands" dialog: every command of the chosen codes goes
// from the track, the pit lane or both, in one step. The list shows how many
// commands of each code the track and the pit lane hold; after OK a message
// says how many went, per code.
#pragma once

#include <QDialog>

#include "core/commands/command_removal_state.h"

class CommandChoiceList;
class QCheckBox;

namespace quill {
class UserPrompts;
struct LaunchContext;
}  // namespace quill

class CRemoveCommandsDialog : public QDialog {
    Q_OBJECT
public:
    CRemoveCommandsDialog(const quill::CommandRemovalState& state, quill::UserPrompts& prompts,
                          QWidget* parent = nullptr);

    // The values as the dialog shows them: the selected rows and the boxes.
    const quill::CommandRemovalState& State();

    CommandChoiceList* List() const { return m_list; }
    QCheckBox* FromTrack() const { return m_fromTrack; }
    QCheckBox* FromPitlane() const { return m_fromPit; }

    // With neither box ticked OK would remove nothing: it says so and the
    // dialog stays open.
    void accept() override;

    // Track > "Remove Commands": runs the dialog and on OK removes the
    // commands as one step.
    static void Run(const quill::LaunchContext& context);

private:
    quill::CommandRemovalState m_state;
    quill::UserPrompts& m_prompts;
    CommandChoiceList* m_list = nullptr;
    QCheckBox* m_fromTrack = nullptr;
    QCheckBox* m_fromPit = nullptr;
};
