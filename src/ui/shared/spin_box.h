// A spin field: an edit with up and down arrows, as the dialogs' spin
// controls. It does no arithmetic of its own: each click of an arrow (and each
// repeat while the arrow is held, and each Up or Down key in the edit) emits
// stepped(+step) or stepped(-step), the step taken from the acceleration table
// by how long the arrow has been held. The dialog hands the step to its state
// object (spin_math.h does the wrapping) and shows the result with SetText.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QLineEdit;
class QToolButton;

// After `seconds` of holding an arrow, each step is `step` (the entry with the
// most seconds not past the time held wins).
struct SpinAcceleration {
    double seconds;
    int step;
};

class SpinField : public QWidget {
    Q_OBJECT
public:
    explicit SpinField(QWidget* parent = nullptr);

    // Default: step 1 however long the arrow is held.
    void SetAcceleration(std::vector<SpinAcceleration> table);
    // Seconds on some steady clock; tests put in their own.
    void SetClock(std::function<double()> now);

    QString Text() const;
    void SetText(const QString& text);
    void SetReadOnly(bool readOnly);  // a read-only edit; the arrows still step
    QLineEdit* Edit() const { return m_edit; }
    QToolButton* UpArrow() const { return m_up; }
    QToolButton* DownArrow() const { return m_down; }

    // What holding an arrow does, without a mouse: Press starts the hold and
    // steps once, each Repeat steps again, Release ends the hold.
    void PressArrow(int direction);  // +1 up, -1 down
    void RepeatArrow();
    void ReleaseArrow();
    // The step for the time held so far.
    int CurrentStep() const;

signals:
    void stepped(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_edit;
    QToolButton* m_up;
    QToolButton* m_down;
    std::vector<SpinAcceleration> m_table{{0.0, 1}};
    std::function<double()> m_now;
    int m_direction = 0;  // the arrow held: +1, -1, or 0 for none
    double m_pressedAt = 0.0;
};
