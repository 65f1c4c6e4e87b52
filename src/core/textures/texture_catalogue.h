// The texture cache of the document: every texture of the track's jam files
// in two fixed tables (software and hardware form), each with an index list
// that orders it by id.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/textures/texture_records.h"

namespace quill {

// A jam file the last load did not find in the game directory: its file
// index (-5..-1 the fixed files), the path looked for and the loader's message.
struct MissingJamFile {
    int fileIndex = 0;
    std::string path;
    std::string message;
};

class TextureCatalogue {
public:
    void Clear();

    // Appends in load order; false when the table is full (nothing written).
    bool AddSoftware(const SoftwareTexture& texture);
    bool AddHardware(const HardwareTexture& texture);

    // Orders both tables by id; textures with equal ids keep their load order.
    void BuildIdOrder();

    int SoftwareCount() const { return m_softwareCount; }
    int HardwareCount() const { return m_hardwareCount; }
    // The i-th texture in id order (i below the count).
    const SoftwareTexture& Software(int i) const { return m_software[m_softwareOrder[i]]; }
    const HardwareTexture& Hardware(int i) const { return m_hardware[m_hardwareOrder[i]]; }
    // The last texture in id order whose id is `id`: the one loaded last
    // among equal ids. -1 when there is none.
    int LastSoftwareWithId(int id) const;
    int LastHardwareWithId(int id) const;

    // What the tables were loaded from (the loader's key); empty after Clear.
    const std::string& Source() const { return m_source; }
    void SetSource(std::string source) { m_source = std::move(source); }

    // The files the load did not find, each once, in load order.
    const std::vector<MissingJamFile>& MissingFiles() const { return m_missing; }
    void AddMissingFile(MissingJamFile file) { m_missing.push_back(std::move(file)); }

    // The i-th texture in load order.
    const SoftwareTexture& SoftwareLoaded(int i) const { return m_software[i]; }
    const HardwareTexture& HardwareLoaded(int i) const { return m_hardware[i]; }

private:
    std::array<SoftwareTexture, kMaxTextures> m_software;
    std::array<HardwareTexture, kMaxTextures> m_hardware;
    std::array<uint16_t, kMaxTextures> m_softwareOrder{};
    std::array<uint16_t, kMaxTextures> m_hardwareOrder{};
    uint16_t m_softwareCount = 0;
    uint16_t m_hardwareCount = 0;
    std::string m_source;
    std::vector<MissingJamFile> m_missing;
};

}  // namespace quill
