/*
 * Builds the "Object Setup" form from a copy of the state, adding one bound field for each of the
 * kObjectSetupFieldCount fields that ObjectSetupFieldSpec describes.
 */
#include "ui/document/object_setup_dialog.h"

namespace quill {

CObjectSetupDialog::CObjectSetupDialog(const ObjectSetupState& state, UserPrompts& prompts, QWidget* parent)
    : CIntegerFormDialog(QStringLiteral("Object Setup"), prompts, parent), m_state(state) {
    setObjectName(QStringLiteral("object_setup"));
    // The fields are added in the body, not in the base initializer: m_state is copied only after
    // the base constructor returns, and the fields refer to that copy.
    AddStateFields(m_state, kObjectSetupFieldCount, &ObjectSetupFieldSpec);
}

}  // namespace quill
