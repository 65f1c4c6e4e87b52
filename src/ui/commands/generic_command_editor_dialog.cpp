#include "ui/commands/generic_command_editor_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "ui/app/spin_box.h"
#include "ui/app/user_prompts.h"
#include "ui/panes/navigator_list.h"

namespace {

using quill::GenericCommandEditorState;
constexpr int kRows = GenericCommandEditorState::kRows;

QLineEdit* ReadOnlyField(QWidget* parent, const QString& name) {
    auto* field = new QLineEdit(parent);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setAccessibleName(name);
    return field;
}

}  // namespace

CGenericCommandEditorDialog::CGenericCommandEditorDialog(GenericCommandEditorState& state,
                                                         quill::UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_state(state), m_prompts(prompts) {
    setObjectName("genericCommandEditorDialog");
    setWindowTitle("Track command editor");

    auto* grid = new QGridLayout;
    m_codeSpin = new SpinField(this);
    m_code = m_codeSpin->Edit();
    m_code->setObjectName("code");
    m_code->setAccessibleName("Code");
    connect(m_codeSpin, &SpinField::stepped, this, [this](int step) {
        m_state.SpinCode(step > 0 ? 1 : -1);
        Refresh();
    });
    m_hex = ReadOnlyField(this, "Code in hexadecimal");
    m_hex->setObjectName("codeHex");
    m_name = ReadOnlyField(this, "Name");
    m_name->setObjectName("name");
    auto* top = new QHBoxLayout;
    top->addWidget(m_codeSpin);
    top->addWidget(m_hex);
    top->addWidget(m_name, 1);
    connect(m_code, &QLineEdit::textEdited, this, &CGenericCommandEditorDialog::OnCodeEdited);

    for (int n = 1; n <= kRows; ++n) {
        auto* spin = new SpinField(this);
        QLineEdit* value = spin->Edit();
        value->setObjectName(QString("argument%1").arg(n));
        value->setAccessibleName(QString("Argument %1").arg(n));
        spin->setMaximumWidth(fontMetrics().horizontalAdvance("65535000") + spin->UpArrow()->width());
        connect(value, &QLineEdit::textEdited, this, &CGenericCommandEditorDialog::OnArgumentEdited);
        connect(spin, &SpinField::stepped, this, [this, n](int step) {
            // Whatever was typed counts before the step.
            m_state.ReadArguments(ArgumentTexts());
            m_state.SpinArgument(n, step > 0 ? 1 : -1);
            ShowArgument(n);
        });
        auto* description = ReadOnlyField(this, QString("Description %1").arg(n));
        description->setObjectName(QString("description%1").arg(n));
        m_args[size_t(n - 1)] = value;
        m_spins[size_t(n - 1)] = spin;
        m_descriptions[size_t(n - 1)] = description;
        grid->addWidget(spin, n - 1, 0);
        grid->addWidget(description, n - 1, 1);
    }
    grid->setColumnStretch(1, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setObjectName("ok");
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName("cancel");
    m_changeCommand = buttons->addButton("Change command", QDialogButtonBox::ActionRole);
    m_changeCommand->setObjectName("changeCommand");
    // "Special Edit" has no action of its own.
    QPushButton* special = buttons->addButton("Special Edit", QDialogButtonBox::ActionRole);
    special->setObjectName("specialEdit");
    special->setEnabled(false);
    connect(ok, &QPushButton::clicked, this, [this] { Finish(quill::CommandEditorResult::Ok); });
    connect(m_changeCommand, &QPushButton::clicked, this,
            [this] { Finish(quill::CommandEditorResult::ChangeCommand); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addWidget(buttons);
    setMinimumWidth(fontMetrics().averageCharWidth() * 327 / 4);
    Refresh();
}

void CGenericCommandEditorDialog::ShowCodeTexts() {
    m_hex->setText(QString::fromStdString(m_state.HexText()));
    m_name->setText(ScreenText(m_state.Name()));
    const int visible = m_state.VisibleRows();
    for (int n = 1; n <= kRows; ++n) {
        m_descriptions[size_t(n - 1)]->setText(ScreenText(m_state.Description(n)));
        m_spins[size_t(n - 1)]->setVisible(n <= visible);
        m_descriptions[size_t(n - 1)]->setVisible(n <= visible);
        // A hidden row keeps no half-typed text that OK would refuse unseen.
        if (n > visible) ShowArgument(n);
    }
}

void CGenericCommandEditorDialog::ShowArgument(int n) {
    m_args[size_t(n - 1)]->setText(QString::fromStdString(m_state.ArgumentText(n)));
}

void CGenericCommandEditorDialog::Refresh() {
    ShowCodeTexts();
    m_code->setText(QString::fromStdString(m_state.CodeText()));
    for (int n = 1; n <= kRows; ++n) ShowArgument(n);
}

// A code is taken over as soon as the field holds one; the rows follow it at
// once. Text that is no code yet waits for OK, which says what is wrong.
void CGenericCommandEditorDialog::OnCodeEdited() {
    if (!m_state.ReadCode(m_code->text().toStdString())) ShowCodeTexts();
}

void CGenericCommandEditorDialog::OnArgumentEdited() {
    m_state.ReadArguments(ArgumentTexts());
}

std::array<std::string, kRows> CGenericCommandEditorDialog::ArgumentTexts() const {
    std::array<std::string, kRows> texts;
    for (int n = 1; n <= kRows; ++n) texts[size_t(n - 1)] = m_args[size_t(n - 1)]->text().toStdString();
    return texts;
}

// Reads every field; a refused one shows its message and keeps the dialog
// open with the focus on that field, and nothing is stored.
void CGenericCommandEditorDialog::Finish(quill::CommandEditorResult ending) {
    if (auto message = m_state.ReadCode(m_code->text().toStdString())) {
        m_prompts.ShowMessage(QString::fromStdString(*message));
        m_code->setFocus();
        m_code->selectAll();
        return;
    }
    if (auto refusal = m_state.ReadArguments(ArgumentTexts())) {
        m_prompts.ShowMessage(QString::fromStdString(refusal->message));
        QLineEdit* field = m_args[size_t(refusal->field - 1)];
        field->setFocus();
        field->selectAll();
        return;
    }
    m_ending = ending;
    done(static_cast<int>(ending));
}
