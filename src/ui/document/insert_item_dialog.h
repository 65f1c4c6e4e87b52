// Dialog 153, "Insert Item": how many records (or commands) to insert, and
// whether before or after the marked row. Shared by the navigator's "Insert
// Item" and "Insert Command".
#pragma once

#include <QDialog>

#include "ui/panes/navigator_hooks.h"

class QRadioButton;
class SpinField;

namespace quill {
class FieldBinder;
class UserPrompts;
}  // namespace quill

// The dialog's values, kept apart from the widgets so tests can drive them.
class InsertItemState {
public:
    static constexpr unsigned kMinCount = 1;
    static constexpr unsigned kMaxCount = 127;

    unsigned Count() const { return m_count; }
    // A typed count: taken when it is 1 to 127, else refused (false).
    bool SetCount(int64_t count);
    int Side() const { return m_side; }
    void SetSide(int side) { m_side = side ? 1 : 0; }
    // One click on the spin: +1 up, -1 down, then clamped to 1..127.
    void Step(int delta);

private:
    unsigned m_count = 1;
    int m_side = 0;
};

class CInsertItemDialog : public QDialog {
    Q_OBJECT
public:
    explicit CInsertItemDialog(quill::UserPrompts& prompts, QWidget* parent = nullptr);

    const InsertItemState& State() const { return m_state; }
    SpinField* CountField() const { return m_count; }
    // What the caller gets: the values on OK, (0, 0) on Cancel.
    InsertItemChoice Result() const;

    // A count that is no integer from 1 to 127 is refused with the standard
    // message; the dialog stays open.
    void accept() override;

    // Runs the dialog modally.
    static InsertItemChoice Ask(QWidget* parent);

private:
    InsertItemState m_state;
    quill::UserPrompts& m_prompts;
    quill::FieldBinder* m_fields = nullptr;
    QRadioButton* m_before = nullptr;
    QRadioButton* m_after = nullptr;
    SpinField* m_count = nullptr;
};
