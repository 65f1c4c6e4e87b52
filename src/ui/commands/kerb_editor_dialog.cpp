/*
 * Builds the kerb editor from six spin fields bound by index to a KerbEditorState, a vertical zoom
 * slider and a sketch view that asks the state for a drawing at its own size on each paint. Edits
 * in a field and moves of the slider both write into the state first and then ask the sketch to
 * repaint, so the next paint shows the new values. The dialog holds the state by reference, and
 * RunKerbEditor creates both through the shared command editor runner.
 */
#include "ui/commands/kerb_editor_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

#include "ui/commands/sketch_view.h"
#include "ui/shared/spin_box.h"

using quill::KerbEditorState;

CKerbEditorDialog::CKerbEditorDialog(KerbEditorState& state, quill::UserPrompts& prompts, QWidget* parent)
    : CCommandEditorDialog("Kerb Editor", prompts, parent), m_state(state) {
    setObjectName("kerbEditorDialog");
    // The labels and names are looked up by the field index f, so their order has to match the
    // state's field order and hold kFieldCount entries.
    const char* labels[] = {"Kerb type", "Distance to Height 1", "Distance to Height 2", "Unk", "Height 1",
                            "Height 2"};
    const char* names[] = {"kerbType", "distance1", "distance2", "unk", "height1", "height2"};
    auto* grid = new QGridLayout;
    for (int f = 0; f < KerbEditorState::kFieldCount; ++f) {
        // Each field takes -32768 to 32767. Reads, typed values and arrow steps all go through the
        // state, with the index f captured by value in each lambda.
        SpinField* spin = BindSpinField(labels[f], names[f],
                                        {-32768, 32767, [this, f] { return int64_t(m_state.Value(f)); },
                                         [this, f](int64_t v) { return m_state.Set(f, v); },
                                         [this, f](int step) { m_state.Step(f, step); }});
        spin->setMaximumWidth(100);
        grid->addWidget(new QLabel(labels[f], this), f, 0);
        grid->addWidget(spin, f, 1);
    }
    // Every field but the kerb type is drawn; the sketch repaints whatever changed.
    Fields().onChanged = [this] { m_sketch->update(); };
    // The stretch on the row after the last field keeps the fields packed at the top of the grid.
    grid->setRowStretch(KerbEditorState::kFieldCount, 1);

    m_zoom = NewZoomSlider(this, KerbEditorState::kZoomMin, KerbEditorState::kZoomMax, m_state.Zoom());
    connect(m_zoom, &QSlider::valueChanged, this, [this](int zoom) {
        m_state.SetZoom(zoom);
        m_sketch->update();
    });

    // The onChanged and zoom lambdas above read m_sketch when they run, not when they are created,
    // so they draw on this view.
    m_sketch = new CSketchView([this](int w, int h) { return m_state.Sketch(w, h); }, this);
    m_sketch->setObjectName("kerbSketch");
    // The opening zoom (distance 2 / 38 + 1) puts point 2 less than 380
    // pixels from the left: the area is wide enough for it and its mark.
    m_sketch->setMinimumSize(400, 160);

    auto* top = new QHBoxLayout;
    top->addLayout(grid);
    top->addLayout(LabelledSlider(m_zoom));
    top->addWidget(Framed(m_sketch), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(ButtonRow());
}

quill::CommandEditorResult RunKerbEditor(const quill::LaunchContext& context, const quill::CommandRef& ref) {
    return RunCommandEditorDialog<CKerbEditorDialog, quill::KerbEditorState>(context, ref);
}
