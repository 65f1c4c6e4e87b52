// The integer edits of a dialog, each with its spin, bound to a field of the
// dialog's state object. Typing a value inside the field's range hands it to
// the state at once; each arrow step goes to the state, which wraps it; the
// edits then show the state again. On OK every enabled edit is read once
// more, and the first that is no integer in its range gets the standard
// message and the focus.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class SpinField;
class QWidget;

namespace quill {

class UserPrompts;

struct IntegerBinding {
    int64_t low = 0;
    int64_t high = 0;
    std::function<int64_t()> get;
    std::function<bool(int64_t)> set;  // false: refused, nothing changed
    std::function<void(int)> step;     // one spin step, +n up, -n down
};

class IntegerFields : public QObject {
    Q_OBJECT
public:
    explicit IntegerFields(QObject* parent = nullptr) : QObject(parent) {}

    // Binds the spin field; its accessible name becomes `label`.
    SpinField* Add(SpinField* field, const QString& label, IntegerBinding binding);

    // Shows every field's value from the state, except the one being typed in.
    void ShowValues();
    // On OK: true when every enabled field holds an integer in its range
    // (and the state has it); else the message is shown and the field focused.
    bool Confirm(UserPrompts& prompts);

    // After every change the state took (typed or stepped).
    std::function<void()> onChanged;

private:
    struct Entry {
        SpinField* field;
        IntegerBinding binding;
    };
    std::vector<Entry> m_entries;
    SpinField* m_typing = nullptr;
};

}  // namespace quill
