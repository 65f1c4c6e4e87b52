/*
 * Builds the Insert Item dialog over its own InsertItemState. The two radio buttons set the side
 * when clicked, and the count spin is bound through a FieldBinder to the state's Count, SetCount
 * and Step. accept() lets the binder check the count again before the dialog closes, and Result()
 * and Ask() return the state's Choice only after OK.
 */
#include "ui/document/insert_item_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/shared/field_binder.h"
#include "ui/shared/spin_box.h"
#include "ui/shared/user_prompts.h"

using quill::InsertItemState;

CInsertItemDialog::CInsertItemDialog(quill::UserPrompts& prompts, QWidget* parent, InsertItemState state)
    : QDialog(parent), m_state(state), m_prompts(prompts), m_fields(new quill::FieldBinder(this)) {
    setObjectName("insertItemDialog");
    setWindowTitle("Insert Item");
    m_before = new QRadioButton("Before Selected Item", this);
    m_before->setObjectName("beforeSelectedItem");
    m_after = new QRadioButton("After Selected Item", this);
    m_after->setObjectName("afterSelectedItem");
    (m_state.Side() == InsertItemState::kBefore ? m_before : m_after)->setChecked(true);
    // clicked fires on user clicks, not on setChecked, so the line above does not write back into
    // the state.
    connect(m_before, &QRadioButton::clicked, this, [this] { m_state.SetSide(InsertItemState::kBefore); });
    connect(m_after, &QRadioButton::clicked, this, [this] { m_state.SetSide(InsertItemState::kAfter); });

    // Typed or stepped; the arrows stop at 1 and at 127.
    m_count = new SpinField(this);
    m_count->setObjectName("numberOfNewItems");
    m_fields->Add(
        m_count, QStringLiteral("Number of New Items"),
        {InsertItemState::kMinCount, InsertItemState::kMaxCount, [this] { return int64_t(m_state.Count()); },
         [this](int64_t n) { return m_state.SetCount(n); }, [this](int delta) { m_state.Step(delta); }});

    // Built directly rather than with OkCancelButtons, with the same accept and reject wiring.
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

quill::InsertItemChoice CInsertItemDialog::Result() const {
    // Any result other than Accepted gives the empty choice, including a dialog that was never
    // run, whose result() is still Rejected.
    if (result() != QDialog::Accepted) return {};
    return m_state.Choice();
}

quill::InsertItemChoice CInsertItemDialog::Ask(quill::UserPrompts& prompts, QWidget* parent) {
    CInsertItemDialog dialog(prompts, parent);
    // The choice is returned by value, so it outlives the local dialog.
    if (!prompts.RunDialog(dialog)) return {};
    return dialog.State().Choice();
}
