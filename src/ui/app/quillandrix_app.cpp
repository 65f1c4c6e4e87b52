/*
 * Turns the command line into StartOptions and builds the editor's objects in start order.
 * ParseCommandLine only records a parse error, a second file, --version or --help in the options
 * it returns and leaves it to the caller to act on them. InitInstance picks the user's store, or a
 * GameDirectoryOverride over it for --gp3, then makes the document, its editor and the main frame
 * on that store, resets to an empty track and opens the named file last.
 */
#include "ui/app/quillandrix_app.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include "core/document/document_editor.h"
#include "core/document/quillandrix_doc.h"
#include "ui/app/main_frame.h"
#include "ui/app/qt_settings_store.h"
#include "ui/app/work_guard.h"

// Stops at the first failure: a parse error returns before any flag is read, and two or more files
// return with showVersion and showHelp set but no directory or file.
StartOptions ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    QCommandLineOption gp3(QStringLiteral("gp3"), QStringLiteral("Game directory for this run only."),
                           QStringLiteral("DIR"));
    parser.addOption(gp3);
    QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Print the version."));
    parser.addOption(version);
    QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Print the options."));
    parser.addOption(help);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("Track file to open."));
    StartOptions options;
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    options.showVersion = parser.isSet(version);
    options.showHelp = parser.isSet(help);
    if (parser.positionalArguments().size() > 1) {
        options.error = QStringLiteral("Only one track file can be opened.");
        return options;
    }
    if (parser.isSet(gp3)) {
        // Like a directory chosen with Browse: absolute, with its separator.
        QString dir = QDir::toNativeSeparators(QFileInfo(parser.value(gp3)).absoluteFilePath());
        // Adds the separator only when missing, so on Windows "C:\Games\GP3" and "C:\Games\GP3\"
        // both become "C:\Games\GP3\".
        if (!dir.endsWith(QDir::separator())) dir += QDir::separator();
        options.gameDirectory = dir;
    }
    if (!parser.positionalArguments().isEmpty())
        options.file = QFileInfo(parser.positionalArguments().first()).absoluteFilePath();
    return options;
}

const char* CommandLineHelp() {
    return "usage: quillandrix [--gp3 DIR] [FILE]\n"
           "\n"
           "Opens FILE, a GP3 track file, or starts with an empty track.\n"
           "\n"
           "options:\n"
           "  --gp3 DIR    the game directory (where gp3.exe is) for this run only\n"
           "  --version    print the version and end\n"
           "  -h, --help   print this help and end\n";
}

CQuillandrixApp::CQuillandrixApp(quill::SettingsStore& settings, quill::UserPrompts* prompts)
    : m_userSettings(settings), m_prompts(prompts) {}

CQuillandrixApp::~CQuillandrixApp() {
    m_frame.reset();  // its views unregister from the document first
}

bool CQuillandrixApp::InitInstance(const StartOptions& options) {
    // Only a non-empty --gp3 directory wraps the user's store. m_override is declared before m_doc
    // and m_frame, so it is destroyed after the objects that keep a reference to it.
    quill::SettingsStore* settings = &m_userSettings;
    if (!options.gameDirectory.isEmpty()) {
        m_override = std::make_unique<quill::GameDirectoryOverride>(m_userSettings,
                                                                    options.gameDirectory.toStdString());
        settings = m_override.get();
    }
    // The document reads the game directory when it is made, the view
    // switches when it is reset.
    m_doc = std::make_unique<quill::CQuillandrixDoc>(*settings);
    m_editor = std::make_unique<quill::DocumentEditor>(*m_doc);
    m_frame = std::make_unique<CMainFrame>(*m_editor, *settings);
    if (m_prompts) m_frame->SetPrompts(m_prompts);
    // The data folder reaches the frame's work guard only here, so SetDataFolder has no effect
    // once InitInstance has run.
    if (!m_dataFolder.isEmpty()) m_frame->WorkGuard()->EnableDataFolder(m_dataFolder);
    m_editor->New();
    m_doc->UpdateAllViews();
    m_frame->LoadSwitchedOnBackground();
    // Without a file the start succeeds; otherwise the open's result decides whether the program
    // goes on.
    if (options.file.isEmpty()) return true;
    return m_frame->OpenDocumentFile(options.file);
}
