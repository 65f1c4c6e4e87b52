/*
 * Builds the two Help dialogs: the About box, with the application icon, the version and the
 * running Qt version, and the licence notice, shown read-only in a text box. Both dialogs close
 * through the same OK-only button box, which OkButton makes.
 */
#include "ui/app/about_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/version.h"
#include "ui/app/app_icons.h"

namespace {

// The button box is owned by the dialog, and its accepted signal calls accept(), so exec() returns
// Accepted when OK is pressed.
QDialogButtonBox* OkButton(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    return buttons;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(QStringLiteral("About Quillandrix"));
    auto* icon = new QLabel(this);
    // 48 is one of the sizes ApplicationIcon asks for.
    icon->setPixmap(quill::ApplicationIcon().pixmap(48, 48));
    auto* text = new QVBoxLayout;
    text->addWidget(
        new QLabel(QStringLiteral("Quillandrix Version %1").arg(QLatin1String(quill::kVersionText)), this));
    text->addWidget(new QLabel(QStringLiteral("An editor for the circuit files of GP3"), this));
    // The Qt the editor runs on (a packaged build takes the system's).
    auto* qt = new QLabel(QStringLiteral("Using Qt %1").arg(QLatin1String(qVersion())), this);
    qt->setObjectName(QStringLiteral("qtVersion"));
    text->addWidget(qt);
    auto* row = new QHBoxLayout;
    // The icon keeps its own size at the top, and the text column takes stretch factor 1, so it
    // gets any spare width.
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(OkButton(this));
}

QString LicenceText() {
    return QStringLiteral(
        "Quillandrix, an editor for the circuit files of GP3.\n\n"
        "This program is provided \"as is\", without warranty of any kind, express or implied. In no "
        "event shall its authors be liable for any claim, damages or other liability arising from its "
        "use.\n\n"
        "You may use it to make, change and share circuit files. The game's own files (its textures "
        "and its program) belong to their owners: the editor reads them from your installation and "
        "never changes or distributes them.\n\n"
        "Keep a copy of a track file before you change it.");
}

LicenceDialog::LicenceDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LicenceDialog"));
    setWindowTitle(QStringLiteral("See Licence"));
    auto* notice = new QPlainTextEdit(LicenceText(), this);
    notice->setObjectName(QStringLiteral("licenceText"));
    // Read-only, so the notice can be selected and copied but not edited; the 480 by 300 size set
    // below leaves room for its paragraphs.
    notice->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notice);
    layout->addWidget(OkButton(this));
    resize(480, 300);
}
