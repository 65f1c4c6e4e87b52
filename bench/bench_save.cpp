// Saving the largest track the document holds (500 sectors with commands,
// 100 pit sectors, 200 CC sectors, 300 cameras, 100 shapes, 500 setups, 150
// jam names): building the file in memory (the writer alone), saving it to
// disk (OnSaveDocument: build, temporary file, flush to disk, rename), and
// checking a file as `quill check` does (checksum, reader, writer).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/document/settings_store.h"
#include "core/document/track_file_check.h"
#include "core/document/track_file_reader.h"
#include "core/document/track_file_writer.h"
#include "maximal_document.h"

namespace {

using quill::bench::MaximalDocument;

void BM_BuildMaximalTrackInMemory(benchmark::State& state) {
    MaximalDocument m;
    if (!m.ok) state.SkipWithError("cannot read the maximal track");
    const quill::HistoryKey key = {1, 0, 0, 0};
    size_t size = 0;
    for (auto _ : state) {
        std::vector<uint8_t> bytes = quill::BuildTrackFile(*m.doc, key);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
    state.counters["fileBytes"] = double(size);
}
BENCHMARK(BM_BuildMaximalTrackInMemory)->Unit(benchmark::kMicrosecond);

void BM_SaveMaximalTrackToDisk(benchmark::State& state) {
    MaximalDocument m;
    if (!m.ok) state.SkipWithError("cannot read the maximal track");
    const std::string path = (std::filesystem::temp_directory_path() / "quill_bench_save.dat").string();
    for (auto _ : state) {
        if (!m.doc->OnSaveDocument(path).ok) state.SkipWithError("save failed");
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(ec ? 0 : size));
    state.counters["fileBytes"] = double(ec ? 0 : size);
    std::filesystem::remove(path, ec);
}
BENCHMARK(BM_SaveMaximalTrackToDisk)->Unit(benchmark::kMicrosecond)->UseRealTime();  // the disk is the cost

void BM_CheckMaximalTrack(benchmark::State& state) {
    MaximalDocument m;
    const std::vector<uint8_t> bytes = quill::BuildTrackFile(*m.doc, {1, 0, 0, 0});
    for (auto _ : state) {
        quill::TrackFileCheck check = quill::CheckTrackFile(bytes);
        if (!check.Sound()) state.SkipWithError("the maximal track does not check sound");
        benchmark::DoNotOptimize(check.checksum.computed);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_CheckMaximalTrack)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
