#include "ui/editors/bumps_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

#include "core/document/quillandrix_doc.h"
#include "core/document/value_text.h"
#include "ui/app/outcome_messages.h"
#include "ui/app/spin_box.h"
#include "ui/app/user_prompts.h"

namespace {

// Both edits hold a signed 32-bit integer; anything else is no integer to them.
std::optional<int64_t> ReadInt32(const QString& text) {
    std::optional<int64_t> value = quill::ParseIntegerText(text.toStdString());
    if (value &&
        (*value < std::numeric_limits<int32_t>::min() || *value > std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return value;
}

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
    connect(m_position->Edit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        if (std::optional<int64_t> value = ReadInt32(text)) m_state.SetPosition(*value);
    });
    m_value = new SpinField(this);
    m_value->setObjectName("value");
    m_value->Edit()->setAccessibleName("Value");
    connect(m_value, &SpinField::stepped, this, [this](int step) {
        m_state.SpinValue(step);
        m_value->SetText(QString::number(m_state.Value()));
    });
    connect(m_value->Edit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        if (std::optional<int64_t> value = ReadInt32(text)) m_state.SetValue(*value);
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
    auto refuse = [this](SpinField* field, const std::string& message) {
        m_prompts.ShowMessage(QString::fromStdString(message));
        field->Edit()->setFocus();
        field->Edit()->selectAll();
        return false;
    };
    std::optional<int64_t> position = ReadInt32(m_position->Text());
    if (!position) return refuse(m_position, quill::kEnterIntegerMessage);
    if (std::optional<std::string> refusal = m_state.SetPosition(*position))
        return refuse(m_position, *refusal);
    std::optional<int64_t> value = ReadInt32(m_value->Text());
    if (!value) return refuse(m_value, quill::kEnterIntegerMessage);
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
