// The largest track the document holds as JSON: printing its form as
// `quill dump` does, and building a track file from that text as
// `quill build` does (parse, check and read every value, take the track
// over, write the file in memory).
#include <benchmark/benchmark.h>

#include <memory>

#include "core/document/settings_store.h"
#include "core/document/track_file_reader.h"
#include "core/document/track_file_writer.h"
#include "core/document/track_take_over.h"
#include "fixtures/track_file_builder.h"
#include "text/track_dump_json.h"
#include "text/track_json_reader.h"

namespace {

// settings is declared before doc, so it exists when doc is constructed with it and is destroyed
// after doc.
struct Session {
    quill::MemorySettingsStore settings;
    std::unique_ptr<quill::CQuillandrixDoc> doc = std::make_unique<quill::CQuillandrixDoc>(settings);
    Session() { doc->OnNewDocument(); }
};

// The read result goes out through ok; the JSON is printed even when the read failed, and the
// caller decides whether to skip.
std::string MaximalTrackJson(bool& ok) {
    Session s;
    const std::vector<uint8_t> bytes = quill::fixtures::BuildTrackBytes(quill::fixtures::MaximalTrackSpec());
    ok = quill::ReadTrackFile(bytes, std::nullopt, *s.doc).ok &&
         s.doc->m_trackSectorCount == quill::kMaxTrackSectors;
    return quill::cli::PrintJson(quill::cli::TrackDumpJson(*s.doc, quill::Outcome{}));
}

void BM_DumpMaximalTrackJson(benchmark::State& state) {
    Session s;
    const std::vector<uint8_t> bytes = quill::fixtures::BuildTrackBytes(quill::fixtures::MaximalTrackSpec());
    if (!quill::ReadTrackFile(bytes, std::nullopt, *s.doc).ok)
        state.SkipWithError("cannot read the maximal track");
    size_t size = 0;
    for (auto _ : state) {
        std::string text = quill::cli::PrintJson(quill::cli::TrackDumpJson(*s.doc, quill::Outcome{}));
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["jsonBytes"] = double(size);
}
BENCHMARK(BM_DumpMaximalTrackJson)->Unit(benchmark::kMillisecond);

void BM_BuildMaximalTrackFromJson(benchmark::State& state) {
    bool ok = false;
    const std::string text = MaximalTrackJson(ok);
    if (!ok) state.SkipWithError("cannot read the maximal track");
    const quill::HistoryKey key = {1, 0, 0, 0};
    for (auto _ : state) {
        // A new session each iteration makes every build start from a fresh document; its
        // construction is part of the timed work.
        Session s;
        // The cast copies the fresh document's TrackData part, so the track starts from a new
        // document's values before the JSON is read into it.
        auto track = std::make_unique<quill::TrackData>(static_cast<const quill::TrackData&>(*s.doc));
        // A non-empty result means the reader refused something in the text.
        if (!quill::cli::ReadTrackJsonText(text, *track).Empty())
            state.SkipWithError("the maximal track's JSON was refused");
        // The document takes the track over before the writer runs, so BuildTrackFile sees the
        // values just read.
        s.doc->ReplaceTrack(*track);
        std::vector<uint8_t> bytes = quill::BuildTrackFile(*s.doc, key);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["jsonBytes"] = double(text.size());
}
BENCHMARK(BM_BuildMaximalTrackFromJson)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
