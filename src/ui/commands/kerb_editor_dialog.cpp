#include "ui/commands/kerb_editor_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

#include "ui/app/spin_box.h"
#include "ui/commands/sketch_view.h"

using quill::KerbEditorState;

CKerbEditorDialog::CKerbEditorDialog(KerbEditorState& state, quill::UserPrompts& prompts, QWidget* parent)
    : CCommandEditorDialog("Kerb Editor", prompts, parent), m_state(state) {
    setObjectName("kerbEditorDialog");
    const char* labels[] = {"Kerb type", "Distance to Height 1", "Distance to Height 2", "Unk", "Height 1",
                            "Height 2"};
    const char* names[] = {"kerbType", "distance1", "distance2", "unk", "height1", "height2"};
    auto* grid = new QGridLayout;
    for (int f = 0; f < KerbEditorState::kFieldCount; ++f) {
        const auto field = KerbEditorState::Field(f);
        SpinField* spin = MakeSpinField(labels[f], names[f], [this, field](int step) {
            m_state.Step(field, step);
            ShowValues();
            if (KerbEditorState::Redraws(field)) m_sketch->update();
        });
        spin->setMaximumWidth(100);
        m_fields[f] = spin->Edit();
        grid->addWidget(new QLabel(labels[f], this), f, 0);
        grid->addWidget(spin, f, 1);
        connect(m_fields[f], &QLineEdit::textEdited, this, [this, field] {
            if (!ReadFields() && KerbEditorState::Redraws(field)) m_sketch->update();
        });
    }
    grid->setRowStretch(KerbEditorState::kFieldCount, 1);

    m_zoom = NewZoomSlider(this, KerbEditorState::kZoomMin, KerbEditorState::kZoomMax, m_state.Zoom());
    connect(m_zoom, &QSlider::valueChanged, this, [this](int zoom) {
        m_state.SetZoom(zoom);
        m_sketch->update();
    });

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
    ShowValues();
}

void CKerbEditorDialog::ShowValues() {
    for (int f = 0; f < KerbEditorState::kFieldCount; ++f)
        m_fields[f]->setText(QString::fromStdString(m_state.Text(KerbEditorState::Field(f))));
}

std::optional<quill::FieldRefusal> CKerbEditorDialog::ReadFields() {
    std::array<std::string, KerbEditorState::kFieldCount> texts;
    for (int f = 0; f < KerbEditorState::kFieldCount; ++f) texts[f] = m_fields[f]->text().toStdString();
    return m_state.ReadFields(texts);
}

quill::CommandEditorResult RunKerbEditor(quill::CQuillandrixDoc& doc, quill::UserPrompts& prompts,
                                         QWidget* parent, const quill::CommandRef& ref) {
    return RunCommandEditorDialog<CKerbEditorDialog, quill::KerbEditorState>(doc, prompts, parent, ref);
}
