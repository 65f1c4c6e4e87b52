// The integer fields of a dialog, each bound to a value of the dialog's state
// object, read one way in every editor:
// - a field is read whenever its text changes; a value inside the field's
//   range goes to the state at once, anything else is refused (never wrapped
//   or cut) and the problem shows beside the field at once (a warning mark
//   in the edit whose tooltip is the message);
// - an arrow steps from what the field holds (a readable typed value is taken
//   first), the state wraps it;
// - refreshing the fields from the state never touches a field whose text the
//   state could not take, nor the one being typed in: what a user typed stays;
// - on OK the first field with a problem gets its message, the focus, and the
//   dialog stays open.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QLineEdit;
class QWidget;
class SpinField;

namespace quill {

class UserPrompts;

struct FieldBinding {
    int64_t low = 0;
    int64_t high = 0;
    std::function<int64_t()> get;
    std::function<bool(int64_t)> set;  // false: refused, nothing changed
    std::function<void(int)> step;     // one spin step, +n up, -n down (wrapping as the field does)
};

class FieldBinder : public QObject {
    Q_OBJECT
public:
    explicit FieldBinder(QObject* parent = nullptr) : QObject(parent) {}

    // Binds the spin field (its arrows step through binding.step) or a plain
    // edit; the accessible name becomes `label`. Returns the index of the field.
    int Add(SpinField* field, const QString& label, FieldBinding binding);
    int Add(QLineEdit* edit, const QString& label, FieldBinding binding);

    // Shows the state's values in every field that holds no problem, except
    // the one being typed in.
    void Refresh();
    // Shows the state's values in every field, dropping the problems: for a
    // newly loaded record.
    void ShowAll();
    // Shows the state's value in one field, dropping its problem: after a
    // choice made elsewhere (a list, a chooser) set that value.
    void ShowField(int index);
    // Reads every shown, enabled field; the first that holds a problem gets
    // its message, the focus, and false is returned.
    bool Confirm(UserPrompts& prompts);

    // The message shown beside field `index`, empty when it reads.
    QString Problem(int index) const;
    QLineEdit* Edit(int index) const { return m_entries[size_t(index)].edit; }

    // After every change the state took (typed or stepped), before Refresh:
    // for derived values and pictures.
    std::function<void()> onChanged;

private:
    struct Entry {
        QLineEdit* edit;
        QWidget* widget;  // what is hidden or disabled: the spin field or the edit
        FieldBinding binding;
        QAction* mark = nullptr;
        std::string problem;
    };
    int AddEntry(QLineEdit* edit, QWidget* widget, const QString& label, FieldBinding binding);
    // Reads the field's text into the state; false (with the problem shown) when it cannot.
    bool Read(Entry& e);
    void Show(Entry& e);
    void SetProblem(Entry& e, std::string message);
    void Changed();

    std::vector<Entry> m_entries;
    QLineEdit* m_typing = nullptr;
};

}  // namespace quill
