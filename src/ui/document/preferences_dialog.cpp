/*
 * Builds the Preferences dialog: a game-directory edit with a Browse button, a "Zoom Best" check
 * box and a spin box for the recovery-copy interval. It also provides DirectoryOfChosenFile, which
 * cuts a chosen file's path down to its directory. Browse goes through a replaceable chooser
 * function, which by default is the platform's open-file dialog, and writes only the directory of
 * the result into the edit. The getters and setters read and write the widgets directly; the
 * dialog stores no separate copy of these values.
 */
#include "ui/document/preferences_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

QString DirectoryOfChosenFile(const QString& path) {
    const QString native = QDir::toNativeSeparators(path);
    // The later of the two separators wins, so paths with either kind work. For example,
    // "/opt/gp3/gp3.exe" has its last '/' at index 8, and left(9) gives "/opt/gp3/".
    const int cut = std::max(native.lastIndexOf(QLatin1Char('\\')), native.lastIndexOf(QLatin1Char('/')));
    // A bare file name with no separator yields an empty text.
    return cut < 0 ? QString() : native.left(cut + 1);
}

PreferencesDialog::PreferencesDialog(const QString& gameDirectory, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PreferencesDialog"));
    setWindowTitle(QStringLiteral("Preferences"));
    auto* layout = new QGridLayout(this);
    auto* label = new QLabel(QStringLiteral("GP3.EXE Location"), this);
    m_location = new QLineEdit(gameDirectory, this);
    m_location->setObjectName(QStringLiteral("gp3Location"));
    m_location->setMinimumWidth(320);
    label->setBuddy(m_location);
    m_browse = new QPushButton(QStringLiteral("Browse"), this);
    m_browse->setObjectName(QStringLiteral("browseButton"));
    // Keeps Browse from becoming the default button when it has focus, so Enter does not start a
    // browse.
    m_browse->setAutoDefault(false);
    m_zoomBestOnOpen = new QCheckBox(QStringLiteral("Open files at Zoom Best"), this);
    m_zoomBestOnOpen->setObjectName(QStringLiteral("zoomBestOnOpen"));
    // Checked until SetZoomBestOnOpen says otherwise.
    m_zoomBestOnOpen->setChecked(true);
    // "Save a recovery copy every N seconds", N in the box; 0 turns it off.
    auto* autosave = new QHBoxLayout;
    auto* autosaveLabel = new QLabel(QStringLiteral("Save a recovery copy every"), this);
    m_autosaveSeconds = new QSpinBox(this);
    m_autosaveSeconds->setObjectName(QStringLiteral("autosaveSeconds"));
    m_autosaveSeconds->setAccessibleName(QStringLiteral("Save a recovery copy every N seconds"));
    // The spin box clamps values to at most 3600. At the minimum, 0, it shows the special text
    // instead of the number.
    m_autosaveSeconds->setRange(0, 3600);
    m_autosaveSeconds->setSpecialValueText(QStringLiteral("0 (off)"));
    autosaveLabel->setBuddy(m_autosaveSeconds);
    autosave->addWidget(autosaveLabel);
    autosave->addWidget(m_autosaveSeconds);
    autosave->addWidget(new QLabel(QStringLiteral("seconds"), this));
    autosave->addStretch();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    layout->addWidget(label, 0, 0, 1, 2);
    layout->addWidget(m_location, 1, 0);
    layout->addWidget(m_browse, 1, 1);
    layout->addWidget(m_zoomBestOnOpen, 2, 0, 1, 2);
    layout->addLayout(autosave, 3, 0, 1, 2);
    layout->addWidget(buttons, 4, 0, 1, 2);

    // The default chooser opens the dialog with this window as its parent and passes the filter
    // and start directory through. SetFileChooser can replace it, and OnBrowse always calls
    // whatever is stored.
    m_chooser = [this](const QString& filter, const QString& start) {
        return QFileDialog::getOpenFileName(this, QString(), start, filter);
    };
    connect(m_browse, &QPushButton::clicked, this, &PreferencesDialog::OnBrowse);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString PreferencesDialog::Directory() const {
    return m_location->text();
}

void PreferencesDialog::SetZoomBestOnOpen(bool on) {
    m_zoomBestOnOpen->setChecked(on);
}

bool PreferencesDialog::ZoomBestOnOpen() const {
    return m_zoomBestOnOpen->isChecked();
}

void PreferencesDialog::SetAutosaveSeconds(int seconds) {
    m_autosaveSeconds->setValue(seconds);
}

int PreferencesDialog::AutosaveSeconds() const {
    return m_autosaveSeconds->value();
}

void PreferencesDialog::OnBrowse() {
    // Browsing starts from the current text of the edit, whether or not that directory exists.
    const QString chosen = m_chooser(
        QStringLiteral("Gp3 Engine (gp3.exe);;Executables (*.exe);;All Files (*.*)"), m_location->text());
    if (chosen.isEmpty()) return;  // cancelled: the edit keeps its text
    // Only the directory is kept, with its trailing separator, so the edit never holds the
    // executable's name.
    m_location->setText(DirectoryOfChosenFile(chosen));
}
