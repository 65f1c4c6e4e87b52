#include "ui/document/insert_item_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/shared/field_binder.h"
#include "ui/shared/spin_box.h"
#include "ui/shared/user_prompts.h"

bool InsertItemState::SetCount(int64_t count) {
    if (count < kMinCount || count > kMaxCount) return false;
    m_count = static_cast<unsigned>(count);
    return true;
}

void InsertItemState::Step(int delta) {
    long long value = static_cast<long long>(m_count) + delta;
    if (value <= 0) value = kMinCount;
    if (value >= 128) value = kMaxCount;
    m_count = static_cast<unsigned>(value);
}

CInsertItemDialog::CInsertItemDialog(quill::UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_prompts(prompts), m_fields(new quill::FieldBinder(this)) {
    setObjectName("insertItemDialog");
    setWindowTitle("Insert Item");
    m_before = new QRadioButton("Before Selected Item", this);
    m_before->setObjectName("beforeSelectedItem");
    m_after = new QRadioButton("After Selected Item", this);
    m_after->setObjectName("afterSelectedItem");
    m_before->setChecked(true);
    connect(m_before, &QRadioButton::clicked, this, [this] { m_state.SetSide(0); });
    connect(m_after, &QRadioButton::clicked, this, [this] { m_state.SetSide(1); });

    // Typed or stepped; the arrows stop at 1 and at 127.
    m_count = new SpinField(this);
    m_count->setObjectName("numberOfNewItems");
    m_fields->Add(
        m_count, QStringLiteral("Number of New Items"),
        {InsertItemState::kMinCount, InsertItemState::kMaxCount, [this] { return int64_t(m_state.Count()); },
         [this](int64_t n) { return m_state.SetCount(n); }, [this](int delta) { m_state.Step(delta); }});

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

void CInsertItemDialog::accept() {
    if (!m_fields->Confirm(m_prompts)) return;
    QDialog::accept();
}

InsertItemChoice CInsertItemDialog::Result() const {
    if (result() != QDialog::Accepted) return {};
    return {m_state.Count(), m_state.Side()};
}

InsertItemChoice CInsertItemDialog::Ask(QWidget* parent) {
    quill::QtUserPrompts prompts(parent);
    CInsertItemDialog dialog(prompts, parent);
    dialog.exec();
    return dialog.Result();
}
