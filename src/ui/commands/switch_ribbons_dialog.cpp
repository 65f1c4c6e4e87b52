/*
 * Builds the Switch Ribbons editor: an offset spin field from 0 to 255, a read-only bit value
 * field, and one check box per entry of kRibbonSwitches, each placed at that entry's row and
 * column and keyed by its bit. A box click toggles the bit in the RibbonSwitchState, and
 * ShowValues then rewrites the bit value and every box from the state.
 */
#include "ui/commands/switch_ribbons_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/shared/spin_box.h"

using quill::RibbonSwitchState;

CSwitchRibbonsDialog::CSwitchRibbonsDialog(RibbonSwitchState& state, quill::UserPrompts& prompts,
                                           QWidget* parent)
    : CCommandEditorDialog("Switch Ribbons", prompts, parent), m_state(state) {
    setObjectName("switchRibbonsDialog");
    // The offset is limited to 0 to 255 and read, written and stepped through the state.
    SpinField* offset = BindSpinField(
        "Offset", "offset",
        {0, 255, [this] { return int64_t(m_state.Offset()); },
         [this](int64_t v) { return m_state.SetOffset(v); }, [this](int step) { m_state.StepOffset(step); }});
    offset->setMaximumWidth(90);
    // The bit value is only shown, recomputed by the state from the bits; the user never types it.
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
        // Each box captures its own bit by value, so a click toggles only that bit.
        connect(box, &QCheckBox::clicked, this, [this, bit = s.bit] {
            m_state.Toggle(bit);
            ShowValues();
        });
        boxes->addWidget(box, s.row, s.column);
        // ShowValues reads all 16 entries of m_boxes, so the table has to cover every bit from 0
        // to 15.
        m_boxes[s.bit] = box;
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(values);
    layout->addLayout(boxes);
    layout->addWidget(ButtonRow());
    // Sets the boxes and the bit value from the state before the dialog is first shown.
    ShowValues();
}

// The offset field shows itself: a box click leaves what was typed there.
void CSwitchRibbonsDialog::ShowValues() {
    m_bitValue->setText(QString::number(m_state.BitValue()));
    // Only the boxes and the bit value are rewritten here, not the offset field.
    for (int bit = 0; bit < 16; ++bit) m_boxes[bit]->setChecked(m_state.IsOn(bit));
}

quill::CommandEditorResult RunSwitchRibbonsEditor(const quill::LaunchContext& context,
                                                  const quill::CommandRef& ref) {
    return RunCommandEditorDialog<CSwitchRibbonsDialog, quill::RibbonSwitchState>(context, ref);
}
