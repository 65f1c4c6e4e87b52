// "Banking": edits a "Track Banking" command (0xAD) with a sketch of the
// banked road seen along the track.
#pragma once

#include <array>

#include "core/commands/banking_editor_state.h"
#include "ui/commands/command_editor_dialog.h"

class CSketchView;

class CBankingDialog : public CCommandEditorDialog {
    Q_OBJECT
public:
    CBankingDialog(quill::BankingEditorState& state, quill::UserPrompts& prompts, QWidget* parent = nullptr);

    CSketchView* SketchView() const { return m_sketch; }

protected:
    std::optional<quill::FieldRefusal> ReadFields() override;
    QWidget* FieldWidget(int field) const override { return m_fields[field]; }

private:
    quill::BankingEditorState& m_state;
    std::array<QLineEdit*, quill::BankingEditorState::kFieldCount> m_fields{};
    CSketchView* m_sketch = nullptr;
};

// The launcher the command editor registry runs for this dialog.
quill::CommandEditorResult RunBankingEditor(const quill::LaunchContext& context,
                                            const quill::CommandRef& ref);
