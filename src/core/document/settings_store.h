// Per-user settings as int and text values by section and name. The editor
// adapts this to QSettings; tests and the command-line tool use the
// in-memory store.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace quill {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual int GetInt(const std::string& section, const std::string& name, int fallback) const = 0;
    virtual void SetInt(const std::string& section, const std::string& name, int value) = 0;
    virtual std::string GetText(const std::string& section, const std::string& name,
                                const std::string& fallback) const = 0;
    virtual void SetText(const std::string& section, const std::string& name, const std::string& value) = 0;
};

class MemorySettingsStore : public SettingsStore {
public:
    int GetInt(const std::string& section, const std::string& name, int fallback) const override;
    void SetInt(const std::string& section, const std::string& name, int value) override;
    std::string GetText(const std::string& section, const std::string& name,
                        const std::string& fallback) const override;
    void SetText(const std::string& section, const std::string& name, const std::string& value) override;
    bool Has(const std::string& section, const std::string& name) const;

private:
    using Key = std::pair<std::string, std::string>;
    std::map<Key, int> m_ints;
    std::map<Key, std::string> m_texts;
};

}  // namespace quill
