// "Kerb Editor": edits a "Kerb definition" command (0xCA) with a profile
// sketch of the kerb and a vertical zoom slider.
#pragma once

#include <array>

#include "core/commands/kerb_editor_state.h"
#include "ui/commands/command_editor_dialog.h"

class CSketchView;
class QSlider;

class CKerbEditorDialog : public CCommandEditorDialog {
    Q_OBJECT
public:
    CKerbEditorDialog(quill::KerbEditorState& state, quill::UserPrompts& prompts, QWidget* parent = nullptr);

    CSketchView* SketchView() const { return m_sketch; }
    QSlider* ZoomSlider() const { return m_zoom; }

private:
    quill::KerbEditorState& m_state;
    QSlider* m_zoom = nullptr;
    CSketchView* m_sketch = nullptr;
};

// The launcher the command editor registry runs for this dialog.
quill::CommandEditorResult RunKerbEditor(const quill::LaunchContext& context, const quill::CommandRef& ref);
