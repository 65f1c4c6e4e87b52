// "Computer Car Driving-Line Sector Editor": the type, length, tightness and
// the two curves of one CC-line sector, or of several selected sectors at
// once, with each curve's "Total" and "Delta Angle". Every store (OK, "Prev",
// "Next", the Sector spin) is one step of the edit path; what a move stored
// stays when the dialog is then cancelled.
#pragma once

#include <QDialog>
#include <vector>

#include "core/editors/cc_sector_editor_state.h"
#include "ui/editors/editor_dialog_parts.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SpinField;

namespace quill {
class DocumentEditor;
struct LaunchContext;
class FieldBinder;
class UserPrompts;
}  // namespace quill

class CCcSectorDialog : public QDialog {
    Q_OBJECT
public:
    using Field = quill::CcSectorEditorState::Field;
    static constexpr int kFieldCount = 8;

    CCcSectorDialog(quill::DocumentEditor& editor, quill::CcSectorEditorState state,
                    quill::UserPrompts& prompts, QWidget* parent = nullptr);

    const quill::CcSectorEditorState& State() const { return m_state; }
    SpinField* FieldEdit(Field field) const { return m_fields[static_cast<int>(field)]; }
    const quill::FieldBinder& Binder() const { return *m_binder; }
    SpinField* SectorSpin() const { return m_sector; }
    QLineEdit* DeltaAngle(int curve) const { return m_deltas[curve - 1]; }
    QRadioButton* TypeButton(int type) const { return m_types[type]; }
    QPushButton* CopyButton(int toCurve) const { return toCurve == 2 ? m_copyTo2 : m_copyTo1; }
    QPushButton* PrevButton() const { return m_prev; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* OkButton() const { return m_ok; }

    // Opens the editor on the selected rows (ascending; the first is the
    // current sector); nothing opens when a row names no existing sector.
    // True when it ended with OK.
    static bool Edit(const quill::LaunchContext& context, const std::vector<int>& rows);

private:
    int64_t FieldValue(Field field) const;
    void Show();
    void ShowDerived();

    quill::CcSectorEditorState m_state;
    quill::UserPrompts& m_prompts;
    quill::FieldBinder* m_binder;
    SpinField* m_sector = nullptr;
    QRadioButton* m_types[2] = {};
    SpinField* m_fields[kFieldCount] = {};
    QLineEdit* m_deltas[2] = {};
    std::vector<QWidget*> m_secondCurve;  // shown only for two curves
    QPushButton* m_copyTo2 = nullptr;
    QPushButton* m_copyTo1 = nullptr;
    QPushButton* m_prev = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_ok = nullptr;
    RecordSteps m_steps;
};
