#include "ui/commands/switch_ribbons_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/app/spin_box.h"

using quill::RibbonSwitchState;

CSwitchRibbonsDialog::CSwitchRibbonsDialog(RibbonSwitchState& state, quill::UserPrompts& prompts,
                                           QWidget* parent)
    : CCommandEditorDialog("Switch Ribbons", prompts, parent), m_state(state) {
    setObjectName("switchRibbonsDialog");
    SpinField* offset = MakeSpinField("Offset", "offset", [this](int step) {
        m_state.StepOffset(step);
        ShowValues();
    });
    offset->setMaximumWidth(90);
    m_offset = offset->Edit();
    connect(m_offset, &QLineEdit::textEdited, this, [this] { ReadFields(); });
    m_bitValue = MakeField("Bitvalue", "bitValue");
    m_bitValue->setReadOnly(true);
    m_bitValue->setMaximumWidth(90);

    auto* values = new QGridLayout;
    values->addWidget(new QLabel("Offset", this), 0, 0);
    values->addWidget(offset, 0, 1);
    values->addWidget(new QLabel("Bitvalue", this), 1, 0);
    values->addWidget(m_bitValue, 1, 1);
    values->setColumnStretch(2, 1);

    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(24);
    for (const quill::RibbonSwitch& s : quill::kRibbonSwitches) {
        auto* box = new QCheckBox(s.text, this);
        box->setObjectName(s.text);
        connect(box, &QCheckBox::clicked, this, [this, bit = s.bit] {
            m_state.Toggle(bit);
            ShowValues();
        });
        boxes->addWidget(box, s.row, s.column);
        m_boxes[s.bit] = box;
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(values);
    layout->addLayout(boxes);
    layout->addWidget(ButtonRow());
    ShowValues();
}

void CSwitchRibbonsDialog::ShowValues() {
    m_offset->setText(QString::fromStdString(m_state.OffsetText()));
    m_bitValue->setText(QString::number(m_state.BitValue()));
    for (int bit = 0; bit < 16; ++bit) m_boxes[bit]->setChecked(m_state.IsOn(bit));
}

std::optional<quill::FieldRefusal> CSwitchRibbonsDialog::ReadFields() {
    return m_state.ReadOffset(m_offset->text().toStdString());
}

quill::CommandEditorResult RunSwitchRibbonsEditor(quill::CQuillandrixDoc& doc, quill::UserPrompts& prompts,
                                                  QWidget* parent, const quill::CommandRef& ref) {
    return RunCommandEditorDialog<CSwitchRibbonsDialog, quill::RibbonSwitchState>(doc, prompts, parent, ref);
}
