// The jam name dialog (titled "Dialog"): a read-only prompt and an edit field with the jam
// file's relative path. The navigator's "Jamfile" > "Rename" runs it on one
// of the track's jam slots; OK stores the new path as one step.
#pragma once

#include <QDialog>

#include "core/textures/jam_name_state.h"

class QLineEdit;

namespace quill {

class UserPrompts;
struct LaunchContext;

class CJamNameDialog : public QDialog {
    Q_OBJECT
public:
    CJamNameDialog(JamNameState& state, UserPrompts& prompts, QWidget* parent = nullptr);

    QLineEdit* Prompt() const { return m_prompt; }
    QLineEdit* NameField() const { return m_name; }

    // Takes the text over; a text the slot cannot hold is refused with its
    // message and the dialog stays open.
    void accept() override;

    // Renames the track's jam slot `slot`: runs the dialog and on OK stores
    // the path through the edit path. A slot that is not the track's does
    // nothing.
    static void Rename(const LaunchContext& context, int slot);

private:
    JamNameState& m_state;
    UserPrompts& m_prompts;
    QLineEdit* m_prompt = nullptr;
    QLineEdit* m_name = nullptr;
};

}  // namespace quill
