// quillandrix: the editor. Everything but start-up lives in the quillui library.
#include <QApplication>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>

#include "ui/app/app_icons.h"
#include "ui/app/main_frame.h"
#include "ui/app/qt_settings_store.h"
#include "ui/app/quillandrix_app.h"
#include "ui/app/work_guard.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZentrovaleGP3"));
    QApplication::setApplicationName(QStringLiteral("Quillandrix"));
    QApplication::setWindowIcon(quill::AppIcon("app"));

    StartOptions options = ParseCommandLine(QApplication::arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "quillandrix: %s\nusage: quillandrix [--gp3 DIR] [FILE]\n",
                     options.error.toLocal8Bit().constData());
        return 2;
    }
    quill::QtSettingsStore settings;
    CQuillandrixApp app(settings);
    app.SetDataFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    if (!app.InitInstance(options)) return 1;
    app.MainFrame()->showMaximized();
    // Work a dead editor left behind is offered over the shown window.
    QTimer::singleShot(0, app.MainFrame(), [&app] { app.MainFrame()->WorkGuard()->OfferRecovery(); });
    return application.exec();
}
