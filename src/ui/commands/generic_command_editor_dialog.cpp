/*
 * Builds the Track command editor on a GenericCommandEditorState: a code spin with the code's
 * hexadecimal form and name, then kRows argument spins, each with a description. Each spin is
 * bound through a FieldBinder to a range and to a getter, a setter and a stepper on the state. The
 * binder reads and writes the state through these. After a change, the binder's onChanged reruns
 * ShowCodeTexts, which refreshes the texts and shows only the rows the current code uses. Finish
 * lets OK or Change command end the dialog only once the binder confirms the fields, and it
 * records which of the two it was.
 */
#include "ui/commands/generic_command_editor_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "ui/shared/field_binder.h"
#include "ui/shared/navigator_list.h"
#include "ui/shared/spin_box.h"
#include "ui/shared/user_prompts.h"

namespace {

using quill::GenericCommandEditorState;
constexpr int kRows = GenericCommandEditorState::kRows;

QLineEdit* ReadOnlyField(QWidget* parent, const QString& name) {
    auto* field = new QLineEdit(parent);
    field->setReadOnly(true);
    // Display fields take no focus, so tabbing moves only among the editable ones.
    field->setFocusPolicy(Qt::NoFocus);
    field->setAccessibleName(name);
    return field;
}

}  // namespace

CGenericCommandEditorDialog::CGenericCommandEditorDialog(GenericCommandEditorState& state,
                                                         quill::UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_state(state), m_prompts(prompts), m_fields(new quill::FieldBinder(this)) {
    setObjectName("genericCommandEditorDialog");
    setWindowTitle("Track command editor");

    auto* grid = new QGridLayout;
    m_codeSpin = new SpinField(this);
    m_code = m_codeSpin->Edit();
    m_code->setObjectName("code");
    // A code is taken over as soon as the field holds one; the rows follow it at once.
    m_fields->Add(
        m_codeSpin, "Code",
        {GenericCommandEditorState::kMinCode, GenericCommandEditorState::kMaxCode,
         [this] { return int64_t(m_state.Code()); }, [this](int64_t v) { return m_state.SetCode(v); },
         [this](int step) { m_state.SpinCode(step > 0 ? 1 : -1); }});
    m_hex = ReadOnlyField(this, "Code in hexadecimal");
    m_hex->setObjectName("codeHex");
    m_name = ReadOnlyField(this, "Name");
    m_name->setObjectName("name");
    auto* top = new QHBoxLayout;
    top->addWidget(m_codeSpin);
    top->addWidget(m_hex);
    top->addWidget(m_name, 1);

    // Rows count from 1 to match the state's argument numbers, while the arrays are 0-based, hence
    // the n - 1 indexes.
    for (int n = 1; n <= kRows; ++n) {
        auto* spin = new SpinField(this);
        QLineEdit* value = spin->Edit();
        value->setObjectName(QString("argument%1").arg(n));
        // Room for five digits and the problem mark.
        spin->setMaximumWidth(fontMetrics().horizontalAdvance("65535000000") + spin->UpArrow()->width());
        m_fields->Add(
            spin, QString("Argument %1").arg(n),
            {0, GenericCommandEditorState::ArgumentMax(n), [this, n] { return int64_t(m_state.Argument(n)); },
             [this, n](int64_t v) { return m_state.SetArgument(n, v); },
             [this, n](int step) { m_state.SpinArgument(n, step > 0 ? 1 : -1); }});
        auto* description = ReadOnlyField(this, QString("Description %1").arg(n));
        description->setObjectName(QString("description%1").arg(n));
        m_args[size_t(n - 1)] = value;
        m_spins[size_t(n - 1)] = spin;
        m_descriptions[size_t(n - 1)] = description;
        grid->addWidget(spin, n - 1, 0);
        grid->addWidget(description, n - 1, 1);
    }
    grid->setColumnStretch(1, 1);
    // A taken-over value may change the code, so the name, descriptions and visible rows are
    // redrawn after each change.
    m_fields->onChanged = [this] { ShowCodeTexts(); };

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
    // Cancel reaches reject() through rejected, which leaves m_ending at its initial Cancel.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addWidget(buttons);
    setMinimumWidth(fontMetrics().averageCharWidth() * 327 / 4);
    // Fills the texts and row visibility for the loaded code before the dialog is first shown.
    ShowCodeTexts();
}

void CGenericCommandEditorDialog::ShowCodeTexts() {
    m_hex->setText(QString::fromStdString(m_state.HexText()));
    m_name->setText(ScreenText(m_state.Name()));
    // If VisibleRows returns 3, rows 1 to 3 are shown and rows 4 to kRows are hidden.
    const int visible = m_state.VisibleRows();
    for (int n = 1; n <= kRows; ++n) {
        m_descriptions[size_t(n - 1)]->setText(ScreenText(m_state.Description(n)));
        // A hidden row keeps what was typed in it; OK does not read it.
        m_spins[size_t(n - 1)]->setVisible(n <= visible);
        m_descriptions[size_t(n - 1)]->setVisible(n <= visible);
    }
}

// Reads every shown field; a refused one shows its message and keeps the
// dialog open with the focus on that field, and nothing is stored.
void CGenericCommandEditorDialog::Finish(quill::CommandEditorResult ending) {
    if (!m_fields->Confirm(m_prompts)) return;
    // m_ending changes only here, so a dialog closed in any other way reports Cancel.
    m_ending = ending;
    done(static_cast<int>(ending));
}
