// The edit path on the largest track the document holds (500 sectors with
// commands, 100 pit sectors, 200 CC sectors, 300 cameras, 100 shapes):
// recording a step, undoing and redoing it, for a step that changes one
// sector and for one that changes every sector (as deleting the first sector
// or a GP2 import does). Each step includes the derived values and the
// layout. The counter "bytes_per_step" is what the history keeps for it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "core/document/edit_path.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/selection_kind.h"
#include "core/document/settings_store.h"
#include "core/document/undo_history.h"
#include "fixtures/track_file_builder.h"

namespace {

using namespace quill;

struct LargestTrack {
    MemorySettingsStore settings;
    std::unique_ptr<CQuillandrixDoc> doc = std::make_unique<CQuillandrixDoc>(settings);
    bool ok = false;

    LargestTrack() {
        const auto path = std::filesystem::temp_directory_path() / "quill_bench_edit_path.dat";
        doc->OnNewDocument();
        ok = fixtures::WriteBytesToFile(path.string(),
                                        fixtures::BuildTrackBytes(fixtures::MaximalTrackSpec())) &&
             doc->OnOpenDocument(path.string()).ok && doc->m_trackSectorCount == kMaxTrackSectors;
        std::filesystem::remove(path);
    }
};

// Sector 250 a little more curved, or back: every call changes one sector.
PendingEdit OneSector() {
    return PendingEdit{"Track Sector 250", EditFocus{kCategoryTrackSector, 250, -1}, [](TrackData& doc) {
                           doc.m_trackSectors[250].curvature ^= 0x40;
                           return Outcome{};
                       }};
}

// Every track sector moves one place back, the first going last: the bytes
// of every sector change, commands included.
PendingEdit EverySector() {
    return PendingEdit{"Rotate Sectors", EditFocus{}, [](TrackData& doc) {
                           std::rotate(doc.m_trackSectors, doc.m_trackSectors + 1,
                                       doc.m_trackSectors + doc.m_trackSectorCount);
                           return Outcome{};
                       }};
}

void Report(benchmark::State& state, const CQuillandrixDoc& doc) {
    const UndoHistory& history = doc.UndoSteps();
    if (history.StepCount() > 0)
        state.counters["bytes_per_step"] = double(history.MemoryBytes()) / double(history.StepCount());
}

void Record(benchmark::State& state, PendingEdit (*make)()) {
    LargestTrack track;
    if (!track.ok) return state.SkipWithError("the largest track did not open");
    const PendingEdit edit = make();
    for (auto _ : state) {
        ApplyEdit(*track.doc, edit);
        benchmark::ClobberMemory();
    }
    if (!track.doc->CanUndo()) return state.SkipWithError("the edit left no step");
    Report(state, *track.doc);
}

// Undo (or redo) of one step, the way back not timed.
void UndoRedo(benchmark::State& state, PendingEdit (*make)(), bool timeRedo) {
    LargestTrack track;
    if (!track.ok) return state.SkipWithError("the largest track did not open");
    ApplyEdit(*track.doc, make());
    if (!track.doc->CanUndo()) return state.SkipWithError("the edit left no step");
    Report(state, *track.doc);
    for (auto _ : state) {
        if (timeRedo) state.PauseTiming();
        track.doc->Undo();
        if (timeRedo) state.ResumeTiming();
        if (!timeRedo) state.PauseTiming();
        track.doc->Redo();
        if (!timeRedo) state.ResumeTiming();
        benchmark::ClobberMemory();
    }
}

void BM_RecordOneSectorStep(benchmark::State& state) {
    Record(state, OneSector);
}
void BM_UndoOneSectorStep(benchmark::State& state) {
    UndoRedo(state, OneSector, false);
}
void BM_RedoOneSectorStep(benchmark::State& state) {
    UndoRedo(state, OneSector, true);
}
void BM_RecordEverySectorStep(benchmark::State& state) {
    Record(state, EverySector);
}
void BM_UndoEverySectorStep(benchmark::State& state) {
    UndoRedo(state, EverySector, false);
}
void BM_RedoEverySectorStep(benchmark::State& state) {
    UndoRedo(state, EverySector, true);
}

BENCHMARK(BM_RecordOneSectorStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoOneSectorStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedoOneSectorStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordEverySectorStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoEverySectorStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedoEverySectorStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
