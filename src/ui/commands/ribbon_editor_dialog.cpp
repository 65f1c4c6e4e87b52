/*
 * Builds the ribbon editor: a sketch view at the top, then a zoom slider beside a grid of spin
 * fields, one field per coordinate, each bound by index to a RibbonEditorState. Field edits and
 * slider moves write into the state and then repaint the sketch, which asks the state for a
 * drawing at its current size. Each field's line edit is kept so that Field(i) can return it, and
 * RunRibbonEditor creates the dialog through the shared command editor runner.
 */
#include "ui/commands/ribbon_editor_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

#include "ui/commands/sketch_view.h"
#include "ui/shared/spin_box.h"

using quill::RibbonEditorState;

CRibbonEditorDialog::CRibbonEditorDialog(RibbonEditorState& state, quill::UserPrompts& prompts,
                                         QWidget* parent)
    : CCommandEditorDialog("Ribbon Editor", prompts, parent), m_state(state) {
    setObjectName("ribbonEditorDialog");
    m_sketch = new CSketchView([this](int w, int h) { return m_state.Sketch(w, h); }, this);
    m_sketch->setObjectName("ribbonSketch");
    // The sketch area is at least 435 by 135 dialog units in this dialog's font.
    m_sketch->setMinimumSize(DialogUnitsToPixels(*this, 435, 135));

    // Points 1 to 5 (the left chain) in the first block, 6 to 10 in the second;
    // each row holds one point's x and z.
    auto* grid = new QGridLayout;
    for (int field = 0; field < RibbonEditorState::kFieldCount; ++field) {
        // Two fields per point, x then z. For example, field 7 is point 4, row 3, column 2; field
        // 12 is point 7, row 1, column 5. Each label goes in that column and its spin box in the
        // next one.
        const int point = field / 2 + 1;
        const int row = (point - 1) % 5;
        const int column = (point > 5 ? 5 : 0) + (field % 2) * 2;
        const QString label = QString::fromStdString(RibbonEditorState::FieldLabel(field));
        SpinField* spin =
            BindSpinField(label, label,
                          {-32768, 32767, [this, field] { return int64_t(m_state.Value(field)); },
                           [this, field](int64_t v) { return m_state.Set(field, v); },
                           [this, field](int step) { m_state.Step(field, step); }});
        // Held arrows speed up: 1 at first, 4 after 2 s, 16 after 3 s, 256 after
        // 4 s, 1024 after 5 s, 2048 after 8 s.
        spin->SetAcceleration({{0, 1}, {2, 4}, {3, 16}, {4, 256}, {5, 1024}, {8, 2048}});
        spin->setMaximumWidth(90);
        // Kept so that Field(field) can return the line edit.
        m_fields[field] = spin->Edit();
        grid->addWidget(new QLabel(label, this), row, column, Qt::AlignRight);
        grid->addWidget(spin, row, column + 1);
    }
    // Column 4 holds no widget; its minimum width keeps a 24-pixel gap between the two blocks.
    grid->setColumnMinimumWidth(4, 24);
    // A change in any field repaints the sketch.
    Fields().onChanged = [this] { m_sketch->update(); };

    m_zoom = NewZoomSlider(this, RibbonEditorState::kZoomMin, RibbonEditorState::kZoomMax, m_state.Zoom());
    connect(m_zoom, &QSlider::valueChanged, this, [this](int zoom) {
        m_state.SetZoom(zoom);
        m_sketch->update();
    });

    auto* fields = new QHBoxLayout;
    fields->addLayout(LabelledSlider(m_zoom));
    fields->addLayout(grid);
    fields->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Framed(m_sketch), 1);
    layout->addLayout(fields);
    layout->addWidget(ButtonRow());
}

quill::CommandEditorResult RunRibbonEditor(const quill::LaunchContext& context,
                                           const quill::CommandRef& ref) {
    return RunCommandEditorDialog<CRibbonEditorDialog, quill::RibbonEditorState>(context, ref);
}
