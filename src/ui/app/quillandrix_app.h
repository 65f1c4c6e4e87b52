// The application object: reads the command line, creates the settings
// adapter, the document and the main window in the order the editor starts
// in, and opens a file named on the command line.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class CMainFrame;

namespace quill {
class CQuillandrixDoc;
class DocumentEditor;
class GameDirectoryOverride;
class SettingsStore;
class UserPrompts;
}  // namespace quill

// What the command line asks for: `quillandrix [--gp3 DIR] [FILE]`, or
// `--version` or `--help`, which print and end the program.
struct StartOptions {
    QString gameDirectory;  // for this run only; empty: the stored one
    QString file;           // empty: start with an empty track
    QString error;          // not empty when the command line is wrong
    bool showVersion = false;
    bool showHelp = false;
};

StartOptions ParseCommandLine(const QStringList& arguments);

// What --help prints: the usage line and the options.
const char* CommandLineHelp();

class CQuillandrixApp {
public:
    // settings: the user's store (QSettings in the editor, a memory store in
    // tests). prompts: null for the real message boxes.
    explicit CQuillandrixApp(quill::SettingsStore& settings, quill::UserPrompts* prompts = nullptr);
    ~CQuillandrixApp();

    // Creates the document and the main window, resets the document (which
    // reads the view switches) and opens options.file. False when that file
    // could not be opened: its messages have been shown and the program
    // should end, as it cannot do what it was started for.
    bool InitInstance(const StartOptions& options);
    // Where autosave, recovery and the open-file locks live (the user's data
    // folder), set before InitInstance; unset, none of them (tests that do
    // not want them).
    void SetDataFolder(const QString& folder) { m_dataFolder = folder; }

    CMainFrame* MainFrame() const { return m_frame.get(); }
    const quill::CQuillandrixDoc* Document() const { return m_doc.get(); }

private:
    quill::SettingsStore& m_userSettings;
    quill::UserPrompts* m_prompts;
    QString m_dataFolder;
    std::unique_ptr<quill::GameDirectoryOverride> m_override;
    std::unique_ptr<quill::CQuillandrixDoc> m_doc;
    std::unique_ptr<quill::DocumentEditor> m_editor;
    std::unique_ptr<CMainFrame> m_frame;
};
