/*
 * Implements UserPrompts with Qt's modal dialogs, all parented to m_parent and all titled by
 * MessageBoxTitle. Each call blocks until the user answers and turns Qt's button result into the
 * interface's return type. WithDefaultSuffix completes a chosen save path with a default
 * extension.
 */
#include "ui/shared/user_prompts.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quill {

QString MessageBoxTitle() {
    return QStringLiteral("Quillandrix");
}

void QtUserPrompts::ShowMessage(const QString& text) {
    // Shown with the warning icon and a single OK button.
    QMessageBox::warning(m_parent, MessageBoxTitle(), text);
}

void QtUserPrompts::ShowMessageList(const QString& summary, const QStringList& messages) {
    // A scrolling list rather than a message box: the list can be hundreds
    // of lines long and a box grows past the screen.
    QDialog box(m_parent);
    box.setWindowTitle(MessageBoxTitle());
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(new QLabel(summary, &box));
    // Messages are joined one per line; NoWrap keeps each message on one line and lets long ones
    // scroll sideways.
    auto* list = new QPlainTextEdit(messages.join(QLatin1Char('\n')), &box);
    list->setReadOnly(true);
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(list);
    // Only OK is offered; both OK and closing the window end exec().
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    layout->addWidget(buttons);
    box.resize(560, 360);
    box.exec();
}

SaveAnswer QtUserPrompts::AskToSave(const QString& documentTitle) {
    auto answer = QMessageBox::question(m_parent, MessageBoxTitle(),
                                        QStringLiteral("Save changes to %1?").arg(documentTitle),
                                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes) return SaveAnswer::Yes;
    if (answer == QMessageBox::No) return SaveAnswer::No;
    // Any other result, such as Cancel or closing the box, counts as Cancel, so callers abandon
    // the action.
    return SaveAnswer::Cancel;
}

bool QtUserPrompts::AskYesNo(const QString& question) {
    // Only Yes gives true; No or closing the box gives false.
    return QMessageBox::question(m_parent, MessageBoxTitle(), question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

int QtUserPrompts::AskChoice(const QString& question, const QStringList& buttons) {
    // NoButton leaves the box with only the caller's buttons.
    QMessageBox box(QMessageBox::Question, MessageBoxTitle(), question, QMessageBox::NoButton, m_parent);
    QList<QAbstractButton*> pressable;
    // All buttons take AcceptRole, and pressable keeps the caller's order, so indexOf returns the
    // caller's index: for {"Discard", "Keep"}, Escape or Enter picks "Keep" and returns 1.
    for (const QString& text : buttons) pressable << box.addButton(text, QMessageBox::AcceptRole);
    // Escape and the close button take the last answer, the one that changes nothing.
    // Enter too: a slip of the key must not take the answer that drops work.
    if (!pressable.isEmpty()) {
        box.setEscapeButton(pressable.last());
        box.setDefaultButton(qobject_cast<QPushButton*>(pressable.last()));
    }
    box.exec();
    // A null clickedButton, as with an empty button list, is not in pressable and gives -1.
    return int(pressable.indexOf(box.clickedButton()));
}

QString QtUserPrompts::ChooseFileToOpen(const QString& filter, const QString& startDirectory) {
    // Empty caption; Qt returns an empty string when the user cancels.
    return QFileDialog::getOpenFileName(m_parent, QString(), startDirectory, filter);
}

QString QtUserPrompts::ChooseFileToSave(const QString& filter, const QString& suggestedPath) {
    // suggestedPath fills in the chooser's starting folder and name.
    return QFileDialog::getSaveFileName(m_parent, QString(), suggestedPath, filter);
}

bool QtUserPrompts::RunDialog(QDialog& dialog) {
    // Only Accepted counts as confirmed; reject or closing gives false.
    return dialog.exec() == QDialog::Accepted;
}

QString WithDefaultSuffix(const QString& path, const QString& suffix) {
    // "C:/a.b/track" with "dat" gives "C:/a.b/track.dat", because the suffix is taken from the
    // file name alone; "track.DAT" is kept as typed; an empty path stays empty, so a cancelled
    // chooser stays a cancel.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    return path + QLatin1Char('.') + suffix;
}

}  // namespace quill
