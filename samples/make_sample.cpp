// make_sample OUTDIR: writes the sample circuit to OUTDIR/sample.dat and its
// game directory of jam files to OUTDIR/gp3/. Run by the build, so every
// build directory carries a track to open and to test on.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "core/document/file_io.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "fixtures/sample_circuit.h"
#include "fixtures/sample_game_dir.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample OUTDIR\n");
        return 2;
    }
    const std::filesystem::path outDir = quill::PathFromUtf8(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    if (error) {
        std::fprintf(stderr, "make_sample: cannot create %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    quill::MemorySettingsStore settings;
    auto doc = std::make_unique<quill::CQuillandrixDoc>(settings);
    quill::fixtures::BuildSampleCircuit(*doc);
    const quill::Outcome saved = doc->OnSaveDocument(quill::Utf8FromPath(outDir / "sample.dat"));
    for (const std::string& message : saved.messages)
        std::fprintf(stderr, "make_sample: %s\n", message.c_str());
    if (!saved.ok) return 1;
    // The game directory the sample's jam names point into, for quill textures.
    if (!quill::fixtures::WriteSampleGameDirectory(outDir / "gp3", *doc)) {
        std::fprintf(stderr, "make_sample: cannot write the sample game directory\n");
        return 1;
    }
    return 0;
}
