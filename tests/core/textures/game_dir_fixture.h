// A scratch game directory on disk and a document pointing at it, for the
// texture tests that go through files.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "fixtures/jam_file_builder.h"

namespace quill::testing {

class GameDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        m_root = std::filesystem::temp_directory_path() / ("quill_jams_" + std::to_string(rd()));
        m_dir = m_root / "gp3";
        std::filesystem::create_directories(m_dir);
        m_doc = std::make_unique<CQuillandrixDoc>(m_settings);
        m_doc->OnNewDocument();
        m_doc->m_jamCount = 0;
        m_doc->m_gp3Directory = m_dir.string() + "/";
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }

    // Writes a file below the game directory (backslash path).
    void Write(const std::string& relative, const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(fixtures::WriteGameFile(m_dir, relative, bytes)) << relative;
    }
    // Writes the five fixed files in both forms, each holding spec.
    void WriteFixedFiles(const fixtures::JamSpec& spec) {
        for (const char* name : kFixedJamNames) WriteBothForms(name, spec);
    }
    // The hardware stream starts with an empty run (E = 0), which must not
    // disturb anything.
    void WriteBothForms(const std::string& relative, const fixtures::JamSpec& spec) {
        Write(relative, fixtures::BuildSoftwareJam(spec));
        Write(relative.substr(0, 7) + "H" + relative.substr(7),
              fixtures::BuildHardwareJam(spec, fixtures::HardwareOptions{.leadingEmptyRun = true}));
    }
    // Appends a track jam name.
    void AddJamName(const std::string& relative) {
        char* slot = m_doc->m_jamFiles[m_doc->m_jamCount++];
        std::memset(slot, 0, kJamNameSize);
        std::memcpy(slot, relative.data(), relative.size());
    }

    std::filesystem::path m_root;  // scratch space; the game directory is m_root/gp3
    std::filesystem::path m_dir;
    MemorySettingsStore m_settings;
    std::unique_ptr<CQuillandrixDoc> m_doc;
};

// One texture of the given id and size at (0,0), drawn as a gradient.
inline fixtures::JamSpec OneTexture(uint16_t id, uint16_t width = 4, uint16_t height = 4) {
    fixtures::JamSpec spec;
    spec.atlasHeight = height;
    fixtures::JamTexture texture;
    texture.id = id;
    texture.width = width;
    texture.height = height;
    spec.textures.push_back(texture);
    fixtures::DrawPattern(spec, 0, fixtures::Gradient(10));
    return spec;
}

}  // namespace quill::testing
