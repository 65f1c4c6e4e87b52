/*
 * Builds the banking editor: one text field per state field, filled from the state's texts, a
 * sketch the state draws for the view's current size, and the shared button row. The texts go back
 * into the state only through ReadFields. The base dialog calls ReadFields when OK or Change CMD
 * is pressed, and the height field also calls it on every edit so the sketch can be redrawn.
 */
#include "ui/commands/banking_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/commands/sketch_view.h"

using quill::BankingEditorState;

CBankingDialog::CBankingDialog(BankingEditorState& state, quill::UserPrompts& prompts, QWidget* parent)
    : CCommandEditorDialog("Banking", prompts, parent), m_state(state) {
    setObjectName("bankingDialog");
    const char* labels[] = {"a1: Unused?", "a2: Transition length", "a3: Banking height"};
    const char* names[] = {"a1", "a2", "a3"};
    auto* form = new QFormLayout;
    // Labels, names and m_fields share one field number, so both text arrays must hold kFieldCount
    // entries.
    for (int f = 0; f < BankingEditorState::kFieldCount; ++f) {
        m_fields[f] = MakeField(labels[f], names[f]);
        m_fields[f]->setText(QString::fromStdString(m_state.Text(BankingEditorState::Field(f))));
        form->addRow(labels[f], m_fields[f]);
    }
    // The source captures this, so each paint asks m_state for a sketch of the view's size at that
    // moment.
    m_sketch = new CSketchView([this](int w, int h) { return m_state.Sketch(w, h); }, this);
    m_sketch->setObjectName("bankingSketch");
    m_sketch->setMinimumSize(240, 120);

    // Only the height changes the sketch; while it is being typed the sketch
    // follows every text that reads, and a refused one waits for OK.
    connect(m_fields[BankingEditorState::kA3], &QLineEdit::textEdited, this, [this] {
        if (!ReadFields()) m_sketch->update();
    });

    auto* top = new QHBoxLayout;
    top->addLayout(form);
    top->addWidget(Framed(m_sketch), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(ButtonRow());
}

// Collects every field's current text in field order and lets the state read them; an empty result
// means no field was refused.
std::optional<quill::FieldRefusal> CBankingDialog::ReadFields() {
    std::array<std::string, BankingEditorState::kFieldCount> texts;
    for (int f = 0; f < BankingEditorState::kFieldCount; ++f) texts[f] = m_fields[f]->text().toStdString();
    return m_state.ReadFields(texts);
}

quill::CommandEditorResult RunBankingEditor(const quill::LaunchContext& context,
                                            const quill::CommandRef& ref) {
    return RunCommandEditorDialog<CBankingDialog, quill::BankingEditorState>(context, ref);
}
