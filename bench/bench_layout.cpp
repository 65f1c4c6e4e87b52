// The layout pass runs before every repaint of the map: time it on a track
// at every capacity the pass must handle (500 sectors, 2000 units, 100 pit
// sectors with 1000 units, 200 CC sectors, 200 + 100 ribbon structures).
// Beside it, the findings of the "Problems" list, which follow every edit
// too: on the same track, and on the fixtures' maximal file (every list of
// the file at its capacity).
#include <benchmark/benchmark.h>

#include <memory>

#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "core/document/track_file_reader.h"
#include "core/geometry/track_layout.h"
#include "core/problems/track_findings.h"
#include "fixtures/track_file_builder.h"

namespace {

using namespace quill;

// The slot at commandCount is reset before its code is set, so arguments beyond those given keep
// their default values; the given arguments fill args from index 0 in order, and commandCount
// grows by one.
void Add(TrackSector& sector, uint8_t code, std::initializer_list<uint16_t> args) {
    TrackCommand& c = sector.commands[sector.commandCount++];
    c = TrackCommand{};
    c.code = code;
    int i = 0;
    for (uint16_t a : args) c.args[i++] = a;
}

// Curvature cycles with period 3 (0, 300, -250) and height with period 5 (20, -20, 0, 0, 0);
// sector 4, for example, gets curvature 300 (4 % 3 == 1) and height 0 (4 % 5 == 4).
void Fill(TrackSector& s, int i, int length) {
    s = TrackSector{};
    s.length = static_cast<uint8_t>(length);
    s.curvature = static_cast<int16_t>(i % 3 == 0 ? 0 : (i % 3 == 1 ? 300 : -250));
    s.height = static_cast<int16_t>(i % 5 == 0 ? 20 : (i % 5 == 1 ? -20 : 0));
    s.leftVerge = s.rightVerge = 20;
    s.kerbSignFlags = 0x0C;
    s.roadSignFlags = static_cast<uint8_t>(i % 4 == 0 ? 0x04 : 0);
}

// Builds the track in the document itself rather than reading a file, so the layout benchmark
// below can skip itself when this track falls short of any unit or scenery capacity.
void BuildMaximumTrack(CQuillandrixDoc& doc) {
    doc.OnNewDocument();
    doc.NormaliseInfo();
    doc.m_trackHeader.startWidth = 945;
    // Every track sector gets length 4; the benchmark checks that the layout then reaches
    // kMaxTrackUnits track units.
    doc.m_trackSectorCount = kMaxTrackSectors;
    for (int i = 0; i < kMaxTrackSectors; ++i) {
        TrackSector& s = doc.m_trackSectors[i];
        Fill(s, i, 4);
        Add(s, 0x8E, {0, 1, 6});
        // Every tenth sector gets this command, with its third argument growing along the track:
        // sector 0 gets 900, sector 490 gets 1390.
        if (i % 10 == 0) Add(s, 0x85, {0, 3, static_cast<uint16_t>(900 + i)});
        if (i == 7) Add(s, 0x86, {});
        if (i % 5 < 2) {  // 200 ribbon structures
            Add(s, 0xAF, {1, 16384, 16384});
            Add(s, 0xEE, {0, 256, 0, 384, 0, 512, 0, 640, 0, 768, 0, 256, 0, 384, 0, 512, 0, 640, 0, 768, 0});
            // Only sectors with i % 5 of 0 or 1 reach this line, and the code alternates by
            // parity: sector 0 gets 0xEB, sector 1 gets 0xEA, sector 5 gets 0xEA.
            Add(s, i % 2 ? 0xEA : 0xEB, {1, 0x3FF});
        }
    }
    doc.m_pitSectorCount = kMaxPitSectors;
    for (int i = 0; i < kMaxPitSectors; ++i) {
        TrackSector& s = doc.m_pitSectors[i];
        Fill(s, i, 10);
        Add(s, 0xC0, {2, 16384});
        Add(s, 0xEE, {0, 256, 0, 384, 0, 512, 0, 640, 0, 768, 0, 256, 0, 384, 0, 512, 0, 640, 0, 768, 0});
        Add(s, 0xEC, {2, 0x0FF});
    }
    doc.m_ccSectorCount = kMaxCcSectors;
    for (int i = 0; i < kMaxCcSectors; ++i) {
        CcLineSector& c = doc.m_ccSectors[i];
        c = CcLineSector{};
        // Odd CC sectors get two curves and even ones one; radius1 is zero on every third sector
        // (0, 3, 6, ...) and 40000 on the rest.
        c.type = i % 2 ? kCcSectorTwoCurves : kCcSectorOneCurve;
        c.length = 10;
        c.radius1 = static_cast<uint16_t>(i % 3 ? 40000 : 0);
        c.radius2 = 20000;
    }
}

// The first ComputeLayout runs untimed and only checks the capacities, so the timed figure always
// belongs to a track that fills every unit and scenery list.
void BM_ComputeLayoutMaximumTrack(benchmark::State& state) {
    MemorySettingsStore settings;
    auto doc = std::make_unique<CQuillandrixDoc>(settings);
    BuildMaximumTrack(*doc);
    auto layout = std::make_unique<TrackLayout>();
    layout->ComputeLayout(*doc);
    if (layout->m_trackUnitCount != kMaxTrackUnits || layout->m_pitUnitCount != kMaxPitUnits ||
        layout->m_trackSceneryCount != kMaxTrackScenery || layout->m_pitSceneryCount != kMaxPitScenery) {
        state.SkipWithError("the track does not reach every capacity");
        return;
    }
    for (auto _ : state) {
        layout->ComputeLayout(*doc);
        // Reading the last unit's end keeps the whole pass observable to the optimiser.
        benchmark::DoNotOptimize(layout->m_trackUnits[kMaxTrackUnits - 1].end);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComputeLayoutMaximumTrack)->Unit(benchmark::kMicrosecond);

// The layout is computed once before the loop, since the findings only read it; the counter
// reports how many findings the last iteration produced.
void TimeFindings(benchmark::State& state, CQuillandrixDoc& doc) {
    auto layout = std::make_unique<TrackLayout>();
    layout->ComputeLayout(doc);
    size_t count = 0;
    for (auto _ : state) {
        std::vector<Finding> findings = FindTrackProblems(doc, *layout);
        count = findings.size();
        benchmark::DoNotOptimize(findings.data());
    }
    state.counters["findings"] = double(count);
}

void BM_FindingsMaximumTrack(benchmark::State& state) {
    MemorySettingsStore settings;
    auto doc = std::make_unique<CQuillandrixDoc>(settings);
    BuildMaximumTrack(*doc);
    TimeFindings(state, *doc);
}
BENCHMARK(BM_FindingsMaximumTrack)->Unit(benchmark::kMicrosecond);

// Every list of the file at its capacity: layout and findings.
std::unique_ptr<CQuillandrixDoc> ReadMaximalFile(MemorySettingsStore& settings) {
    auto doc = std::make_unique<CQuillandrixDoc>(settings);
    doc->OnNewDocument();
    const std::vector<uint8_t> bytes = fixtures::BuildTrackBytes(fixtures::MaximalTrackSpec());
    // A failed read yields null, and both callers then skip with an error instead of timing an
    // empty document.
    if (!ReadTrackFile(bytes, std::nullopt, *doc).ok) return nullptr;
    return doc;
}

void BM_ComputeLayoutMaximalFile(benchmark::State& state) {
    MemorySettingsStore settings;
    auto doc = ReadMaximalFile(settings);
    if (!doc) return state.SkipWithError("the maximal file does not read");
    auto layout = std::make_unique<TrackLayout>();
    // No layout is computed before this loop; each iteration recomputes into the same object.
    for (auto _ : state) {
        layout->ComputeLayout(*doc);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComputeLayoutMaximalFile)->Unit(benchmark::kMicrosecond);

void BM_FindingsMaximalFile(benchmark::State& state) {
    MemorySettingsStore settings;
    auto doc = ReadMaximalFile(settings);
    if (!doc) return state.SkipWithError("the maximal file does not read");
    TimeFindings(state, *doc);
}
BENCHMARK(BM_FindingsMaximalFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
