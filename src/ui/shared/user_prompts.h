// Everything modal the shell asks of the user: message boxes, the
// save-changes question, file choosers and running a dialog. The editor
// uses QtUserPrompts; tests put in their own so nothing blocks.
#pragma once

#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

namespace quill {

enum class SaveAnswer { Yes, No, Cancel };

class UserPrompts {
public:
    virtual ~UserPrompts() = default;
    // One message box with an OK button.
    virtual void ShowMessage(const QString& text) = 0;
    // One box for many messages: the summary, with the full list to scroll.
    virtual void ShowMessageList(const QString& summary, const QStringList& messages) = 0;
    virtual SaveAnswer AskToSave(const QString& documentTitle) = 0;
    // A question with Yes and No buttons; true for Yes.
    virtual bool AskYesNo(const QString& question) = 0;
    // A question with buttons of its own; the index of the one pressed, or
    // -1 when the box was closed without an answer. The last button must be
    // the answer that changes nothing: Escape and Enter take it.
    virtual int AskChoice(const QString& question, const QStringList& buttons) = 0;
    // The chosen file's path, or an empty text when the user cancels.
    // Filters use Qt's form: "GP3 Track Files (*.dat);;All Files (*.*)".
    virtual QString ChooseFileToOpen(const QString& filter, const QString& startDirectory) = 0;
    virtual QString ChooseFileToSave(const QString& filter, const QString& suggestedPath) = 0;
    // Runs a modal dialog; true when the user confirmed it.
    virtual bool RunDialog(QDialog& dialog) = 0;
};

// The real thing: QMessageBox, QFileDialog, QDialog::exec().
class QtUserPrompts : public UserPrompts {
public:
    explicit QtUserPrompts(QWidget* parent) : m_parent(parent) {}

    void ShowMessage(const QString& text) override;
    void ShowMessageList(const QString& summary, const QStringList& messages) override;
    SaveAnswer AskToSave(const QString& documentTitle) override;
    bool AskYesNo(const QString& question) override;
    int AskChoice(const QString& question, const QStringList& buttons) override;
    QString ChooseFileToOpen(const QString& filter, const QString& startDirectory) override;
    QString ChooseFileToSave(const QString& filter, const QString& suggestedPath) override;
    bool RunDialog(QDialog& dialog) override;

private:
    QWidget* m_parent;
};

// The title of the editor's message boxes.
QString MessageBoxTitle();

// A chosen file name without an extension gets the kind's own ("dat",
// "g3o"); a name with one is kept as the user typed it.
QString WithDefaultSuffix(const QString& path, const QString& suffix);

}  // namespace quill
