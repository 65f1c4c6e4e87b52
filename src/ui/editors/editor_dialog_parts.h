// What the item editors' dialogs share: reading a typed number from a spin
// field (silently while typing, with the standard message when storing) and
// the button row of a dialog that steps through its records.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QDialog;
class QHBoxLayout;
class QPushButton;
class SpinField;

namespace quill {
class UserPrompts;
}

// The field's value when its text is an integer in first..last.
std::optional<int64_t> TypedValue(const SpinField* field, int64_t first, int64_t last);

// The same, but text that is no such integer is reported with the standard
// message and the field gets the focus with its text selected.
std::optional<int64_t> ReadFieldOrComplain(quill::UserPrompts& prompts, SpinField* field, int64_t first,
                                           int64_t last);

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
