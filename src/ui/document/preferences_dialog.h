// The "Preferences" dialog: where the game is installed. Browse picks the
// game's gp3.exe and keeps its directory, trailing separator included; OK
// hands the text back unchecked (a wrong directory shows up only when the
// game's files are read). Below it, whether an opened file is shown whole.
#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class QSpinBox;
class QPushButton;

// The directory part of a chosen file's path: everything up to and
// including the last separator ("D:\Games\GP3\gp3.exe" gives "D:\Games\GP3\").
QString DirectoryOfChosenFile(const QString& path);

class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreferencesDialog(const QString& gameDirectory, QWidget* parent = nullptr);

    // Returns the chosen file's path, or an empty text on cancel. The
    // default is the platform's file-open dialog.
    using FileChooser = std::function<QString(const QString& filter, const QString& startDirectory)>;
    void SetFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }

    QString Directory() const;
    void SetZoomBestOnOpen(bool on);
    bool ZoomBestOnOpen() const;
    // Seconds between recovery copies; 0: none.
    void SetAutosaveSeconds(int seconds);
    int AutosaveSeconds() const;

public slots:
    void OnBrowse();

private:
    QLineEdit* m_location = nullptr;
    QPushButton* m_browse = nullptr;
    QCheckBox* m_zoomBestOnOpen = nullptr;
    QSpinBox* m_autosaveSeconds = nullptr;
    FileChooser m_chooser;
};
