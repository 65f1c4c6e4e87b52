// What the item editors' dialogs share: the button row of a dialog that steps
// through its records, and how such a dialog stores and moves on. Their
// fields read through the field binder (ui/shared/field_binder.h).
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

#include "core/document/document_editor.h"
#include "ui/shared/outcome_messages.h"

class QDialog;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class SpinField;

namespace quill {
class DocumentEditor;
class FieldBinder;
class UserPrompts;
}  // namespace quill

// A value derived from fields: `text` while they all read; else empty with a
// grey "?", its tooltip naming the first field of `from` that does not read.
void ShowDerivedValue(QLineEdit* edit, const quill::FieldBinder& fields, std::initializer_list<int> from,
                      const QString& text);

// Previous and next on the left, OK (the default) and Cancel on the right.
// Cancel rejects the dialog; the others are the caller's to connect.
struct StepButtons {
    QPushButton* prev = nullptr;
    QPushButton* next = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QHBoxLayout* row = nullptr;
};
StepButtons MakeStepButtons(QDialog* dialog, const QString& prevText, const QString& nextText);

// The store-and-move glue of an item editor that steps through its records.
// Store reads the dialog's fields into its state (readFields shows the
// message of a refused one and returns false: nothing is stored then) and
// hands the state's edit to the edit path as one step. StoreAndMove stores
// and, only once stored, moves the state by delta records and shows the new
// one; what a move stored stays when the dialog is then cancelled.
class RecordSteps {
public:
    // State has MakeEdit() and Move(doc, delta); show() puts its values into the fields.
    template <class State>
    RecordSteps(quill::DocumentEditor& editor, quill::UserPrompts& prompts, State& state,
                std::function<bool()> readFields, std::function<void()> show)
        : m_store([&editor, &prompts, &state, readFields = std::move(readFields)] {
              return readFields() && quill::ApplyEditAndShow(editor, prompts, state.MakeEdit()).ok;
          }),
          m_move([&editor, &state, show = std::move(show)](int delta) {
              state.Move(editor.Document(), delta);
              show();
          }) {}
    // The buttons' connections hold on to this object.
    RecordSteps(const RecordSteps&) = delete;
    RecordSteps& operator=(const RecordSteps&) = delete;

    bool Store() const { return m_store(); }
    bool StoreAndMove(int delta) const;
    // prev and next store and move by -1 and +1; ok, when given, stores and
    // accepts the dialog.
    void Connect(QDialog* dialog, QPushButton* prev, QPushButton* next, QPushButton* ok = nullptr) const;

private:
    std::function<bool()> m_store;
    std::function<void(int)> m_move;
};
