/*
 * Binds spin fields to get, set and step functions and keeps their text matching the state. The
 * signal lambdas capture each entry's index, not a reference, because push_back may move the
 * entries. m_typing marks the field being typed in, so that ShowValues does not overwrite the text
 * under the cursor. Confirm reads every enabled field again on OK.
 */
#include "ui/document/integer_fields.h"

#include <QLineEdit>

#include "core/document/value_text.h"
#include "ui/app/spin_box.h"
#include "ui/app/user_prompts.h"

namespace quill {

SpinField* IntegerFields::Add(SpinField* field, const QString& label, IntegerBinding binding) {
    field->setAccessibleName(label);
    field->Edit()->setAccessibleName(label);
    m_entries.push_back({field, binding});
    const size_t index = m_entries.size() - 1;
    connect(field->Edit(), &QLineEdit::textEdited, this, [this, index](const QString& text) {
        Entry& e = m_entries[index];
        IntegerField typed = ReadIntegerField(text.toStdString(), e.binding.low, e.binding.high);
        // Incomplete or out-of-range text, such as "-" or 200 with a range of 1 to 127, stays as
        // typed and leaves the state unchanged.
        if (!typed.value || !e.binding.set(*typed.value)) return;
        m_typing = e.field;
        ShowValues();
        if (onChanged) onChanged();
        m_typing = nullptr;
    });
    connect(field, &SpinField::stepped, this, [this, index](int delta) {
        m_entries[index].binding.step(delta);
        ShowValues();
        if (onChanged) onChanged();
    });
    // The field starts out showing the state's current value.
    field->SetText(QString::number(binding.get()));
    return field;
}

void IntegerFields::ShowValues() {
    for (Entry& e : m_entries) {
        if (e.field == m_typing) continue;
        const QString text = QString::number(e.binding.get());
        if (e.field->Text() != text) e.field->SetText(text);
    }
}

bool IntegerFields::Confirm(UserPrompts& prompts) {
    for (Entry& e : m_entries) {
        // Disabled fields are skipped, so their text is never checked.
        if (!e.field->isEnabled()) continue;
        IntegerField typed = ReadIntegerField(e.field->Text().toStdString(), e.binding.low, e.binding.high);
        // An unchanged value is not stored again: storing can derive others.
        if (typed.value && (*typed.value == e.binding.get() || e.binding.set(*typed.value))) continue;
        // A value that parsed but that set refused may carry no message; the range message is used
        // instead.
        prompts.ShowMessage(QString::fromStdString(
            typed.message.empty() ? EnterIntegerBetweenMessage(e.binding.low, e.binding.high)
                                  : typed.message));
        e.field->setFocus(Qt::OtherFocusReason);
        e.field->Edit()->selectAll();
        return false;
    }
    // Shows the values again, since storing one value can change others.
    ShowValues();
    return true;
}

}  // namespace quill
