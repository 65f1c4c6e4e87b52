// The "CC Line Config" dialog: the computer-car line's start values, on a
// CcLineConfigState.
#pragma once

#include "core/document/cc_line_config_state.h"
#include "ui/document/integer_form_dialog.h"

namespace quill {

class CCcLineConfigDialog : public CIntegerFormDialog {
    Q_OBJECT
public:
    CCcLineConfigDialog(const CcLineConfigState& state, UserPrompts& prompts, QWidget* parent = nullptr);

    const CcLineConfigState& State() const { return m_state; }
    SpinField* Field(CcLineConfigField field) const { return CIntegerFormDialog::Field(int(field)); }

private:
    CcLineConfigState m_state;
};

}  // namespace quill
