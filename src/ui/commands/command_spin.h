// The up-down arrows beside a command editor's value field. Each click (or
// repeat while held) hands a signed step to onStep: positive for the upper
// arrow; the editor's state applies it and the dialog shows the values again.
#pragma once

#include <QString>
#include <functional>

class QWidget;

QWidget* MakeStepArrows(QWidget* parent, const QString& accessibleName, std::function<void(int step)> onStep);
