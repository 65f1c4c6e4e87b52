/*
 * Makes a bare pair of spin arrows that holds no value. Each click or held repeat goes straight to
 * the callback as a signed step. Both arrows stay enabled because there is no range for them to
 * reach.
 */
#include "ui/commands/command_spin.h"

#include <QAbstractSpinBox>
#include <QLineEdit>

namespace {

// Arrows only: the value lives in the editor's own field beside them.
class StepArrows : public QAbstractSpinBox {
public:
    StepArrows(QWidget* parent, std::function<void(int)> onStep)
        : QAbstractSpinBox(parent), m_onStep(onStep) {
        lineEdit()->setReadOnly(true);
        setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        setFixedWidth(18);
        // Taking no focus lets tabbing pass over the arrows to the value field.
        setFocusPolicy(Qt::NoFocus);
    }
    void stepBy(int steps) override { m_onStep(steps); }

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    std::function<void(int)> m_onStep;
};

}  // namespace

QWidget* MakeStepArrows(QWidget* parent, const QString& accessibleName,
                        std::function<void(int step)> onStep) {
    auto* arrows = new StepArrows(parent, std::move(onStep));
    arrows->setAccessibleName(accessibleName);
    return arrows;
}
