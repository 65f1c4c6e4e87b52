// "Ribbon Editor": edits a "Ribbon structure" command (0xEE), ten
// cross-section points drawn live as a profile, with a vertical zoom slider.
#pragma once

#include <array>

#include "core/commands/ribbon_editor_state.h"
#include "ui/commands/command_editor_dialog.h"

class CSketchView;
class QSlider;

class CRibbonEditorDialog : public CCommandEditorDialog {
    Q_OBJECT
public:
    CRibbonEditorDialog(quill::RibbonEditorState& state, quill::UserPrompts& prompts,
                        QWidget* parent = nullptr);

    CSketchView* SketchView() const { return m_sketch; }
    QSlider* ZoomSlider() const { return m_zoom; }
    QLineEdit* Field(int field) const { return m_fields[field]; }

private:
    quill::RibbonEditorState& m_state;
    std::array<QLineEdit*, quill::RibbonEditorState::kFieldCount> m_fields{};
    QSlider* m_zoom = nullptr;
    CSketchView* m_sketch = nullptr;
};

// The launcher the command editor registry runs for this dialog.
quill::CommandEditorResult RunRibbonEditor(const quill::LaunchContext& context, const quill::CommandRef& ref);
