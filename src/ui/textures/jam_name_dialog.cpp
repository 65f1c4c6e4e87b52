/*
 * Edits one jam slot's relative path held in a JamNameState. The constructor fills the field from
 * the state. accept writes the field back and checks the state's refusal before letting the dialog
 * close. Rename loads the state for a slot, runs the dialog through the prompts and, on OK, turns
 * the state into one edit applied through the editor.
 */
#include "ui/textures/jam_name_dialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/shared/launch_context.h"
#include "ui/shared/outcome_messages.h"
#include "ui/shared/user_prompts.h"

namespace quill {

CJamNameDialog::CJamNameDialog(JamNameState& state, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_state(state), m_prompts(prompts) {
    setObjectName("jamNameDialog");
    setWindowTitle("Rename Jamfile");
    // The prompt is a borderless read-only line edit without focus, so Tab passes straight to the
    // name field.
    m_prompt = new QLineEdit(kJamNamePrompt, this);
    m_prompt->setObjectName("prompt");
    m_prompt->setReadOnly(true);
    m_prompt->setFrame(false);
    m_prompt->setFocusPolicy(Qt::NoFocus);
    m_name = new QLineEdit(QString::fromStdString(state.Text()), this);
    m_name->setObjectName("jamName");
    // The field has no label buddy, so the prompt text doubles as its accessible name.
    m_name->setAccessibleName(kJamNamePrompt);
    // Wide enough for the paths the game uses; longer ones scroll.
    m_name->setMinimumWidth(m_name->fontMetrics().horizontalAdvance(QString(48, 'x')));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_name);
    layout->addWidget(buttons);
}

void CJamNameDialog::accept() {
    // The text is stored before Refusal is asked, so the check judges the new text; a refused text
    // keeps the dialog open with focus back in the field.
    m_state.SetText(m_name->text().toStdString());
    if (const auto refusal = m_state.Refusal()) {
        m_prompts.ShowMessage(QString::fromStdString(*refusal));
        m_name->setFocus();
        return;
    }
    QDialog::accept();
}

void CJamNameDialog::Rename(const LaunchContext& context, int slot) {
    JamNameState state;
    // A slot the track does not have fails to load, and no dialog appears.
    if (!state.Load(context.Document(), slot)) return;
    CJamNameDialog dialog(state, context.prompts, context.parent);
    // The edit is made only after OK, so Cancel leaves the document untouched.
    if (context.prompts.RunDialog(dialog))
        ApplyEditAndShow(context.editor, context.prompts, state.MakeEdit());
}

}  // namespace quill
