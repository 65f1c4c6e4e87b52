// The "Scenery Editor" dialog: a fixed perspective sketch of a road. It
// edits nothing; both buttons close it.
#pragma once

#include <QDialog>

class CSketchView;

namespace quill {
class UserPrompts;
}

class CSceneryEditorDialog : public QDialog {
    Q_OBJECT
public:
    explicit CSceneryEditorDialog(QWidget* parent = nullptr);

    CSketchView* SketchArea() const { return m_sketch; }

    // Runs the dialog through the prompts; whichever button closes it, the
    // track is left as it was.
    static void Run(quill::UserPrompts& prompts, QWidget* parent);

private:
    CSketchView* m_sketch = nullptr;
};
