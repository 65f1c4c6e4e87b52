// The recent-file list of the File menu: the four most recently opened or
// saved track files, newest first, kept in the settings store under
// "Recent File List"/"File1".."File4".
#pragma once

#include <string>
#include <vector>

namespace quill {

class SettingsStore;

class RecentFileList {
public:
    static constexpr int kSize = 4;

    explicit RecentFileList(SettingsStore& settings) : m_settings(settings) {}

    void Load();
    // Puts the path at the top (moving it when it is already listed) and
    // stores the list straight away, so a crash does not lose it.
    void Add(const std::string& path);
    void Remove(const std::string& path);
    const std::vector<std::string>& Paths() const { return m_paths; }

private:
    void Store() const;

    SettingsStore& m_settings;
    std::vector<std::string> m_paths;
};

}  // namespace quill
