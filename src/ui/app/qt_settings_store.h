// The editor's settings in the platform's per-user store: QSettings under
// "ZentrovaleGP3"/"Quillandrix" in the native format (the registry on
// Windows). Sections map to QSettings groups, values to keys.
#pragma once

#include <QSettings>
#include <memory>

#include "core/document/settings_store.h"

namespace quill {

class QtSettingsStore : public SettingsStore {
public:
    // The user's own store.
    QtSettingsStore();
    // Any other QSettings (an ini file in a test, for instance); takes it over.
    explicit QtSettingsStore(std::unique_ptr<QSettings> settings);

    int GetInt(const std::string& section, const std::string& name, int fallback) const override;
    void SetInt(const std::string& section, const std::string& name, int value) override;
    std::string GetText(const std::string& section, const std::string& name,
                        const std::string& fallback) const override;
    void SetText(const std::string& section, const std::string& name, const std::string& value) override;

    QSettings& Native() { return *m_settings; }

private:
    std::unique_ptr<QSettings> m_settings;
};

// Runs the editor on another game directory for one session (the --gp3
// option) without touching the user's stored one: reading "Settings"/"Gp3Loc"
// gives the override, and writing it back unchanged is dropped. A directory
// the user picks in Preferences during that run is stored as usual.
class GameDirectoryOverride : public SettingsStore {
public:
    GameDirectoryOverride(SettingsStore& inner, std::string directory);

    int GetInt(const std::string& section, const std::string& name, int fallback) const override;
    void SetInt(const std::string& section, const std::string& name, int value) override;
    std::string GetText(const std::string& section, const std::string& name,
                        const std::string& fallback) const override;
    void SetText(const std::string& section, const std::string& name, const std::string& value) override;

private:
    SettingsStore& m_inner;
    std::string m_directory;
};

}  // namespace quill
