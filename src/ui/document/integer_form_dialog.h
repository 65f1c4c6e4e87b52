// A dialog of labelled integer edits with spins and OK / Cancel, the form of
// "CC Line Config" and "Object Setup": the subclass owns the state object
// and adds one field per value.
#pragma once

#include <QDialog>
#include <vector>

#include "core/document/config_field_spec.h"
#include "ui/shared/field_binder.h"

class QFormLayout;
class SpinField;

namespace quill {

class UserPrompts;

class CIntegerFormDialog : public QDialog {
    Q_OBJECT
public:
    CIntegerFormDialog(const QString& title, UserPrompts& prompts, QWidget* parent);

    // The fields in the order they were added.
    SpinField* Field(int index) const { return m_spins[size_t(index)]; }

    void accept() override;

protected:
    SpinField* AddField(const QString& label, FieldBinding binding);

    // One field per value of a state with Value / Set / Step by field, in
    // the order of the fields, labelled and ranged by `spec`.
    template <class State, class FieldEnum>
    void AddStateFields(State& state, int count, const ConfigFieldSpec& (*spec)(FieldEnum)) {
        for (int f = 0; f < count; ++f) {
            const auto field = FieldEnum(f);
            const ConfigFieldSpec& s = spec(field);
            AddField(QString::fromLatin1(s.label),
                     {s.low, s.high, [&state, field] { return state.Value(field); },
                      [&state, field](int64_t v) { return state.Set(field, v); },
                      [&state, field](int delta) { state.Step(field, delta); }});
        }
    }

private:
    UserPrompts& m_prompts;
    FieldBinder* m_fields;
    QFormLayout* m_form;
    std::vector<SpinField*> m_spins;
};

}  // namespace quill
