#include "ui/commands/scenery_editor_dialog.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "core/commands/scenery_sketch.h"
#include "ui/commands/sketch_view.h"
#include "ui/shared/user_prompts.h"

CSceneryEditorDialog::CSceneryEditorDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("sceneryEditorDialog");
    setWindowTitle("Scenery Editor");
    // The sketch is fixed; it is drawn again on every repaint so that it
    // survives being covered and follows the frame's size.
    m_sketch = new CSketchView(&quill::ScenerySketch, this);
    m_sketch->setObjectName("sketch");
    m_sketch->setMinimumSize(DialogUnitsToPixels(*this, 549, 333));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_sketch, 1);
    layout->addWidget(buttons);
}

void CSceneryEditorDialog::Run(quill::UserPrompts& prompts, QWidget* parent) {
    CSceneryEditorDialog dialog(parent);
    prompts.RunDialog(dialog);
}
