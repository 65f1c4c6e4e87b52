// Dialog 173, "Scenery Editor": a fixed perspective sketch of a road. It
// edits nothing; both buttons close it.
#pragma once

#include <QDialog>

class CSketchView;

class CSceneryEditorDialog : public QDialog {
    Q_OBJECT
public:
    explicit CSceneryEditorDialog(QWidget* parent = nullptr);

    CSketchView* SketchArea() const { return m_sketch; }

private:
    CSketchView* m_sketch = nullptr;
};
