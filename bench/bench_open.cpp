// Opening the largest track the document holds (500 sectors with commands,
// 100 pit sectors, 200 CC sectors, 300 cameras, 100 shapes, 500 setups):
// from memory (the reader alone) and from disk (OnOpenDocument, which also
// reads the file, builds a fresh track record and takes it over).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/document/settings_store.h"
#include "core/document/track_file_reader.h"
#include "fixtures/track_file_builder.h"

namespace {

const std::vector<uint8_t>& MaximalTrack() {
    static const std::vector<uint8_t> bytes =
        quill::fixtures::BuildTrackBytes(quill::fixtures::MaximalTrackSpec());
    return bytes;
}

void BM_ReadMaximalTrackFromMemory(benchmark::State& state) {
    const std::vector<uint8_t>& bytes = MaximalTrack();
    auto track = std::make_unique<quill::TrackData>();
    for (auto _ : state) {
        quill::Outcome outcome = quill::ReadTrackFile(bytes, std::nullopt, *track);
        if (!outcome.ok || track->m_trackSectorCount != quill::kMaxTrackSectors)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(track->m_fileChecksum);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
    state.counters["fileBytes"] = double(bytes.size());
}
BENCHMARK(BM_ReadMaximalTrackFromMemory)->Unit(benchmark::kMicrosecond);

void BM_OpenMaximalTrackFromDisk(benchmark::State& state) {
    const std::vector<uint8_t>& bytes = MaximalTrack();
    std::string path = (std::filesystem::temp_directory_path() / "quill_bench_open.dat").string();
    if (!quill::fixtures::WriteBytesToFile(path, bytes)) {
        state.SkipWithError("cannot write the track file");
        return;
    }
    quill::MemorySettingsStore settings;
    auto doc = std::make_unique<quill::CQuillandrixDoc>(settings);
    doc->OnNewDocument();
    for (auto _ : state) {
        quill::Outcome outcome = doc->OnOpenDocument(path);
        if (!outcome.ok) state.SkipWithError("open failed");
        benchmark::DoNotOptimize(doc->m_fileChecksum);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
    std::filesystem::remove(path);
}
BENCHMARK(BM_OpenMaximalTrackFromDisk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
