/*
 * Keeps settings in two ordered maps keyed by the (section, name) pair, one for ints and one for
 * texts, so an int and a text of the same name never collide; each read returns the caller's
 * fallback when its map lacks the pair.
 */
#include "core/document/settings_store.h"

namespace quill {

int MemorySettingsStore::GetInt(const std::string& section, const std::string& name, int fallback) const {
    auto it = m_ints.find({section, name});
    return it == m_ints.end() ? fallback : it->second;
}

void MemorySettingsStore::SetInt(const std::string& section, const std::string& name, int value) {
    m_ints[{section, name}] = value;
}

std::string MemorySettingsStore::GetText(const std::string& section, const std::string& name,
                                         const std::string& fallback) const {
    auto it = m_texts.find({section, name});
    return it == m_texts.end() ? fallback : it->second;
}

void MemorySettingsStore::SetText(const std::string& section, const std::string& name,
                                  const std::string& value) {
    m_texts[{section, name}] = value;
}

// True when the pair is stored as either kind; nothing here removes a key, so once true it stays
// true.
bool MemorySettingsStore::Has(const std::string& section, const std::string& name) const {
    return m_ints.count({section, name}) || m_texts.count({section, name});
}

}  // namespace quill
