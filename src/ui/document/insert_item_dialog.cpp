#include "ui/document/insert_item_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The count is shown in a read-only edit: only the arrows change it, one step
// per click, through the dialog's state.
class CountSpin : public QSpinBox {
public:
    CountSpin(InsertItemState& state, QWidget* parent) : QSpinBox(parent), m_state(state) {
        setRange(static_cast<int>(InsertItemState::kMinCount), static_cast<int>(InsertItemState::kMaxCount));
        setValue(static_cast<int>(m_state.Count()));
        lineEdit()->setReadOnly(true);
    }
    void stepBy(int steps) override {
        m_state.Step(steps);
        setValue(static_cast<int>(m_state.Count()));
    }

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    InsertItemState& m_state;
};

}  // namespace

void InsertItemState::Step(int delta) {
    long long value = static_cast<long long>(m_count) + delta;
    if (value <= 0) value = kMinCount;
    if (value >= 128) value = kMaxCount;
    m_count = static_cast<unsigned>(value);
}

CInsertItemDialog::CInsertItemDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("insertItemDialog");
    setWindowTitle("Insert Item");
    m_before = new QRadioButton("Before Selected Item", this);
    m_before->setObjectName("beforeSelectedItem");
    m_after = new QRadioButton("After Selected Item", this);
    m_after->setObjectName("afterSelectedItem");
    m_before->setChecked(true);
    connect(m_before, &QRadioButton::clicked, this, [this] { m_state.SetSide(0); });
    connect(m_after, &QRadioButton::clicked, this, [this] { m_state.SetSide(1); });

    m_count = new CountSpin(m_state, this);
    m_count->setObjectName("numberOfNewItems");

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow("Number of New Items", m_count);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_before);
    layout->addWidget(m_after);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

InsertItemChoice CInsertItemDialog::Result() const {
    if (result() != QDialog::Accepted) return {};
    return {m_state.Count(), m_state.Side()};
}

InsertItemChoice CInsertItemDialog::Ask(QWidget* parent) {
    CInsertItemDialog dialog(parent);
    dialog.exec();
    return dialog.Result();
}
