/*
 * Keeps settings in QSettings under keys of the form "section/name". GameDirectoryOverride wraps
 * another store and passes every call through, except the "Settings"/"Gp3Loc" entry. It answers
 * that entry from a directory given at construction, and writes it to the inner store only when it
 * is set to a different value.
 */
#include "ui/app/qt_settings_store.h"

namespace quill {

namespace {

// For example, ("Settings", "Gp3Loc") becomes "Settings/Gp3Loc", which QSettings treats as a group
// and a key.
QString Key(const std::string& section, const std::string& name) {
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(name);
}

bool IsGameDirectory(const std::string& section, const std::string& name) {
    return section == "Settings" && name == "Gp3Loc";
}

}  // namespace

QtSettingsStore::QtSettingsStore()
    : m_settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             QStringLiteral("ZentrovaleGP3"),
                                             QStringLiteral("Quillandrix"))) {}

QtSettingsStore::QtSettingsStore(std::unique_ptr<QSettings> settings) : m_settings(std::move(settings)) {}

int QtSettingsStore::GetInt(const std::string& section, const std::string& name, int fallback) const {
    bool ok = false;
    // A missing value, or one that does not convert, fails toInt, so the fallback is returned. A
    // stored "abc" gives the fallback.
    int value = m_settings->value(Key(section, name)).toInt(&ok);
    return ok ? value : fallback;
}

void QtSettingsStore::SetInt(const std::string& section, const std::string& name, int value) {
    m_settings->setValue(Key(section, name), value);
}

std::string QtSettingsStore::GetText(const std::string& section, const std::string& name,
                                     const std::string& fallback) const {
    QVariant value = m_settings->value(Key(section, name));
    // Only a missing key gives the fallback. A stored empty text comes back empty.
    return value.isValid() ? value.toString().toStdString() : fallback;
}

void QtSettingsStore::SetText(const std::string& section, const std::string& name, const std::string& value) {
    m_settings->setValue(Key(section, name), QString::fromStdString(value));
}

GameDirectoryOverride::GameDirectoryOverride(SettingsStore& inner, std::string directory)
    : m_inner(inner), m_directory(std::move(directory)) {}

int GameDirectoryOverride::GetInt(const std::string& section, const std::string& name, int fallback) const {
    return m_inner.GetInt(section, name, fallback);
}

void GameDirectoryOverride::SetInt(const std::string& section, const std::string& name, int value) {
    m_inner.SetInt(section, name, value);
}

std::string GameDirectoryOverride::GetText(const std::string& section, const std::string& name,
                                           const std::string& fallback) const {
    // The override's directory is returned, ignoring both the fallback and whatever the inner
    // store holds.
    if (IsGameDirectory(section, name)) return m_directory;
    return m_inner.GetText(section, name, fallback);
}

void GameDirectoryOverride::SetText(const std::string& section, const std::string& name,
                                    const std::string& value) {
    if (IsGameDirectory(section, name)) {
        // Writing the same directory is dropped. Closing, which writes the game directory back,
        // therefore leaves the inner store untouched unless the directory was changed.
        if (value == m_directory) return;
        m_directory = value;  // chosen in Preferences: the user means to keep it
    }
    m_inner.SetText(section, name, value);
}

}  // namespace quill
