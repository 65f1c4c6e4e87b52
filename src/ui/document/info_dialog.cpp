/*
 * Builds and checks the GP3Info dialog over its own InfoDialogState copy. The text fields write
 * into the state on every user edit, so the state holds what they show. The three number fields
 * are read only when OK is pressed. accept() parses laps, tyre and slot, then has the state
 * validate the texts; on a failure it shows the message, focuses the field at fault and keeps the
 * dialog open. The editor, length and Real-Life fields are for display only.
 */
#include "ui/document/info_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <cstdint>

#include "core/document/records.h"
#include "core/document/value_text.h"
#include "ui/document/dialog_parts.h"
#include "ui/shared/user_prompts.h"

namespace quill {

namespace {

// The numbers are written back with "%i": they take what a signed int holds.
constexpr int64_t kLargestNumber = INT32_MAX;

}  // namespace

CInfoDialog::CInfoDialog(const InfoDialogState& state, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_state(state), m_prompts(prompts) {
    setObjectName(QStringLiteral("gp3_info"));
    setWindowTitle(QStringLiteral("GP3Info"));

    // Each text edit is kept in m_texts under its InfoField, so accept() can focus the field that
    // Validate names.
    auto textEdit = [this](InfoField field) {
        auto* edit = new QLineEdit(QString::fromStdString(m_state.Text(field)), this);
        edit->setMaxLength(kInfoTextSize - 1);
        edit->setAccessibleName(QString::fromLatin1(InfoFieldLabel(field)));
        edit->setMinimumWidth(200);
        // textEdited fires only for user edits, not for setText, so filling the edit does not
        // write back into the state.
        connect(edit, &QLineEdit::textEdited, this,
                [this, field](const QString& text) { m_state.Text(field) = text.toStdString(); });
        m_texts[size_t(field)] = edit;
        return edit;
    };
    // Number edits are not bound: accept() reads and checks their text.
    auto numberEdit = [this](const QString& label, int32_t value) {
        auto* edit = new QLineEdit(QString::number(value), this);
        edit->setAccessibleName(label);
        edit->setMaximumWidth(110);
        return edit;
    };
    // Read-only edits show values that nothing writes back into the state.
    auto shown = [this](const QString& label, const std::string& text) {
        auto* edit = new QLineEdit(QString::fromStdString(text), this);
        edit->setReadOnly(true);
        edit->setAccessibleName(label);
        return edit;
    };

    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("Name:"), textEdit(InfoField::Name));
    left->addRow(QStringLiteral("Country:"), textEdit(InfoField::Country));
    left->addRow(QStringLiteral("Author:"), textEdit(InfoField::Author));
    left->addRow(QStringLiteral("Year:"), textEdit(InfoField::Year));
    left->addRow(QStringLiteral("Event:"), textEdit(InfoField::Event));
    left->addRow(QStringLiteral("Editor:"), shown(QStringLiteral("Editor:"), m_state.editor));
    // Misc holds InfoField::Desc but is a multi-line QPlainTextEdit, so it is kept outside m_texts
    // and needs its own focus branch in accept().
    m_misc = new QPlainTextEdit(QString::fromStdString(m_state.Text(InfoField::Desc)), this);
    m_misc->setAccessibleName(QStringLiteral("Misc:"));
    // Tab moves the focus instead of inserting a tab character into the text.
    m_misc->setTabChangesFocus(true);
    m_misc->setFixedHeight(90);
    connect(m_misc, &QPlainTextEdit::textChanged, this,
            [this] { m_state.Text(InfoField::Desc) = m_misc->toPlainText().toStdString(); });
    left->addRow(QStringLiteral("Misc:"), m_misc);

    auto* right = new QFormLayout;
    m_laps = numberEdit(QStringLiteral("Laps:"), m_state.laps);
    m_slot = numberEdit(QStringLiteral("Preferred Slot:"), m_state.slot);
    m_tyre = numberEdit(QStringLiteral("Tyre Consumption:"), m_state.tyre);
    right->addRow(QStringLiteral("Laps:"), m_laps);
    right->addRow(QStringLiteral("Preferred Slot:"), m_slot);
    right->addRow(QStringLiteral("Tyre Consumption:"), m_tyre);
    right->addRow(QStringLiteral("Length:"), shown(QStringLiteral("Length:"), m_state.length));
    right->addRow(QStringLiteral("Lap Record (Race):"), textEdit(InfoField::LapRecord));
    right->addRow(QStringLiteral("Lap Record (Qualify):"), textEdit(InfoField::LapRecordQualify));
    right->addRow(QStringLiteral("Split1:"), textEdit(InfoField::Split1));
    right->addRow(QStringLiteral("Split2:"), textEdit(InfoField::Split2));
    auto* realLife = new QCheckBox(QStringLiteral("Real-Life Track"), this);
    realLife->setEnabled(false);
    // The checkbox is disabled, and nothing here checks it or reads it.
    right->addRow(QString(), realLife);

    auto* columns = new QHBoxLayout;
    // Stretch factors 3 and 2 give the left column three fifths of any spare width.
    columns->addLayout(left, 3);
    columns->addSpacing(12);
    columns->addLayout(right, 2);
    StackWithButtons(this, columns, OkCancelButtons(this));
}

void CInfoDialog::accept() {
    struct Number {
        QLineEdit* edit;
        int32_t* value;
    };
    // Fields are checked in the order laps, tyre, slot, and the first bad one stops the loop; with
    // tyre and slot both bad, only tyre's message is shown.
    for (Number n :
         {Number{m_laps, &m_state.laps}, Number{m_tyre, &m_state.tyre}, Number{m_slot, &m_state.slot}}) {
        // The range is 0 to INT32_MAX, so "-1" or "2147483648" is refused and the int32_t cast
        // cannot overflow.
        IntegerField typed = ReadIntegerField(n.edit->text().toStdString(), 0, kLargestNumber);
        // Numbers parsed before the failing one stay in the state; the next OK parses all three
        // again.
        if (!typed.value) {
            m_prompts.ShowMessage(QString::fromStdString(typed.message));
            n.edit->setFocus(Qt::OtherFocusReason);
            n.edit->selectAll();
            return;
        }
        *n.value = int32_t(*typed.value);
    }
    InfoDialogState::Problem problem;
    // Texts are validated only after every number has parsed, so a bad number is reported before
    // any text problem.
    if (!m_state.Validate(&problem)) {
        m_prompts.ShowMessage(QString::fromStdString(problem.message));
        // Desc has no entry in m_texts, so a problem with it focuses the Misc edit.
        if (problem.field == InfoField::Desc)
            m_misc->setFocus(Qt::OtherFocusReason);
        else
            m_texts[size_t(problem.field)]->setFocus(Qt::OtherFocusReason);
        return;
    }
    QDialog::accept();
}

}  // namespace quill
