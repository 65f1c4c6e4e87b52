/*
 * A line edit with two stacked auto-repeating arrow buttons that turns presses, repeats and
 * releases of the arrows or the Up and Down keys into stepped signals. A hold is kept as
 * m_direction and its start time m_pressedAt, read from the m_now clock; CurrentStep looks up the
 * time held in the sorted acceleration table. Button signals and the edit's key events both go
 * through PressArrow, RepeatArrow and ReleaseArrow, which must come in that order for a hold to
 * accelerate.
 */
#include "ui/shared/spin_box.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

SpinField::SpinField(QWidget* parent)
    : QWidget(parent),
      m_edit(new QLineEdit(this)),
      m_up(new QToolButton(this)),
      m_down(new QToolButton(this)) {
    // The timer starts at its first reading, so the clock counts from zero; only differences
    // between readings are used. Holding it in a shared_ptr keeps the lambda copyable for
    // std::function.
    m_now = [timer = std::make_shared<QElapsedTimer>()] {
        if (!timer->isValid()) timer->start();
        return timer->elapsed() / 1000.0;
    };
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit, 1);
    auto* arrows = new QVBoxLayout;
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    // Each arrow is half the edit's height so the two stacked match it; with a hint of 22 each
    // button is 17 by 11.
    const int height = m_edit->sizeHint().height() / 2;
    for (auto [button, type, name] : {std::tuple{m_up, Qt::UpArrow, "Up"}, {m_down, Qt::DownArrow, "Down"}}) {
        button->setArrowType(type);
        button->setAccessibleName(QString::fromLatin1(name));
        // Without focus the buttons leave the keyboard focus in the edit.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        button->setFixedSize(height + 6, height);
        arrows->addWidget(button);
    }
    layout->addLayout(arrows);
    setFocusProxy(m_edit);
    m_edit->installEventFilter(this);

    // A held button repeats released, clicked and pressed at every tick while
    // it stays down: the first press starts the hold, the ticks' clicks step.
    for (QToolButton* button : {m_up, m_down}) {
        connect(button, &QToolButton::pressed, this, [this, button] {
            // Auto-repeat emits pressed at each tick too; the check keeps those from restarting
            // the hold and its clock.
            if (m_direction == 0) PressArrow(button == m_up ? +1 : -1);
        });
        connect(button, &QToolButton::clicked, this, [this, button] {
            // The click that ends a real release comes when the button is no longer down, so a
            // single quick click steps once, from the press.
            if (button->isDown()) RepeatArrow();
        });
        connect(button, &QToolButton::released, this, [this, button] {
            if (!button->isDown()) ReleaseArrow();
        });
    }
}

void SpinField::SetAcceleration(std::vector<SpinAcceleration> table) {
    // Sorted by seconds so CurrentStep can take the last entry not past the time held; an empty
    // table falls back to step 1.
    std::sort(table.begin(), table.end(), [](auto& a, auto& b) { return a.seconds < b.seconds; });
    m_table = table.empty() ? std::vector<SpinAcceleration>{{0.0, 1}} : std::move(table);
}

void SpinField::SetClock(std::function<double()> now) {
    m_now = std::move(now);
}

QString SpinField::Text() const {
    return m_edit->text();
}
void SpinField::SetText(const QString& text) {
    m_edit->setText(text);
}
void SpinField::SetReadOnly(bool readOnly) {
    m_edit->setReadOnly(readOnly);
}

int SpinField::CurrentStep() const {
    const double held = m_direction != 0 ? m_now() - m_pressedAt : 0.0;
    // Starts from the smallest-seconds entry, even if its seconds are not yet reached; with {0,
    // 1}, {1, 5}, {3, 20}, a hold of 2.5 seconds gives 5.
    int step = m_table.front().step;
    for (const SpinAcceleration& a : m_table)
        if (held >= a.seconds) step = a.step;
    return step;
}

void SpinField::PressArrow(int direction) {
    m_direction = direction < 0 ? -1 : 1;
    // The start time is set before CurrentStep runs, so the first step always uses a held time of
    // zero.
    m_pressedAt = m_now();
    emit stepped(m_direction * CurrentStep());
}

void SpinField::RepeatArrow() {
    if (m_direction != 0) emit stepped(m_direction * CurrentStep());
}

void SpinField::ReleaseArrow() {
    m_direction = 0;
}

bool SpinField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down)
            return QWidget::eventFilter(watched, event);
        const int direction = key->key() == Qt::Key_Up ? 1 : -1;
        if (event->type() == QEvent::KeyRelease) {
            // Auto-repeated key releases come between the repeated presses, so only a real release
            // ends the hold.
            if (!key->isAutoRepeat()) ReleaseArrow();
        } else if (key->isAutoRepeat() && m_direction == direction) {
            RepeatArrow();
        } else {
            // A first press, or a press in the other direction, starts a new hold with a fresh
            // clock.
            PressArrow(direction);
        }
        // Up and Down are swallowed, so the edit never handles them itself.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
