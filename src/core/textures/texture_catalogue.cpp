#include "core/textures/texture_catalogue.h"

#include <algorithm>
#include <numeric>

namespace quill {

namespace {

// Inserting each texture before the first listed one with a greater id is a
// stable sort by id.
template <typename Table>
void OrderById(const Table& table, std::array<uint16_t, kMaxTextures>& order, int count) {
    std::iota(order.begin(), order.begin() + count, uint16_t(0));
    std::stable_sort(order.begin(), order.begin() + count,
                     [&table](uint16_t a, uint16_t b) { return table[a].id < table[b].id; });
}

// Equal ids stand together in id order; the last of them is the one loaded last.
template <typename Table>
int LastWithId(const Table& table, const std::array<uint16_t, kMaxTextures>& order, int count, int id) {
    int found = -1;
    for (int i = 0; i < count; ++i)
        if (table[order[i]].id == id) found = i;
    return found;
}

}  // namespace

int TextureCatalogue::LastSoftwareWithId(int id) const {
    return LastWithId(m_software, m_softwareOrder, m_softwareCount, id);
}

int TextureCatalogue::LastHardwareWithId(int id) const {
    return LastWithId(m_hardware, m_hardwareOrder, m_hardwareCount, id);
}

void TextureCatalogue::Clear() {
    m_softwareCount = 0;
    m_hardwareCount = 0;
    m_source.clear();
    m_missing.clear();
}

bool TextureCatalogue::AddSoftware(const SoftwareTexture& texture) {
    if (m_softwareCount >= kMaxTextures) return false;
    m_softwareOrder[m_softwareCount] = m_softwareCount;
    m_software[m_softwareCount++] = texture;
    return true;
}

bool TextureCatalogue::AddHardware(const HardwareTexture& texture) {
    if (m_hardwareCount >= kMaxTextures) return false;
    m_hardwareOrder[m_hardwareCount] = m_hardwareCount;
    m_hardware[m_hardwareCount++] = texture;
    return true;
}

void TextureCatalogue::BuildIdOrder() {
    OrderById(m_software, m_softwareOrder, m_softwareCount);
    OrderById(m_hardware, m_hardwareOrder, m_hardwareCount);
}

}  // namespace quill
