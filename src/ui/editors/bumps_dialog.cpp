#include "ui/editors/bumps_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

#include "core/document/quillandrix_doc.h"
#include "ui/app/outcome_messages.h"
#include "ui/app/spin_box.h"
#include "ui/app/user_prompts.h"
#include "ui/editors/editor_dialog_parts.h"

namespace {

// Both edits hold a signed 32-bit integer.
constexpr int64_t kFirst = std::numeric_limits<int32_t>::min();
constexpr int64_t kLast = std::numeric_limits<int32_t>::max();

}  // namespace

CBumpsDialog::CBumpsDialog(quill::UserPrompts& prompts, quill::BumpEditorState state, QWidget* parent)
    : QDialog(parent), m_prompts(prompts), m_state(std::move(state)) {
    setObjectName("bumpsDialog");
    setWindowTitle("Bumps Editor");

    m_position = new SpinField(this);
    m_position->setObjectName("position");
    m_position->Edit()->setAccessibleName("Position from s/f");
    connect(m_position, &SpinField::stepped, this, [this](int step) {
        m_state.SpinPosition(step);
        m_position->SetText(QString::number(m_state.Position()));
    });
    connect(m_position->Edit(), &QLineEdit::textEdited, this, [this] {
        if (std::optional<int64_t> value = TypedValue(m_position, kFirst, kLast)) m_state.SetPosition(*value);
    });
    m_value = new SpinField(this);
    m_value->setObjectName("value");
    m_value->Edit()->setAccessibleName("Value");
    connect(m_value, &SpinField::stepped, this, [this](int step) {
        m_state.SpinValue(step);
        m_value->SetText(QString::number(m_state.Value()));
    });
    connect(m_value->Edit(), &QLineEdit::textEdited, this, [this] {
        if (std::optional<int64_t> value = TypedValue(m_value, kFirst, kLast)) m_state.SetValue(*value);
    });
    m_maxPosition = new QLineEdit(QString::number(m_state.MaxPosition()), this);
    m_maxPosition->setObjectName("maxPosition");
    m_maxPosition->setAccessibleName("Max Position");
    m_maxPosition->setReadOnly(true);
    m_maxPosition->setFocusPolicy(Qt::NoFocus);
    m_position->SetText(QString::number(m_state.Position()));
    m_value->SetText(QString::number(m_state.Value()));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("buttons");
    buttons->button(QDialogButtonBox::Ok)->setObjectName("okButton");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("cancelButton");
    connect(buttons, &QDialogButtonBox::accepted, this, &CBumpsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CBumpsDialog::reject);

    auto* layout = new QGridLayout(this);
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

bool CBumpsDialog::ReadFields() {
    std::optional<int64_t> position = ReadFieldOrComplain(m_prompts, m_position, kFirst, kLast);
    if (!position) return false;
    if (std::optional<std::string> refusal = m_state.SetPosition(*position)) {
        m_prompts.ShowMessage(QString::fromStdString(*refusal));
        m_position->Edit()->setFocus();
        m_position->Edit()->selectAll();
        return false;
    }
    std::optional<int64_t> value = ReadFieldOrComplain(m_prompts, m_value, kFirst, kLast);
    if (!value) return false;
    m_state.SetValue(*value);
    return true;
}

void CBumpsDialog::accept() {
    if (ReadFields()) QDialog::accept();
}

bool CBumpsDialog::Edit(QWidget* parent, quill::CQuillandrixDoc& doc, const std::vector<int>& rows,
                        quill::UserPrompts& prompts) {
    if (rows.empty()) return false;
    std::optional<quill::BumpEditorState> state = quill::BumpEditorState::Open(doc, rows.front());
    if (!state) return false;
    CBumpsDialog dialog(prompts, *state, parent);
    if (!prompts.RunDialog(dialog)) return false;
    quill::ApplyEditAndShow(doc, prompts, dialog.State().MakeEdit());
    return true;
}
