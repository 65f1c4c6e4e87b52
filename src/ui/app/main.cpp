// quillandrix: the editor. Everything but start-up lives in the quillui library.
#include <QApplication>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>

#include "core/document/edit_path.h"
#include "core/version.h"
#include "ui/app/app_icons.h"
#include "ui/app/main_frame.h"
#include "ui/app/qt_settings_store.h"
#include "ui/app/quillandrix_app.h"
#include "ui/app/work_guard.h"

namespace {

// --version and --help print and end the program: its exit status, or -1
// when neither was asked for.
int PrintInformation(const StartOptions& options) {
    if (!options.showVersion && !options.showHelp) return -1;
    if (options.showVersion)
        std::printf("quillandrix %s\n", quill::kVersionText);
    else
        std::fputs(CommandLineHelp(), stdout);
    return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1;
}

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    // A change that bypassed the edit path is a fault the tests stop at; the
    // user keeps working (it is named on stderr).
    quill::SetEditPathBypass(quill::EditPathBypass::Report);
    // Answered before the application starts, so that they need no display
    // (scripts and package checks run them headless). With Qt's own options
    // on the line this first parse fails; the second, on what Qt leaves,
    // answers them then.
    const StartOptions early = ParseCommandLine(Arguments(argc, argv));
    if (early.error.isEmpty()) {
        const int status = PrintInformation(early);
        if (status >= 0) return status;
    }

    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZentrovaleGP3"));
    QApplication::setApplicationName(QStringLiteral("Quillandrix"));
    QApplication::setApplicationVersion(QString::fromLatin1(quill::kVersionText));
    // Ties the windows to the installed desktop entry (and so its icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zentrovale.Quillandrix"));
    QApplication::setWindowIcon(quill::ApplicationIcon());

    StartOptions options = ParseCommandLine(QApplication::arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "quillandrix: %s\n%s", options.error.toLocal8Bit().constData(),
                     CommandLineHelp());
        return 2;
    }
    if (const int status = PrintInformation(options); status >= 0) return status;
    quill::QtSettingsStore settings;
    CQuillandrixApp app(settings);
    app.SetDataFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    if (!app.InitInstance(options)) return 1;
    app.MainFrame()->showMaximized();
    // Work a dead editor left behind is offered over the shown window.
    QTimer::singleShot(0, app.MainFrame(), [&app] { app.MainFrame()->WorkGuard()->OfferRecovery(); });
    return application.exec();
}
