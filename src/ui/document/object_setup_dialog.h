// The "Object Setup" dialog: the nine values of one object setup, on an
// ObjectSetupState.
#pragma once

#include "core/document/object_setup_state.h"
#include "ui/document/integer_form_dialog.h"

namespace quill {

class CObjectSetupDialog : public CIntegerFormDialog {
    Q_OBJECT
public:
    CObjectSetupDialog(const ObjectSetupState& state, UserPrompts& prompts, QWidget* parent = nullptr);

    const ObjectSetupState& State() const { return m_state; }
    SpinField* Field(ObjectSetupField field) const { return CIntegerFormDialog::Field(int(field)); }

private:
    ObjectSetupState m_state;
};

}  // namespace quill
