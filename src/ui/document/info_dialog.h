// The "GP3Info" dialog: the circuit's information texts and numbers, on an
// InfoDialogState.
#pragma once

#include <QDialog>
#include <array>

#include "core/document/info_dialog_state.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace quill {

class UserPrompts;

class CInfoDialog : public QDialog {
    Q_OBJECT
public:
    CInfoDialog(const InfoDialogState& state, UserPrompts& prompts, QWidget* parent = nullptr);

    const InfoDialogState& State() const { return m_state; }
    // The edit of a text field ("Misc:" is a QPlainTextEdit, see MiscEdit()).
    QLineEdit* TextEdit(InfoField field) const { return m_texts[size_t(field)]; }
    QPlainTextEdit* MiscEdit() const { return m_misc; }
    QLineEdit* LapsEdit() const { return m_laps; }
    QLineEdit* SlotEdit() const { return m_slot; }
    QLineEdit* TyreEdit() const { return m_tyre; }

    void accept() override;

private:
    InfoDialogState m_state;
    UserPrompts& m_prompts;
    std::array<QLineEdit*, kInfoFieldCount> m_texts{};
    QPlainTextEdit* m_misc = nullptr;
    QLineEdit* m_laps = nullptr;
    QLineEdit* m_slot = nullptr;
    QLineEdit* m_tyre = nullptr;
};

}  // namespace quill
