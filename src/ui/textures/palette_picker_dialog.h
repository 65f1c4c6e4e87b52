// The "Choose Color" dialog: the game's 256 colours as a 16 x 16 grid, the
// chosen one as a swatch, and its number in an edit with a spin. A click on
// the grid picks; OK hands the number back.
#pragma once

#include <QDialog>
#include <optional>

#include "core/textures/palette_picker_state.h"

class QPushButton;
class SpinField;

namespace quill {

class FieldBinder;
class UserPrompts;

class CPalettePickerDialog : public QDialog {
    Q_OBJECT
public:
    CPalettePickerDialog(uint8_t initial, UserPrompts& prompts, QWidget* parent = nullptr);

    const PalettePickerState& State() const { return m_state; }
    SpinField* IndexField() const { return m_field; }

    // Runs the dialog through prompts; the chosen index on OK.
    static std::optional<uint8_t> Choose(uint8_t initial, UserPrompts& prompts, QWidget* parent);

    void accept() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    PalettePickerState m_state;
    UserPrompts& m_prompts;
    FieldBinder* m_fields;
    SpinField* m_field;
};

}  // namespace quill
