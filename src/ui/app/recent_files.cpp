/*
 * Keeps the recent paths in memory and mirrors them to four numbered settings entries. Load reads
 * the entries in order and skips empty ones. Add and Remove change the list, then Store rewrites
 * every entry and blanks those past the list's end, so a removed path does not come back on the
 * next Load.
 */
#include "ui/app/recent_files.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "core/document/settings_store.h"

namespace quill {

namespace {

const char* const kSection = "Recent File List";

std::string EntryName(int i) {
    // Index 0 gives "File1", index 3 gives "File4".
    return "File" + std::to_string(i + 1);
}

bool SamePath(const std::string& a, const std::string& b) {
#ifdef _WIN32
    // Windows file names ignore case.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::tolower(uint8_t(x)) == std::tolower(uint8_t(y)); });
#else
    return a == b;
#endif
}

}  // namespace

void RecentFileList::Load() {
    m_paths.clear();
    for (int i = 0; i < kSize; ++i) {
        std::string path = m_settings.GetText(kSection, EntryName(i), "");
        if (!path.empty()) m_paths.push_back(path);
    }
}

void RecentFileList::Add(const std::string& path) {
    if (path.empty()) return;
    // Matching goes through SamePath, so on Windows "C:\A.dat" and "c:\a.dat" are one entry, and
    // the new spelling replaces the old one.
    std::erase_if(m_paths, [&](const std::string& p) { return SamePath(p, path); });
    m_paths.insert(m_paths.begin(), path);
    if (m_paths.size() > kSize) m_paths.resize(kSize);
    Store();
}

void RecentFileList::Remove(const std::string& path) {
    std::erase_if(m_paths, [&](const std::string& p) { return SamePath(p, path); });
    Store();
}

void RecentFileList::Store() const {
    for (int i = 0; i < kSize; ++i)
        m_settings.SetText(kSection, EntryName(i), i < static_cast<int>(m_paths.size()) ? m_paths[i] : "");
}

}  // namespace quill
