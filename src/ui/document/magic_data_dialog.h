// The "Magic data" dialog: the 91 values of the magic data block in a list
// whose "Value" cells are edited in place, "Import" from a text file and
// "Remove", on a MagicDialogState.
#pragma once

#include <QDialog>

#include "core/document/magic_dialog_state.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace quill {

class UserPrompts;

class CMagicDataDialog : public QDialog {
    Q_OBJECT
public:
    CMagicDataDialog(const MagicDialogState& state, const QString& gameDirectory, UserPrompts& prompts,
                     QWidget* parent = nullptr);

    const MagicDialogState& State() const { return m_state; }
    QTableWidget* List() const { return m_list; }
    QPushButton* ImportButton() const { return m_import; }
    QPushButton* RemoveButton() const { return m_remove; }

    // The import of the "Import" button, also run by the launcher when the
    // track has no magic data and the user wants some: chooses a file and
    // reads it into the copy; false when nothing was read.
    bool Import();
    // Refuses while a cell holds a refused text: names it and selects it.
    void accept() override;

    // The line under the list: the first refused cell, or why nothing can be
    // edited.
    QLabel* Problem() const { return m_problem; }

private:
    void Fill();
    void ShowProblem();
    void OnRemove();

    MagicDialogState m_state;
    QString m_gameDirectory;
    UserPrompts& m_prompts;
    QTableWidget* m_list = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_remove = nullptr;
    QLabel* m_problem = nullptr;
    bool m_filling = false;
};

}  // namespace quill
