// The texture catalogue over a full set of jam files (the five fixed ones and
// 150 of the track's, each a 256 x 256 software atlas of eight textures and
// its hardware form), and decoding one 256 x 256 texture of either form.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>

#include "core/document/document_editor.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "core/textures/jam_loader.h"
#include "core/textures/texture_decoder.h"
#include "fixtures/jam_file_builder.h"

namespace {

using namespace quill;
namespace fs = std::filesystem;

// Eight textures tiling a 256 x 256 atlas, with noisy pixels so the hardware
// form compresses no better than real photographs of kerbs and grass do.
fixtures::JamSpec RealisticSpec(uint16_t firstId) {
    fixtures::JamSpec spec;
    spec.atlasHeight = 256;
    // Each row is x, y, width and height. The rectangles tile the atlas exactly: two of 128 x 128
    // (32768 pixels), three of 64 x 64 and two of 128 x 64 (8192 pixels per pair), 65536 = 256 x
    // 256 in all.
    const uint8_t places[8][4] = {{0, 0, 128, 128},   {128, 0, 128, 128},  {0, 128, 64, 64},
                                  {64, 128, 64, 64},  {128, 128, 128, 64}, {0, 192, 128, 64},
                                  {128, 192, 64, 64}, {192, 192, 64, 64}};
    for (int i = 0; i < 8; ++i) {
        fixtures::JamTexture t;
        t.id = uint16_t(firstId + i);
        t.x = places[i][0];
        t.y = places[i][1];
        t.width = places[i][2];
        t.height = places[i][3];
        // Every remap table has 32 entries, all 64 + i, so each texture's tables differ from those
        // of the others.
        for (auto& table : t.remap) table.assign(32, uint8_t(64 + i));
        spec.textures.push_back(t);
    }
    // Seeding with firstId keeps each file's pixels the same from run to run but different between
    // files.
    std::mt19937 noise(firstId);
    // Each pixel is 144 + (x / 4 + noise % 3) % 16, which stays in 144..159; at x = 8 with noise %
    // 3 == 2 it is 144 + 4 = 148.
    for (size_t i = 0; i < spec.textures.size(); ++i)
        fixtures::DrawPattern(spec, i,
                              [&noise](int x, int) { return uint8_t(144 + (x / 4 + noise() % 3) % 16); });
    return spec;
}

// A single texture covering the whole atlas, with every pixel a random byte and 256-entry remap
// tables; only track file 0 uses it, and BM_Decode256 decodes it.
fixtures::JamSpec OneBigTexture() {
    fixtures::JamSpec spec;
    spec.atlasHeight = 256;
    fixtures::JamTexture t;
    t.id = 1;
    t.width = 256;
    t.height = 256;
    for (auto& table : t.remap) table.assign(256, 7);
    spec.textures.push_back(t);
    std::mt19937 noise(5);
    fixtures::DrawPattern(spec, 0, [&noise](int, int) { return uint8_t(noise()); });
    return spec;
}

// A game directory written once for the whole program and removed at exit.
struct BenchGameDir {
    // The random suffix gives each run a directory of its own.
    fs::path dir = fs::temp_directory_path() / ("quill_bench_jams_" + std::to_string(std::random_device{}()));
    MemorySettingsStore settings;
    std::unique_ptr<CQuillandrixDoc> doc = std::make_unique<CQuillandrixDoc>(settings);

    void WriteBoth(const std::string& name, const fixtures::JamSpec& spec) {
        fixtures::WriteGameFile(dir, name, fixtures::BuildSoftwareJam(spec));
        // The hardware file's name has "H" inserted after its seventh character, so
        // "gp3jams\bench\track000.jam" becomes "gp3jamsH\bench\track000.jam".
        fixtures::WriteGameFile(dir, name.substr(0, 7) + "H" + name.substr(7),
                                fixtures::BuildHardwareJam(spec));
    }

    BenchGameDir() {
        doc->OnNewDocument();
        doc->m_gp3Directory = dir.string() + "/";
        // Fixed file i uses ids 8i to 8i + 7; track file k uses 40 + 8k onwards, except file 0,
        // whose single texture has id 1.
        for (int i = 0; i < kFixedJamFiles; ++i) WriteBoth(kFixedJamNames[i], RealisticSpec(uint16_t(8 * i)));
        doc->m_jamCount = kMaxJamFiles;
        for (int k = 0; k < kMaxJamFiles; ++k) {
            char name[64];
            std::snprintf(name, sizeof name, "gp3jams\\bench\\track%03d.jam", k);
            // The entry is zeroed first and the name copied without its terminator, so the zeros
            // that follow it end the string.
            std::memset(doc->m_jamFiles[k], 0, kJamNameSize);
            std::memcpy(doc->m_jamFiles[k], name, std::strlen(name));
            WriteBoth(name, k == 0 ? OneBigTexture() : RealisticSpec(uint16_t(40 + 8 * k)));
        }
    }
    ~BenchGameDir() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// Built on first use by whichever benchmark runs first; the static lives to program exit, when its
// destructor removes the directory.
BenchGameDir& GameDir() {
    static BenchGameDir dir;
    return dir;
}

void BM_LoadAllJams(benchmark::State& state) {
    CQuillandrixDoc& doc = *GameDir().doc;
    DocumentEditor editor(doc);
    for (auto _ : state) {
        Outcome outcome = LoadAllJams(editor);
        // Any message counts as a problem, even when the outcome is ok.
        if (!outcome.ok || !outcome.messages.empty()) state.SkipWithError("loading reported a problem");
        benchmark::DoNotOptimize(doc.m_textures.SoftwareCount());
    }
    state.counters["software"] = doc.m_textures.SoftwareCount();
    state.counters["hardware"] = doc.m_textures.HardwareCount();
}
BENCHMARK(BM_LoadAllJams)->Unit(benchmark::kMillisecond);

// The 256 x 256 texture of track file 0.
template <bool kHardware>
void BM_Decode256(benchmark::State& state) {
    CQuillandrixDoc& doc = *GameDir().doc;
    DocumentEditor editor(doc);
    // The document is shared with BM_LoadAllJams, so textures are loaded here only if no earlier
    // benchmark loaded them.
    if (!doc.m_jamsLoaded) LoadAllJams(editor);
    const TextureCatalogue& cat = doc.m_textures;
    int index = -1;
    int count = kHardware ? cat.HardwareCount() : cat.SoftwareCount();
    // The loop keeps the last texture whose fileIndex is 0.
    for (int i = 0; i < count; ++i)
        if ((kHardware ? cat.Hardware(i).fileIndex : cat.Software(i).fileIndex) == 0) index = i;
    if (index < 0) return state.SkipWithError("no texture in file 0");
    for (auto _ : state) {
        DecodedTexture decoded = kHardware ? DecodeHardwareTexture(doc, cat.Hardware(index))
                                           : DecodeSoftwareTexture(doc, cat.Software(index), 2);
        if (decoded.image.width != 256 || decoded.image.height != 256) state.SkipWithError("wrong size");
        benchmark::DoNotOptimize(decoded.image.pixels.data());
    }
}
BENCHMARK(BM_Decode256<false>)->Name("BM_DecodeSoftware256")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode256<true>)->Name("BM_DecodeHardware256")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
