/*
 * Builds the Bumps Editor over its own BumpEditorState: two spin fields bound through a
 * FieldBinder, and a read-only "Max Position" box. Edit opens the state for the first marked row
 * and runs the dialog modally through the prompts. accept confirms typing, turns the state into
 * one edit and applies it through the DocumentEditor; the dialog closes only when that edit
 * reports success.
 */
#include "ui/editors/bumps_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/document/quillandrix_doc.h"
#include "ui/editors/editor_dialog_parts.h"
#include "ui/shared/field_binder.h"
#include "ui/shared/launch_context.h"
#include "ui/shared/outcome_messages.h"
#include "ui/shared/spin_box.h"
#include "ui/shared/user_prompts.h"

CBumpsDialog::CBumpsDialog(quill::DocumentEditor& editor, quill::UserPrompts& prompts,
                           quill::BumpEditorState state, QWidget* parent)
    : QDialog(parent),
      m_editor(editor),
      m_prompts(prompts),
      m_state(std::move(state)),
      m_fields(new quill::FieldBinder(this)) {
    setObjectName("bumpsDialog");
    setWindowTitle("Bumps Editor");

    using quill::BumpEditorState;
    m_position = new SpinField(this);
    m_position->setObjectName("position");
    // The position is limited to 0 through BumpEditorState::kLastPosition.
    m_fields->Add(m_position, "Position from s/f",
                  {0, BumpEditorState::kLastPosition, [this] { return m_state.Position(); },
                   [this](int64_t v) { return !m_state.SetPosition(v); },
                   [this](int step) { m_state.SpinPosition(step); }});
    m_value = new SpinField(this);
    m_value->setObjectName("value");
    m_fields->Add(
        m_value, "Value",
        {BumpEditorState::kMinValue, BumpEditorState::kMaxValue, [this] { return m_state.Value(); },
         [this](int64_t v) { return m_state.SetValue(v); }, [this](int step) { m_state.SpinValue(step); }});
    // Filled once at construction and never updated. It is read-only and kept out of the focus
    // chain.
    m_maxPosition = new QLineEdit(QString::number(m_state.MaxPosition()), this);
    m_maxPosition->setObjectName("maxPosition");
    m_maxPosition->setAccessibleName("Max Position");
    m_maxPosition->setReadOnly(true);
    m_maxPosition->setFocusPolicy(Qt::NoFocus);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("buttons");
    buttons->button(QDialogButtonBox::Ok)->setObjectName("okButton");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("cancelButton");
    // Routes OK to the overridden accept so the store happens before closing.
    connect(buttons, &QDialogButtonBox::accepted, this, &CBumpsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CBumpsDialog::reject);

    auto* layout = new QGridLayout(this);
    // Each label is the buddy of its field for keyboard mnemonics; every field gets at least 100
    // pixels of width.
    auto row = [&](int r, const char* text, QWidget* field) {
        auto* label = new QLabel(text, this);
        label->setBuddy(field);
        field->setMinimumWidth(100);
        layout->addWidget(label, r, 0);
        layout->addWidget(field, r, 1);
    };
    row(0, "Position from s/f", m_position);
    row(1, "Value", m_value);
    row(2, "Max Position", m_maxPosition);
    layout->addWidget(buttons, 3, 0, 1, 2);
}

// OK stores before the dialog closes: a refused store keeps it open.
void CBumpsDialog::accept() {
    // Confirming first means text typed but not yet committed reaches the state before MakeEdit,
    // or stops the dialog from closing.
    if (!m_fields->Confirm(m_prompts)) return;
    // ApplyEditAndShow reports the outcome to the user; a failed store keeps the dialog open so
    // the values can be corrected.
    if (quill::ApplyEditAndShow(m_editor, m_prompts, m_state.MakeEdit()).ok) QDialog::accept();
}

bool CBumpsDialog::Edit(const quill::LaunchContext& context, const std::vector<int>& rows) {
    // With no marked row, nothing opens and false is returned.
    if (rows.empty()) return false;
    std::optional<quill::BumpEditorState> state =
        quill::BumpEditorState::Open(context.Document(), rows.front());
    if (!state) return false;
    CBumpsDialog dialog(context.editor, context.prompts, *state, context.parent);
    // The result is whatever RunDialog reports for this dialog.
    return context.prompts.RunDialog(dialog);
}
