// The "Insert Item" dialog: how many records (or commands) to insert, and
// whether before or after the marked row. Shared by the navigator's "Insert
// Item" and "Insert Command". Its values live in quill::InsertItemState.
#pragma once

#include <QDialog>

#include "core/document/insert_item_state.h"

class QRadioButton;
class SpinField;

namespace quill {
class FieldBinder;
class UserPrompts;
}  // namespace quill

class CInsertItemDialog : public QDialog {
    Q_OBJECT
public:
    explicit CInsertItemDialog(quill::UserPrompts& prompts, QWidget* parent = nullptr,
                               quill::InsertItemState state = {});

    const quill::InsertItemState& State() const { return m_state; }
    SpinField* CountField() const { return m_count; }
    // What the caller gets: the values on OK, (0, 0) on Cancel.
    quill::InsertItemChoice Result() const;

    // A count that is no integer from 1 to 127 is refused with the standard
    // message; the dialog stays open.
    void accept() override;

    // Runs the dialog through the prompts.
    static quill::InsertItemChoice Ask(quill::UserPrompts& prompts, QWidget* parent);

private:
    quill::InsertItemState m_state;
    quill::UserPrompts& m_prompts;
    quill::FieldBinder* m_fields = nullptr;
    QRadioButton* m_before = nullptr;
    QRadioButton* m_after = nullptr;
    SpinField* m_count = nullptr;
};
