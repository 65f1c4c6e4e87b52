// "Switch Ribbons": edits the ribbon switch commands (0xEA to 0xED), an
// offset and one check box per bit of the ribbon mask.
#pragma once

#include <array>

#include "core/commands/ribbon_switch_state.h"
#include "ui/commands/command_editor_dialog.h"

class QCheckBox;

class CSwitchRibbonsDialog : public CCommandEditorDialog {
    Q_OBJECT
public:
    CSwitchRibbonsDialog(quill::RibbonSwitchState& state, quill::UserPrompts& prompts,
                         QWidget* parent = nullptr);

    // The check box of a bit of the mask.
    QCheckBox* SwitchBox(int bit) const { return m_boxes[bit & 15]; }

private:
    void ShowValues();

    quill::RibbonSwitchState& m_state;
    QLineEdit* m_bitValue = nullptr;
    std::array<QCheckBox*, 16> m_boxes{};
};

// The launcher the command editor registry runs for this dialog.
quill::CommandEditorResult RunSwitchRibbonsEditor(const quill::LaunchContext& context,
                                                  const quill::CommandRef& ref);
