/*
 * Holds one entry per bound line edit. Typed text goes through Read into the state's setter, and
 * the state's values come back into the fields through Show. A refused text sets a problem, shown
 * as a warning action in the edit plus its tooltip and accessible description. After every change,
 * onChanged runs and then Refresh rewrites the other problem-free fields from the state. The
 * lambdas capture an entry's index rather than a reference, since adding entries can move them.
 */
#include "ui/shared/field_binder.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QStyle>

#include "core/document/value_text.h"
#include "ui/shared/spin_box.h"
#include "ui/shared/user_prompts.h"

namespace quill {

int FieldBinder::Add(SpinField* field, const QString& label, FieldBinding binding) {
    field->setAccessibleName(label);
    const int index = AddEntry(field->Edit(), field, label, std::move(binding));
    connect(field, &SpinField::stepped, this, [this, index](int delta) {
        Entry& e = m_entries[size_t(index)];
        if (!e.binding.step) return;
        // The step counts from what the field holds; text that does not read
        // steps from the last value the state took.
        Read(e);
        e.binding.step(delta);
        // After a step the field always holds the state's value, so any old problem is dropped.
        SetProblem(e, {});
        Show(e);
        Changed();
    });
    return index;
}

int FieldBinder::Add(QLineEdit* edit, const QString& label, FieldBinding binding) {
    return AddEntry(edit, edit, label, std::move(binding));
}

int FieldBinder::AddEntry(QLineEdit* edit, QWidget* widget, const QString& label, FieldBinding binding) {
    edit->setAccessibleName(label);
    // The mark is parented to the edit and is attached to it only while there is a problem.
    Entry entry{edit, widget, std::move(binding), nullptr, {}};
    entry.mark =
        new QAction(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning), QString(), edit);
    entry.mark->setObjectName(QStringLiteral("problem"));
    m_entries.push_back(std::move(entry));
    const int index = int(m_entries.size()) - 1;
    // Derived values follow also when the text stops reading.
    connect(edit, &QLineEdit::textEdited, this, [this, index] {
        Entry& e = m_entries[size_t(index)];
        Read(e);
        // While the change spreads, the field being typed in is left alone, so its text stays as
        // typed.
        m_typing = e.edit;
        Changed();
        m_typing = nullptr;
    });
    Show(m_entries.back());
    return index;
}

bool FieldBinder::Read(Entry& e) {
    // ReadIntegerField checks the text against the binding's range; with a range of 0..99, "150"
    // gives no value.
    const IntegerField typed = ReadIntegerField(e.edit->text().toStdString(), e.binding.low, e.binding.high);
    // An unchanged value is not set again: setting can derive others.
    if (typed.value && (*typed.value == e.binding.get() || e.binding.set(*typed.value))) {
        SetProblem(e, {});
        return true;
    }
    // When the read gives no message of its own, or the setter refuses, the range message is used.
    SetProblem(
        e, typed.message.empty() ? EnterIntegerBetweenMessage(e.binding.low, e.binding.high) : typed.message);
    return false;
}

void FieldBinder::Show(Entry& e) {
    // "007" parses to 7 and stays when the value is 7; "8" becomes "7".
    const int64_t value = e.binding.get();
    // A field that reads as the value keeps its text ("007" stays).
    if (ParseIntegerText(e.edit->text().toStdString()) != value) e.edit->setText(QString::number(value));
}

void FieldBinder::SetProblem(Entry& e, std::string message) {
    e.problem = std::move(message);
    const QString text = QString::fromStdString(e.problem);
    e.mark->setToolTip(text);
    // Only a field with a problem carries the mark (an invisible action
    // would still be drawn greyed).
    if (e.problem.empty())
        e.edit->removeAction(e.mark);
    else if (!e.edit->actions().contains(e.mark))
        e.edit->addAction(e.mark, QLineEdit::TrailingPosition);
    // An empty message clears the tooltip and the description as well.
    e.edit->setToolTip(text);
    e.edit->setAccessibleDescription(text);
}

void FieldBinder::Changed() {
    // onChanged runs before the fields are redrawn from the state.
    if (onChanged) onChanged();
    Refresh();
}

void FieldBinder::Refresh() {
    // Fields with a problem keep what the user typed.
    for (Entry& e : m_entries)
        if (e.edit != m_typing && e.problem.empty()) Show(e);
}

void FieldBinder::ShowAll() {
    for (Entry& e : m_entries) {
        SetProblem(e, {});
        Show(e);
    }
}

void FieldBinder::ShowField(int index) {
    Entry& e = m_entries[size_t(index)];
    SetProblem(e, {});
    Show(e);
    // Changed runs because the value was set outside the binder.
    Changed();
}

bool FieldBinder::Confirm(UserPrompts& prompts) {
    for (Entry& e : m_entries) {
        // Hidden or disabled fields are skipped. The check is made on the spin field where there
        // is one.
        if (!e.widget->isEnabled() || e.widget->isHidden()) continue;
        // Reading a good field also stores its value.
        if (Read(e)) continue;
        prompts.ShowMessage(QString::fromStdString(e.problem));
        e.edit->setFocus(Qt::OtherFocusReason);
        e.edit->selectAll();
        return false;
    }
    // Every checked field was read, so the remaining fields are redrawn from the state.
    Refresh();
    return true;
}

QString FieldBinder::Problem(int index) const {
    return QString::fromStdString(m_entries[size_t(index)].problem);
}

}  // namespace quill
