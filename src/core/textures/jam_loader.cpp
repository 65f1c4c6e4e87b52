#include "core/textures/jam_loader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/document/file_io.h"
#include "core/document/format_text.h"
#include "core/document/input_limits.h"
#include "core/document/quillandrix_doc.h"
#include "core/textures/game_path.h"
#include "core/textures/hardware_jam.h"
#include "core/textures/jam_slots.h"
#include "core/textures/software_jam.h"

namespace quill {

namespace {

// Enough for the header and entries of any ordinary file in one read; a file
// with more entries is read again as far as they reach.
constexpr size_t kFirstRead = 16384;
constexpr size_t kWholeFile = SIZE_MAX;

struct LoadState {
    CQuillandrixDoc& doc;
    Outcome& outcome;
    bool softwareFull = false;
    bool hardwareFull = false;
};

// Opens game directory + path, reporting a refused or missing file.
std::optional<std::vector<uint8_t>> OpenJam(LoadState& s, int fileIndex, const std::string& path,
                                            size_t bytes) {
    GamePath resolved = ResolveGamePath(s.doc.m_gp3Directory, path);
    if (!resolved.ok) {
        s.outcome.Add(JamMessage(fileIndex, resolved.message));
        return std::nullopt;
    }
    if (bytes != kWholeFile) {
        auto head = ReadFileHead(resolved.path, bytes);
        if (!head) s.outcome.Add(JamMessage(fileIndex, path + " not found"));
        return head;
    }
    FileRead read = ReadInputFile(resolved.path, kMaxJamFileBytes);
    if (read.Ok()) return std::move(read.bytes);
    s.outcome.Add(
        JamMessage(fileIndex, read.status == ReadStatus::CannotOpen
                                  ? path + " not found"
                                  : path + ": " + ReadFailureMessage(read, "a jam file", kMaxJamFileBytes)));
    return std::nullopt;
}

void TableFull(LoadState& s, bool& reported, int fileIndex, const std::string& path, const char* form) {
    if (reported) return;
    reported = true;
    s.outcome.Add(JamMessage(fileIndex, path + ": there is no room for more than " +
                                            std::to_string(kMaxTextures) + " " + form +
                                            " textures; the rest are not listed"));
}

void LoadSoftware(LoadState& s, int fileIndex) {
    int slot = JamSlotOfFileIndex(fileIndex);
    ClearJamSlotResults(s.doc, slot);
    std::string path = JamRelativePath(s.doc, fileIndex);
    auto head = OpenJam(s, fileIndex, path, kFirstRead);
    if (!head) return;
    SoftwareJamIndex index = ReadSoftwareJamIndex(head->data(), head->size(), int16_t(fileIndex));
    if (!index.isHardware && !index.complete && head->size() == kFirstRead) {
        head = OpenJam(s, fileIndex, path, SoftwareHeaderLength(index.textureCount));
        if (!head) return;
        index = ReadSoftwareJamIndex(head->data(), head->size(), int16_t(fileIndex));
    }
    if (index.isHardware) return;  // a hardware file at the software path
    if (!index.complete) {
        s.outcome.Add(JamMessage(fileIndex, path + " is damaged: it ends before its texture entries do"));
        return;
    }
    for (const SoftwareTexture& texture : index.textures) {
        if (SoftwareRemapLength(texture) > kMaxRemapEntries)
            s.outcome.Add(JamMessage(fileIndex, path + ": texture " + std::to_string(texture.id) +
                                                    " declares remap tables of " +
                                                    std::to_string(SoftwareRemapLength(texture)) +
                                                    " entries; only the first 256 are used"));
        if (!s.doc.m_textures.AddSoftware(texture)) TableFull(s, s.softwareFull, fileIndex, path, "software");
    }
    JamSlotResult result;
    result.textureCount = index.textureCount;
    result.atlasHeight = index.atlasHeight;
    result.headerLength = uint32_t(SoftwareHeaderLength(index.textureCount));
    result.remapTotal = index.remapTotal;
    result.atlasOffset = result.headerLength + 4 * index.remapTotal;
    WriteJamSlotResult(s.doc, slot, result);
}

void LoadHardware(LoadState& s, int fileIndex) {
    int slot = JamSlotOfFileIndex(fileIndex);
    std::string relative = JamRelativePath(s.doc, fileIndex);
    if (!HasHardwareFolder(relative)) return;
    std::string path = DeriveHardwarePath(relative);
    if (path.size() >= size_t(kJamNameTextSize)) {
        s.outcome.Add(JamMessage(fileIndex, relative + ": the path of its hardware form is too long"));
        return;
    }
    WriteJamHardwarePath(s.doc, slot, path);
    auto head = OpenJam(s, fileIndex, path, kFirstRead);
    if (!head) return;
    HardwareJamIndex index = ReadHardwareJamIndex(head->data(), head->size(), int16_t(fileIndex));
    if (!index.isHardware) return;
    if (!index.countsValid) {
        s.outcome.Add(JamMessage(fileIndex, path + " is damaged: it declares a negative size"));
        return;
    }
    bool entriesMissing = index.textures.size() < size_t(index.textureCount);
    if (entriesMissing && head->size() == kFirstRead) {
        head = OpenJam(s, fileIndex, path, kWholeFile);
        if (!head) return;
        index = ReadHardwareJamIndex(head->data(), head->size(), int16_t(fileIndex));
        entriesMissing = index.textures.size() < size_t(index.textureCount);
    }
    if (entriesMissing) {
        s.outcome.Add(SizeMismatchMessage(index.expectedSize, index.produced));
        s.outcome.Add(JamMessage(
            fileIndex, path + " is damaged: only " + std::to_string(index.textures.size()) + " of its " +
                           std::to_string(index.textureCount) + " texture entries could be read"));
    }
    for (const HardwareTexture& texture : index.textures)
        if (!s.doc.m_textures.AddHardware(texture)) TableFull(s, s.hardwareFull, fileIndex, path, "hardware");
    JamSlotResult result = ReadJamSlotResult(s.doc, slot);
    result.hasHardware = 1;
    WriteJamSlotResult(s.doc, slot, result);
}

void SetFixedJamNames(CQuillandrixDoc& doc) {
    for (int i = 0; i < kFixedJamFiles; ++i) {
        char* slot = doc.m_jamFiles[kMaxJamFiles + i];
        std::memset(slot, 0, kJamNameTextSize);
        std::memcpy(slot, kFixedJamNames[i], std::strlen(kFixedJamNames[i]));
    }
}

}  // namespace

std::string JamMessage(int fileIndex, const std::string& text) {
    return "Jamfile [" + std::to_string(fileIndex) + "]: " + EscapeControlBytes(text);
}

Outcome LoadAllJams(CQuillandrixDoc& doc) {
    Outcome outcome;
    doc.m_textures.Clear();
    doc.m_jamsLoaded = 0;
    // The fixed names are the same for every track; set them here too so a
    // document that was never read still finds them.
    SetFixedJamNames(doc);

    GamePath check = ResolveGamePath(doc.m_gp3Directory, kFixedJamNames[0]);
    if (!check.ok || !ReadFileHead(check.path, 0)) return outcome.Fail(kGp3DirectoryWrongMessage);

    LoadState state{doc, outcome};
    int last = std::min<int>(doc.m_jamCount, kMaxJamFiles);
    for (int fileIndex = kFirstFixedJamIndex; fileIndex < last; ++fileIndex) LoadSoftware(state, fileIndex);
    for (int fileIndex = kFirstFixedJamIndex; fileIndex < last; ++fileIndex) LoadHardware(state, fileIndex);
    doc.m_textures.BuildIdOrder();
    doc.m_jamsLoaded = 1;
    return outcome;
}

}  // namespace quill
