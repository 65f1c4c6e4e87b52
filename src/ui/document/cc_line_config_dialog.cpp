/*
 * Builds the "CC Line Config" form over the dialog's own CcLineConfigState copy: one spin field
 * per value, each bound by reference to m_state.
 */
#include "ui/document/cc_line_config_dialog.h"

namespace quill {

CCcLineConfigDialog::CCcLineConfigDialog(const CcLineConfigState& state, UserPrompts& prompts,
                                         QWidget* parent)
    : CIntegerFormDialog(QStringLiteral("CC Line Config"), prompts, parent), m_state(state) {
    setObjectName(QStringLiteral("cc_line_config"));
    AddStateFields(m_state, kCcLineConfigFieldCount, &CcLineConfigFieldSpec);
}

}  // namespace quill
