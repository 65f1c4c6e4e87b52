// The "Select command" dialog: picks a new code for a command from the
// named codes, with the current code's line selected and in view.
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

#include "core/commands/command_selection.h"

class CommandChoiceList;

namespace quill {
class CommandCatalogue;
class UserPrompts;
}  // namespace quill

class CSelectCommandDialog : public QDialog {
    Q_OBJECT
public:
    CSelectCommandDialog(const quill::CommandCatalogue& catalogue, uint8_t currentCode,
                         QWidget* parent = nullptr);

    CommandChoiceList* List() const { return m_list; }
    // The code OK hands back from the list as it stands; nullopt when no line
    // is selected or marked.
    std::optional<uint8_t> ChosenCode() const;

    // Runs the dialog; the chosen code on OK, nullopt on Cancel.
    static std::optional<uint8_t> Ask(quill::UserPrompts& prompts, QWidget* parent,
                                      const quill::CommandCatalogue& catalogue, uint8_t currentCode);

private:
    quill::CommandSelectionState m_state;
    CommandChoiceList* m_list = nullptr;
};
