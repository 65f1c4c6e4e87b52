/*
 * Runs the background picture dialog over a BackgroundDialogState made from the given settings.
 * Every edit, tick and browse writes straight into that state, and after each tick ShowControls
 * asks the state which number edits and boxes to show. OK passes the state and m_settings to
 * Confirm, and Settings() returns m_settings. When Confirm reports a problem, its message goes out
 * through UserPrompts and the dialog stays open with the named number edit focused.
 */
#include "ui/view/background_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/document/dialog_parts.h"
#include "ui/shared/user_prompts.h"

namespace quill {

// m_state is built before any widget, because every edit and box takes its starting text or tick
// from it.
CBackgroundDialog::CBackgroundDialog(const BackgroundSettings& settings, UserPrompts& prompts,
                                     QWidget* parent)
    : QDialog(parent),
      m_state(BackgroundDialogState::From(settings)),
      m_settings(settings),
      m_prompts(prompts) {
    setObjectName(QStringLiteral("background_picture"));
    setWindowTitle(QStringLiteral("Background picture"));

    m_path = new QLineEdit(QString::fromStdString(m_state.path), this);
    m_path->setAccessibleName(QStringLiteral("Bitmap file"));
    m_path->setMinimumWidth(280);
    // textEdited fires only on typing, not on setText, so OnBrowse writing the path back does not
    // echo into the state.
    connect(m_path, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_state.path = text.toStdString(); });
    m_browse = new QPushButton(QStringLiteral("Browse"), this);
    connect(m_browse, &QPushButton::clicked, this, &CBackgroundDialog::OnBrowse);

    // Each accessible name pairs with m_numbers[i] by index, so these names match the grid's
    // labels only while the BackgroundNumber values run in this order.
    const char* const names[kBackgroundNumberCount] = {"Zoom:", "meters", "Pos X", "Pos Y"};
    for (int i = 0; i < kBackgroundNumberCount; ++i) {
        m_numbers[i] = new QLineEdit(QString::fromStdString(m_state.numbers[i]), this);
        m_numbers[i]->setAccessibleName(QString::fromLatin1(names[i]));
        m_numbers[i]->setMaximumWidth(90);
        // i is captured by value, so each lambda writes its own slot of m_state.numbers.
        connect(m_numbers[i], &QLineEdit::textEdited, this,
                [this, i](const QString& text) { m_state.numbers[i] = text.toStdString(); });
    }
    m_centre = new QCheckBox(QStringLiteral("Center picture"), this);
    m_stretch = new QCheckBox(QStringLiteral("Stretch to area"), this);
    m_centre->setChecked(m_state.centre);
    m_stretch->setChecked(m_state.stretch);
    // clicked fires only on user action, not on the setChecked calls above, so the starting ticks
    // are not written back.
    connect(m_centre, &QCheckBox::clicked, this, [this](bool on) {
        m_state.centre = on;
        ShowControls();
    });
    connect(m_stretch, &QCheckBox::clicked, this, [this](bool on) {
        m_state.stretch = on;
        ShowControls();
    });

    // Only the edits and the check boxes hide; their labels stay.
    auto* grid = new QGridLayout;
    // Columns: 0 row labels, 1 and 3 edits, 2 and 4 unit labels, 5 Browse; the path spans columns
    // 1 to 4.
    grid->addWidget(new QLabel(QStringLiteral("Bitmap file"), this), 0, 0);
    grid->addWidget(m_path, 0, 1, 1, 4);
    grid->addWidget(m_browse, 0, 5);
    grid->addWidget(new QLabel(QStringLiteral("Zoom:"), this), 1, 0);
    grid->addWidget(m_numbers[int(BackgroundNumber::Pixels)], 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("pixels   = "), this), 1, 2);
    grid->addWidget(m_numbers[int(BackgroundNumber::Metres)], 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("meters"), this), 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Pos X"), this), 2, 0);
    grid->addWidget(m_numbers[int(BackgroundNumber::PosX)], 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Pos Y"), this), 2, 2);
    grid->addWidget(m_numbers[int(BackgroundNumber::PosY)], 2, 3);
    grid->addWidget(new QLabel(QStringLiteral("[GP3 Major Units]"), this), 2, 4, 1, 2);
    grid->addWidget(m_centre, 3, 1, 1, 2);
    grid->addWidget(m_stretch, 3, 3, 1, 2);
    // Only column 5 stretches, so widening the dialog grows the Browse column and the number edits
    // stay within their 90 px.
    grid->setColumnStretch(5, 1);

    StackWithButtons(this, grid, OkCancelButtons(this));
    // Runs once every control exists, so the starting visibility already follows the state.
    ShowControls();
}

// Only the four number edits and the two boxes are shown or hidden here; the path edit and Browse
// always stay.
void CBackgroundDialog::ShowControls() {
    const BackgroundVisibility v = m_state.Visibility();
    // Hidden, not removed: the layout keeps their place.
    auto show = [](QWidget* w, bool visible) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
        w->setVisible(visible);
    };
    show(m_numbers[int(BackgroundNumber::Pixels)], v.pixels);
    show(m_numbers[int(BackgroundNumber::Metres)], v.metres);
    show(m_numbers[int(BackgroundNumber::PosX)], v.posX);
    show(m_numbers[int(BackgroundNumber::PosY)], v.posY);
    show(m_centre, v.centre);
    show(m_stretch, v.stretch);
}

// The chooser opens at the current path; whatever it returns goes to Browse, and the edit is then
// refilled from the state, not from chosen, so it shows the path Browse kept.
void CBackgroundDialog::OnBrowse() {
    const QString chosen = m_prompts.ChooseFileToOpen(
        QStringLiteral(
            "Pictures (*.bmp *.png *.jpg *.jpeg *.gif *.tif *.tiff);;Bitmap (*.bmp);;All Files (*.*)"),
        QString::fromStdString(m_state.path));
    m_state.Browse(chosen.toStdString());
    m_path->setText(QString::fromStdString(m_state.path));
}

// Every route to accept, OK included, passes Confirm first. problem.field indexes m_numbers
// directly, so it must name one of the number edits.
void CBackgroundDialog::accept() {
    BackgroundDialogState::Problem problem;
    if (!m_state.Confirm(m_settings, &problem)) {
        m_prompts.ShowMessage(QString::fromStdString(problem.message));
        m_numbers[int(problem.field)]->setFocus(Qt::OtherFocusReason);
        // The offending text is selected so that typing replaces it.
        m_numbers[int(problem.field)]->selectAll();
        return;
    }
    QDialog::accept();
}

}  // namespace quill
